#include "controls/edits/PassWordEdit.h"

#include "controls/common/DlgItemPlace.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <iterator>

bool IsPasswordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\b' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

CPassWordEdit::CPassWordEdit(QWidget* parent) : QLineEdit(parent)
{
    // Pasted text obeys the same rule as typed text.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), this));
}

bool CPassWordEdit::SubclassDlgItem(UINT id, QWidget* parent)
{
    const std::optional<DlgItemInfo> info = TakeDlgItemPlace(this, parent, id);
    if (!info)
        return false;
    setText(info->text);
    return true;
}

void CPassWordEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys that type no character (arrows, Home; Delete, though X11 gives it the text DEL) keep their editing,
    // and the dialog keys reach the dialog; a character must pass the filter.
    static constexpr int kKeysWithoutCharacter[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                                    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Delete};
    const QString typed = event->text();
    const bool plainKey = std::find(std::begin(kKeysWithoutCharacter), std::end(kKeysWithoutCharacter), event->key()) !=
                          std::end(kKeysWithoutCharacter);
    if (!plainKey && !typed.isEmpty() && !std::all_of(typed.begin(), typed.end(), IsPasswordCharacter)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CPassWordEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QString commit = event->commitString();
    commit.removeIf([](QChar c) { return !IsPasswordCharacter(c) || c == u'\b'; });
    // The composition is not shown either: only what may be committed reaches the box.
    QInputMethodEvent filtered(QString(), {});
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}
