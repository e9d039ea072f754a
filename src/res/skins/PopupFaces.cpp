#include "res/skins/PopupFaces.h"

#include "res/SkinTable.h"

#include <QPainter>
#include <QStringList>

namespace res {

void DrawPopupBackdrop(QPainter& p, const QRect& rect, const QString& caption)
{
    const QStringList lines = caption.split(QLatin1Char('\n'));
    // Missing lines become empty strings, so a shorter caption just leaves those rows blank.
    const auto line = [&lines](int i) { return i < lines.size() ? lines[i] : QString(); };
    constexpr int kStrip = 28;
    const QRect strip(rect.left(), rect.top(), rect.width(), kStrip);
    p.fillRect(rect, SkinColors::PopupBody());
    p.fillRect(strip, SkinColors::Face());
    QFont title = SkinCaptionFont();
    title.setPixelSize(15);
    title.setBold(true);
    p.setFont(title);
    p.setPen(SkinColors::Text());
    // The strip's right end is left to the close button.
    p.drawText(strip.adjusted(12, 0, -40, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, line(0));

    const QRectF mark(rect.left() + 22, rect.top() + kStrip + 22, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(SkinColors::Accent());
    p.drawEllipse(mark);
    QFont letter = SkinCaptionFont();
    letter.setPixelSize(18);
    letter.setBold(true);
    letter.setItalic(true);
    p.setFont(letter);
    p.setPen(SkinColors::TextOnAccent());
    p.drawText(mark, Qt::AlignCenter, QStringLiteral("i"));

    QFont hint = SkinCaptionFont();
    hint.setPixelSize(13);
    p.setFont(hint);
    p.setPen(SkinColors::TitleText());
    const int left = int(mark.right()) + 14;
    // Two 20 px rows, starting 6 px above the 26 px mark, set the two hint lines beside it.
    for (int i = 0; i < 2; ++i)
        p.drawText(QRect(left, int(mark.top()) - 6 + 20 * i, rect.right() - left - 12, 20),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, line(1 + i));
}

} // namespace res
