#include "presets/ui/Encryption.h"

#include "platform/Language.h"
#include "platform/WinTypes.h"
#include "platform/ui/SkinService.h"
#include "res/LockPanelDialogTemplates.h"

#include <QPainter>

CEncryption::CEncryption(QWidget* parent) : HostedDialog(res::kDlgEncryption, parent) {}

UINT CEncryption::CurrentPicture()
{
    return g_nLanguage != 0 ? res::kBmpLockedChinese : res::kBmpLockedEnglish;
}

void CEncryption::MoveWindow(const QRect& rect)
{
    // The template's size is only where it starts: the view gives it the page frame's.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(rect);
}

void CEncryption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap picture = platform::ui::LoadSkin(CurrentPicture());
    painter.drawPixmap(0, 0, picture);
}
