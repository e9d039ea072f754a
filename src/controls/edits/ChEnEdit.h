#pragma once
// An edit box that keeps every double-byte (Chinese) character on an even byte offset of its text in the system
// code page: when the text before it has an odd byte length, a space goes in first. With double-byte input off,
// such characters are dropped. Typed keys, pastes and input-method commits follow the same rule, and stop at the
// byte limit when one is set.
#include "platform/WinTypes.h"

#include <QLineEdit>

// What goes into the edit for typed text, given the byte length of the text that stays around the insertion.
QString EvenOffsetInsertion(int bytesBefore, const QString& typed, bool doubleByteAllowed);
// The leading whole characters of insertion that keep the text within limit bytes (no limit when 0 or less).
QString FitByteLimit(int bytesKept, const QString& insertion, int limit);

class CChEnEdit : public QLineEdit {
public:
    explicit CChEnEdit(QWidget* parent = nullptr, BOOL doubleByteAllowed = TRUE);

    bool SubclassDlgItem(UINT id, QWidget* parent);
    void EnableDbcsInput(BOOL enable) { m_bDbcsAllowed = enable; }
    BOOL IsDbcsInputEnabled() const { return m_bDbcsAllowed; }
    // At most bytes bytes of the system code page may be typed in; 0 lifts the limit. Text set by the program is
    // taken whole.
    void LimitText(int bytes) { m_nByteLimit = bytes; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int UnselectedBytes() const;
    // The text to put in place of the selection for typed or pasted text.
    QString Insertion(const QString& typed) const;

    BOOL m_bDbcsAllowed;
    int m_nByteLimit = 0;
};
