/*
 * Asks for a preset name for bank slot m_nSlot. OnInitDialog sets up the name edit, the localised
 * labels and the slot's current name. OnOK copies the edited text into m_strName before the base
 * closes the dialog, so callers read m_strName only after an OK.
 */
#include "presets/ui/SaveDlg.h"

#include "controls/edits/ChEnEdit.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/text/TextFields.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "res/PresetSlotDialogTemplates.h"

#include <QLabel>

#include <mutex>

CSaveDlg::CSaveDlg(QWidget* parent) : SkinnedDialog(res::kDlgSaveName, parent) {}

bool CSaveDlg::OnInitDialog()
{
    m_editName = new CChEnEdit(this);
    m_editName->SubclassDlgItem(res::kIdSaveNameEdit, this);
    // The edit accepts at most kNameBytes, 13, and allows double-byte input.
    m_editName->LimitText(kNameBytes);
    m_editName->EnableDbcsInput(TRUE);
    m_staticSlot = qobject_cast<QLabel*>(GetDlgItem(res::kIdSaveNameSlot));

    const bool chinese = g_nLanguage != 0;
    m_strSlotLabel = (chinese ? GetLocalText("序号:") : QStringLiteral("No.")) + QString::number(m_nSlot);
    SetDlgItemText(res::kIdSaveNameSlot, m_strSlotLabel);
    SetDlgItemText(1, chinese ? GetLocalText("确定") : QStringLiteral("OK"));
    SetDlgItemText(2, chinese ? GetLocalText("取消") : QStringLiteral("Cancel"));
    setWindowTitle(chinese ? GetLocalText("请输入场景名") : QStringLiteral("Please enter the preset name"));

    m_strName.clear();
    // A slot outside 1 to kPresetSlotCount opens with an empty name and does not read the bank.
    if (m_nSlot >= 1 && m_nSlot <= kPresetSlotCount) {
        std::scoped_lock lock(g_csQueue); // the worker files the device's slot names into the bank
        m_strName = BytesToString(PresetBankSlot(m_nSlot), kPresetNameSize);
    }
    m_editName->setText(m_strName);
    m_editName->setFocus();
    return true;
}

void CSaveDlg::OnOK()
{
    m_strName = m_editName->text();
    SkinnedDialog::OnOK();
}
