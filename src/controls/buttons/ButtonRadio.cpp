/*
 * Draws the platform's radio or check indicator with a coloured caption beside it, and reports
 * clicks to the message parent. The kind comes from the constructor or, through SubclassDlgItem,
 * from the template item's button type. Radios are auto-exclusive, so checking one unchecks its
 * auto-exclusive siblings; check boxes are not.
 */
#include "controls/buttons/ButtonRadio.h"

#include "controls/common/ButtonStyle.h"
#include "controls/common/DlgItemPlace.h"
#include "platform/Messages.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinnedWindow.h"
#include "platform/ui/WinUi.h"
#include "res/SkinTable.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

CButtonRadio::CButtonRadio(QWidget* parent, UINT id, Kind kind) : QAbstractButton(parent), m_kind(kind)
{
    platform::ui::SetControlId(this, id);
    setCheckable(true);
    SetKind(kind);
    // Qt's clicked signal becomes WM_COMMAND with the control id and BN_CLICKED; with no message
    // parent the click is not reported.
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
        if (const platform::Hwnd parent = platform::ui::MessageParentOf(this))
            platform::SendMessage(parent, WM_COMMAND, MAKEWPARAM(platform::ui::GetControlId(this), BN_CLICKED), 0);
    });
}

void CButtonRadio::SetKind(Kind kind)
{
    m_kind = kind;
    setAutoExclusive(kind == Kind::Radio);
}

bool CButtonRadio::SubclassDlgItem(UINT id, QWidget* parent)
{
    const std::optional<DlgItemInfo> info = TakeDlgItemPlace(this, parent, id);
    // When the template item is not found, nothing changes and false is returned.
    if (!info)
        return false;
    const DWORD type = info->style & BS_TYPEMASK;
    // Only BS_CHECKBOX and BS_AUTOCHECKBOX make a check box; every other button type gives a
    // radio.
    SetKind((type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) ? Kind::CheckBox : Kind::Radio);
    setText(info->text);
    return true;
}

void CButtonRadio::SetTextColor(COLORREF color)
{
    m_crText = color;
    update();
}

QRect CButtonRadio::IndicatorRect() const
{
    // The indicator is at most 13 pixels square and centred vertically: at height 20 it takes 13
    // pixels from y 3, and at height 10 it fills 10 pixels from y 0.
    const int side = std::min(13, height());
    return QRect(0, (height() - side) / 2, side, side);
}

QSize CButtonRadio::sizeHint() const
{
    return QSize(IndicatorRect().width() + 6 + fontMetrics().horizontalAdvance(text()), std::max(16, fontMetrics().height()));
}

bool CButtonRadio::hitButton(const QPoint& pos) const
{
    // The whole widget, caption included, takes the click.
    return rect().contains(pos);
}

// The indicator is the platform's own; the caption has no background, so the page shows through.
void CButtonRadio::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = IndicatorRect();
    option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(m_kind == Kind::Radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                           &option, &painter, this);
    painter.setPen(isEnabled() ? platform::ui::ToQColor(m_crText) : res::SkinColors::TextDisabled());
    const QRect caption = rect().adjusted(option.rect.width() + 6, 0, 0, 0);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
}
