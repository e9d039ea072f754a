#include "editors/input/MixInPutCom.h"

#include "platform/Language.h"
#include "res/InputDialogTemplates.h"

#include <QPainter>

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

const QPixmap& CMixInPutCom::Background() const
{
    return g_nLanguage == 1 ? m_bmpBackZh : g_nLanguage == 2 ? m_bmpBackTw : m_bmpBackEn;
}

void CMixInPutCom::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Background());
}
