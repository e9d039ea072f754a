#pragma once
// A radio button or check box whose caption is drawn over the dialog's skin, without a background of its own, in
// a colour of its own (black unless set). A click reaches the parent as WM_COMMAND with BN_CLICKED.
#include "platform/WinTypes.h"

#include <QAbstractButton>

class CButtonRadio : public QAbstractButton {
public:
    enum class Kind { Radio, CheckBox };

    explicit CButtonRadio(QWidget* parent = nullptr, UINT id = 0, Kind kind = Kind::Radio);

    // Takes the place of the template item id of parent: a check-box item makes a check box.
    bool SubclassDlgItem(UINT id, QWidget* parent);

    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_crText; }
    Kind GetKind() const { return m_kind; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void SetKind(Kind kind);
    QRect IndicatorRect() const;

    Kind m_kind;
    COLORREF m_crText = 0;
};
