// The EQ graph's two hot paths: a whole repaint with every output's curve switched on, and one step of a band
// handle drag, from the pointer event to the repainted plot.
#include "controls/graph/CFStatic.h"
#include "model/records/KTV_Data.h"
#include "model/records/RecordFlags.h"
#include "model/records/ViewState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// The output page's graph with every output's curve on and a few bands of each moved off 0 dB.
struct ShownGraph {
    explicit ShownGraph(int shownCurves)
    {
        g_bRecordChanges = 0;
        host.resize(1010, 340);
        graph.setGeometry(0, 0, 990, 321);
        for (int i = 0; i < kOutputCount; ++i) {
            CKTV_OutData& out = *tree.GetOutData(i);
            out.GetFilter((3 * i) % 31)->SetGainIndex(140 + 10 * (i % 7));
            out.GetFilter((3 * i + 11) % 31)->SetGainIndex(230 + 5 * i);
        }
        std::fill(std::begin(g_bShowLine), std::end(g_bShowLine), 0);
        std::fill(std::begin(g_bShowLine), std::begin(g_bShowLine) + shownCurves, 1);
        graph.AttachData(&tree, CFStatic::kModeOutput);
        graph.SelectOutputChannel(0);
        graph.SetMode(CFStatic::kModeOutput);
        graph.KillTimer(CFStatic::kNoticeTimer);
        host.show();
        QApplication::processEvents();
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), graph.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&graph, &e);
    }

    CKTV_Data tree;
    QWidget host;
    CFStatic graph{&host};
};

void RepaintWithAllCurves(benchmark::State& state)
{
    ShownGraph shown(int(state.range(0)));
    shown.graph.Refresh(17);
    QImage image(shown.graph.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        shown.graph.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

void DragStep(benchmark::State& state)
{
    ShownGraph shown(int(state.range(0)));
    CFilter& band = *shown.tree.GetOutData(0)->GetFilter(17);
    const CPoint c = band.m_rcHandle.CenterPoint();
    const QPoint start(c.x, c.y);
    shown.Send(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    shown.Send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // Each step moves the handle by a few dB, so every step changes the band and repaints the plot.
    int step = 0;
    for (auto _ : state) {
        const QPoint to = start + QPoint(0, (step++ % 2) ? -40 : -80);
        shown.Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        benchmark::DoNotOptimize(band.GetGain());
    }
    shown.Send(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    if (!shown.graph.IsChanged())
        state.SkipWithError("the drag changed nothing");
}

} // namespace

// The argument is the number of outputs whose curves are switched on: none, or all twelve.
BENCHMARK(RepaintWithAllCurves)->Arg(0)->Arg(kOutputCount)->Unit(benchmark::kMillisecond);
BENCHMARK(DragStep)->Arg(0)->Arg(kOutputCount)->Unit(benchmark::kMillisecond);
