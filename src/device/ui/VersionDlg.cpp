/*
 * Fills the About box and handles its two buttons. Each text line is taken over by a transparent
 * static and given its text. The device line is built from the identity bytes under the queue
 * lock, and the software line from the device variant. Quit ends the dialog; Help is taken and
 * does nothing.
 */
#include "device/ui/VersionDlg.h"

#include "controls/statics/HyLink.h"
#include "controls/statics/TransparentStatic.h"
#include "device/link/DeviceLink.h"
#include "device/ui/DialogKeys.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/text/TextFields.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/SkinService.h"
#include "res/DeviceDialogTemplates.h"

#include <QLabel>

#include <mutex>

namespace {
// The software version of each device variant (1 and 2 run the same release).
QString SoftwareVersionOf(int variant)
{
    // Any variant other than 1 or 2 gives an empty string, so the line shows only its label.
    switch (variant) {
    case 1:
    case 2: return QStringLiteral("DURE-ZU1.02");
    default: return QString();
    }
}
} // namespace

CVersionDlg::CVersionDlg(QWidget* parent) : SkinnedDialog(res::kDlgVersion, parent) {}

QString CVersionDlg::DeviceVersionText()
{
    QString version;
    {
        // The identity bytes are copied while the lock is held, and the label is added after it is
        // released, so the worker waits only for the copy.
        std::scoped_lock lock(g_csQueue); // the worker files the identity reply
        version = BytesToString(g_DeviceVersion, kDeviceVersionSize);
    }
    return LocalPick("设备版本 ", "Device version ") + version;
}

QString CVersionDlg::SoftwareVersionText()
{
    return LocalPick("软件版本 ", "Software version ") + SoftwareVersionOf(g_nDeviceVariant);
}

bool CVersionDlg::OnInitDialog()
{
    g_bFirmwareMode = 0;
    setWindowTitle(LocalPick("关于", "About"));
    SetDlgItemText(res::kIdVersionHelp, LocalPick("帮助", "Help"));
    SetDlgItemText(res::kIdVersionQuit, LocalPick("退出", "Quit"));
    if (auto* picture = qobject_cast<QLabel*>(GetDlgItem(res::kIdVersionPicture)))
        picture->setPixmap(platform::ui::LoadSkin(res::kBmpVersion, picture->size()));
    (new CHyLink(this))->SubclassDlgItem(res::kIdVersionLink, this);
    // The model line keeps the text already in the template, and the note line is emptied.
    const std::pair<UINT, QString> lines[] = {
        {res::kIdVersionModel, GetDlgItemText(res::kIdVersionModel)},
        {res::kIdVersionDevice, DeviceVersionText()},
        {res::kIdVersionSoftware, SoftwareVersionText()},
        {res::kIdVersionNote, QString()},
    };
    for (const auto& [id, text] : lines) {
        // Each static has the dialog as its parent, so it is released with the dialog.
        auto* line = new CTransparentStatic(this);
        line->SubclassDlgItem(id, this);
        line->SetText(text);
    }
    SwallowEnterAndEscape(*this);
    return true;
}

bool CVersionDlg::OnCommand(UINT id, WORD code)
{
    if (id == res::kIdVersionQuit) {
        EndDialog(platform::IDOK);
        return true;
    }
    if (id == res::kIdVersionHelp)
        return true; // does nothing
    // Every other command goes to the base dialog.
    return SkinnedDialog::OnCommand(id, code);
}
