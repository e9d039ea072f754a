#pragma once
// The colours of the curve graphs (the EQ response graph, the dynamics curve), named once. The records' own curve
// colours stay with the records.
#include <QColor>

namespace res {

struct GraphColors {
    static QColor Backdrop();       // the graph's surround and the output plot: RGB(41,44,51)
    static QColor Scale();          // grid lines, plot borders and axis labels: RGB(100,100,100)
    static QColor MusicPlot();      // the music input's plot: black
    static QColor MusicBandArea();  // the selected band's area on the music plot: RGB(68,86,98)
    static QColor OutputBandArea(); // the selected band's area on the output plot: RGB(23,25,31)
    static QColor Selected();       // the selected band's label, markers and description: red
    static QColor Label();          // the other band labels, the empty plot's border: white
    static QColor RecordBorder();   // the plot border of the effect and microphone graphs and the dynamics plot: RGB(0,180,0)

    // The dynamics plot.
    static QColor DynamicsPlot();   // its field and the labels' ground: black
    static QColor DynamicsLabel();  // the level labels: RGB(200,200,200)
    static QColor DynamicsGrid();   // the 10 dB lines: RGB(21,100,21)
    static QColor DynamicsGuide();  // the dashed unity line: RGB(195,195,195)
};

} // namespace res
