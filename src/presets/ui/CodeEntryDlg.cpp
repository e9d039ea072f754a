/*
 * Asks for a code of exactly m_nCodeBytes bytes in a masked edit. While typing, the validator
 * refuses any edit that would go past that many bytes; OnOK accepts only the exact length, stores
 * the text in m_strCode, sets m_bEntered and ends with OK. The edit is looked up by id each time
 * it is used, and every use allows for it being absent.
 */
#include "presets/ui/CodeEntryDlg.h"

#include "controls/statics/TransparentStatic.h"
#include "platform/AppTitle.h"
#include "platform/CodePage.h"
#include "platform/MessageBoxService.h"
#include "res/LockPanelDialogTemplates.h"

#include <QLineEdit>
#include <QValidator>

namespace {

constexpr int kWrongLengthBoxMs = 2000;

// Refuses an edit that would take the text past the limit in bytes of the system code page, as the platform's
// text limit counts them in a program of that code page.
class ByteLimitValidator final : public QValidator {
public:
    ByteLimitValidator(int maxBytes, QObject* parent) : QValidator(parent), m_nMaxBytes(maxBytes) {}
    State validate(QString& input, int&) const override
    {
        // Invalid makes the edit refuse the change: with a limit of 6 and five bytes typed, a
        // character that needs two bytes is rejected.
        return platform::TextByteLength(input) <= m_nMaxBytes ? Acceptable : Invalid;
    }

private:
    int m_nMaxBytes;
};

} // namespace

CCodeEntryDlg::CCodeEntryDlg(UINT templateId, UINT promptId, int codeBytes, QWidget* parent)
    : SkinnedDialog(templateId, parent), m_nPromptId(promptId), m_nCodeBytes(codeBytes)
{
}

QLineEdit* CCodeEntryDlg::CodeEdit() const
{
    return qobject_cast<QLineEdit*>(GetDlgItem(res::kIdCodeEdit));
}

bool CCodeEntryDlg::OnInitDialog()
{
    m_pPrompt = new CTransparentStatic(this);
    m_pPrompt->SubclassDlgItem(m_nPromptId, this);
    if (QLineEdit* edit = CodeEdit()) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setAlignment(Qt::AlignCenter);
        edit->setValidator(new ByteLimitValidator(m_nCodeBytes, edit));
        edit->clear();
        edit->setFocus();
    }
    m_strCode.clear();
    m_bEntered = FALSE;
    return true;
}

BOOL CCodeEntryDlg::CheckEntered()
{
    // m_bEntered is TRUE only for a non-empty code.
    m_bEntered = m_strCode.isEmpty() ? FALSE : TRUE;
    return m_bEntered;
}

void CCodeEntryDlg::OnOK()
{
    QLineEdit* edit = CodeEdit();
    m_strCode = edit ? edit->text() : QString();
    // A code of the wrong length clears and refocuses the edit after the message, and the dialog
    // stays open.
    if (platform::TextByteLength(m_strCode) == m_nCodeBytes) {
        CheckEntered();
        EndDialog(platform::IDOK);
        return;
    }
    platform::RequestMessageBox(WrongLengthText(), g_strAppTitle, platform::MB_OK, kWrongLengthBoxMs);
    if (edit) {
        edit->clear();
        edit->setFocus();
    }
}

bool CCodeEntryDlg::OnCommand(UINT id, WORD code)
{
    // The second button ends the dialog with Cancel and leaves m_strCode and m_bEntered unchanged.
    if (id == res::kIdCodeSecond && code == BN_CLICKED) {
        OnBtnCancel();
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

void CCodeEntryDlg::OnBtnCancel()
{
    EndDialog(platform::IDCANCEL);
}
