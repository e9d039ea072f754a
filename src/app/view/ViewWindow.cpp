// The view's own window chrome: the preset-group and page buttons, the mixer/EQ toggles, the hidden system button
// and the parameter table's opener (which nothing calls), the minimise and close buttons with the teardown, and the
// drag that moves the whole window.
#include "app/view/HMT512View.h"

#include "app/view/ViewIds.h"
#include "controls/common/ControlMessages.h"
#include "editors/view/ViewMessages.h"
#include "device/protocol/FrameFormat.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/image/StoredBytes.h"
#include "model/records/ViewState.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QMouseEvent>

namespace {

constexpr int kVolumePage = 2;

struct PageButton {
    UINT id;
    int page;
};
constexpr PageButton kPageButtons[] = {
    {view_id::kPageInput, 0},
    {view_id::kPageOutput, 1},
    {view_id::kPageVolume, kVolumePage},
};

} // namespace

bool CHMT512View::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Posted by the output page; always re-selects the volume page.
    case WM_SHOW_PAGE2: OnShowPage2(); return true;
    case WM_SHOW_MIXER: ShowMixerOrPage(int(wParam), BOOL(lParam)); return true;
    default: return false;
    }
}

bool CHMT512View::OnWindowCommand(UINT id)
{
    using namespace view_id;
    for (const PageButton& b : kPageButtons)
        if (id == b.id) {
            OnPageButton(b.page);
            return true;
        }
    if (id >= kGroup0 && id <= kGroup3) {
        OnPresetGroup(int(id - kGroup0));
        return true;
    }
    switch (id) {
    case kMixerEq: OnMixerEqButton(); return true;
    case kMixToggle: OnMixToggle(); return true;
    case kSystem: OnSystemButton(); return true;
    case kMinimize: OnMinimize(); return true;
    case kClose: OnCloseButton(); return true;
    default: return false;
    }
}

// ---- Preset groups ----

CXPButton* CHMT512View::GroupButton(int group)
{
    CXPButton* const buttons[] = {&m_btnGroup0, &m_btnGroup1, &m_btnGroup2, &m_btnGroup3};
    return group >= 0 && group < kModeGroupCount ? buttons[group] : nullptr;
}

void CHMT512View::SetPresetGroup(int group, BOOL change)
{
    const int current = StoredModeGroup();
    if (change && group == current)
        return;
    if (CXPButton* button = GroupButton(current))
        button->SetCheck(FALSE);
    if (change) {
        std::scoped_lock lock(g_csQueue);
        g_ModeTable[kModeTableGroup] = std::uint8_t(group);
    }
}

void CHMT512View::OnPresetGroup(int group)
{
    if (StoredModeGroup() == group)
        return;
    SetPresetGroup(group, TRUE);
    SendSystemCommand(frame::kSysModeTable, 0);
}

// ---- Pages and the mixer/EQ toggles ----

void CHMT512View::OnPageButton(int page)
{
    if (g_nCurPage != page)
        SelectPage(page, TRUE);
}

void CHMT512View::OnShowPage2()
{
    SelectPage(kVolumePage, TRUE);
}

void CHMT512View::ShowMixerOrPage(int, BOOL mixer)
{
    const auto show = [](IHostedWindow* w, bool shown) {
        if (w)
            w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    const bool locked = m_btnLock.GetCheck() != 0;
    show(m_pages.output.get(), !locked && !mixer);
    show(m_pages.mixing.get(), !locked && mixer);
    show(m_pages.lockOverlay.get(), locked);
    update();
}

void CHMT512View::OnMixerEqButton()
{
    const BOOL mixer = !m_btnMixerEq.GetCheck();
    ShowMixerOrPage(0, mixer);
    m_btnMixerEq.SetCheck(mixer);
}

void CHMT512View::OnMixToggle()
{
    const BOOL mixer = !m_btnMixToggle.GetCheck();
    if (m_pages.output)
        m_pages.output->ShowWindow(mixer ? SW_HIDE : SW_SHOW);
    if (m_pages.mixing)
        m_pages.mixing->ShowWindow(mixer ? SW_SHOW : SW_HIDE);
    m_btnMixToggle.SetCheck(mixer);
}

void CHMT512View::OnSystemButton()
{
    if (m_pages.dialogs.limiter)
        m_pages.dialogs.limiter(*this);
}

void CHMT512View::OpenDataView()
{
    if (m_pages.dialogs.dataView)
        m_pages.dialogs.dataView(*this);
}

// ---- Minimise, close and the teardown ----

void CHMT512View::OnMinimize()
{
    QMetaObject::invokeMethod(window(), &QWidget::showMinimized, Qt::QueuedConnection);
}

void CHMT512View::TearDown()
{
    // The worker's reply path drives g_pDataProgress: it stops before the dialogs go.
    StopIoThread(0);
    DeleteTransferDialogs();
    DeleteUsbPathValue();
}

void CHMT512View::OnCloseButton()
{
    if (QWidget* main = window(); main && main != this)
        main->close();
    else
        close();
}

void CHMT512View::closeEvent(QCloseEvent* event)
{
    StopMutedTransfer();
    TearDown();
    event->accept();
}

void CHMT512View::OnDestroy()
{
    TearDown();
    m_link.m_NetSocket.StopPing(FALSE);
}

// ---- The window drag: a press on the view's own background moves the main window with the pointer ----

void CHMT512View::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // A press a child leaves unaccepted (a page's or the page frame's body, a disabled control) is handed on to
    // the view: only one on the view's own background drags.
    const bool onBackground = childAt(point) == nullptr;
    if (event->button() == Qt::LeftButton && onBackground && m_rcClient.PtInRect(CPoint{point.x(), point.y()})) {
        m_ptDragStart = point;
        m_bDragging = 1;
    }
    SkinnedWindow::mousePressEvent(event);
}

void CHMT512View::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        if (QWidget* main = window())
            main->move(event->globalPosition().toPoint() - m_ptDragStart);
    SkinnedWindow::mouseMoveEvent(event);
}

void CHMT512View::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = 0;
    SkinnedWindow::mouseReleaseEvent(event);
}
