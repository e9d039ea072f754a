#pragma once
// The main view with the real output page, connected to the device emulator: outputs 0 and 1 linked, output 0
// current, the output page shown. The emulator's outputs start with the program's own start values.
#include "LinkedViewFixture.h"

#include "controls/ControlTestSupport.h"
#include "editors/output/OutputDlg.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"

#include <mutex>

namespace view_test {

constexpr int kLinked[] = {0, 1};

class OutputPageViewFixture : public LinkedViewFixture {
protected:
    void SetUp() override
    {
        LinkedViewFixture::SetUp();
        replacePages = [this](ViewPages& pages) {
            auto real = std::make_unique<COutputDlg>();
            page = real.get();
            pages.output = std::move(real);
            output = nullptr;
        };
    }
    void TearDown() override
    {
        LinkedViewFixture::TearDown();
        for (int i = 0; i < kOutputCount; ++i)
            g_LinkGroupTable[i] = i;
        g_nCurOutCh = 0;
    }

    // Connected, outputs 0 and 1 linked, 0 current, the output page shown.
    void StartLinked() { StartOutputPage(true); }
    // The same with no output linked.
    void StartOutputPage(bool linked = false)
    {
        StartView();
        SeedDeviceWithDefaults();
        ASSERT_TRUE(ConnectThroughWatchdog());
        if (linked)
            g_LinkGroupTable[1] = g_LinkGroupTable[0];
        g_nCurOutCh = 0;
        view->SelectPage(1, TRUE);
        QCoreApplication::processEvents();
        ASSERT_TRUE(page->isVisible());
    }

    // The emulator starts with blank memory (0 Hz crossovers, which the page refuses with a question): its
    // outputs take the program's own start values, as a device's factory data would give them.
    void SeedDeviceWithDefaults()
    {
        std::scoped_lock lock(g_csQueue);
        for (int o = 0; o < kOutputCount; ++o) {
            Out(o).StoreToImage();
            const BYTE* block = OutputBlock(g_PresetImage, o);
            device.SetImageBytes(0, kOutputBlockOffset(o), emulator::Bytes(block, block + kOutputBlockSize));
        }
    }

    CKTV_OutData& Out(int i) { return *view->RecordTree()->GetOutData(i); }
    emulator::Bytes DeviceItem(int output, int item)
    {
        const emulator::Bytes image = device.Image(0);
        const auto at = image.begin() + kOutputBlockOffset(output) + item * kItemSize;
        return emulator::Bytes(at, at + kItemSize);
    }
    // Typed into the edit, which then loses the focus.
    void Type(CNumEdit& edit, const QString& text)
    {
        controls_test::Click(edit, {6, 6});
        edit.selectAll();
        controls_test::TypeKeys(edit, text);
        page->AllBypassButton().setFocus();
        controls_test::Flush();
    }

    COutputDlg* page = nullptr;
};

} // namespace view_test
