// The output page's hot path: one step of a band fader drag, from the fader's moving notice through the band's
// record and its link group's to the graph repainted, with no other output's curve shown and with all twelve.
#include "controls/common/ControlMessages.h"
#include "editors/output/OutputDlg.h"
#include "model/image/InitData.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/RecordFlags.h"
#include "model/records/ViewState.h"
#include "platform/ui/SharedDrawing.h"
#include "support/RecordingMainView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

constexpr UINT kBand5Fader = 5105;

// The page over its own record tree in a host of the page frame's size, outputs 0 and 1 linked.
struct ShownPage {
    explicit ShownPage(int shownCurves)
    {
        InitData();
        CreateSharedDrawingObjects();
        g_bRecordChanges = 0;
        g_nCurOutCh = 0;
        tree.InitLinkGroups();
        g_LinkGroupTable[1] = g_LinkGroupTable[0];
        for (int i = 0; i < kOutputCount; ++i)
            tree.GetOutData(i)->GetFilter((3 * i) % 31)->SetGainIndex(140 + 10 * (i % 7));
        std::fill(std::begin(g_bShowLine), std::end(g_bShowLine), 0);
        std::fill(std::begin(g_bShowLine), std::begin(g_bShowLine) + shownCurves, 1);
        view.tree = &tree;
        host.resize(1275, 607);
        page.Create(&host);
        std::array<CKTV_OutData*, kOutputCount> outputs{};
        for (int i = 0; i < kOutputCount; ++i)
            outputs[std::size_t(i)] = tree.GetOutData(i);
        page.AttachData(outputs);
        page.SetView(&view);
        page.SetRecordTree(&tree);
        page.MoveWindow(QRect(0, 0, 1275, 607));
        page.ShowWindow(SW_SHOW);
        page.Graph().KillTimer(CFStatic::kNoticeTimer);
        host.show();
        page.RefreshAll();
        QApplication::processEvents();
    }
    ~ShownPage()
    {
        for (int i = 0; i < kOutputCount; ++i)
            g_LinkGroupTable[i] = i;
    }

    CKTV_Data tree;
    testing_support::RecordingMainView view;
    QWidget host;
    COutputDlg page;
};

void BandFaderStep(benchmark::State& state)
{
    ShownPage shown(int(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        // Each step moves the thumb by a few positions, so every step changes both outputs' band.
        const int thumb = (step++ % 2) ? 40 : 80;
        // The page's handler repaints the graph's plot before it returns.
        platform::SendMessage(shown.page.GetSafeHwnd(), WM_SLIDER_MOVING, kBand5Fader, thumb);
        benchmark::DoNotOptimize(shown.tree.GetOutData(1)->GetFilter(5)->GetGainIndex());
    }
    if (shown.tree.GetOutData(1)->GetFilter(5)->GetGainIndex() == 200)
        state.SkipWithError("the step changed nothing");
}

} // namespace

// The argument is the number of outputs whose curves are switched on: the current one only, or all twelve.
BENCHMARK(BandFaderStep)->Arg(1)->Arg(kOutputCount)->Unit(benchmark::kMillisecond);
