#pragma once
// The small modal prompts that take a code of a fixed length: an edit that hides what is typed and takes no more
// than that many bytes of the system code page, a prompt line, OK (1) and a second button (3). OK closes only on
// a code of exactly that length; otherwise a message that closes itself, the edit emptied and focused, the prompt
// open. Button 3 is not the cancel id, so Escape and the close box never run it.
#include "platform/ui/SkinnedDialog.h"

class CTransparentStatic;
class QLineEdit;

class CCodeEntryDlg : public platform::ui::SkinnedDialog {
public:
    // Sets m_bEntered to whether m_strCode is not empty, and returns it.
    BOOL CheckEntered();
    QLineEdit* CodeEdit() const;

    QString m_strCode; // the text read at the last OK; the accepted code after the prompt ended with OK
    BOOL m_bEntered = FALSE;

protected:
    CCodeEntryDlg(UINT templateId, UINT promptId, int codeBytes, QWidget* parent);

    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(UINT id, WORD code) override;
    // Button 3; the default ends the prompt as a cancel.
    virtual void OnBtnCancel();
    // The message of a code of the wrong length, in the current language.
    virtual QString WrongLengthText() const = 0;

    CTransparentStatic* m_pPrompt = nullptr; // the prompt line, in the place of the template's

private:
    UINT m_nPromptId;
    int m_nCodeBytes;
};
