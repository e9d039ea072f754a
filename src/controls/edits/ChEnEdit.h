#pragma once
// An edit box that keeps every double-byte (Chinese) character on an even byte offset of its text in the system
// code page: when the text before it has an odd byte length, a space goes in first. With double-byte input off,
// such characters are dropped. Typed keys and input-method commits follow the same rule.
#include "platform/WinTypes.h"

#include <QLineEdit>

// What goes into the edit for typed text, given the byte length of the text that stays around the insertion.
QString EvenOffsetInsertion(int bytesBefore, const QString& typed, bool doubleByteAllowed);

class CChEnEdit : public QLineEdit {
public:
    explicit CChEnEdit(QWidget* parent = nullptr, BOOL doubleByteAllowed = TRUE);

    bool SubclassDlgItem(UINT id, QWidget* parent);
    void EnableDbcsInput(BOOL enable) { m_bDbcsAllowed = enable; }
    BOOL IsDbcsInputEnabled() const { return m_bDbcsAllowed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int UnselectedBytes() const;

    BOOL m_bDbcsAllowed;
};
