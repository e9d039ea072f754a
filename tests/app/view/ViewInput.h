#pragma once
// Synthetic mouse and key input for the view's pages, sent straight to the widget as the user's would arrive.
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace view_test {

inline void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

inline void Click(QWidget& w)
{
    Mouse(w, QEvent::MouseButtonPress, w.rect().center(), Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, w.rect().center(), Qt::NoButton);
}

// A click on a row of a list, with the modifiers held (Ctrl adds the row to the selection).
inline void ClickRow(QAbstractItemView& list, const QModelIndex& row, Qt::KeyboardModifiers modifiers = {})
{
    QWidget& surface = *list.viewport();
    const QPointF at = list.visualRect(row).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, at, surface.mapToGlobal(at), Qt::LeftButton, held, modifiers);
        QApplication::sendEvent(&surface, &e);
    }
}

inline void Type(QWidget& w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(&w, &press);
    }
}

} // namespace view_test
