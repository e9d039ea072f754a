#pragma once
// Hosting the input editors alone: a parent window that records the messages posted to it and stands in for the
// view (a recorder of IMainView with the output page's two edits the strip's keys move to), the program's key
// loop that offers keys to the pages first, and synthetic mouse and key input.
#include "model/document/HMT512Doc.h"
#include "model/image/InitData.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinnedWindow.h"
#include "res/DialogTemplates.h"
#include "support/RecordingMainView.h"
#include "support/RecordingMessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <vector>

namespace input_test {

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The view: a window that records what is posted to it, the recorder of IMainView, and the output page's two edits
// that the strip's keys move to.
class RecordingView : public platform::ui::SkinnedWindow, public testing_support::RecordingMainView {
public:
    static constexpr UINT kDelayEdit = 2817, kHighPassEdit = 1004;

    RecordingView()
    {
        hwnd = GetSafeHwnd();
        resize(1300, 900);
        for (UINT id : {kDelayEdit, kHighPassEdit}) {
            auto* edit = new QLineEdit(this);
            platform::ui::SetControlId(edit, id);
            edit->setGeometry(id == kDelayEdit ? 1100 : 1200, 850, 60, 20);
        }
    }

    void FocusOutputPageEdit(UINT id) override
    {
        RecordingMainView::FocusOutputPageEdit(id);
        if (QWidget* edit = platform::ui::FindControl(this, id))
            edit->setFocus();
    }

    std::vector<Posted> Of(UINT message) const
    {
        std::vector<Posted> found;
        for (const Posted& p : posted)
            if (p.message == message)
                found.push_back(p);
        return found;
    }

    std::vector<Posted> posted;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        posted.push_back({message, wParam, lParam});
        return 0;
    }
};

// Keys go to the windows between the focused one and the host before the focused one, as in the program.
class KeyLoop : public QObject {
public:
    explicit KeyLoop(QWidget& host) : m_host(host) { qApp->installEventFilter(this); }
    ~KeyLoop() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* target = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::KeyPress || !target || !m_host.isAncestorOf(target))
            return false;
        // A key the focused window leaves goes on to its parents; it is offered once, on its first delivery.
        if (QWidget* focus = QApplication::focusWidget(); focus && focus != target)
            return false;
        return platform::ui::WalkPreTranslateTree(target, &m_host, static_cast<QKeyEvent*>(event));
    }

private:
    QWidget& m_host;
};

// The document's records with their defaults, the shared fonts, and a view to host a page or strip.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitData();
        CreateSharedDrawingObjects();
        view.tree = &document.GetKTVData();
    }
    void ShowHost()
    {
        view.show();
        view.activateWindow();
        QApplication::processEvents();
    }
    // Runs the event loop until the posted messages have arrived.
    static void Drain()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    testing_support::RecordingMessageBox boxes;
    CHMT512Doc document;
    RecordingView view;
};

// Every control of the template stands at its place in the template's dialog units, whose base units are the
// given ones; edits keep the template's size too (buttons and faders take the size of their faces).
inline void ExpectAtTemplatePlaces(const QWidget& dialog, UINT templateId, int unitX, int unitY)
{
    const res::DialogTemplate* tmpl = res::FindDialogTemplate(templateId);
    ASSERT_NE(tmpl, nullptr);
    const platform::ui::DialogBaseUnits units = platform::ui::TemplateBaseUnits(tmpl->fontFace, tmpl->pointSize);
    ASSERT_EQ(units.cx, unitX);
    ASSERT_EQ(units.cy, unitY);
    for (const res::DialogItem& item : tmpl->items) {
        SCOPED_TRACE(item.id);
        const QWidget* control = platform::ui::FindControl(&dialog, item.id);
        ASSERT_NE(control, nullptr);
        const QRect place = platform::ui::MapDialogRect(units, item.x, item.y, item.cx, item.cy);
        EXPECT_EQ(control->pos(), place.topLeft());
        if (item.kind == res::DlgItemKind::Edit) {
            EXPECT_EQ(control->size(), place.size());
        }
    }
}

inline void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
inline void Click(QWidget& w, QPoint at)
{
    Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
inline void Click(QWidget& w)
{
    Click(w, w.rect().center());
}
// A key pressed in the focused window.
inline void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}
inline void Type(const QString& text)
{
    for (QChar c : text)
        Key(c.toUpper().unicode(), QString(c));
}

} // namespace input_test
