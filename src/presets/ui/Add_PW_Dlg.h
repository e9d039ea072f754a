#pragma once
// The compact preset panel's password prompt: the typed password (letters and digits, at most six) must equal the
// built-in panel password exactly. Its caller reads m_bPassed after DoModal.
#include "controls/buttons/BitButton.h"
#include "controls/edits/PassWordEdit.h"
#include "platform/ui/SkinnedDialog.h"

class CAdd_PW_Dlg final : public platform::ui::SkinnedDialog {
public:
    static constexpr int kPasswordLength = 6;

    explicit CAdd_PW_Dlg(QWidget* parent = nullptr);

    CBitButton m_btnClose;
    CBitButton m_btnMinimize;
    CPassWordEdit m_editPassword;
    CBitButton m_btnOK;
    BOOL m_bPassed = FALSE;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(UINT id, WORD code) override;
    // Enter in the edit runs OnOK once, on a focused button presses it; Escape only takes the focus to the prompt.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
