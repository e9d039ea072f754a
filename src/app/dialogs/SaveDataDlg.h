#pragma once
// The question whether to save the current presets file: Yes, No or Cancel. Nothing in the program asks it; a
// caller would read m_nResult (6 yes, 7 no, 2 cancel).
#include "platform/ui/SkinnedDialog.h"

class CSaveData_Dlg final : public platform::ui::SkinnedDialog {
public:
    explicit CSaveData_Dlg(QWidget* parent = nullptr);

    int m_nResult = 1;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnNo();
};
