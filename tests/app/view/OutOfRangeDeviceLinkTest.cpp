// A device whose working image holds 0xFF bytes (every band, crossover, gain, delay and mix level out of range,
// speaker codes 0xFF), over a live link to the emulator with the real output page, strips, mixing page and master
// strip, used as a user would: strips, both pages, the curve toggles, a click on the low-pass marker with the
// graph's timer ticking inside the question, the crossover type and slope lists. The data-exception question is
// asked once, never inside itself; a Yes sends the edit notice (system sub-command 98) and either answer leaves
// the device's memory as it was.
#include "DropListPick.h"
#include "OutputBlocks.h"
#include "OutputPageViewFixture.h"

#include "controls/graph/CFStatic.h"
#include "controls/graph/Changnal_Line.h"
#include "device/protocol/FrameFormat.h"
#include "editors/output/OutRoute_Dlg.h"
#include "model/filters/Filter.h"

using namespace view_test;
using emulator::Bytes;

namespace {

const QString kQuestion = QStringLiteral("Data exception, do you want to restore the default data?");
constexpr int kVisibleStrips = 10;
constexpr int kLpfMarker = 32;

// Answers as a user does, after the box's own event loop has delivered what came meanwhile: the graph's next
// ticks and the notices they post, as a modal box's loop would. Nesting deeper than a few boxes is cut short.
class AnswerAfterTicks final : public platform::MessageBoxService {
public:
    explicit AnswerAfterTicks(int answer) : m_answer(answer) { m_previous = platform::SetMessageBoxService(this); }
    ~AnswerAfterTicks() override { platform::SetMessageBoxService(m_previous); }

    int Show(const platform::MessageBoxRequest& request) override
    {
        texts << request.text;
        ++m_depth;
        deepest = std::max(deepest, m_depth);
        if (graph && m_depth < 4)
            for (int tick = 0; tick < 2; ++tick) {
                platform::SendMessage(graph->GetSafeHwnd(), WM_TIMER, CFStatic::kNoticeTimer, 0);
                QCoreApplication::processEvents();
            }
        --m_depth;
        return m_answer;
    }
    int Questions() const { return int(texts.count(kQuestion)); }

    CFStatic* graph = nullptr;
    QStringList texts;
    int deepest = 0;

private:
    int m_answer;
    int m_depth = 0;
    platform::MessageBoxService* m_previous = nullptr;
};

struct Case {
    const char* name;
    int answer;
    int editNotices; // system sub-command 98 frames the device receives
};

class OutOfRangeDeviceLinkTest : public OutputPageViewFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        realInputPages = true;
        realStrips = true;
        OutputPageViewFixture::SetUp();
    }

    // The device's outputs and speaker codes all 0xFF, its lock record unlocked and not left/right linked.
    void DamageTheDevice()
    {
        Bytes outputs(kOutputsEnd - kOutputsBegin, 0xFF);
        outputs[kLockRecordOffset - kOutputsBegin + kLockMarker] = kLockMarkerUnlocked;
        outputs[kLockRecordOffset - kOutputsBegin + kLockLRLinkFlag] = 0;
        device.SetImageBytes(0, kOutputsBegin, outputs);
        for (int item : {frame::kSysSpeakers0to7, frame::kSysSpeakers8to11})
            device.SetSystemItem(item, Bytes(8, 0xFF));
    }

    // The device's image and speaker items as they stand.
    Bytes Memory() const
    {
        Bytes memory = device.Image(0);
        for (int item : {frame::kSysSpeakers0to7, frame::kSysSpeakers8to11}) {
            const Bytes codes = device.SystemItem(item);
            memory.insert(memory.end(), codes.begin(), codes.end());
        }
        return memory;
    }

    int EditNotices() const
    {
        int n = 0;
        for (const emulator::WireFrame& f : device.ReceivedFrames())
            n += f.type == frame::kTypeSystem && f.channel == frame::kSysEditNotice;
        return n;
    }

    COutRoute_Dlg& Strip(int i) { return *dynamic_cast<COutRoute_Dlg*>(view->OutputStrip(i)); }

    // Every visible strip's channel button, the mixer/EQ toggle both ways on each, and every curve toggle.
    void LookThroughEveryOutput()
    {
        for (int output = 0; output < kVisibleStrips; ++output) {
            controls_test::Click(Strip(output).ChannelButton());
            ASSERT_TRUE(WaitUntil([&] {
                controls_test::Flush();
                return g_nCurOutCh == output;
            }));
            for (int twice = 0; twice < 2; ++twice) {
                controls_test::Click(view->m_btnMixerEq);
                controls_test::Flush();
            }
        }
        ASSERT_TRUE(page->isVisible());
        for (int output = 0; output < kVisibleStrips; ++output)
            for (int twice = 0; twice < 2; ++twice) {
                controls_test::Click(page->CurveToggles().Toggle(output));
                controls_test::Flush();
            }
    }

    // A click on output 0's low-pass marker, then the graph's ticks.
    void ClickTheLowPassMarker()
    {
        controls_test::Click(Strip(0).ChannelButton());
        ASSERT_TRUE(WaitUntil([&] {
            controls_test::Flush();
            return g_nCurOutCh == 0;
        }));
        CFStatic& graph = page->Graph();
        const CFilter& lpf = *Out(0).GetLPF();
        const QPoint marker(lpf.m_rcHandle.CenterPoint().x, lpf.m_rcHandle.CenterPoint().y);
        controls_test::Move(graph, marker);
        ASSERT_EQ(graph.ReportedBand(), kLpfMarker);
        controls_test::Click(graph, marker);
        for (int tick = 0; tick < 5; ++tick) {
            platform::SendMessage(graph.GetSafeHwnd(), WM_TIMER, CFStatic::kNoticeTimer, 0);
            controls_test::Flush();
        }
    }

    void PickFromTheCrossoverLists()
    {
        DropListPicker picker;
        for (CComBoxBtn* list : {&page->HpfFamilyList(), &page->HpfSlopeList(), &page->LpfFamilyList(),
                                 &page->LpfSlopeList()})
            ASSERT_NO_FATAL_FAILURE(picker.Pick(*list, 1));
    }
};

TEST_P(OutOfRangeDeviceLinkTest, IsAskedAboutOnceAndKeepsItsBytes)
{
    const Case c = GetParam();
    AnswerAfterTicks user(c.answer);
    StartView();
    SeedDeviceWithDefaults();
    DamageTheDevice();
    const Bytes before = Memory();
    g_nCurOutCh = 0;
    user.graph = &page->Graph();
    ASSERT_TRUE(ConnectThroughWatchdog());
    view->SelectPage(1, TRUE);
    ASSERT_NO_FATAL_FAILURE(LookThroughEveryOutput());
    ASSERT_NO_FATAL_FAILURE(ClickTheLowPassMarker());
    ASSERT_TRUE(Quiet());

    EXPECT_EQ(user.Questions(), 1) << user.texts.join('\n').toStdString();
    EXPECT_EQ(user.deepest, 1) << "a question asked inside another";
    EXPECT_EQ(EditNotices(), c.editNotices);
    EXPECT_TRUE(Memory() == before) << "no value held to its range, no speaker code written";
    EXPECT_EQ(page->LpfEdit().GetValue(), page->LpfEdit().GetRangeMax()) << "65535 Hz shown held to its range";

    ASSERT_NO_FATAL_FAILURE(PickFromTheCrossoverLists());
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(user.Questions(), 1);
    EXPECT_EQ(device.RejectedFrames(), 0);
}

const Case kCases[] = {{"No", platform::IDNO, 0}, {"Yes", platform::IDYES, 1}};

INSTANTIATE_TEST_SUITE_P(Answers, OutOfRangeDeviceLinkTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
