/*
 * Draws a skinned fader from a channel image and a thumb image, each with an optional lit twin,
 * and turns the mouse, keys and wheel into positions reported to the parent. The position m_nPos
 * is stored raw, from 0 to the maximum. SetPos/GetPos convert it through the value mode, and
 * SetFrequency/GetFrequency convert it through the display-frequency table. m_geometry converts
 * between positions and pixels. While a drag lasts, a timer posts a moving notice only if the
 * thumb moved since the last tick, and a release posts the final moved notice. Focus changes light
 * the buddy edit.
 */
#include "controls/faders/BitmapSlider.h"

#include "controls/common/ControlMessages.h"
#include "controls/faders/KeyedImage.h"
#include "controls/common/MemDC.h"
#include "controls/edits/NumEdit.h"
#include "model/filters/ValueTables.h"
#include "platform/ui/SkinService.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// An image and its optional active twin, keyed alike; not loaded when either is missing.
struct KeyedPair {
    bool loaded = false;
    QImage image;
    QImage active;
};

KeyedPair LoadKeyedPair(UINT id, UINT activeId, BOOL transparent, COLORREF key, int x, int y)
{
    KeyedPair pair;
    pair.image = LoadSkinImage(id, transparent, key, x, y);
    if (activeId != 0)
        pair.active = LoadSkinImage(activeId, transparent, key, x, y);
    // If an active twin was asked for and failed to load, the pair counts as failed even though
    // the main image loaded.
    pair.loaded = !pair.image.isNull() && (activeId == 0 || !pair.active.isNull());
    return pair;
}

} // namespace

CBitmapSlider::CBitmapSlider(QWidget* parent, UINT id, bool notify) : SkinnedWindow(parent, id)
{
    setFocusPolicy(Qt::StrongFocus);
    // A fader that does not notify lets every mouse event pass through to whatever lies beneath
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !notify);
    SetHandCursor(true);
}

void CBitmapSlider::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // The minimum is set first without a redraw, so at most one redraw follows.
    SetRangeMin(nMin, FALSE);
    SetRangeMax(nMax, bRedraw);
}

void CBitmapSlider::SetRangeMin(int, BOOL bRedraw)
{
    // The fader's minimum is always 0: the pages' value modes count on it.
    m_geometry.minimum = 0;
    if (bRedraw)
        Redraw();
}

void CBitmapSlider::SetRangeMax(int nMax, BOOL bRedraw)
{
    m_geometry.maximum = nMax;
    if (bRedraw)
        Redraw();
}

void CBitmapSlider::SetPos(int value)
{
    // The value is converted through the current mode and is not clamped here. repaint() paints at
    // once, on top of the update that Redraw queues.
    m_nPos = FaderValueToPos(m_nValueMode, m_geometry.maximum, value);
    Redraw();
    repaint();
}

int CBitmapSlider::GetPos() const
{
    return FaderPosToValue(m_nValueMode, m_geometry.maximum, m_nPos);
}

void CBitmapSlider::SetRawPos(int pos)
{
    // Clamps to the range: with a maximum of 240, 250 becomes 240 and -3 becomes 0.
    m_nPos = std::max(std::min(pos, m_geometry.maximum), m_geometry.minimum);
    Redraw();
}

void CBitmapSlider::SetFrequency(int hz)
{
    const int index = NearestFreqIndex(hz);
    // Mode 1 counts frequency indexes down from the maximum, and mode 2 counts them from 192 past
    // it. For example, a maximum of 120 and index 30 give 90 in mode 1, and index 300 gives 12 in
    // mode 2. Any other mode leaves the position as it is, and it is only clamped again.
    if (m_nValueMode == 1)
        m_nPos = m_geometry.maximum - index;
    else if (m_nValueMode == 2)
        m_nPos = m_geometry.maximum + 192 - index;
    SetRawPos(m_nPos);
}

int CBitmapSlider::GetFrequency() const
{
    int pos = m_nPos;
    if (m_nValueMode == 1 && pos == 136)
        pos = 135;
    // This is the inverse of SetFrequency's mapping for each mode. Modes other than 2 use the mode
    // 1 form.
    int index = m_nValueMode == 2 ? m_geometry.maximum + 192 - pos : m_geometry.maximum - pos;
    // A position outside the frequency modes' range would read past the table.
    index = std::clamp(index, 0, kDisplayFreqCount - 1);
    return int(g_dDisplayFreq[std::size_t(index)]);
}

void CBitmapSlider::SetReversedPos(int value)
{
    // The value counts down from the far end: with a maximum of 320, a value of 80 puts the thumb
    // at 240. It is not clamped.
    m_nPos = m_geometry.maximum - value;
    Redraw();
}

int CBitmapSlider::SetPageSize(int size)
{
    // Returns the previous page size.
    return std::exchange(m_nPage, size);
}

void CBitmapSlider::SetMargin(int left, int top, int right, int bottom)
{
    m_geometry.marginLeft = left;
    m_geometry.marginTop = top;
    m_geometry.marginRight = right;
    m_geometry.marginBottom = bottom;
}

BOOL CBitmapSlider::SetBitmapChannel(UINT nChannelID, UINT nActiveID, BOOL bTransparent, COLORREF clrTransColor,
                                     int iTransPixelX, int iTransPixelY)
{
    // Both images and their flags are cleared first. After a failed load the fader draws no
    // channel and the call returns FALSE; an id of 0 removes the channel on purpose.
    m_bChannel = m_bChannelActive = false;
    m_bmChannel = m_bmChannelActive = QImage();
    if (nChannelID == 0) {
        Redraw();
        return TRUE;
    }
    const KeyedPair pair = LoadKeyedPair(nChannelID, nActiveID, bTransparent, clrTransColor, iTransPixelX, iTransPixelY);
    if (!pair.loaded)
        return FALSE;
    const QImage& channel = pair.image;
    const QImage& active = pair.active;
    m_bmChannel = channel;
    m_bmChannelActive = active;
    m_bChannelActive = nActiveID != 0;
    m_geometry.channelWidth = channel.width();
    m_geometry.channelHeight = channel.height();
    // The fader takes the size of the channel image.
    resize(channel.size());
    m_bChannelTransparent = bTransparent != 0;
    m_bChannel = true;
    Redraw();
    return TRUE;
}

BOOL CBitmapSlider::SetBitmapThumb(UINT nThumbID, UINT nActiveID, BOOL bTransparent, COLORREF clrTransColor,
                                   int iTransPixelX, int iTransPixelY)
{
    // Asking for the thumb already loaded does nothing. m_nThumbId stays -1 until a load succeeds,
    // so after a failure the same id is loaded again, and ThumbFace has no thumb row to dim.
    if (int(nThumbID) == m_nThumbId)
        return TRUE;
    m_bThumb = m_bThumbActive = false;
    m_bmThumb = m_bmThumbActive = m_bmThumbHover = QImage();
    m_nThumbId = -1;
    if (nThumbID == 0) {
        Redraw();
        return TRUE;
    }
    const KeyedPair pair = LoadKeyedPair(nThumbID, nActiveID, bTransparent, clrTransColor, iTransPixelX, iTransPixelY);
    if (!pair.loaded)
        return FALSE;
    const QImage& thumb = pair.image;
    const QImage& active = pair.active;
    // The face under the pointer: the thumb's own row drawn in its hover state.
    const QImage hover = platform::ui::LoadSkinInState(nThumbID, res::SkinState::Hover).toImage();
    m_bmThumbHover = bTransparent ? ApplyColourKey(hover, clrTransColor, iTransPixelX, iTransPixelY) : hover;
    m_bmThumb = thumb;
    m_bmThumbActive = active;
    m_bThumbActive = nActiveID != 0;
    m_geometry.thumbWidth = thumb.width();
    m_geometry.thumbHeight = thumb.height();
    // When there is no channel, the fader's own size stands in for the channel's size.
    if (!m_bChannel) {
        m_geometry.channelWidth = width();
        m_geometry.channelHeight = height();
    }
    m_bThumbTransparent = bTransparent != 0;
    m_bThumb = true;
    m_nThumbId = int(nThumbID);
    Redraw();
    return TRUE;
}

void CBitmapSlider::SetBitmapThumbDisabled(UINT nID)
{
    m_bmThumbDisabled = LoadSkinImage(nID, false, 0, 0, 0);
    // The keyed copy takes its key colour from the pixel at 0,0. Both copies are kept, so
    // ThumbFace can choose by whether the thumb is transparent.
    m_bmThumbDisabledKeyed = m_bmThumbDisabled.isNull() ? QImage()
                                                         : ApplyColourKey(m_bmThumbDisabled, kKeyFromPixel, 0, 0);
}

void CBitmapSlider::SetDrawFocusRect(BOOL bDraw, BOOL bRedraw)
{
    m_bDrawFocusRect = bDraw != 0;
    if (bRedraw)
        Redraw();
}

void CBitmapSlider::Enable(BOOL bEnable)
{
    m_bEnable = bEnable != 0;
    // Disabling in the middle of a drag ends the drag and releases the pointer, so later moves go
    // nowhere.
    if (!m_bEnable && m_bDragging) {
        m_bDragging = false;
        releaseMouse();
    }
    if (!m_bEnable)
        KillTimer(kMoveTimer); // a timer left running would post for a drag that is over
    Redraw();
}

void CBitmapSlider::SetHighlight(BOOL bOn)
{
    // Nothing is repainted when the highlight is already in the asked state.
    if (m_bFocused == (bOn != 0))
        return;
    m_bFocused = bOn != 0;
    Redraw();
}

void CBitmapSlider::Redraw()
{
    update();
}

void CBitmapSlider::PostPosition(UINT message)
{
    // The parent gets the control id and the raw position, not the value-mode value.
    PostToParent(message, GetDlgCtrlID(), m_nPos);
}

int CBitmapSlider::PointerCoordinate(const QPoint& point) const
{
    return m_geometry.vertical ? point.y() : point.x();
}

void CBitmapSlider::StepTowardPointer(int coordinate)
{
    if (!m_bDragging || !m_bEnable)
        return;
    // When the clamped pointer pixel differs from the thumb's pixel, the thumb moves exactly one
    // position toward it and the drag ends. A press beside the thumb therefore steps it by one
    // instead of making it jump. m_bMoved makes the next timer tick post a moving notice.
    const int pixel = m_geometry.ClampPixel(coordinate, m_nDragOffset);
    if (pixel != m_geometry.Pos2Pixel(m_nPos)) {
        const int target = m_geometry.Pixel2Pos(pixel);
        SetRawPos(m_nPos <= target ? m_nPos + 1 : m_nPos - 1);
        m_bDragging = false;
        m_bMoved = true;
    }
}

void CBitmapSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bEnable)
        return;
    // The pointer stays with the fader until release (Qt's implicit grab).
    setFocus(Qt::MouseFocusReason);
    const int c = PointerCoordinate(event->position().toPoint());
    const int thumbSize = m_geometry.vertical ? m_geometry.thumbHeight : m_geometry.thumbWidth;
    const int fromCentre = c - m_geometry.Pos2Pixel(m_nPos);
    m_bDragging = true;
    // The grab offset is kept only when the press lands within half a thumb of its centre. With a
    // 20-pixel thumb, a press 7 pixels off keeps 7 and a press 15 pixels off uses 0.
    m_nDragOffset = std::abs(fromCentre) <= thumbSize / 2 ? fromCentre : 0;
    StepTowardPointer(c);
    // The timer spaces out the moving notices for the whole drag and stops on release or when the
    // fader is disabled.
    SetTimer(kMoveTimer, kMoveTimerMs);
    Redraw();
}

void CBitmapSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_bDragging && m_bEnable) {
        // While dragging, the thumb follows the clamped pointer pixel directly, and the move is
        // only recorded for the next tick.
        const int pixel = m_geometry.ClampPixel(PointerCoordinate(point), m_nDragOffset);
        if (m_geometry.Pos2Pixel(m_nPos) != pixel) {
            SetRawPos(m_geometry.Pixel2Pos(pixel));
            m_bMoved = true;
        }
    } else if (m_bHoverNotify && point != m_ptLastHover) {
        m_ptLastHover = point;
        SendToParent(WM_CTRL_HOVER, MouseKeyFlags(event->buttons(), event->modifiers()), LPARAM(GetDlgCtrlID()));
    }
    SkinnedWindow::mouseMoveEvent(event);
}

void CBitmapSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bEnable)
        return;
    m_bDragging = false;
    Redraw();
    // The moved notice is posted even when the position did not change. Clearing m_bMoved keeps a
    // late tick from posting a stale moving notice.
    PostPosition(WM_SLIDER_MOVED);
    m_bMoved = false;
    KillTimer(kMoveTimer);
}

LRESULT CBitmapSlider::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    // Ticks when nothing moved post nothing.
    if (message == WM_TIMER && wParam == kMoveTimer && m_bMoved) {
        PostPosition(WM_SLIDER_MOVING);
        m_bMoved = false;
    } else if (message == WM_SLIDER_TAKE_FOCUS) {
        // The highlight is set at once rather than waiting for focusInEvent.
        setFocus(Qt::OtherFocusReason);
        m_bFocused = true;
        Redraw();
    }
    return 0;
}

void CBitmapSlider::keyPressEvent(QKeyEvent* event)
{
    // A disabled fader swallows every key.
    if (!m_bEnable)
        return; // consumed
    int pos = m_nPos;
    switch (event->key()) {
    // Page Up, Left and Up lower the position; Page Down, Right and Down raise it. SetRawPos
    // clamps the result, and a moved notice follows even when the thumb is already at the end.
    case Qt::Key_PageUp: pos -= m_nPage; break;
    case Qt::Key_PageDown: pos += m_nPage; break;
    case Qt::Key_End: pos = m_geometry.maximum; break;
    case Qt::Key_Home: pos = m_geometry.minimum; break;
    case Qt::Key_Left:
    case Qt::Key_Up: pos -= 1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: pos += 1; break;
    default: SkinnedWindow::keyPressEvent(event); return;
    }
    SetRawPos(pos);
    PostPosition(WM_SLIDER_MOVED);
}

// A disabled fader takes no input at all, the wheel included, so no page can be changed through one.
void CBitmapSlider::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!m_bEnable)
        return;
    const QPoint angle = event->angleDelta();
    // Only whole notches of exactly ±120 move the thumb; smaller high-resolution deltas post the
    // position without changing it. On a vertical fader a notch toward the user raises the
    // position by one, and on a horizontal one it lowers it.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const int down = m_geometry.vertical ? 1 : -1; // what a notch toward the user does
    if (delta == -120)
        SetRawPos(m_nPos + down);
    else if (delta == 120)
        SetRawPos(m_nPos - down);
    PostPosition(WM_SLIDER_MOVED);
}

void CBitmapSlider::focusInEvent(QFocusEvent* event)
{
    m_bFocused = true;
    if (m_pBuddyEdit)
        m_pBuddyEdit->SetHighlight(TRUE);
    // Posting here lets the parent learn the current position as soon as the fader gains focus.
    PostPosition(WM_SLIDER_MOVING);
    Redraw();
    SkinnedWindow::focusInEvent(event);
}

void CBitmapSlider::focusOutEvent(QFocusEvent* event)
{
    m_bFocused = false;
    if (m_pBuddyEdit)
        m_pBuddyEdit->SetHighlight(FALSE);
    Redraw();
    SkinnedWindow::focusOutEvent(event);
}

void CBitmapSlider::paintEvent(QPaintEvent*)
{
    QPainter target(this);
    const QRect client = rect();
    // What lies beneath shows only through a see-through or missing channel.
    CMemDC dc(target, &client, !m_bChannel || m_bChannelTransparent);
    // The channel is drawn first, then the thumb over it, then the focus ring on top.
    DrawChannel(dc.Painter());
    DrawThumb(dc.Painter());
    DrawFocusRing(dc.Painter());
}

void CBitmapSlider::DrawChannel(QPainter& p) const
{
    if (!m_bChannel)
        return;
    if (!m_bChannelActive || !m_bEnable) {
        p.drawImage(0, 0, m_bmChannel);
        return;
    }
    // The channel from its start to the thumb centre is lit.
    const int split = m_geometry.Pos2Pixel(m_nPos);
    // On a vertical channel 200 pixels high with the thumb centre at 80, rows 0 to 79 come from
    // the lit image and rows 80 to 199 from the plain one.
    const QRect lit = m_geometry.vertical ? QRect(0, 0, m_bmChannel.width(), split)
                                          : QRect(0, 0, split, m_bmChannel.height());
    const QRect rest = m_geometry.vertical
        ? QRect(0, split, m_bmChannel.width(), m_bmChannel.height() - split)
        : QRect(split, 0, m_bmChannel.width() - split, m_bmChannel.height());
    p.drawImage(rest.topLeft(), m_bmChannel, rest);
    p.drawImage(lit.topLeft(), m_bmChannelActive, lit);
}

QImage CBitmapSlider::ThumbFace() const
{
    // An enabled thumb shows its active face while dragged or focused, if it has one. Otherwise it
    // shows the hover face while under the pointer and not dragged, and the plain face in all
    // other cases.
    if (m_bThumb && m_bEnable) {
        if (m_bThumbActive && (m_bDragging || m_bFocused))
            return m_bmThumbActive;
        return IsHovered() && !m_bDragging ? m_bmThumbHover : m_bmThumb;
    }
    if (!m_bmThumbDisabled.isNull())
        return m_bThumbTransparent ? m_bmThumbDisabledKeyed : m_bmThumbDisabled;
    // No disabled face was given: the thumb's own row, dimmed, so a disabled fader still shows where it stands.
    if (m_nThumbId < 0)
        return {};
    // A disabled or absent thumb falls back to the disabled image, then to the dimmed thumb row,
    // and finally to nothing.
    return platform::ui::LoadSkinInState(UINT(m_nThumbId), res::SkinState::Disabled).toImage();
}

void CBitmapSlider::DrawThumb(QPainter& p) const
{
    const QImage face = ThumbFace();
    if (!face.isNull())
        p.drawImage(m_geometry.ThumbX(m_nPos), m_geometry.ThumbY(m_nPos), face);
}

void CBitmapSlider::DrawFocusRing(QPainter& p) const
{
    if (!m_bDrawFocusRect || !m_bEnable || !hasFocus())
        return;
    p.setPen(QPen(res::SkinColors::Accent(), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
