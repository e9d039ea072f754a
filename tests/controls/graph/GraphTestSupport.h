#pragma once
// The EQ graph on a recording page over a record tree of its own, with the globals the graph reads saved and
// restored around each test.
#include "controls/ControlTestSupport.h"

#include "controls/graph/CFStatic.h"
#include "model/document/SessionState.h"
#include "model/records/KTV_Data.h"
#include "model/records/RecordFlags.h"
#include "model/records/ViewState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace graph_test {

// The output page's graph: 792 x 214 dialog units of an "Arial" 7 point page.
constexpr QSize kGraphSize(990, 321);

// The globals the tree, the graph and the panel read or write.
class SavedGlobals {
public:
    SavedGlobals()
    {
        std::copy(std::begin(g_bShowLine), std::end(g_bShowLine), m_showLine.begin());
        // The tree is built with the record-change switch off, as at start-up.
        g_bRecordChanges = 0;
        std::fill(std::begin(g_bShowLine), std::end(g_bShowLine), 0);
        g_nEditMode = 1;
        g_nCurOutCh = 0;
    }
    ~SavedGlobals()
    {
        std::copy(m_showLine.begin(), m_showLine.end(), std::begin(g_bShowLine));
        g_bRecordChanges = m_recordChanges;
        g_nEditMode = m_editMode;
        g_nCurOutCh = m_curOutCh;
    }
    SavedGlobals(const SavedGlobals&) = delete;
    SavedGlobals& operator=(const SavedGlobals&) = delete;

private:
    std::array<int, kOutputCount> m_showLine{};
    int m_recordChanges = g_bRecordChanges;
    int m_editMode = g_nEditMode;
    int m_curOutCh = g_nCurOutCh;
};

class GraphTest : public ::testing::Test {
protected:
    GraphTest()
    {
        page.resize(kGraphSize + QSize(20, 20));
        graph.setGeometry(QRect(QPoint(0, 0), kGraphSize));
        graph.SetNotifyWnd(&page);
    }

    // As the pages do: notify the page, attach the tree, pick the channel, set the mode.
    void ShowOutput(int i)
    {
        graph.AttachData(&tree, CFStatic::kModeOutput);
        graph.SelectOutputChannel(i);
        graph.SetMode(CFStatic::kModeOutput);
    }
    void ShowMusic(int i)
    {
        graph.AttachData(&tree, CFStatic::kModeMusic);
        graph.SelectMusicChannel(i);
        graph.SetMode(CFStatic::kModeMusic);
    }

    CKTV_OutData& Out(int i) { return *tree.GetOutData(i); }
    CFilter& Band(int i) { return *graph.ShownEQ()->GetAt(i); }
    QImage Shot() { return graph.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QPoint Centre(const CRect& r)
    {
        const CPoint c = r.CenterPoint();
        return {c.x, c.y};
    }
    static QRect Q(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

    SavedGlobals globals;
    CKTV_Data tree;
    controls_test::RecordingPage page;
    CFStatic graph{&page, 4000};
};

} // namespace graph_test
