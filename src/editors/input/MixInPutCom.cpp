#include "editors/input/MixInPutCom.h"

#include "platform/ui/SkinService.h"
#include "res/InputDialogTemplates.h"

#include <QPainter>

namespace {

constexpr UINT kBackEn = 994, kBackZh = 993, kBackTw = 1364;

} // namespace

CMixInPutCom::CMixInPutCom(QWidget* parent) : HostedDialog(res::kDlgMixing, parent)
{
}

CMixInPutCom::~CMixInPutCom() = default;

void CMixInPutCom::ApplyLanguage()
{
    for (CRouteMixCom& strip : m_RouteMix)
        strip.ApplyLanguage();
    // The source names are part of the background: a page on screen shows them in the new language at once.
    update();
}

void CMixInPutCom::BeginChannelChange(int strip)
{
    if (strip >= 0 && strip < kOutputCount)
        m_RouteMix[std::size_t(strip)].BeginChannelChange();
}

void CMixInPutCom::EndChannelChange(int strip)
{
    if (strip >= 0 && strip < kOutputCount)
        m_RouteMix[std::size_t(strip)].EndChannelChange();
}

void CMixInPutCom::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, platform::ui::LoadLanguageSkin(kBackEn, kBackZh, kBackTw));
}
