#pragma once
// An edit that takes only ASCII letters, digits and backspace; every other character is dropped silently.
#include "platform/WinTypes.h"

#include <QLineEdit>

// Whether a typed character gets through.
bool IsPasswordCharacter(QChar c);

class CPassWordEdit : public QLineEdit {
public:
    explicit CPassWordEdit(QWidget* parent = nullptr);

    bool SubclassDlgItem(UINT id, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
