/*
 * Keeps at most one splash window through a file-scope pointer. ShowSplashScreen refuses while one
 * exists, the constructor records the new window, and HideSplashScreen and the destructor clear
 * the pointer. The window paints a picture loaded from a file, centred over its parent's frame or
 * the screen's available area. A single-shot timer, or a key or mouse press seen by
 * PreTranslateAppMessage, hides it, and WA_DeleteOnClose makes closing delete it.
 */
#include "app/frames/SplashWnd.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QtDebug>

#include <cassert>

namespace {

// Set through EnableSplashScreen; ShowSplashScreen does nothing while it is FALSE.
BOOL g_bSplashEnabled = FALSE;
CSplashWnd* g_pSplashWnd = nullptr;

} // namespace

void CSplashWnd::EnableSplashScreen(BOOL enable)
{
    g_bSplashEnabled = enable;
}

BOOL CSplashWnd::IsSplashEnabled()
{
    return g_bSplashEnabled;
}

CSplashWnd* CSplashWnd::Current()
{
    return g_pSplashWnd;
}

CSplashWnd::CSplashWnd(QWidget* owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    g_pSplashWnd = this;
    setAttribute(Qt::WA_DeleteOnClose);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { HideSplashScreen(); });
}

CSplashWnd::~CSplashWnd()
{
    // Cleared only while it still names this window, so the pointer to another splash is never
    // lost.
    if (g_pSplashWnd == this)
        g_pSplashWnd = nullptr;
}

void CSplashWnd::SetBitmapFile(const QString& fileName)
{
    m_bitmap = QPixmap(fileName);
}

BOOL CSplashWnd::ShowSplashScreen(UINT timeoutMs, const QString& fileName, QWidget* parent)
{
    assert(timeoutMs != 0);
    if (!g_bSplashEnabled || g_pSplashWnd || fileName.isEmpty())
        return FALSE;
    auto* splash = new CSplashWnd(parent);
    splash->SetBitmapFile(fileName);
    // A file that cannot be read gives a null pixmap; deleting the window runs the destructor,
    // which also clears the pointer the constructor set.
    if (splash->m_bitmap.isNull()) {
        qDebug("Failed to create splash screen.");
        delete splash;
        return FALSE;
    }
    splash->resize(splash->m_bitmap.size());
    // Example: a 400x300 picture over a parent frame at (100,100) sized 800x600 has centres
    // (499,399) and (199,149), so the window moves to (300,250).
    const QRect over = parent ? parent->frameGeometry() : splash->screen()->availableGeometry();
    splash->move(over.center() - splash->rect().center());
    splash->show();
    splash->m_timer.start(int(timeoutMs));
    return TRUE;
}

void CSplashWnd::HideSplashScreen()
{
    m_timer.stop();
    QWidget* owner = parentWidget();
    // The owner is read and the pointer cleared before close(), so neither depends on this window
    // once it is closing.
    g_pSplashWnd = nullptr;
    close(); // deletes itself
    if (owner)
        owner->update();
}

BOOL CSplashWnd::PreTranslateAppMessage(const QEvent& event)
{
    if (!g_pSplashWnd)
        return FALSE;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // Only presses count; releases and moves pass through untouched.
        g_pSplashWnd->HideSplashScreen();
        return TRUE;
    default: return FALSE;
    }
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bitmap);
}
