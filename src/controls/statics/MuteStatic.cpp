/*
 * Paints a two-state face whose text and colours come from the On set or the OFF set, chosen by
 * m_nState. Every setter stores its values and repaints, except ResetTexts. A click changes
 * nothing here: PreSubclassWindow adds SS_NOTIFY so the shared click helper tells the parent, and
 * the parent calls SetState.
 */
#include "controls/statics/MuteStatic.h"

#include "controls/common/DrawText.h"
#include "controls/statics/StaticStyle.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"
#include "res/SkinTable.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using platform::ui::FromQColor;
using platform::ui::ToQColor;

namespace {

const QString kOnText = QStringLiteral("On");
const QString kOffText = QStringLiteral("OFF");

// A Windows weight (100-900) on Qt's scale.
QFont::Weight QtWeight(int weight)
{
    // Qt uses the same 100-900 steps and takes weights from 1 to 1000, so the value is only
    // clamped: 900 stays 900 and 0 becomes 1.
    return QFont::Weight(std::clamp(weight, 1, 1000));
}

} // namespace

CMuteStatic::CMuteStatic(QWidget* parent, UINT id)
    : CControlWnd(parent, id),
      m_crBkOn(FromQColor(res::SkinColors::MuteOnBack())),
      m_crBkOff(FromQColor(res::SkinColors::MuteOffBack())),
      m_crTextOn(FromQColor(res::SkinColors::MuteOnText())),
      m_crTextOff(FromQColor(res::SkinColors::MuteOffText())),
      m_strOn(kOnText),
      m_strOff(kOffText)
{
    SetHandCursor(true);
}

void CMuteStatic::PreSubclassWindow()
{
    // Without SS_NOTIFY, NotifyStaticClick drops every click.
    ModifyStyle(0, SS_NOTIFY);
}

void CMuteStatic::SetTextColors(COLORREF on, COLORREF off)
{
    m_crTextOn = on;
    m_crTextOff = off;
    RedrawNow();
}

void CMuteStatic::SetBkColors(COLORREF on, COLORREF off)
{
    m_crBkOn = on;
    m_crBkOff = off;
    RedrawNow();
}

void CMuteStatic::SetTexts(const QString& on, const QString& off)
{
    m_strOn = on;
    m_strOff = off;
    RedrawNow();
}

void CMuteStatic::SetState(BOOL on)
{
    m_nState = on;
    RedrawNow();
}

void CMuteStatic::SetFontSize(int nHeight, int nWeight)
{
    m_nFontHeight = nHeight;
    m_nFontWeight = nWeight;
    RedrawNow();
}

void CMuteStatic::ResetTexts(int value)
{
    m_nReset = value;
    m_strOn = kOnText;
    m_strOff = kOffText;
}

void CMuteStatic::mouseReleaseEvent(QMouseEvent* event)
{
    NotifyStaticClick(*this, *event);
}

void CMuteStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(ShownBkColor()));
    // A height of -12 gives 12-pixel characters, 0 falls back to a cell height of 16, and 16 goes
    // through FontCellHeightToPixelSize.
    QFont textFont(QStringLiteral("Arial"));
    textFont.setStyleHint(QFont::SansSerif);
    // A Windows height names the character cell; a negative one the character itself.
    textFont.setPixelSize(m_nFontHeight < 0 ? -m_nFontHeight : FontCellHeightToPixelSize(m_nFontHeight ? m_nFontHeight : 16));
    textFont.setWeight(QtWeight(m_nFontWeight));
    painter.setFont(textFont);
    painter.setPen(ToQColor(ShownTextColor()));
    // The format flags are fixed, so the control's own SS_ styles have no effect on how the text
    // is placed.
    DrawText(painter, rect(), ShownText(), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
}
