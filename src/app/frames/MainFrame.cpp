/*
 * Runs the top-level window, which has a fixed size and is masked by kClip on every side. It
 * starts centred on the primary screen and moves back to the top-left whenever a screen is added,
 * removed, made primary or changes geometry. WM_COMMAND messages start the editor in a mode or
 * show the start screen; both first delete the current view and reuse the one child frame. A close
 * sends the active view its own close event first, and then the application quits.
 */
#include "app/frames/MainFrame.h"

#include "app/frames/CaptionView.h"
#include "app/frames/ChildFrame.h"
#include "platform/Language.h"
#include "model/document/SessionState.h"
#include "platform/AppTitle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

#include <algorithm>

CMainFrame::CMainFrame() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setGeometry(0, 0, kWidth, kHeight);
    setFixedSize(kWidth, kHeight);
    setWindowTitle(g_strAppTitle);
    CenterWindow();
    OnSize();

    // Screens present at start are watched here, and screens added later are watched in the lambda
    // below.
    for (QScreen* screen : QGuiApplication::screens())
        WatchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        WatchScreen(screen);
        OnDisplayChange();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { OnDisplayChange(); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { OnDisplayChange(); });
}

CChildFrame* CMainFrame::CreateChildFrame()
{
    if (!m_pChildFrame)
        m_pChildFrame = new CChildFrame(this);
    return m_pChildFrame;
}

void CMainFrame::WatchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { OnDisplayChange(); });
}

void CMainFrame::CenterWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // For a 1920 x 1080 area at (0, 0), the window goes to ((1920-1283)/2, (1080-732)/2) = (318,
    // 174). On a 1024-wide area, x would be -129, so it stays at 0.
    const QRect area = screen->availableGeometry();
    // A screen smaller than the frame keeps its top-left corner on the screen.
    move(std::max(area.left(), area.left() + (area.width() - width()) / 2),
         std::max(area.top(), area.top() + (area.height() - height()) / 2));
}

void CMainFrame::OnDisplayChange()
{
    move(0, 0);
    resize(kWidth, kHeight);
    show();
}

void CMainFrame::OnSize()
{
    // Nothing is remasked while the window is minimized.
    if (isMinimized())
        return;
    if (g_nEditMode == 1 || g_nEditMode == 2)
        setWindowTitle(g_strAppTitle);
    // Adjusting the 1283 x 732 rectangle by 2 leaves a region 1279 x 728 at (2, 2).
    setMask(QRegion(rect().adjusted(kClip, kClip, -kClip, -kClip)));
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize();
}

void CMainFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        OnSize();
}

// Every way of closing the window (the view's close button, a window manager's close, Alt+F4, a logout) lets the
// view end its link first, and the program ends with the window. A second close while the first waits on the
// device is the same request.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A close arriving while the first one is still running, for example while the view waits on
    // the device, is ignored.
    if (m_bClosing) {
        event->ignore();
        return;
    }
    m_bClosing = true;
    if (QWidget* view = m_pChildFrame ? m_pChildFrame->GetActiveView() : nullptr) {
        // The view gets its close event synchronously. Whether it accepts or ignores it is not
        // checked, and the window closes either way.
        QCloseEvent viewClose;
        QCoreApplication::sendEvent(view, &viewClose);
    }
    QWidget::closeEvent(event);
    m_bClosing = false;
    QCoreApplication::quit();
}

LRESULT CMainFrame::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_COMMAND)
        return 0;
    switch (LOWORD(wParam)) {
    case kCmdStartEditor1: OnStartEditor1(); break;
    case kCmdStartEditor2: OnStartEditor2(); break;
    case kCmdShowStartScreen: OnShowStartScreen(); break;
    default: break;
    }
    return 0;
}

void CMainFrame::OnStartEditor1()
{
    StartEditor(1);
}

void CMainFrame::OnStartEditor2()
{
    StartEditor(2);
}

void CMainFrame::CloseDocument()
{
    // Deleting the view nulls the child frame's QPointer. With no view, this deletes null and does
    // nothing.
    if (m_pChildFrame)
        delete m_pChildFrame->GetActiveView();
}

void CMainFrame::StartEditor(int editMode)
{
    if (!m_editorTemplate)
        return;
    // The old document goes before g_nEditMode changes. The language is reset to 0 on every editor
    // start.
    CloseDocument();
    g_nEditMode = editMode;
    g_nLanguage = 0;
    CChildFrame* frame = CreateChildFrame();
    // A template that returns null leaves the frame with no view.
    frame->SetActiveView(m_editorTemplate(editMode));
    frame->raise();
    frame->showMaximized();
    setWindowTitle(g_strAppTitle);
}

void CMainFrame::OnShowStartScreen()
{
    CloseDocument();
    CChildFrame* frame = CreateChildFrame();
    // A fresh start screen is created on every call, after the old view was deleted.
    auto* start = new CCaptionView(frame);
    start->Create();
    frame->SetActiveView(start);
    frame->showMaximized();
    frame->raise();
    setWindowTitle(g_strAppTitle);
}
