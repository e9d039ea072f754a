/*
 * Implements the list inside the drop window. It is a QListWidget whose rows are painted by a
 * delegate through DrawListItem, with a parallel vector of CDropItem records holding each row's
 * colours and header flag. The vector must stay index-aligned with the widget rows, so adding,
 * inserting, deleting and resetting each update both. Mouse moves make the row under the pointer
 * current. A left release, Return/Enter/Space and Escape are handed to the owning CDropListWnd,
 * and a keyboard step that changes the row calls OnListKeyMove. Losing the focus hides the owner.
 */
#include "controls/combo/DropListBox.h"

#include "controls/combo/DropListWnd.h"
#include "platform/ui/QtConvert.h"
#include "res/SkinTable.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class DropItemDelegate final : public QStyledItemDelegate {
public:
    explicit DropItemDelegate(CDropListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Focus or selection both count as selected; the rectangle grows by a pixel on each side
        // so the fill covers the gaps between rows.
        const bool selected = (option.state & QStyle::State_HasFocus) || (option.state & QStyle::State_Selected);
        m_list->DrawListItem(*painter, option.rect.adjusted(-1, -1, 1, 1), index.row(), selected);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Every row is the viewport's width and the fixed item height, matching the uniform item
        // sizes set below.
        return QSize(m_list->viewport()->width(), m_list->GetItemHeight());
    }

private:
    CDropListBox* m_list;
};

} // namespace

CDropListBox::CDropListBox(CDropListWnd* owner)
    : QListWidget(owner), m_pOwner(owner), m_back(res::SkinColors::DropListBack()),
      m_selection(res::SkinColors::DropListSelection())
{
    setItemDelegate(new DropItemDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Mouse tracking lets mouseMoveEvent follow the pointer without a button held.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, m_back);
    setPalette(pal);
}

CDropListBox::~CDropListBox() = default;

void CDropListBox::SetFont(const QFont* font, BOOL redraw)
{
    // Only the first non-null font is taken and later calls are ignored; the pointer is kept, so
    // the font must outlive the list.
    if (m_pItemFont || !font)
        return;
    m_pItemFont = font;
    QListWidget::setFont(*font);
    // Headers draw with a bold copy of the item font.
    m_boldFont = *font;
    m_boldFont.setWeight(QFont::Bold);
    // The font was made from a cell height; the items are as high as that height.
    m_nItemHeight = QFontMetrics(*font).height();
    ApplyItemHeight();
    if (redraw)
        viewport()->update();
}

void CDropListBox::ApplyItemHeight()
{
    // Rows added before the font are set to the new height, and the layout is redone so scrolling
    // uses it.
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(0, m_nItemHeight));
    doItemsLayout();
}

void CDropListBox::CountNewPlainItem()
{
    // Runs before the new record is stored. The first item starts group 1; when the second item
    // arrives only one row exists, so the remembered selection takes effect only if it is 0.
    if (m_items.empty())
        ++m_nGroupCount;
    else if (m_items.size() == 1)
        SetCurSel(m_nLastSel);
}

int CDropListBox::AddString(const QString& text)
{
    auto record = std::make_unique<CDropItem>();
    m_pCurItem = record.get();
    CountNewPlainItem();
    m_items.push_back(std::move(record));
    return AppendItem(1, text);
}

int CDropListBox::AppendItem(int, const QString& text)
{
    // The group argument is unused; every row looks the same to the widget.
    auto* entry = new QListWidgetItem(text);
    entry->setSizeHint(QSize(0, m_nItemHeight));
    addItem(entry);
    return count() - 1;
}

int CDropListBox::InsertString(int index, const QString& text)
{
    // Out-of-range indexes append: -1 or 10 with 3 rows becomes 3.
    if (index < 0 || index > count())
        index = count();
    auto record = std::make_unique<CDropItem>();
    m_pCurItem = record.get();
    CountNewPlainItem();
    m_items.insert(m_items.begin() + index, std::move(record));
    auto* entry = new QListWidgetItem(text);
    entry->setSizeHint(QSize(0, m_nItemHeight));
    insertItem(index, entry);
    return index;
}

int CDropListBox::AddGroupItem(const QString& text, int group, COLORREF textColour, COLORREF selectedTextColour)
{
    // Groups must be numbered at most one past the current count. With count 0: group 1 opens a
    // header and makes the count 1, another group 1 adds a member, and group 3 returns -1.
    if (group > m_nGroupCount + 1)
        return -1;
    auto record = std::make_unique<CDropItem>(CDropItem{0, textColour, selectedTextColour});
    if (group == m_nGroupCount + 1) {
        ++m_nGroupCount;
        record->bHeader = 1;
    }
    m_pCurItem = record.get();
    m_items.push_back(std::move(record));
    return AppendItem(group, text);
}

void CDropListBox::DeleteItem(int index)
{
    if (index < 0 || index >= count())
        return;
    int end = index + 1;
    // Deleting a header also removes its members, up to the next header.
    if (m_items[size_t(index)]->bHeader) {
        while (end < count() && !m_items[size_t(end)]->bHeader)
            ++end;
        --m_nGroupCount;
    }
    // Removing from the back keeps the lower indexes valid while both containers shrink.
    for (int i = end - 1; i >= index; --i) {
        if (m_pCurItem == m_items[size_t(i)].get())
            m_pCurItem = nullptr;
        m_items.erase(m_items.begin() + i);
        delete takeItem(i);
    }
}

void CDropListBox::ClearItems()
{
    // Clears only the records; ResetContent also clears the widget rows.
    m_items.clear();
    m_pCurItem = nullptr;
    m_nGroupCount = 0;
    m_nLastSel = 0;
}

void CDropListBox::ResetContent()
{
    ClearItems();
    clear();
}

int CDropListBox::GetCurSel() const
{
    return currentRow();
}

void CDropListBox::SetCurSel(int index)
{
    // Out-of-range indexes are ignored, leaving the current row as it was.
    if (index >= 0 && index < count())
        setCurrentRow(index);
}

QString CDropListBox::GetText(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

bool CDropListBox::IsHeader(int index) const
{
    return index >= 0 && size_t(index) < m_items.size() && m_items[size_t(index)]->bHeader;
}

void CDropListBox::SetBackColor(COLORREF colour)
{
    m_back = platform::ui::ToQColor(colour);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, m_back);
    setPalette(pal);
    viewport()->update();
}

void CDropListBox::SetSelColor(COLORREF colour)
{
    m_selection = platform::ui::ToQColor(colour);
    viewport()->update();
}

void CDropListBox::DrawListItem(QPainter& painter, const QRect& itemRect, int index, bool selected)
{
    if (index < 0 || size_t(index) >= m_items.size())
        return;
    m_pCurItem = m_items[size_t(index)].get();
    const bool header = m_pCurItem->bHeader;
    // Headers never take the selection colour.
    const bool highlighted = selected && !header;
    painter.save();
    // The outline uses the back colour, so only the fill shows.
    painter.setPen(m_back);
    painter.setBrush(highlighted ? m_selection : m_back);
    painter.drawRect(itemRect.adjusted(0, 0, -1, -1));
    painter.setPen(platform::ui::ToQColor(highlighted ? m_pCurItem->crSelText : m_pCurItem->crText));

    QRect text = itemRect;
    // The left edge is set absolutely at x 4, which lines up with rows that start at x 0.
    text.setLeft(4);
    text.setRight(itemRect.right() - 5);
    const QString caption = GetText(index);
    if (header) {
        painter.setFont(m_boldFont);
        const QRect bounds = painter.boundingRect(text, Qt::AlignCenter | Qt::TextSingleLine, caption);
        painter.drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, caption);
        const int y = bounds.top() + bounds.height() / 2;
        // Headers get a rule from just right of their centred text to 3 pixels before the
        // viewport's right edge.
        painter.drawLine(bounds.right() + 2, y, viewport()->width() - 3, y);
    } else {
        if (m_pItemFont)
            painter.setFont(*m_pItemFont);
        // Plain text that is too wide is cut with an ellipsis at the right to fit the row.
        const QString shown = painter.fontMetrics().elidedText(caption, Qt::ElideRight, text.width());
        painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
    painter.restore();
}

void CDropListBox::mouseMoveEvent(QMouseEvent* event)
{
    const int row = indexAt(event->position().toPoint()).row();
    if (row >= 0 && row != currentRow())
        setCurrentRow(row);
    QListWidget::mouseMoveEvent(event);
}

void CDropListBox::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = indexAt(event->position().toPoint()).row();
    // The base class handles the release first; then the row under the pointer is made current and
    // the owner told, for left clicks only.
    QListWidget::mouseReleaseEvent(event);
    if (row >= 0 && event->button() == Qt::LeftButton) {
        setCurrentRow(row);
        m_pOwner->OnListSelChange();
    }
}

void CDropListBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        m_pOwner->CommitSelection();
        event->accept();
        return;
    case Qt::Key_Escape:
        m_pOwner->Abandon();
        event->accept();
        return;
    default: break;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Only real moves notify the owner: Down on the last row changes nothing and sends nothing.
    if (currentRow() != before)
        m_pOwner->OnListKeyMove();
}

void CDropListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    // Any focus loss, including a click elsewhere, hides the drop window.
    m_pOwner->hide();
}
