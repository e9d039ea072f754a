/*
 * Typed keys, pastes and input-method commits all go through Insertion. Insertion takes the byte
 * length of the text outside the selection, pads or drops double-byte characters with
 * EvenOffsetInsertion, then cuts the result with FitByteLimit. Keys and pastes are put in with
 * insert(); commits reach QLineEdit inside a rebuilt input-method event.
 */
#include "controls/edits/ChEnEdit.h"

#include "controls/common/DlgItemPlace.h"
#include "platform/CodePage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

bool IsDoubleByte(const QString& character)
{
    // A character counts as double-byte when its first byte in the system code page is a lead
    // byte; an empty encoding counts as single-byte.
    const std::string bytes = platform::EncodeText(character, platform::SystemCodePage());
    return !bytes.empty() && platform::IsDBCSLeadByte(static_cast<unsigned char>(bytes[0]));
}

// A typed character is one code point; a surrogate pair travels together.
QStringList Characters(const QString& text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        characters << text.mid(i, n);
        i += n - 1;
    }
    return characters;
}

} // namespace

QString EvenOffsetInsertion(int bytesBefore, const QString& typed, bool doubleByteAllowed)
{
    QString result;
    int bytes = bytesBefore;
    for (const QString& character : Characters(typed)) {
        if (IsDoubleByte(character)) {
            // A skipped character adds no bytes, so the characters after it are padded as if it
            // had never been typed.
            if (!doubleByteAllowed)
                continue;
            // Example: with 3 bytes before, a double-byte character finds an odd count, so a space
            // goes first and the count ends at 3 + 1 + 2 = 6.
            if (bytes % 2 == 1) {
                result += QLatin1Char(' ');
                ++bytes;
            }
        }
        result += character;
        bytes += platform::TextByteLength(character);
    }
    return result;
}

QString FitByteLimit(int bytesKept, const QString& insertion, int limit)
{
    if (limit <= 0)
        return insertion;
    QString fitted;
    int bytes = bytesKept;
    for (const QString& character : Characters(insertion)) {
        bytes += platform::TextByteLength(character);
        // The first character that would pass the limit ends the insertion, and no later character
        // is tried. With 9 bytes kept, a limit of 10 and a padded space plus a double-byte
        // character, only the space fits.
        if (bytes > limit)
            break;
        fitted += character;
    }
    return fitted;
}

CChEnEdit::CChEnEdit(QWidget* parent, BOOL doubleByteAllowed) : QLineEdit(parent), m_bDbcsAllowed(doubleByteAllowed)
{
}

bool CChEnEdit::SubclassDlgItem(UINT id, QWidget* parent)
{
    const std::optional<DlgItemInfo> info = TakeDlgItemPlace(this, parent, id);
    if (!info)
        return false;
    setText(info->text);
    return true;
}

// The byte length of the text that stays when the selection is replaced.
int CChEnEdit::UnselectedBytes() const
{
    return platform::TextByteLength(text()) - platform::TextByteLength(selectedText());
}

QString CChEnEdit::Insertion(const QString& typed) const
{
    const int kept = UnselectedBytes();
    // Parity comes from the byte length of all unselected text, and the limit applies to the
    // padded insertion, so a padding space counts toward it.
    return FitByteLimit(kept, EvenOffsetInsertion(kept, typed, m_bDbcsAllowed), m_nByteLimit);
}

void CChEnEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Pasted text takes the typed text's road, so that the limit and the even offsets hold for it too.
        const QString pasted = QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).value(0);
        // The event is accepted even when nothing fits, so QLineEdit never pastes the clipboard
        // itself.
        if (const QString insertion = Insertion(pasted); !insertion.isEmpty())
            insert(insertion);
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Control and Alt chords and non-printing keys go to QLineEdit. Surrogates pass because each
    // half of a pair fails QChar::isPrint.
    const bool printable = !typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                           std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
    if (!printable || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString insertion = Insertion(typed);
    if (!insertion.isEmpty())
        insert(insertion);
    event->accept();
}

void CChEnEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent adjusted(event->preeditString(), event->attributes());
    adjusted.setCommitString(Insertion(event->commitString()),
                             event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&adjusted);
}

void CChEnEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Setting the text to itself clears QLineEdit's undo history and modified flag.
    if (m_bDbcsAllowed)
        setText(text());
}
