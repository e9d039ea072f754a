// Pictures of the EQ graph for a person to look at, in English and Chinese: the output plot with a boosted band
// selected, both crossover halves and three other outputs' curves beside the toggle panel, a band raised among
// raised neighbours selected, and the music plot.
#include "controls/graph/GraphTestSupport.h"

#include "controls/graph/Changnal_Line.h"
#include "support/WindowPicture.h"

#include <QDir>

using namespace controls_test;
using namespace graph_test;

namespace {

void Save(const QImage& image, const QString& name, int language)
{
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    const QString file = QDir(VRQA_ARTIFACT_DIR).filePath(name + (language ? "_zh.png" : "_en.png"));
    EXPECT_TRUE(image.save(file)) << file.toStdString();
}

} // namespace

TEST_F(GraphTest, ScreenshotsInBothLanguages)
{
    // Output 1: a boosted band, a cut, a high-pass and a low-pass; outputs 3, 5 and 9 with curves of their own.
    Out(0).GetFilter(12)->SetGainIndex(290);
    Out(0).GetFilter(12)->SetBwIndex(80);
    Out(0).GetFilter(24)->SetGainIndex(150);
    Out(0).GetHPF()->SetFreq(60, FALSE);
    Out(0).GetHPF()->SetSlope(3, FALSE);
    Out(0).GetLPF()->SetFreq(14000, FALSE);
    Out(0).GetLPF()->SetSlope(3, FALSE);
    // Bands 6 to 8 raised near the top: band 7's description has numbers, markers and its own peak under it.
    Out(0).GetFilter(5)->SetGainIndex(300);
    Out(0).GetFilter(6)->SetGainIndex(320);
    Out(0).GetFilter(7)->SetGainIndex(290);
    Out(2).GetFilter(6)->SetGainIndex(260);
    Out(4).GetFilter(20)->SetGainIndex(130);
    Out(4).GetLPF()->SetFreq(3000, FALSE);
    Out(8).GetHPF()->SetFreq(2500, FALSE);
    for (int k : {2, 4, 8})
        g_bShowLine[k] = 1;
    tree.GetMusicInData(0)->GetFilter(4)->SetGainIndex(270);
    tree.GetMusicInData(0)->GetFilter(10)->SetGainIndex(140);

    for (int language : {0, 1}) {
        LanguageScope scope(language);
        // The graph with the toggle panel beside it, as the output page holds them.
        page.resize(kGraphSize.width() + 60, kGraphSize.height() + 10);
        page.setWindowTitle(QStringLiteral("EQ graph: output 1 with outputs 3, 5 and 9"));
        CChangnal_Line panel(&page);
        panel.Create();
        panel.MoveWindow(kGraphSize.width() + 10, 0, 40, 320);
        for (int k : {2, 4, 8})
            panel.Toggle(k).SetCheck(TRUE);
        page.show();
        const QRect lastToggle = panel.Toggle(CChangnal_Line::kToggleCount - 1).geometry().translated(panel.pos());
        EXPECT_TRUE(page.rect().contains(lastToggle)) << "the picture shows the whole panel";
        ShowOutput(0);
        graph.Refresh(12);
        Save(testing_support::WindowPicture(page), "eq_graph_output", language);
        graph.Refresh(6);
        Save(Shot(), "eq_graph_description", language);

        // A low-pass switched off, selected: its description is the language's "OFF".
        Out(0).GetLPF()->SetSlope(CFilter::kSlopeOff, FALSE);
        graph.Refresh(32);
        Save(Shot(), "eq_graph_crossover_off", language);
        Out(0).GetLPF()->SetSlope(3, FALSE);

        ShowMusic(0);
        graph.Refresh(4);
        Save(Shot(), "eq_graph_music", language);
        page.hide();
    }
}
