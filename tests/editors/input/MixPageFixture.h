#pragma once
// The mixing page hosted alone as the view builds it, under a recording view, with the messages it receives
// recorded beside what it does with them.
#include "InputTestSupport.h"

#include "editors/input/MixInPutCom.h"
#include "model/document/SessionState.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"

namespace input_test {

inline constexpr QRect kPageFrame(2, 121, 1280, 607);

// The page records what it is sent and posted, beside what it does with it.
class ObservedMixPage : public CMixInPutCom {
public:
    std::vector<Posted> received;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        received.push_back({message, wParam, lParam});
        return CMixInPutCom::OnMessage(message, wParam, lParam);
    }
};

class MixPageFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        g_nCurOutCh = 0;
        g_nDeviceVariant = 2;
    }
    void TearDown() override
    {
        g_nCurOutCh = 0;
        g_nDeviceVariant = 2;
    }
    // As the view builds it: window, hidden, fitted to the page frame, view and tree, set-up.
    void Build()
    {
        page.Create(&view);
        page.ShowWindow(SW_HIDE);
        page.MoveWindow(kPageFrame);
        page.SetView(&view);
        page.SetRecordTree(view.tree);
        page.InitControls();
        page.ShowWindow(SW_SHOW);
    }
    CKTV_OutData& Output(int n) { return *view.tree->GetOutData(n); }
    // Every slot of output n: slot k holds 3k + 1, the two slots no source uses hold 77 and 78.
    void FillPattern(int n)
    {
        for (int slot = 0; slot < 18; ++slot)
            Output(n).SetMixLevel(slot, BYTE(slot == 12 ? 77 : slot == 13 ? 78 : 3 * slot + 1));
    }
    std::size_t Index(int source) const { return std::size_t(source - 1); }

    ObservedMixPage page;
};

} // namespace input_test
