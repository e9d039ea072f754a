/*
 * Arrow clicks, their timed repeats and the buddy's Up and Down keys all reach OnDeltaPos.
 * OnDeltaPos starts from a typed buddy value or m_nPos, applies NextValue, clamps to the range and
 * may snap to the frequency table. While an arrow is held, each step only updates the buddy and
 * sets m_bChanged; the WM_TIMER handler and the release turn that flag into one notice to the
 * parent. Keys come with no press and finish at once through FinishStep. SetBuddy must come before
 * SetRange32, or the buddy's range and value type are not taken up.
 */
#include "controls/edits/NumSpin.h"

#include "controls/common/ControlMessages.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/RangeQuestion.h"
#include "model/filters/ValueTables.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CNumSpin::CNumSpin(QWidget* parent, UINT id) : SkinnedWindow(parent, id)
{
    // Clicking the arrows leaves the keyboard focus in the edit.
    setFocusPolicy(Qt::NoFocus);
    QObject::connect(&m_repeat, &QTimer::timeout, this, [this] { RepeatArrow(); });
}

CNumEdit* CNumSpin::Buddy() const
{
    // A buddy that is not a CNumEdit yields null, and then steps do nothing and reads return
    // m_nPos.
    return dynamic_cast<CNumEdit*>(m_pBuddy);
}

QWidget* CNumSpin::SetBuddy(QWidget* buddy)
{
    QWidget* previous = m_pBuddy;
    // Removing the filter stops the old buddy's keys from stepping this spin.
    if (previous)
        previous->removeEventFilter(this);
    m_pBuddy = buddy;
    if (buddy)
        buddy->installEventFilter(this); // the buddy's up and down keys step the spin
    return previous;
}

void CNumSpin::SetRange32(int nLower, int nUpper)
{
    m_nMin = nLower;
    m_nMax = nUpper;
    if (CNumEdit* buddy = Buddy()) {
        buddy->SetRange(nLower, nUpper);
        // The step mode follows the buddy's value type. SetRange resets the buddy's value to
        // nLower, but m_nPos is left unchanged.
        m_nStepMode = buddy->GetValueType();
    }
}

void CNumSpin::GetRange32(int& nLower, int& nUpper) const
{
    nLower = m_nMin;
    nUpper = m_nMax;
}

int CNumSpin::GetBuddyType() const
{
    const CNumEdit* buddy = Buddy();
    return buddy ? buddy->GetValueType() : 0;
}

int CNumSpin::ReadBuddyValue()
{
    if (CNumEdit* buddy = Buddy())
        m_nPos = buddy->GetValue();
    return m_nPos;
}

BOOL CNumSpin::IsBuddyModified() const
{
    const CNumEdit* buddy = Buddy();
    return buddy ? buddy->IsModified() : FALSE;
}

BOOL CNumSpin::SetPos(int nPos)
{
    BOOL result = TRUE;
    if (nPos > m_nMax || nPos < m_nMin) {
        // The position is held to the range whatever the answer; only the returned value changes.
        // Example: with a range of 0..100, SetPos(150) stores 100.
        if (range_question::AskToRestoreDefaults())
            result = FALSE;
        nPos = std::clamp(nPos, m_nMin, std::max(m_nMin, m_nMax));
    }
    m_nPos = nPos;
    if (CNumEdit* buddy = Buddy())
        buddy->SetValue(nPos);
    return result;
}

int CNumSpin::NextValue(int c, int d) const
{
    if (m_nStepMode != kRatioMode)
        return c + d;
    // Ratio example: up from 10 gives 11 and up from 11 gives 16; down from 10 gives 9 and down
    // from 11 gives 6. The caller clamps the result.
    if (d >= 1)
        return c <= 10 ? c + 1 : c + 5;
    if (d < 0)
        return c >= 1 && c <= 10 ? c - 1 : c - 5;
    return c;
}

// Frequency edits step along the display-frequency table: from the entry nearest the stepped value to the next
// one in the step's direction.
void CNumSpin::SnapToDisplayFrequency(CNumEdit& buddy)
{
    const int before = buddy.GetValue();
    // A step that changed nothing, such as one at a range end, is not snapped.
    if (m_nPos == before)
        return;
    const int i = NearestFreqIndex(m_nPos);
    if (m_nPos > before) {
        const int next = i == kDisplayFreqCount - 1 ? i : i + 1;
        m_nPos = std::min(int(g_dDisplayFreq[std::size_t(next)]), m_nMax);
    } else {
        // Below the first table entry, the value drops to the range minimum.
        if (i == 0)
            m_nPos = m_nMin;
        else
            m_nPos = int(g_dDisplayFreq[std::size_t(i == 1 ? 1 : i - 1)]);
        m_nPos = std::max(m_nPos, m_nMin);
    }
    SetPos(m_nPos);
}

// A delay shown as a distance steps by whole shown centimetres or inches.
void CNumSpin::ShowDistanceStep(CNumEdit& buddy, int previous, int d)
{
    switch (buddy.GetValueType()) {
    case 0: break;
    case 1: m_nPos = std::clamp(StepDelayByCm(previous, d), m_nMin, std::max(m_nMin, m_nMax)); break;
    case 2: m_nPos = std::clamp(StepDelayByInch(previous, d), m_nMin, std::max(m_nMin, m_nMax)); break;
    // Type 0 keeps the plain step. Unknown types return without touching the buddy.
    default: return;
    }
    buddy.SetValue(m_nPos);
}

void CNumSpin::OnDeltaPos(int d)
{
    CNumEdit* buddy = Buddy();
    if (!buddy)
        return;
    // A typed but uncommitted buddy value is the base of the step, so the arrow steps from what
    // the user typed.
    const int current = IsBuddyModified() ? ReadBuddyValue() : m_nPos;
    const int next = std::clamp(NextValue(current, d), m_nMin, std::max(m_nMin, m_nMax));
    // At a range end, next equals m_nPos and m_bChanged stays clear, so a held arrow sends no
    // timer notices there.
    if (next != m_nPos) {
        m_nPos = next;
        m_bChanged = true;
    }
    if (IsFrequencyMode(m_nStepMode))
        SnapToDisplayFrequency(*buddy);
    // A mouse press sets m_bPressed before its first step, so even that step waits for the timer
    // or the release.
    if (m_bPressed) {
        // The buddy follows every step; the parent hears from the timer or on release.
        buddy->SetValue(m_nPos);
        return;
    }
    FinishStep(*buddy, current, d);
}

void CNumSpin::FinishStep(CNumEdit& buddy, int previous, int d)
{
    if (m_nStepMode == kDistanceMode) {
        ShowDistanceStep(buddy, previous, d);
        NotifyParent();
        // The step's delta is posted after the WM_COMMAND notice.
        PostToParent(WM_SPIN_DISTANCE_STEP, GetDlgCtrlID(), d);
        return;
    }
    buddy.SetValue(m_nPos);
    NotifyParent();
}

void CNumSpin::StepBy(int nDelta)
{
    CNumEdit* buddy = Buddy();
    if (!buddy)
        return;
    const int previous = ReadBuddyValue();
    const int next = std::clamp(previous + nDelta, m_nMin, std::max(m_nMin, m_nMax));
    // The change is judged against the buddy's value, not m_nPos.
    if (next != previous) {
        m_nPos = next;
        m_bChanged = true;
    }
    if (!m_bPressed)
        FinishStep(*buddy, previous, nDelta); // no ratio steps and no frequency snap on this path
}

void CNumSpin::NotifyParent()
{
    NotifyCommand(0);
}

LRESULT CNumSpin::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    // The timer fires every kNotifyMs while an arrow is held. Clearing m_bChanged makes each batch
    // of steps produce a single notice.
    if (message == WM_TIMER && wParam == kNotifyTimer && m_bChanged && GetParentHwnd()) {
        m_bChanged = false;
        NotifyParent();
    }
    return 0;
}

bool CNumSpin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBuddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            OnDeltaPos(key == Qt::Key_Up ? +1 : -1);
            // Consuming the key keeps QLineEdit from handling Up and Down itself.
            return true;
        }
    }
    return SkinnedWindow::eventFilter(watched, event);
}

CNumSpin::Arrow CNumSpin::ArrowAt(const QPoint& point) const
{
    if (!rect().contains(point))
        return kNoArrow;
    // The top half is the up arrow. With a height of 21, y values 0 to 9 step up.
    return point.y() < height() / 2 ? kUpArrow : kDownArrow;
}

void CNumSpin::mousePressEvent(QMouseEvent* event)
{
    const Arrow arrow = ArrowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || arrow == kNoArrow || !isEnabled())
        return;
    // The notice timer starts before the first step, so that step counts toward the first notice.
    SetTimer(kNotifyTimer, kNotifyMs);
    m_bPressed = true;
    m_pressedArrow = m_hoverArrow = arrow;
    update();
    OnDeltaPos(arrow == kUpArrow ? +1 : -1);
    m_repeat.start(kRepeatDelayMs);
}

void CNumSpin::RepeatArrow()
{
    // The first timeout comes after kRepeatDelayMs; switching to kRepeatMs here sets the pace of
    // the later repeats.
    m_repeat.setInterval(kRepeatMs);
    // Like any held arrow, it repeats only while the pointer stays on it; at the range ends it keeps reporting.
    if (m_bPressed && m_hoverArrow == m_pressedArrow)
        OnDeltaPos(m_pressedArrow == kUpArrow ? +1 : -1);
}

void CNumSpin::mouseMoveEvent(QMouseEvent* event)
{
    const Arrow arrow = ArrowAt(event->position().toPoint());
    if (arrow != m_hoverArrow) {
        m_hoverArrow = arrow;
        update();
    }
    SkinnedWindow::mouseMoveEvent(event);
}

void CNumSpin::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without an accepted press is ignored.
    if (event->button() != Qt::LeftButton || !m_bPressed)
        return;
    m_bPressed = false;
    KillTimer(kNotifyTimer);
    // The release sends any change that the timer has not yet reported.
    if (m_bChanged) {
        m_bChanged = false;
        NotifyParent();
    }
    m_repeat.stop();
    m_pressedArrow = kNoArrow;
    update();
}

res::SkinState CNumSpin::ArrowState(Arrow arrow) const
{
    if (!isEnabled())
        return res::SkinState::Disabled;
    if (m_bPressed && m_pressedArrow == arrow)
        return res::SkinState::Down;
    return IsHovered() && m_hoverArrow == arrow ? res::SkinState::Hover : res::SkinState::Normal;
}

void CNumSpin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // With an odd height, the down arrow takes the extra row: a height of 21 gives 10 and 11.
    const int half = height() / 2;
    res::DrawSkinFace(p, QRect(0, 0, width(), half), res::SkinKind::SpinUp, ArrowState(kUpArrow), {}, font());
    res::DrawSkinFace(p, QRect(0, half, width(), height() - half), res::SkinKind::SpinDown, ArrowState(kDownArrow),
                      {}, font());
}
