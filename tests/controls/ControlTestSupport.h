#pragma once
// A recording page to host controls, synthetic pointer input and picture probes for the control tests.
#include "platform/ui/SkinnedWindow.h"
#include "res/SkinTable.h"
#include "support/LanguageScope.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace controls_test {

struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A page that records every message it receives.
class RecordingPage : public platform::ui::SkinnedWindow {
public:
    RecordingPage() { resize(320, 200); }

    std::vector<Notice> notices;
    // Called as each message arrives, for tests that look at the sender's state at that moment.
    std::function<void(const Notice&)> onNotice;

    int Count(UINT message) const
    {
        int n = 0;
        for (const Notice& m : notices)
            n += m.message == message;
        return n;
    }
    std::vector<Notice> Of(UINT message) const
    {
        std::vector<Notice> found;
        for (const Notice& m : notices)
            if (m.message == message)
                found.push_back(m);
        return found;
    }
    std::vector<UINT> Sequence() const
    {
        std::vector<UINT> ids;
        for (const Notice& m : notices)
            ids.push_back(m.message);
        return ids;
    }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        notices.push_back({message, wParam, lParam});
        if (onNotice)
            onNotice(notices.back());
        return 0;
    }
};

inline void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
inline void Press(QWidget& w, QPoint at = {4, 4}, Qt::MouseButton b = Qt::LeftButton)
{
    Mouse(w, QEvent::MouseButtonPress, at, b, b);
}
inline void Release(QWidget& w, QPoint at = {4, 4}, Qt::MouseButton b = Qt::LeftButton)
{
    Mouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}
inline void DoubleClick(QWidget& w, QPoint at = {4, 4})
{
    Mouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
}
inline void Move(QWidget& w, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    Mouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void Click(QWidget& w, QPoint at = {4, 4})
{
    Press(w, at);
    Release(w, at);
}
inline void Enter(QWidget& w, QPoint at = {4, 4})
{
    QEnterEvent e(QPointF(at), w.mapToGlobal(QPointF(at)), w.mapToGlobal(QPointF(at)));
    QApplication::sendEvent(&w, &e);
    Move(w, at);
}
inline void Leave(QWidget& w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
}

inline void Wheel(QWidget& w, int delta)
{
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    QWheelEvent e(at, w.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(&w, &e);
}
inline void Key(QWidget& w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &release);
}
// Types plain characters one key at a time.
inline void TypeKeys(QWidget& w, const QString& text)
{
    for (QChar c : text)
        Key(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : c == '.' ? Qt::Key_Period : Qt::Key_unknown, QString(c));
}

using testing_support::WaitUntil;

// Delivers what has been posted so far.
inline void Flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Shows the window and makes it the active one, so that its controls can take the focus.
inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    WaitUntil([&window] { return window.isActiveWindow(); });
}

// Runs the event loop for a while, so that posted notices and due timers arrive.
inline void Pump(std::chrono::milliseconds span)
{
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline QImage Picture(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels in area whose colour is within tolerance of color.
inline double ShareOf(const QImage& image, const QRect& area, const QColor& color, int tolerance = 24)
{
    int hits = 0;
    int total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ++total;
            hits += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                        std::abs(c.blue() - color.blue()) <=
                    tolerance;
        }
    return total ? double(hits) / total : 0.0;
}

// A page painted in a colour of its own, so that a transparent control shows it.
class PaintedPage : public RecordingPage {
public:
    QColor fill = QColor(0x30, 0x80, 0x30);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The pixels of a child as the page shows them.
inline QImage OnPage(QWidget& page, QWidget& child)
{
    return page.grab(child.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A gallery sheet's background and the state names across its top, one per cell column.
inline void PaintSheetHeader(QPainter& p, const QWidget& sheet, const QStringList& columns, int labelWidth,
                             int cellWidth, int headerHeight)
{
    p.fillRect(sheet.rect(), res::SkinColors::Face());
    p.setPen(res::SkinColors::Text());
    p.setFont(sheet.font());
    for (int c = 0; c < columns.size(); ++c)
        p.drawText(QRect(labelWidth + c * cellWidth, 0, cellWidth, headerHeight), Qt::AlignCenter, columns[c]);
}

using testing_support::LanguageScope;

} // namespace controls_test
