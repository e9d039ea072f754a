#pragma once
// The output page alone in a host of the page frame's size, over a record tree of its own and a recording main
// view; message boxes answered by a recorder. The globals the page reads are put back when the test ends.
#include "controls/ControlTestSupport.h"
#include "editors/output/OutputDlg.h"
#include "model/image/InitData.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/RecordFlags.h"
#include "model/records/ViewState.h"
#include "platform/ui/SharedDrawing.h"
#include "support/RecordingMainView.h"
#include "support/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <memory>

namespace output_test {

constexpr QSize kPageFrame{1275, 607};

class OutputPageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitData();
        CreateSharedDrawingObjects();
        g_bRecordChanges = 0;
        g_nCurOutCh = 0;
        tree = std::make_unique<CKTV_Data>();
        tree->InitLinkGroups();
        view.tree = tree.get();
        host.resize(kPageFrame);
        page = new COutputDlg;
        page->Create(&host);
        std::array<CKTV_OutData*, kOutputCount> outputs{};
        for (int i = 0; i < kOutputCount; ++i)
            outputs[std::size_t(i)] = tree->GetOutData(i);
        page->AttachData(outputs);
        page->SetView(&view);
        page->SetRecordTree(tree.get());
        page->MoveWindow(QRect(QPoint(0, 0), kPageFrame));
        page->ShowWindow(SW_SHOW);
        controls_test::ShowActive(host);
        page->RefreshAll();
        view.calls.clear();
    }
    void TearDown() override
    {
        delete page;
        g_nCurOutCh = 0;
        g_nLanguage = 0;
        std::fill(std::begin(g_bShowLine), std::end(g_bShowLine), 0);
    }

    CKTV_OutData& Output(int i) { return *tree->GetOutData(i); }
    CFilter& BandOf(int output, int band) { return *Output(output).GetFilter(band); }
    // Outputs 0 and 1 edited together.
    void LinkFirstTwo()
    {
        g_LinkGroupTable[1] = g_LinkGroupTable[0];
    }
    int Count(const std::string& call) const { return int(std::count(view.calls.begin(), view.calls.end(), call)); }

    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingMainView view;
    std::unique_ptr<CKTV_Data> tree;
    QWidget host;
    COutputDlg* page = nullptr;
};

} // namespace output_test
