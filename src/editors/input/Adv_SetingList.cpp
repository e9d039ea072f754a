// The advanced setting dialog's output list: the rows of outputs 1-8 with their speaker positions, the row the
// limiter edits marked "Edit" and, while outputs are linked left to right, its link partners marked "Link".
#include "editors/input/Adv_Seting.h"

#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/LinkGroups.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "res/InputSettingsTemplates.h"
#include "res/StringTable.h"

#include <QFontMetrics>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

namespace {

constexpr int kMarkColumn = 2, kLinkColumn = 3;
constexpr COLORREF kListBack = 0x808080, kListText = 0xFFFFFF, kListTextBack = 0xFFF7F7;
constexpr COLORREF kLinkCell = 0x0000FF, kPlainCell = 0x808080;
constexpr int kRowHeight = 18;
constexpr int kHeadingMargin = 8;

} // namespace

void CAdv_Seting::SetUpList()
{
    m_list.SubclassDlgItem(res::kIdAdvList, this);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.SetRowHeight(kRowHeight);
    m_list.SetBkColor(kListBack);
    m_list.SetTextColor(kListText);
    m_list.SetTextBkColor(kListTextBack);
    // A heading wider than its column widens it: the headings' font is larger than the one the widths were made for.
    const QFontMetrics metrics(CHeaderCtrlCl::LanguageFont());
    const struct {
        const char* zh;
        const char* en;
        int width;
    } kColumns[] = {{"通道", "Channel", 45}, {"通道设置", "Channel Map", 90}, {"编辑", "Edit", 30}, {"", "", 30}};
    for (int column = 0; column < int(std::size(kColumns)); ++column) {
        const QString heading = LocalPick(kColumns[column].zh, kColumns[column].en);
        const int width = std::max(kColumns[column].width, metrics.horizontalAdvance(heading) + kHeadingMargin);
        m_list.InsertColumn(column, heading, LVCFMT_CENTER, width);
    }
    for (int row = 0; row < kListRows; ++row)
        m_list.InsertItem(row, QStringLiteral("CH%1").arg(row + 1));
}

// Only the rows the list has: its eight outputs of the twelve.
void CAdv_Seting::SelectRow(int n)
{
    const int rows = m_list.GetItemCount();
    if (rows == 0)
        return;
    if (n >= 0) {
        MarkRow(m_nRow, false);
        n = std::min(n, rows - 1);
    }
    m_nRow = std::max(n, 0);
    MarkRow(m_nRow, true);
    LoadChannel();
}

// The row and, while outputs are linked left to right, the other rows of its link group.
void CAdv_Seting::MarkRow(int row, bool mark)
{
    const int rows = m_list.GetItemCount();
    if (row < 0 || row >= rows)
        return;
    const QString edit = mark ? LocalPick("编辑", "Edit") : QString();
    const QString link = mark ? LocalPick("联调", "Link") : QString();
    m_list.SetItemText(row, kMarkColumn, edit);
    if (mark) {
        m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    } else {
        m_list.SetItemText(row, kLinkColumn, QString());
        m_list.SetItemBkColor(kLinkColumn, row, kPlainCell);
    }
    if (!g_bLRLinked)
        return;
    for (int other = 0; other < rows; ++other) {
        if (other == row || g_LinkGroupTable[other] != g_LinkGroupTable[row])
            continue;
        m_list.SetItemText(other, kMarkColumn, edit);
        m_list.SetItemText(other, kLinkColumn, link);
        m_list.SetItemBkColor(kLinkColumn, other, mark ? kLinkCell : kPlainCell);
    }
}

void CAdv_Seting::LoadChannel()
{
    if (!m_pData)
        return;
    int threshold = 0, attack = 0, release = 0;
    {
        std::scoped_lock lock(g_csQueue);
        m_pOutData = m_pData->GetOutData(m_nRow);
        threshold = m_pOutData->GetLimitThreshold();
        attack = m_pOutData->GetLimitAttack();
        release = m_pOutData->GetLimitRelease();
    }
    const bool updating = std::exchange(m_bUpdating, true);
    m_spin[kLimitValue].SetPos(threshold);
    m_spin[kLimitValue2].SetPos(threshold);
    m_spin[kLimitAttack].SetPos(attack);
    m_spin[kLimitRelease].SetPos(release);
    m_bUpdating = updating;
    m_curve.SelectOutput(m_nRow);
}

void CAdv_Seting::OnListClick(int row)
{
    if (row >= 0 && row != m_nRow)
        SelectRow(row);
    ClearLimitHighlights();
}

void CAdv_Seting::ShowSpeakerNames()
{
    const UINT base = g_nLanguage != 0 ? res::kSpeakerNameZh : res::kSpeakerNameEn;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        m_list.SetItemText(row, 1, res::LoadString(base + SpeakerCodeOfOutput(row)));
}
