// The main view after its initial update: which controls show, where the strips, the master-level strip and the
// page frame stand, what the menus offer, the USB key, the first connection timer and the hosted pages' set-up.
#include "ViewFixture.h"

#include "app/view/ViewIds.h"
#include "device/usb/UsbLink.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerType.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/Menus.h"

#include <QMenu>
#include <QThread>

#include <set>

using namespace view_test;

namespace {

std::set<UINT> VisibleControlIds(const QWidget& view)
{
    std::set<UINT> ids;
    // Only direct children with a nonzero id that would show along with the view are counted; the
    // set makes the comparison exact and collapses repeated ids.
    for (QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const UINT id = platform::ui::GetControlId(child); id != 0 && child->isVisibleTo(&view))
            ids.insert(id);
    return ids;
}

std::vector<UINT> Commands(const QMenu& menu)
{
    std::vector<UINT> commands;
    // Separators become 0, so a 0 in an expected list marks where a separator stands.
    for (QAction* action : menu.actions())
        commands.push_back(action->isSeparator() ? 0 : platform::ui::CommandOf(action));
    return commands;
}

void RunEventsFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    // Events are run in 5 ms steps until the time is up, so timers due within it fire in this
    // thread.
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

} // namespace

class ViewStartupTest : public ViewFixture {};

TEST_F(ViewStartupTest, ShowsExactlyTheListedControlsAtTheirPlaces)
{
    // A value put under the USB key before start is expected gone afterwards, which shows the
    // start empties the key.
    store.SetString(CUsbLink::kUsbKey, QStringLiteral("/dev/hidraw7"), QStringLiteral("1"));
    Start();

    using namespace view_id;
    const std::set<UINT> expected{kTabPages, kConnect,   kPresetMenu, kSettingsMenu, kMinimize, kClose,    kPlayType,
                                  kMixerEq,  kLink,      kResetMap,   kMemoryCall,   kMemorySave, kInputSource,
                                  kMixerSource};
    // Comparing whole sets fails on any extra visible control as well as on a missing one.
    EXPECT_EQ(VisibleControlIds(*view), expected);
    // The preset-name button and edit stay hidden: they only carry the shown name for the code that reads it.
    EXPECT_EQ(view->m_btnPresetName.geometry(), QRect(77, 0, 75, 19));

    // The page frame holds the pages and stands below the strip row.
    EXPECT_EQ(view->m_tabPages.geometry(), QRect(2, 123, 1275, 607));
    for (RecordingWindow<IOutputPage>* page : {static_cast<RecordingWindow<IOutputPage>*>(output)}) {
        EXPECT_EQ(page->createdParent, &view->m_tabPages);
        EXPECT_EQ(page->rect, QRect(0, 0, 1275, 607));
    }
    EXPECT_EQ(mixing->createdParent, &view->m_tabPages);
    EXPECT_EQ(overlay->createdParent, &view->m_tabPages);
    EXPECT_EQ(mixing->rect, QRect(0, 0, 1275, 607));
    EXPECT_TRUE(output->shown) << "the output page is page 1, shown without switching";
    EXPECT_FALSE(mixing->shown);
    EXPECT_FALSE(overlay->shown);
    EXPECT_EQ(output->attached[5], document.GetKTVData().GetOutData(5));
    EXPECT_LT(output->IndexOf("AttachData"), output->IndexOf("RefreshAll"));
    EXPECT_EQ(mixing->Count("InitControls"), 1);

    EXPECT_EQ(gain->rect, QRect(868, 33, 310, 31));
    EXPECT_TRUE(gain->shown);
    EXPECT_EQ(gain->background, 1153u) << "English after the language step";
    EXPECT_EQ(gain->listItems, (QStringList{"毫秒", "厘米", "英寸"}));
    EXPECT_EQ(gain->step, 60);
    EXPECT_EQ(gain->muted, FALSE);
    for (int i = 0; i < kOutputCount; ++i) {
        const RecordingStrip& strip = *strips[std::size_t(i)];
        SCOPED_TRACE(i);
        // Strips step 129 pixels from x 12: strip 3 stands at 399, and its width of 99 leaves 30
        // pixels to the next; the bottom at 121 stays 2 pixels above the page frame at 123.
        EXPECT_EQ(strip.rect, QRect(12 + 129 * i, 74, 99, 47));
        EXPECT_EQ(strip.shown, i < 10) << "strips 10 and 11 exist hidden";
        EXPECT_EQ(strip.channel, i);
        EXPECT_EQ(strip.output, document.GetKTVData().GetOutData(i));
        // Each strip has a one-bit mask of its own output: strip 5 gets 32.
        EXPECT_EQ(strip.linkMask, 1 << i);
        // Three faces per channel, three ids apart: channel 2 gets 824, 823 and 825.
        EXPECT_EQ(strip.channelFaces, (std::array<UINT, 3>{818 + 3 * UINT(i), 817 + 3 * UINT(i), 819 + 3 * UINT(i)}));
        EXPECT_EQ(strip.checked, i == g_nCurOutCh);
        EXPECT_EQ(strip.highlighted, i == g_nCurOutCh);
        // The speaker code of every output is its default one, in the allocation and the system bytes.
        const int code = g_SpeakerTypeDefault[kSpeakerOutputCodes + i];
        EXPECT_EQ(SpeakerCodeOfOutput(i), code);
        EXPECT_EQ(g_SystemBlock[kSysSpeakerCodes + i], code);
        // The last argument is true only for the current output.
        EXPECT_EQ(output->Count(Call("ShowSpeakerButton", code, i == g_nCurOutCh)) > 0, true);
    }

    ASSERT_TRUE(view->m_menuPreset && view->m_menuSettings && view->m_menuLink);
    EXPECT_EQ(Commands(*view->m_menuPreset), (std::vector<UINT>{723, 725, 0, 724, 726}));
    EXPECT_EQ(Commands(*view->m_menuSettings), (std::vector<UINT>{729, 728, 727, 32778, 32775, 730, 731}));
    EXPECT_EQ(Commands(*view->m_menuLink), (std::vector<UINT>{732, 733}));

    EXPECT_TRUE(store.KeyExists(CUsbLink::kUsbKey));
    EXPECT_TRUE(store.ValueNames(CUsbLink::kUsbKey).isEmpty()) << "the USB key is emptied at every start";
    EXPECT_EQ(g_pView, view.get());
    EXPECT_EQ(g_pNotifyWnd.load(), view->GetSafeHwnd());
    EXPECT_EQ(g_pKTVCommand, &view->Link().m_Command);
    EXPECT_EQ(monitor->createdParent, view.get());
    EXPECT_EQ(g_pLockDataDlg, monitor);
    EXPECT_EQ(progress->Count("HideProgress"), 1);
    EXPECT_EQ(g_pDataProgress.load(), &progress->bar);
    EXPECT_TRUE(g_szHelpFileZh.endsWith("CH_Help.chm"));
    EXPECT_TRUE(g_szHelpFileEn.endsWith("EN_Help.chm"));
}

TEST_F(ViewStartupTest, TheFirstTimerTriesUsbOnceAndStartsTheWatchdog)
{
    Start();
    view->Link().m_NetSocket.SetProbes({nullptr, [](const QString&) { return false; }});
    EXPECT_EQ(hid.Enumerations(), 0);
    // The run lasts long enough for the first timer to fire and post its message once.
    RunEventsFor(std::chrono::milliseconds(900));
    EXPECT_EQ(hid.Enumerations(), 1) << "timer 1024 posts WM_START_USB_LINK once and is gone";
    EXPECT_TRUE(view->Link().m_NetSocket.IsPingRunning());
    // The second probe answers false for any name, so no device is found.
    EXPECT_FALSE(view->Link().HasIoThread()) << "no device: only the watchdog";
}

TEST_F(ViewStartupTest, EveryOutputsMixLevelsAreReadFromItsBlockOfThePresetImage)
{
    // Build rather than Start, so the preset image is written before BindDocument and InitControls
    // read it.
    Build();
    constexpr int kOut = 7;
    BYTE* block = g_PresetImage + kOutputBlockOffset(kOut);
    for (int b = 0; b < 8; ++b) {
        block[kOutItemMixLow * kItemSize + b] = BYTE(10 + b);
        block[kOutItemMixHigh * kItemSize + b] = BYTE(30 + b);
    }
    block[kOutItemMixLimiter * kItemSize + 0] = 50;
    block[kOutItemMixLimiter * kItemSize + 1] = 51;
    CKTV_OutData* out = document.GetKTVData().GetOutData(kOut);
    // Levels for sources 12 and 13 are set beforehand so the checks below can see the read leaves
    // them.
    out->SetMixLevel(12, 99, FALSE);
    out->SetMixLevel(13, 98, FALSE);
    view->BindDocument();
    view->InitControls();

    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(out->GetMixLevel(slot), 10 + slot) << slot;
    // The high item's bytes go to slots 8 to 11 and 14 to 15: slot 14 reads byte 6, which holds
    // 36; bytes 4 and 5 are not checked.
    for (int slot : {8, 9, 10, 11, 14, 15})
        EXPECT_EQ(out->GetMixLevel(slot), 30 + slot - 8) << slot;
    EXPECT_EQ(out->GetMixLevel(12), 99) << "sources 12 and 13 are not set here";
    EXPECT_EQ(out->GetMixLevel(13), 98);
    // The limiter item's first two bytes go to slots 16 and 17.
    EXPECT_EQ(out->GetMixLevel(16), 50);
    EXPECT_EQ(out->GetMixLevel(17), 51);
}
