/*
 * Implements a skinned button on top of CButtonWnd. SetSkin records the face ids. When a mask skin
 * exists, SetSkin turns it into a region that both shapes the widget and clips face painting.
 * Mouse, keyboard and posted messages update the checked, hovering and repeat-timer state, and
 * each change schedules a repaint. paintEvent then picks a face from that state in a fixed order:
 * disabled, pushed or checked, hover, focus, normal. A kind-4 (radio) button that becomes checked
 * posts WM_SKINBUTTON_UNCHECK to its group's other members, so each clears itself in its own
 * OnMessage.
 */
#include "controls/buttons/xSkinButton.h"

#include "controls/common/ButtonStyle.h"
#include "controls/common/ControlMessages.h"
#include "controls/common/DrawText.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "res/SkinTable.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

using platform::ui::FromQColor;
using platform::ui::ToQColor;

// Scans rows from bottom to top and adds each run of non-transparent pixels as a one-pixel-high
// rectangle; only the RGB bits are compared, so alpha is ignored. Example: a row T X X T X with
// transparent T gives rectangles at x=1 width 2 and x=4 width 1.
QRegion RegionFromMask(const QImage& mask, QRgb transparent)
{
    QRegion region;
    // Converting to RGB32 lets every scan line be read as an array of QRgb whatever the source
    // format was.
    const QImage image = mask.convertToFormat(QImage::Format_RGB32);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            while (x < image.width() && (row[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                ++x;
            const int start = x;
            while (x < image.width() && (row[x] & 0xFFFFFF) != (transparent & 0xFFFFFF))
                ++x;
            // A transparent tail leaves x equal to start, so no empty rectangle is added.
            if (x > start)
                region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

// The held/hover caption colour starts as the skin's alert colour; the caption font is Arial sized
// from an 18 cell height.
CxSkinButton::CxSkinButton(QWidget* parent, UINT id)
    : CButtonWnd(parent, id), m_crActive(FromQColor(res::SkinColors::Alert()))
{
    m_captionFont = QFont(QStringLiteral("Arial"));
    m_captionFont.setPixelSize(FontCellHeightToPixelSize(18));
    m_captionFont.setWeight(QFont::Medium);
    SetHandCursor(true);
}

void CxSkinButton::PreSubclassWindow()
{
    // The kind is read from the style as it is before BS_OWNERDRAW is added on the next line.
    m_nKind = OwnerDrawMode(GetStyle());
    ModifyStyle(0, BS_OWNERDRAW);
}

void CxSkinButton::SetSkin(UINT normal, UINT down, UINT over, UINT disabled, UINT focus, UINT mask, short drawMode,
                           short border, short margin)
{
    m_nNormal = normal;
    m_nDown = down;
    m_nOver = over;
    // A disabled face of 0 falls back to the normal face, so a disabled button still shows a skin
    // if the normal one has one.
    m_nDisabled = disabled ? disabled : normal;
    m_nFocus = focus;
    m_nMask = mask;
    // Out-of-range modes are pulled into 0..2: 5 becomes 2 (tiled), -1 becomes 0 (plain).
    m_nDrawMode = std::clamp<short>(drawMode, 0, 2);
    m_nBorder = border;
    // A negative margin becomes 0, which also turns off the focus rectangle in paintEvent.
    m_nFocusMargin = std::max<short>(margin, 0);
    // The region and widget mask are rebuilt only when the mask id is non-zero and the skin
    // exists; otherwise the previous ones stay.
    if (mask && platform::ui::HasSkin(mask)) {
        const QImage maskImage = platform::ui::LoadSkin(mask).toImage();
        m_region = RegionFromMask(maskImage, qRgb(0xFF, 0xFF, 0xFF));
        // In plain mode the window takes the mask's size, so the unscaled face and the region line
        // up.
        if (m_nDrawMode == 0)
            resize(maskImage.size());
        setMask(m_region);
    }
    // The parent repaints because a new mask or size can expose or cover parts of it.
    if (QWidget* parent = parentWidget())
        parent->update();
}

COLORREF CxSkinButton::SetTextColor(COLORREF color)
{
    const COLORREF previous = m_crText;
    m_crText = color;
    return previous;
}

void CxSkinButton::SetToolTipText(const QString& text)
{
    m_bToolTip = true;
    setToolTip(text);
}

void CxSkinButton::SetToolTipColor(COLORREF text, COLORREF back)
{
    // Colours apply only after SetToolTipText has been called; before that the call does nothing.
    if (!m_bToolTip)
        return;
    setStyleSheet(QStringLiteral("QToolTip { color: %1; background-color: %2; }")
                      .arg(ToQColor(text).name(), ToQColor(back).name()));
}

void CxSkinButton::SetRepeat(int value)
{
    m_bRepeat = 1;
    m_nRepeatValue = value;
}

void CxSkinButton::SetCheck(BOOL check)
{
    // Kind 0 can never become checked; any non-zero check value counts as checked.
    m_bChecked = (check != 0 && m_nKind != 0) ? 1 : 0;
    if (m_bChecked && m_nKind == 4)
        UncheckGroupSiblings();
    update();
}

// The group runs from the nearest sibling at or before the button that starts a group to the next one that does.
void CxSkinButton::UncheckGroupSiblings()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QList<QWidget*> siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const qsizetype self = siblings.indexOf(this);
    auto startsGroup = [](QWidget* w) {
        auto* control = dynamic_cast<CControlWnd*>(w);
        return control && (control->GetStyle() & WS_GROUP);
    };
    // Walks back to the nearest group starter, or to index 0 if there is none. Example: siblings
    // A(group) B C(group) D with this = B gives first = 0; the loop below then visits A, skips B,
    // and stops at C.
    qsizetype first = self;
    while (first > 0 && !startsGroup(siblings[first]))
        --first;
    for (qsizetype i = first; i < siblings.size(); ++i) {
        if (i > first && startsGroup(siblings[i]))
            break;
        if (i == self)
            continue;
        // Siblings that are not message targets are skipped; posting leaves the actual unchecking
        // to each sibling's OnMessage.
        if (auto* target = dynamic_cast<platform::MessageTarget*>(siblings[i]))
            platform::PostMessage(target->GetSafeHwnd(), WM_SKINBUTTON_UNCHECK);
    }
}

COLORREF CxSkinButton::DrawnTextColor() const
{
    // The active colour shows while hovered or while the base class tracks a press.
    return (m_bHovering || IsTracking()) ? m_crActive : m_crText;
}

LRESULT CxSkinButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SKINBUTTON_UNCHECK:
        // A repaint happens only if the state really changes.
        if (m_bChecked) {
            m_bChecked = 0;
            update();
        }
        return 0;
    case WM_MOUSELEAVE:
        m_bHovering = false;
        update();
        return 0;
    case WM_TIMER:
        // Every kRepeatMs while held, the parent gets the control id and the repeat value.
        if (wParam == kRepeatTimer)
            PostToParent(WM_DEV_RESTART_RESULT, WPARAM(GetDlgCtrlID()), LPARAM(m_nRepeatValue));
        return 0;
    default: return CButtonWnd::OnMessage(message, wParam, lParam);
    }
}

void CxSkinButton::OnLButtonDown(QMouseEvent&)
{
    // A press drops the hover look; repeat buttons start the timer here, and OnLButtonUp stops it.
    m_bHovering = false;
    if (m_bRepeat)
        SetTimer(kRepeatTimer, kRepeatMs);
}

void CxSkinButton::OnLButtonUp(QMouseEvent& event)
{
    // A radio button checks only when released inside its rectangle, so dragging off before
    // release cancels.
    if (m_nKind == 4 && rect().contains(event.position().toPoint()))
        SetCheck(TRUE);
    if (m_bRepeat)
        KillTimer(kRepeatTimer);
    update();
}

void CxSkinButton::OnPointerMove(QMouseEvent& event)
{
    // Asks for one leave notice per hover spell: m_bHovering blocks new requests until
    // WM_MOUSELEAVE clears it, and nothing changes during a tracked press.
    if (IsTracking() || m_bHovering || !rect().contains(event.position().toPoint()))
        return;
    TrackMouseEvent(TME_LEAVE, 0);
    m_bHovering = true;
    update();
}

void CxSkinButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is ignored, so holding Space toggles a kind-2 button only once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (m_nKind == 2)
            SetCheck(!m_bChecked);
        else if (m_nKind == 4)
            SetCheck(TRUE);
    }
    CButtonWnd::keyPressEvent(event);
}

void CxSkinButton::focusOutEvent(QFocusEvent* event)
{
    // Losing the focus ends any press tracking, so the button does not stay drawn as pushed.
    if (IsTracking())
        EndTracking();
    CButtonWnd::focusOutEvent(event);
}

void CxSkinButton::DrawFace(QPainter& painter, UINT id)
{
    // Face id 0 fills with the face colour, ignoring both draw mode and mask.
    if (id == 0) {
        painter.fillRect(rect(), res::SkinColors::Face());
        return;
    }
    const QPixmap face = platform::ui::LoadSkin(id, size());
    // Save and restore keep the mask clip from reaching the edge and caption drawn afterwards.
    painter.save();
    if (m_nMask && !m_region.isEmpty())
        painter.setClipRegion(m_region); // the mask keeps the page where it is white
    if (m_nDrawMode == 2)
        painter.drawTiledPixmap(rect(), face);
    else if (m_nDrawMode == 1)
        painter.drawPixmap(rect(), face);
    else
        painter.drawPixmap(0, 0, face);
    painter.restore();
}

void CxSkinButton::DrawEdge(QPainter& painter, bool sunken)
{
    const QColor light = res::SkinColors::ButtonHighlight();
    const QColor dark = res::SkinColors::ButtonShadow();
    // Shrunk by one so the right and bottom lines fall inside the widget; raised is light top-left
    // and dark bottom-right, sunken swaps them.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void CxSkinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Caption inset by margin+2 on each side: margin 3 on a 100-wide button leaves x 5 to 94, 90
    // pixels.
    QRect caption = rect().adjusted(m_nFocusMargin + 2, 0, -(m_nFocusMargin + 2), 0);
    const QString text = GetWindowText();
    if (!isEnabled()) {
        DrawFace(painter, m_nDisabled);
        if (m_nBorder)
            DrawEdge(painter, false);
        // Embossed: a light copy, and the grey text one pixel up and left of it.
        painter.setFont(font());
        // A disabled checked button keeps the one-pixel pressed offset.
        const QRect light = m_bChecked ? caption.translated(1, 1) : caption;
        painter.setPen(res::SkinColors::ButtonHighlight());
        DrawText(painter, light, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        painter.setPen(res::SkinColors::TextDisabled());
        DrawText(painter, light.translated(-1, -1), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    if (IsPushed() || m_bChecked) {
        DrawFace(painter, m_nDown);
        // Pushed or checked shifts the caption one pixel down and right.
        caption.translate(1, 1);
        if (m_nBorder)
            DrawEdge(painter, true);
    } else {
        UINT face = m_nNormal;
        // Hover outranks focus, and both need a normal face, so a skinless button keeps the plain
        // face fill.
        if (m_nNormal && m_bHovering && m_nOver)
            face = m_nOver;
        else if (m_nNormal && hasFocus() && m_nFocus)
            face = m_nFocus;
        DrawFace(painter, face);
        if (m_nBorder)
            DrawEdge(painter, false);
    }
    if (hasFocus() && m_nFocusMargin > 0) {
        painter.setPen(QPen(res::SkinColors::Text(), 1, Qt::DotLine));
        // The dotted rectangle sits margin pixels inside every edge; the extra -1 keeps its right
        // and bottom lines inside.
        painter.drawRect(rect().adjusted(m_nFocusMargin, m_nFocusMargin, -m_nFocusMargin - 1, -m_nFocusMargin - 1));
    }
    painter.setFont(m_captionFont);
    painter.setPen(ToQColor(DrawnTextColor()));
    DrawText(painter, caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
