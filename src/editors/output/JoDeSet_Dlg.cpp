/*
 * Edits the link groups of outputs 1-8. At start it reads each output's link mask from the output
 * page into an 8x8 relation table and derives up to four groups from it. It then fills an operable
 * list and a relation list according to create or join mode. Moving rows, by the move button or a
 * group button, saves their current masks and may pull in group partners after asking; undo
 * rebuilds both lists from the table. OK clears links from outputs left operable to those that
 * moved, gives each relation member a mask of all members, and posts WM_APPLY_LINK_GROUPS to the
 * page.
 */
#include "editors/output/JoDeSet_Dlg.h"

#include "controls/common/DlgItemPlace.h"
#include "editors/output/OutputPageMessages.h"
#include "editors/view/MainView.h"
#include "editors/view/OutputPage.h"
#include "editors/view/OutputStrip.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/SharedDrawing.h"

#include <QCollator>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <vector>

namespace {

// The row data on column 1 holds the 0-based channel; the ID column's text is only for display.
constexpr int kChannelRole = Qt::UserRole;
// Index n is the button of group n + 1.
constexpr UINT kGroupButtons[] = {res::kIdJointToGroup1, res::kIdJointToGroup2, res::kIdJointToGroup3,
                                  res::kIdJointToGroup4};

int RowChannel(const QTreeWidgetItem& row) { return row.data(1, kChannelRole).toInt(); }

} // namespace

CJoDeSet_Dlg::CJoDeSet_Dlg(IMainView& view, IOutputStrip& owner, QWidget* parent)
    : SkinnedDialog(res::kDlgJointDebug, parent), m_view(view), m_owner(owner)
{
}

bool CJoDeSet_Dlg::OnInitDialog()
{
    // Reset runs first, so the saved masks, groups and changed flag are clear before the table is
    // read.
    Reset();
    const bool chinese = g_nLanguage != 0;
    const QFont& font = chinese ? g_fontArial16Bold : g_fontArial16B;
    auto text = [chinese](const char* zh, const char* en) { return chinese ? GetLocalText(zh) : QString(en); };
    setWindowTitle(text("联调设置", "Joint Debug Settings"));
    SetDlgItemText(1, text("确定", "OK"));
    m_strColumnTitle = text("通道名:", "Channel Name:");
    SetDlgItemText(res::kIdJointOperableTitle, text("可操作通道:", "Operable channel:"));
    SetDlgItemText(res::kIdJointRelationTitle, text("联调关系:", "joint debug relations:"));
    for (UINT title : {res::kIdJointOperableTitle, res::kIdJointRelationTitle})
        if (QWidget* label = GetDlgItem(title)) {
            label->setFont(font);
            label->setAttribute(Qt::WA_TranslucentBackground);
        }

    // Both lists are created here in the places of their template items, so they stay null until
    // OnInitDialog runs.
    QTreeWidget** lists[] = {&m_listOperable, &m_listRelation};
    const UINT ids[] = {res::kIdJointOperableList, res::kIdJointRelationList};
    for (int i = 0; i < 2; ++i) {
        auto* list = new QTreeWidget(this);
        TakeDlgItemPlace(list, this, ids[i]);
        list->setFont(font);
        list->setRootIsDecorated(false);
        list->setColumnCount(2);
        list->setHeaderLabels({QStringLiteral("ID"), m_strColumnTitle});
        list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
        list->setColumnWidth(0, 40);
        list->setColumnWidth(1, 110);
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setStyleSheet(QStringLiteral("QTreeWidget { background: rgb(247,247,255); color: black; }"
                                           "QTreeWidget::item { border: 1px solid rgb(208,208,208); }"
                                           "QTreeWidget::item:selected { background: rgb(0,120,215); color: white; }"));
        *lists[i] = list;
    }
    // The order matters: the groups come from the relation table, FillLists reads both and marks
    // the groups shown, and ShowButtons uses those marks.
    ReadRelations();
    BuildGroups();
    FillLists();
    m_strChosenGroup.clear();
    ShowButtons();
    return true;
}

void CJoDeSet_Dlg::Reset()
{
    // A value of -1 marks an output whose mask has not been saved by a move.
    m_nSelMask.fill(-1);
    for (JointGroup& group : m_groups)
        group.Clear();
    m_bGroupShown.fill(0);
    m_bChanged = 0;
}

int CJoDeSet_Dlg::PageMask(int c) const
{
    // An output with no page or no strip reads as mask 0, that is, unlinked.
    IOutputPage* page = m_view.OutputPage();
    IOutputStrip* strip = page ? page->PageStrip(c) : nullptr;
    return strip ? strip->GetLinkMask() : 0;
}

void CJoDeSet_Dlg::SetPageMask(int c, int mask)
{
    IOutputPage* page = m_view.OutputPage();
    if (IOutputStrip* strip = page ? page->PageStrip(c) : nullptr)
        strip->SetLinkMask(mask);
}

void CJoDeSet_Dlg::ReadRelations()
{
    // m_rel[i][j] is bit j of output i's mask. The table is read only here, so undo rebuilds from
    // what was read at start.
    for (int i = 0; i < kChannels; ++i)
        for (int j = 0; j < kChannels; ++j)
            m_rel[i][j] = (PageMask(i) >> j) & 1;
}

// Outputs 9-12 have no row in the table: they count as unlinked.
bool CJoDeSet_Dlg::IsLinked(int c) const
{
    // The own bit is ignored, so a mask holding only its own bit means unlinked. Example: mask
    // 0b101 on output 0 links it to output 2.
    if (c < 0 || c >= kChannels)
        return false;
    for (int j = 0; j < kChannels; ++j)
        if (j != c && m_rel[std::size_t(c)][std::size_t(j)])
            return true;
    return false;
}

// The number (1-4) of the last group that has c, 0 when none has.
int CJoDeSet_Dlg::LastGroupOf(int c) const
{
    int number = 0;
    for (int n = 0; n < kGroups; ++n)
        if (m_groups[std::size_t(n)].GetMember(c))
            number = n + 1;
    return number;
}

// Each linked output that is not yet in a group seeds the next group with every bit of its mask,
// own bit included, until four groups exist. Example: output 0 with mask 0b0111 makes group 1 =
// {0,1,2}, and outputs 1 and 2 are then skipped. Masks that disagree can put an output in two
// groups.
void CJoDeSet_Dlg::BuildGroups()
{
    int next = 0;
    for (int i = 0; i < kChannels && next < kGroups; ++i) {
        if (!IsLinked(i) || LastGroupOf(i) != 0)
            continue;
        bool added = false;
        for (int j = 0; j < kChannels; ++j)
            if (m_rel[std::size_t(i)][std::size_t(j)]) {
                m_groups[std::size_t(next)].SetMember(j);
                added = true;
            }
        next += added;
    }
}

QString CJoDeSet_Dlg::ChannelText(int c) const
{
    return (g_nLanguage != 0 ? GetLocalText("通道") : QStringLiteral("Channel")) + QString::number(c + 1);
}

void CJoDeSet_Dlg::AddRow(QTreeWidget& list, const QString& id, int c)
{
    // Rows are appended in call order; the channel is kept as row data beside the shown text.
    auto* row = new QTreeWidgetItem(&list, {id, ChannelText(c)});
    row->setTextAlignment(0, Qt::AlignCenter);
    row->setData(1, kChannelRole, c);
}

void CJoDeSet_Dlg::FillLists()
{
    m_listOperable->clear();
    m_listRelation->clear();
    int operableId = 1;
    // Create mode: the outputs in m_nChannel's mask go to the relation list under one ID, or only
    // m_nChannel when it is unlinked. Every other output is operable and numbered 1, 2, … in
    // channel order.
    if (m_bCreate) {
        const bool linked = IsLinked(m_nChannel);
        const QString id = linked ? QString::number(LastGroupOf(m_nChannel)) : QStringLiteral("1");
        const int ownMask = linked ? PageMask(m_nChannel) : (1 << m_nChannel);
        for (int c = 0; c < kChannels; ++c) {
            if ((ownMask >> c) & 1)
                AddRow(*m_listRelation, id, c);
            else
                AddRow(*m_listOperable, QString::number(operableId++), c);
        }
        return;
    }
    // Join mode: linked outputs whose mask has m_nChannel's bit are operable. Other linked outputs
    // go to the relation list under their last group, or -1 when no group holds them. An unlinked
    // m_nChannel is operable, and other unlinked outputs are not listed.
    for (int c = 0; c < kChannels; ++c) {
        if (IsLinked(c)) {
            if (m_nChannel < kChannels && m_rel[std::size_t(c)][std::size_t(m_nChannel)]) {
                AddRow(*m_listOperable, QString::number(operableId++), c);
                continue;
            }
            const int number = LastGroupOf(c);
            AddRow(*m_listRelation, QString::number(number ? number : -1), c);
            // Marks each group holding this output, so that group's button is shown in join mode.
            for (int n = 0; n < kGroups; ++n)
                if (m_groups[std::size_t(n)].GetMember(c))
                    m_bGroupShown[std::size_t(n)] = 1;
        } else if (c == m_nChannel) {
            AddRow(*m_listOperable, QString::number(operableId++), c);
        }
    }
    SortRelationList();
}

void CJoDeSet_Dlg::ShowButtons()
{
    // The move button shows only in create mode. A group button shows only in join mode, and only
    // for a group with an output in the relation list.
    if (QWidget* move = GetDlgItem(res::kIdJointMoveRight))
        move->setVisible(m_bCreate);
    for (int n = 0; n < kGroups; ++n)
        if (QWidget* button = GetDlgItem(kGroupButtons[n]))
            button->setVisible(m_bJoin && m_bGroupShown[std::size_t(n)]);
}

// Returns false with nothing taken when no operable row is selected. Each selected output's mask
// is saved before the partner question, which tests it.
bool CJoDeSet_Dlg::TakeSelection(std::array<bool, kChannels>& moving)
{
    moving.fill(false);
    const QList<QTreeWidgetItem*> selected = m_listOperable->selectedItems();
    if (selected.isEmpty())
        return false;
    for (const QTreeWidgetItem* row : selected) {
        const int c = RowChannel(*row);
        moving[std::size_t(c)] = true;
        m_nSelMask[std::size_t(c)] = PageMask(c);
    }
    AskForPartners(moving);
    return true;
}

// A selected output already in a group may take its unselected partners along.
void CJoDeSet_Dlg::AskForPartners(std::array<bool, kChannels>& moving)
{
    // This is a copy of the user's own selection: only those outputs trigger a question, and none
    // of them is offered as a partner.
    const std::array<bool, kChannels> selected = moving;
    std::array<bool, kChannels> operable{};
    for (int r = 0; r < m_listOperable->topLevelItemCount(); ++r)
        operable[std::size_t(RowChannel(*m_listOperable->topLevelItem(r)))] = true;
    const bool chinese = g_nLanguage != 0;
    for (int c = 0; c < kChannels; ++c) {
        // An output whose saved mask holds no bit but its own is not asked about.
        if (!selected[std::size_t(c)] || (m_nSelMask[std::size_t(c)] & ~(1 << c)) == 0)
            continue;
        std::vector<int> partners;
        // A partner shares any group with c, is still operable and was not selected. Example: with
        // group 1 = {0,1,2} and only output 0 selected, the question names Channel2 and Channel3,
        // and Yes moves both.
        for (int p = 0; p < kChannels; ++p) {
            bool shares = false;
            for (const JointGroup& group : m_groups)
                shares = shares || (group.GetMember(c) && group.GetMember(p));
            if (p != c && shares && operable[std::size_t(p)] && !selected[std::size_t(p)])
                partners.push_back(p);
        }
        if (partners.empty())
            continue;
        QString question = ChannelText(c) + GetLocalText("与");
        for (int p : partners)
            question += ChannelText(p) + QLatin1Char(' ');
        question += chinese ? GetLocalText("联调，是否添加未选中的联调项？")
                            : QStringLiteral(" joint debugging, whether to add unselected joint debugging item?");
        // No leaves the selection as it was; Yes adds the partners and saves their masks too.
        if (platform::RequestMessageBox(question, {}, platform::MB_YESNO) != platform::IDYES)
            continue;
        for (int p : partners) {
            moving[std::size_t(p)] = true;
            m_nSelMask[std::size_t(p)] = PageMask(p);
        }
    }
}

void CJoDeSet_Dlg::RemoveFromOperable(const std::array<bool, kChannels>& moving)
{
    // The walk runs backwards, so taking a row does not shift the rows still to be checked. The
    // changed flag set here is what OK and undo test.
    for (int r = m_listOperable->topLevelItemCount() - 1; r >= 0; --r)
        if (moving[std::size_t(RowChannel(*m_listOperable->topLevelItem(r)))])
            delete m_listOperable->takeTopLevelItem(r);
    m_listOperable->clearSelection();
    m_bChanged = 1;
}

void CJoDeSet_Dlg::RenumberOperable()
{
    for (int r = 0; r < m_listOperable->topLevelItemCount(); ++r)
        m_listOperable->topLevelItem(r)->setText(0, QString::number(r + 1));
}

void CJoDeSet_Dlg::OnMoveRight()
{
    std::array<bool, kChannels> moving{};
    if (!TakeSelection(moving))
        return;
    // Every relation row takes the ID of the first row, or an empty ID when the list was empty.
    // The list is then rebuilt in channel order with the moved outputs.
    const QString id = m_listRelation->topLevelItemCount() ? m_listRelation->topLevelItem(0)->text(0) : QString();
    std::array<bool, kChannels> named = moving;
    for (int r = 0; r < m_listRelation->topLevelItemCount(); ++r)
        named[std::size_t(RowChannel(*m_listRelation->topLevelItem(r)))] = true;
    m_listRelation->clear();
    RemoveFromOperable(moving);
    for (int c = 0; c < kChannels; ++c)
        if (named[std::size_t(c)])
            AddRow(*m_listRelation, id, c);
    RenumberOperable();
}

void CJoDeSet_Dlg::AddToGroup(int n)
{
    std::array<bool, kChannels> moving{};
    // This is checked before anything else, so an empty selection leaves the chosen group
    // unchanged.
    if (m_listOperable->selectedItems().isEmpty())
        return;
    // The last group button pressed decides which group OK applies in join mode.
    m_strChosenGroup = QString::number(n);
    TakeSelection(moving);
    for (int c = 0; c < kChannels; ++c)
        if (moving[std::size_t(c)])
            AddRow(*m_listRelation, QString::number(n), c);
    RemoveFromOperable(moving);
    SortRelationList();
}

void CJoDeSet_Dlg::OnUndoMoves()
{
    // Nothing was moved, so there is nothing to undo. Undo rebuilds from the table read at start;
    // the page is untouched until OK.
    if (!m_bChanged)
        return;
    Reset();
    BuildGroups();
    FillLists();
    m_strChosenGroup.clear();
}

// Bubble order by ID text, then by channel text, as the locale compares strings.
void CJoDeSet_Dlg::SortRelationList()
{
    // Only the ID and channel are kept, because AddRow recreates the channel text from the
    // channel.
    struct Row {
        QString id, text;
        int channel;
    };
    std::vector<Row> rows;
    for (int r = 0; r < m_listRelation->topLevelItemCount(); ++r) {
        const QTreeWidgetItem& item = *m_listRelation->topLevelItem(r);
        rows.push_back({item.text(0), item.text(1), RowChannel(item)});
    }
    QCollator collator;
    auto after = [&](const Row& a, const Row& b) {
        const int byId = collator.compare(a.id, b.id);
        return byId > 0 || (byId == 0 && collator.compare(a.text, b.text) > 0);
    };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = 0; j + 1 < rows.size() - i; ++j)
            if (after(rows[j], rows[j + 1]))
                std::swap(rows[j], rows[j + 1]);
    m_listRelation->clear();
    for (const Row& row : rows)
        AddRow(*m_listRelation, row.id, row.channel);
}

bool CJoDeSet_Dlg::OnCommand(UINT id, WORD code)
{
    switch (id) {
    case res::kIdJointMoveRight: OnMoveRight(); return true;
    case res::kIdJointUndo: OnUndoMoves(); return true;
    default: break;
    }
    for (int n = 0; n < kGroups; ++n)
        if (id == kGroupButtons[n]) {
            AddToGroup(n + 1);
            return true;
        }
    return SkinnedDialog::OnCommand(id, code);
}

void CJoDeSet_Dlg::OnOK()
{
    // With no move, OK just closes and nothing is written to the page.
    if (!m_bChanged) {
        SkinnedDialog::OnOK();
        return;
    }
    // The group number is the last character of the chosen ID. It is 0 when no group button was
    // pressed; in join mode that finds no source and keeps the dialog open.
    const int chosen = m_strChosenGroup.isEmpty() ? 0 : m_strChosenGroup.right(1).toInt();
    int source = m_nChannel;
    if (m_bJoin) {
        const int n = chosen - 1;
        source = -1;
        // Join mode: the source is the lowest output in the chosen group as built at start.
        for (int c = 0; c < kChannels && source < 0 && n >= 0 && n < kGroups; ++c)
            if (m_groups[std::size_t(n)].GetMember(c))
                source = c;
        if (source < 0)
            return; // a group without members: nothing to apply
    }
    std::array<bool, kChannels> operable{};
    for (int r = 0; r < m_listOperable->topLevelItemCount(); ++r)
        operable[std::size_t(RowChannel(*m_listOperable->topLevelItem(r)))] = true;
    // Outputs left behind lose their links to the outputs that moved away.
    for (int c = 0; c < kChannels; ++c) {
        if (!operable[std::size_t(c)])
            continue;
        // Example: with output 3 operable at mask 0b1011 and output 1 moved, bit 1 is cleared to
        // give 0b1001. The own bit and links to outputs still operable are kept.
        int mask = PageMask(c);
        for (int k = 0; k < kChannels; ++k)
            if (k != c && m_rel[std::size_t(c)][std::size_t(k)] && !operable[std::size_t(k)])
                mask &= ~(1 << k);
        SetPageMask(c, mask);
    }
    // In create mode every relation row is a member. In join mode only rows whose ID text equals
    // the chosen group are members. Each member gets the same mask of all members, own bit
    // included.
    int newMask = 0;
    std::vector<int> members;
    for (int r = 0; r < m_listRelation->topLevelItemCount(); ++r) {
        const QTreeWidgetItem& row = *m_listRelation->topLevelItem(r);
        if (m_bJoin && row.text(0) != m_strChosenGroup)
            continue;
        members.push_back(RowChannel(row));
        newMask |= 1 << RowChannel(row);
    }
    for (int c : members)
        SetPageMask(c, newMask);
    // The page is told only when it is a message target. wParam is the source output, and lParam
    // is 1 for join and 0 for create.
    if (auto* page = dynamic_cast<platform::MessageTarget*>(m_view.OutputPage()))
        platform::PostMessage(page->GetSafeHwnd(), WM_APPLY_LINK_GROUPS, WPARAM(source), m_bJoin ? 1 : 0);
    SkinnedDialog::OnOK();
}
