#pragma once
// A report list meant for the joint debug settings that takes no part in its editing: it ignores left clicks,
// left double clicks and mouse moves, so the left button neither selects nor drags its rows. The dialog itself
// uses plain lists.
#include <QColor>
#include <QTreeWidget>

class CJodeListCtrl final : public QTreeWidget {
public:
    explicit CJodeListCtrl(QWidget* parent = nullptr) : QTreeWidget(parent) {}

    QColor m_textColour{Qt::black};
    QColor m_textBackground{Qt::black};
    QColor m_background{Qt::black};

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
