// The keyboard rings between the page's numeric edits: Tab / Right (forward), Left (backward) and Enter in P.EQ
// (down a band's column). Each ring is a table by the edit that had the focus and the EQ mode; a row maps a run
// of ids onto a run of targets, with the band label and graph selection that go with them.
#include "editors/output/OutputDlg.h"

#include "editors/view/MainView.h"
#include "platform/ui/ControlId.h"

#include <QCursor>

namespace {

enum Modes { kPeq = 1, kGeq = 2, kBoth = 3 };
constexpr int kNone = -1;
constexpr UINT kViewLevelEdit = 2812; // the master-level strip's edit, beside the page
constexpr UINT kStay = 0;

struct NavRow {
    UINT from;
    int count; // ids from .. from + count - 1, each to the target at the same offset
    int modes;
    UINT to;
    int label = kNone; // band label of the first id of the run; the next ids go on from it
    int graph = kNone; // crossover half the graph selects
    bool clear = false; // the band focus cleared first
};

constexpr NavRow kForward[] = {
    {1004, 1, kBoth, 1005, kNone, COutputDlg::kLpfIndex},
    {1005, 1, kBoth, 2827, kNone, kNone, true},
    {2827, 1, kPeq, 5200},
    {2827, 1, kGeq, 5000},
    {2817, 1, kBoth, kViewLevelEdit},
    {4002, 1, kBoth, 1004, kNone, COutputDlg::kHpfIndex},
    {4010, 2, kBoth, 4011},
    {4012, 1, kPeq, 5200, 0},
    {4012, 1, kGeq, 5000, 0},
    {5199, 31, kPeq, 5200, 0}, // 5199: "before band 0"
    {5230, 1, kPeq, 4500, 0},
    {4500, 30, kPeq, 4501, 1},
    {4530, 1, kPeq, 5000, 0},
    {4999, 31, kBoth, 5000, 0},
    {5030, 1, kBoth, 2817},
};

constexpr NavRow kBackward[] = {
    {1004, 1, kBoth, kViewLevelEdit, kNone, kNone, true},
    {1005, 1, kBoth, 1004, kNone, COutputDlg::kHpfIndex},
    {2827, 1, kBoth, 1005},
    {2817, 1, kBoth, 5030, 30},
    {4002, 1, kBoth, 5030, 30},
    {4010, 1, kBoth, 1005, kNone, COutputDlg::kLpfIndex},
    {4011, 2, kBoth, 4010},
    {5200, 1, kPeq, 2827},
    {5201, 30, kPeq, 5200, 0},
    {4500, 1, kPeq, 5230, 30},
    {4501, 30, kPeq, 4500, 0},
    {5000, 1, kPeq, 4530, 30},
    {5000, 1, kGeq, 2827},
    {5001, 30, kBoth, 5000, 0},
};

// Enter in P.EQ; ids without a row go the forward ring.
constexpr NavRow kCommit[] = {
    {5200, 31, kPeq, 4500, 0},
    {4500, 31, kPeq, 5000, 0},
    {5000, 30, kPeq, 5201, 1},
    {2817, 1, kBoth, kStay},
    {2807, 1, kBoth, kStay},
};

template <std::size_t N>
const NavRow* FindRow(const NavRow (&rows)[N], UINT id, int mode)
{
    for (const NavRow& row : rows)
        if ((row.modes & mode) && id >= row.from && id < row.from + UINT(row.count))
            return &row;
    return nullptr;
}

} // namespace

NavTarget COutputDlg::NavigationTarget(UINT id, int direction, bool geq)
{
    const int mode = geq ? kGeq : kPeq;
    const NavRow* row = nullptr;
    if (direction == kNavCommit)
        row = FindRow(kCommit, id, mode);
    if (!row)
        row = direction == kNavPrevious ? FindRow(kBackward, id, mode) : FindRow(kForward, id, mode);
    if (!row)
        return {};
    const int offset = int(id - row->from);
    return {row->to == kStay || row->to == kViewLevelEdit ? row->to : row->to + UINT(offset),
            row->label == kNone ? kNone : row->label + offset, row->graph, row->clear, row->to == kViewLevelEdit};
}

void COutputDlg::MoveFocus(UINT id, int direction)
{
    const NavTarget target = NavigationTarget(id, direction, m_nEqMode != 0);
    // A move that arrives after the page was covered selects nothing behind what covers it.
    if (target.id == kStay || !isVisible())
        return;
    if (target.clearBandFocus)
        ClearBandFocus();
    if (target.inView) {
        if (m_pView)
            m_pView->FocusOutputPageEdit(target.id);
    } else if (QWidget* edit = GetDlgItem(target.id)) {
        edit->setFocus(Qt::OtherFocusReason);
    }
    if (target.label != kNone)
        FocusBandLabel(target.label);
    if (target.graph != kNone)
        m_graph.Refresh(target.graph);
}

void COutputDlg::OnEditNavigate(UINT id, WPARAM direction)
{
    if (direction != 37 && direction != 39)
        return;
    MoveFocus(id, direction == 37 ? kNavPrevious : kNavNext);
    ParkPointerOffGraph();
}

void COutputDlg::OnEditCommit(UINT id)
{
    MoveFocus(id, kNavCommit);
}

// A pointer left over the graph would drag what the keys just selected: it goes to the graph's left edge.
void COutputDlg::ParkPointerOffGraph()
{
    const QRect graph(m_graph.mapToGlobal(QPoint(0, 0)), m_graph.size());
    if (graph.contains(QCursor::pos()))
        QCursor::setPos(graph.left(), graph.top() + graph.height() / 2);
}
