// Repainting the grid's window: the cost follows the rows shown, not the rows held, so a grid of 10,000 rows
// repaints about as fast as one of 100.
#include "grid/GridCtrl.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace {

void RepaintGrid(benchmark::State& state)
{
    const int rows = int(state.range(0));
    QWidget host;
    host.resize(400, 300);
    CGridCtrl grid(rows, 5, 1, 1);
    grid.Create(CRect(0, 0, 400, 300), &host, 1);
    for (int row = 1; row < rows; ++row)
        for (int col = 1; col < 5; ++col)
            grid.SetItemText(row, col, QString("cell %1.%2").arg(row % 100).arg(col)); // same lengths in both grids
    host.show();
    QApplication::processEvents();
    grid.SetScrollPosition(SB_VERT, grid.GetVScrollLimit() / 2);

    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        grid.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(RepaintGrid)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
