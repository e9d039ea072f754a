#pragma once
// The advanced setting dialog's source combo: a left click does not open its list but asks the dialog for the
// source popup, as a click on the source button does (WM_COMMAND with the button's id).
#include "platform/Messages.h"

#include <QComboBox>

class CAdv_ComBox : public QComboBox, public platform::MessageTarget {
public:
    static constexpr UINT kSourceButtonId = 2729;

    explicit CAdv_ComBox(QWidget* parent = nullptr);

    // The one text the combo shows.
    void SetShownText(const QString& text);

protected:
    LRESULT OnMessage(UINT, WPARAM, LPARAM) override { return 0; }
    void mousePressEvent(QMouseEvent* event) override;
};
