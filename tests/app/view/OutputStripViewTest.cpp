// The program's output strips in the main view: a speaker position chosen in a strip's popup and link groups
// built with the strips' link buttons, followed to the device emulator's memory; the link-group menu's commands
// on the output page's own strips.
#include "LinkedViewFixture.h"

#include "app/startup/HMT512App.h"
#include "controls/ControlTestSupport.h"
#include "device/protocol/FrameFormat.h"
#include "editors/output/OutRoute_Dlg.h"
#include "editors/output/StripLinkGroups.h"
#include "model/image/ByteOrder.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "model/speakers/OutputSpeakerPresets.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "res/MenuTables.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>

using namespace view_test;
using emulator::Bytes;

namespace {

// An output block's first 31 items are its bands. DeviceItems(o, 0, kBandItems) and ViewBands
// cover the same bytes.
constexpr int kBandItems = 31;
// Offset of the link byte within an output block: byte kOutLimiterLinkByte of item
// kOutItemMixLimiter. DeviceLinkByte adds the block's offset.
constexpr int kLinkByte = kOutItemMixLimiter * kItemSize + kOutLimiterLinkByte;

void ClearLinkButtonState()
{
    // Called from both SetUp and TearDown, so no test starts or leaves with group tables, a
    // half-formed link, a leader or the L/R flag set.
    theApp.ClearGroupTables();
    for (OutGroupEntry& e : theApp.m_OutGroup)
        e = {};
    g_bLinkForming = 0;
    g_nLinkLeader = -1;
    g_bLRLinked = 0;
}

class OutputStripViewTest : public LinkedViewFixture {
protected:
    void SetUp() override
    {
        LinkedViewFixture::SetUp();
        ClearLinkButtonState();
        g_menuSpeakerType = platform::ui::LoadMenu(res::kMenuSpeakerTypeEn);
        // Both speaker-map items are zeroed, 8 bytes each, so no output has a position when the
        // view connects.
        device.SetSystemItem(frame::kSysSpeakers0to7, Bytes(8, 0));
        device.SetSystemItem(frame::kSysSpeakers8to11, Bytes(8, 0));
        // Set before StartView. Strip() casts the view's strips to COutRoute_Dlg and dereferences
        // the result unchecked.
        realStrips = true;
        StartView();
        ASSERT_TRUE(ConnectThroughWatchdog());
    }
    void TearDown() override
    {
        LinkedViewFixture::TearDown();
        g_menuSpeakerType.reset();
        ClearLinkButtonState();
    }

    COutRoute_Dlg& Strip(int i) { return *dynamic_cast<COutRoute_Dlg*>(view->OutputStrip(i)); }
    CKTV_OutData& Out(int i) { return *document.GetKTVData().GetOutData(i); }

    Bytes DeviceItems(int output, int first, int count) const
    {
        const Bytes image = device.Image(0);
        const auto block = image.begin() + kOutputBlockOffset(output) + first * kItemSize;
        return Bytes(block, block + count * kItemSize);
    }
    Bytes ViewBands(int output)
    {
        std::scoped_lock lock(g_csQueue);
        // StoreToImage writes the record into g_PresetImage under the queue lock. The band bytes
        // taken from it then compare byte for byte with the emulator's memory.
        Out(output).StoreToImage();
        const std::uint8_t* block = g_PresetImage + kOutputBlockOffset(output);
        return Bytes(block, block + kBandItems * kItemSize);
    }
    int DeviceLinkByte(int output) const { return device.Image(0)[std::size_t(kOutputBlockOffset(output) + kLinkByte)]; }

    // The link button as the user would click it, were it shown: its delayed single-click report.
    void ClickLinkButton(int output)
    {
        CBitButton& button = Strip(output).LinkButton();
        // The button may be hidden or disabled in this view, so it is shown and enabled first. The
        // wait then catches the link check flipping once the delayed single-click report arrives.
        button.setEnabled(true);
        button.show();
        const int checked = Strip(output).GetLinkCheck();
        controls_test::Click(button);
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return Strip(output).GetLinkCheck() != checked;
        }));
    }
};

TEST_F(OutputStripViewTest, FlTweeterChosenOnOutputFivesStripReachesTheDevice)
{
    constexpr int kOutput = 4, kFlTweeter = 1;
    const auto preset = FindSpeakerCrossoverPreset(kFlTweeter);
    ASSERT_TRUE(preset.has_value());
    // Queued before the click, so it fires while the strip's speaker popup is open. Return on the
    // active action chooses FL-Tweeter by its command id.
    QTimer::singleShot(50, [] {
        QMenu* menu = g_menuSpeakerType.get();
        menu->setActiveAction(platform::ui::FindCommand(*menu, res::kCmdSpeakerTypeBase + kFlTweeter));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    controls_test::Click(Strip(kOutput).SpeakerButton());
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        const Bytes xover = DeviceItems(kOutput, kOutItemCrossover, 1);
        // Passes only when the speaker map byte of output index 4 is 1 and the crossover holds the
        // preset's high- and low-pass frequencies.
        return device.SystemItem(frame::kSysSpeakers0to7)[kOutput] == kFlTweeter
            && GetU16(xover.data() + kXoverHpfFreq) == preset->hpfHz && GetU16(xover.data() + kXoverLpfFreq) == preset->lpfHz;
    }));
    EXPECT_EQ(Strip(kOutput).SpeakerButton().GetWindowText(), QStringLiteral("FL-Tweeter"));
    EXPECT_EQ(device.RejectedFrames(), 0);
}

TEST_F(OutputStripViewTest, AJoinGivesTheMemberTheSourcesEqualiserAndBothLinkBytesTheGroupNumber)
{
    {
        std::scoped_lock lock(g_csQueue);
        for (int band = 0; band < kBandItems; ++band)
            Out(0).GetFilter(band)->SetFreq(25 + 37 * band, FALSE);
    }
    ASSERT_NE(DeviceItems(3, 0, kBandItems), ViewBands(0));
    ClickLinkButton(0); // output 0, the current one, starts group 1
    ClickLinkButton(3); // output 3 joins it
    EXPECT_EQ(g_LinkGroupTable[0], 1);
    EXPECT_EQ(g_LinkGroupTable[3], 1);
    // 0b1001 holds bit 0 and bit 3: the source and the member.
    EXPECT_EQ(view->LinkGroupSlots().m_nGroupMask[0], 0b1001);
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // The member's 31 device bands must equal the source's record, and both link bytes must
        // hold group 1.
        return DeviceItems(3, 0, kBandItems) == ViewBands(0) && DeviceLinkByte(0) == 1 && DeviceLinkByte(3) == 1;
    }));
    EXPECT_EQ(device.RejectedFrames(), 0);
}

// The output page's own window-less strips, as the link-group menu's commands find them.
class LinkGroupMenuTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        StartQuietly();
        for (int i = 0; i < kOutputCount; ++i) {
            // One strip per output, tied to the view and registered as the output page's own
            // strips. Outputs 0–2 then share mask 0b0111 both on the strips and in
            // g_LinkGroupTable.
            pageStrips[std::size_t(i)] = std::make_unique<COutRoute_Dlg>(i);
            pageStrips[std::size_t(i)]->SetView(view.get());
            output->pageStrips[std::size_t(i)] = pageStrips[std::size_t(i)].get();
        }
        for (int i : {0, 1, 2}) {
            pageStrips[std::size_t(i)]->SetLinkMask(0b0111);
            pageStrips[std::size_t(i)]->SetChannelCheck(TRUE);
            g_LinkGroupTable[i] = 0b0111;
        }
        output->calls.clear();
    }
    void TearDown() override
    {
        // The link threads are stopped before the view fixture is torn down. The table then goes
        // back to one entry per output, i for output i.
        StopLinkThreads();
        ViewFixture::TearDown();
        for (int i = 0; i < kOutputCount; ++i)
            g_LinkGroupTable[i] = i;
    }
    void Command(int strip, UINT command)
    {
        // The menu command's id goes in the low word of wParam, as a menu would send it.
        platform::SendMessage(pageStrips[std::size_t(strip)]->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
    int Mask(int i) const { return pageStrips[std::size_t(i)]->GetLinkMask(); }

    std::array<std::unique_ptr<COutRoute_Dlg>, kOutputCount> pageStrips;
};

TEST_F(LinkGroupMenuTest, DissolvingMasksOfOutputsOneTwoThreeLeavesEachItsOwnBit)
{
    g_nCurOutCh = 1;
    Command(0, res::kCmdLinkGroupDissolve);
    for (int i : {0, 1, 2}) {
        // Each former member keeps only its own bit: 1, 2 and 4. Only the current output, 1, stays
        // channel-checked.
        EXPECT_EQ(Mask(i), 1 << i);
        EXPECT_EQ(g_LinkGroupTable[i], 1 << i);
        EXPECT_GE(output->IndexOf(Call("ShowGroupOnStrips", i, 1 << i)), 0);
        EXPECT_EQ(pageStrips[std::size_t(i)]->GetChannelCheck(), i == 1);
    }
}

TEST_F(LinkGroupMenuTest, LeavingTakesTheOutputOutAndKeepsTheOthersTogether)
{
    g_nCurOutCh = 0;
    Command(1, res::kCmdLinkGroupLeave);
    // Leaving removes bit 1 from 0b111, so the other two keep 0b101.
    EXPECT_EQ(Mask(1), 0b010);
    EXPECT_EQ(g_LinkGroupTable[1], 0b010);
    for (int i : {0, 2}) {
        EXPECT_EQ(Mask(i), 0b101);
        EXPECT_EQ(g_LinkGroupTable[i], 0b101);
    }
    // Not the current output: only its own channel button is unchecked.
    EXPECT_EQ(pageStrips[1]->GetChannelCheck(), FALSE);
    EXPECT_EQ(pageStrips[0]->GetChannelCheck(), TRUE);
    EXPECT_EQ(pageStrips[2]->GetChannelCheck(), TRUE);
}

TEST_F(LinkGroupMenuTest, CreateAndJoinOpenTheJointDebugDialogWithTheStripsMask)
{
    std::vector<std::string> opened;
    // The dialog is replaced by a recorder that reports success. The expected mask 7 is the
    // strips' 0b0111 from SetUp.
    view->m_pages.dialogs.jointDebug = [&](IMainView&, IOutputStrip&, int out, int, int mask, BOOL create) {
        opened.push_back((create ? "create " : "join ") + std::to_string(out) + " " + std::to_string(mask));
        return 1;
    };
    Command(2, res::kCmdLinkGroupCreate);
    Command(2, res::kCmdLinkGroupJoin);
    EXPECT_EQ(opened, (std::vector<std::string>{"create 2 7", "join 2 7"}));
}

} // namespace

namespace {

class StripRowScreenshotTest : public ViewFixture {};

TEST_F(StripRowScreenshotTest, TheViewWithItsStripsInEnglishAndChinese)
{
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    realStrips = true;
    const struct {
        int locale;
        const char* name;
    } cases[] = {{platform::kLocaleEnglishUS, "view_strips_en.png"}, {platform::kLocaleChineseSimplified, "view_strips_zh.png"}};
    for (const auto& c : cases) {
        store.DeleteKey(CRegistrySettings::kDspMcuKey); // the language comes from the locale
        Start(c.locale);
        view->KillTimer(kFirstUsbTimer);
        const QImage picture = view->grab().toImage();
        EXPECT_TRUE(picture.save(QString(VRQA_ARTIFACT_DIR) + "/" + c.name));
        // Each pass stops the link threads and drops the view, so the next locale starts a fresh
        // one.
        StopLinkThreads();
        view.reset();
    }
}

} // namespace
