/*
 * Exercises CFilter's parameter state rather than its curve shape. It covers the defaults, how the
 * sent frequency trails the edited one while connected, the interplay of gain, off and bypass,
 * band reset, copying, slider notification, the display texts in two languages, band kinds and the
 * 48-byte serialised layout. The global g_bRecordChanges selects connected behaviour. The
 * OnlineFilter fixture sets it for one test and clears it afterwards, and tests that set it or
 * g_nLanguage themselves put it back, so later tests see the defaults. StepSentFreq moves the sent
 * frequency one step toward the edited one and settles the pending flag.
 */
#include "model/document/Archive.h"
#include "model/filters/Filter.h"
#include "model/filters/FilterSlider.h"
#include "model/records/RecordFlags.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Connected to a device: user edits stamp the pending flag and frequencies walk by octaves.
class OnlineFilter : public ::testing::Test {
protected:
    // Clearing the flag in the destructor keeps connected behaviour out of the tests that expect
    // offline sending.
    OnlineFilter() { g_bRecordChanges = 1; }
    ~OnlineFilter() override { g_bRecordChanges = 0; }
};

// Steps while the filter reports pending, recording the sent frequency after each step; the
// 40-step guard ends the loop if the filter never arrives. The last entry repeats the target,
// because the step that finds the sent and edited frequencies equal is the one that clears
// pending.
std::vector<int> WalkSentFreq(CFilter& f)
{
    std::vector<int> sent;
    for (int guard = 0; guard < 40 && f.IsPending(); ++guard) {
        f.StepSentFreq(0);
        sent.push_back(f.GetSentFreq());
    }
    return sent;
}

// Records each call instead of moving a control, so a test can see which edits reached the fader.
class RecordingSlider : public FilterSlider {
public:
    void SetFrequency(int hz) override { frequencies.push_back(hz); }
    void SetPos(int pos) override { positions.push_back(pos); }
    std::vector<int> frequencies, positions;
};

// Leaves the sent frequency at hz with a StepSentFreq(0) pass done, so the walks in later edits
// start from hz; the crossover test reads 1000 back right after this helper.
CFilter& MakeCrossover(CFilter& f, int type, int hz)
{
    f.SetType(type);
    f.SetIsBand(FALSE);
    f.SetFreq(hz, FALSE);
    f.StepSentFreq(0);
    return f;
}

} // namespace

// A new filter is an off PEQ band at 0 dB. Its sent frequency of 20 Hz differs from its 1000 Hz
// setting, yet it is not pending, and its response is flat.
TEST(Filter, StartsAsAnOffPeqBandAt1000Hz)
{
    CFilter f;
    EXPECT_EQ(f.GetType(), CFilter::kPeq);
    EXPECT_EQ(f.GetFreq(), 1000);
    EXPECT_EQ(f.GetSentFreq(), 20);
    EXPECT_EQ(f.GetGain(), 0.0);
    EXPECT_TRUE(f.IsOff());
    EXPECT_TRUE(f.IsFlat());
    EXPECT_EQ(f.GetBwIndex(), 52);
    EXPECT_EQ(f.GetFamily(), 0);
    EXPECT_EQ(f.GetSlope(), 2);
    EXPECT_EQ(f.GetItemIndex(), 0);
    EXPECT_FALSE(f.IsPending());
    for (double v : f.GetResponse())
        EXPECT_EQ(v, 0.0);
}

TEST_F(OnlineFilter, BandWalksUpByOctavesAndMovesWithinAnOctaveAtOnce)
{
    CFilter f;
    f.SetFreq(1000, FALSE);
    // 1800 Hz is within an octave above 1000 Hz, so it is sent at once, but the filter stays
    // pending until a step confirms it.
    f.SetFreq(1800, TRUE);
    EXPECT_EQ(f.GetSentFreq(), 1800);
    EXPECT_TRUE(f.IsPending());

    f.SetFreq(1000, FALSE);
    // 4000 Hz is two octaves up, so the sent value stays at 1000 Hz. Each step then doubles it,
    // 2000 then 4000, and one more step at 4000 clears pending.
    f.SetFreq(4000, TRUE);
    EXPECT_EQ(f.GetSentFreq(), 1000);
    EXPECT_EQ(WalkSentFreq(f), (std::vector<int>{2000, 4000, 4000}));
    EXPECT_FALSE(f.IsPending());

    f.SetFreq(20, FALSE);
    // From 20 Hz the doubling runs up to 10240. The next doubling, 20480, would pass the target,
    // so that step lands on 20000 instead.
    f.SetFreq(20000, TRUE);
    EXPECT_EQ(WalkSentFreq(f),
              (std::vector<int>{40, 80, 160, 320, 640, 1280, 2560, 5120, 10240, 20000, 20000}));
}

TEST_F(OnlineFilter, BandMovesDownAtOnceWithinAnOctaveButCrossoverWaitsForTheStep)
{
    CFilter band;
    band.SetFreq(1000, FALSE);
    // Downward, a band takes a move of up to one octave at once (500 Hz from 1000 Hz) but not 400
    // Hz. That move halves to 500 Hz first and then reaches 400 Hz.
    band.SetFreq(500, TRUE);
    EXPECT_EQ(band.GetSentFreq(), 500);
    band.SetFreq(1000, FALSE);
    band.SetFreq(400, TRUE);
    EXPECT_EQ(band.GetSentFreq(), 1000);
    EXPECT_EQ(WalkSentFreq(band), (std::vector<int>{500, 400, 400}));

    CFilter half;
    MakeCrossover(half, CFilter::kHighPass, 1000);
    // A crossover half holds any downward move until the next step, even one within an octave such
    // as 600 Hz or 500 Hz, and that step then jumps straight to the target.
    half.SetFreq(600, TRUE);
    EXPECT_EQ(half.GetSentFreq(), 1000);
    EXPECT_EQ(WalkSentFreq(half), (std::vector<int>{600, 600}));

    half.SetFreq(1000, FALSE);
    half.SetFreq(500, TRUE);
    EXPECT_EQ(WalkSentFreq(half), (std::vector<int>{500, 500}));

    half.SetFreq(1000, FALSE);
    half.SetFreq(1900, TRUE);
    EXPECT_EQ(half.GetSentFreq(), 1900) << "upward within an octave is sent at once";
}

TEST_F(OnlineFilter, SentFrequencyZeroStepsFrom20Hz)
{
    CFilter f;
    f.SetFreq(1000, FALSE);
    // A sent value of 0 steps as though it were 20 Hz, doubling to 40 Hz.
    f.SetSentFreq(0);
    f.StepSentFreq(0);
    EXPECT_EQ(f.GetSentFreq(), 40);
    EXPECT_TRUE(f.IsPending());

    // A loaded item of 0 Hz leaves both at 0, which counts as arrived.
    f.SetFreq(0, FALSE);
    f.StepSentFreq(0);
    EXPECT_EQ(f.GetSentFreq(), 0);
    EXPECT_FALSE(f.IsPending());
    // The StepSentFreq argument is the pending value left once the sent and edited frequencies
    // agree. Passing 1 therefore sets pending even though nothing moves; the ResetBand test relies
    // on the same rule.
    f.StepSentFreq(1);
    EXPECT_TRUE(f.IsPending()) << "a clear-dirty pass sets its own value";
}

// With g_bRecordChanges at 0, a band and a crossover half both send any user edit whole, up or
// down by any distance, and nothing is left pending.
TEST(Filter, OfflineEditsSendAtOnceAndLeaveNothingPending)
{
    CFilter band, half;
    MakeCrossover(half, CFilter::kLowPass, 20000);
    for (CFilter* f : {&band, &half}) {
        f->SetFreq(20, TRUE);
        EXPECT_EQ(f->GetSentFreq(), 20);
        f->SetFreq(15000, TRUE);
        EXPECT_EQ(f->GetSentFreq(), 15000);
        EXPECT_FALSE(f->IsPending());
    }
}

TEST(Filter, GainIndexTiesOffToZeroDecibels)
{
    CFilter f;
    f.SetGainIndex(320);
    EXPECT_DOUBLE_EQ(f.GetGain(), 12.0);
    EXPECT_FALSE(f.IsOff());
    EXPECT_EQ(f.GetGainIndex(), 320);
    // Setting code 200 (0 dB) switches the band off. The other listed codes, including 199 and 201
    // on either side of it, read back exactly as set.
    f.SetGainIndex(200);
    EXPECT_EQ(f.GetGain(), 0.0);
    EXPECT_TRUE(f.IsOff());
    for (int i : {0, 80, 199, 201, 260, 400})
        {
        f.SetGainIndex(i);
        EXPECT_EQ(f.GetGainIndex(), i) << i;
    }

    // Switching off reports code 200 and 0.0dB but keeps the stored +6 dB, so switching on again
    // restores code 260.
    f.SetGainIndex(260);
    f.SetBandOff(TRUE);
    EXPECT_TRUE(f.IsFlat());
    EXPECT_EQ(f.GetGainIndex(), 200);
    EXPECT_EQ(f.GetGainText(), "0.0dB");
    EXPECT_NEAR(f.GetGain(), 6.0, 1e-9) << "the stored gain survives switching off";
    f.SetBandOff(FALSE);
    EXPECT_EQ(f.GetGainIndex(), 260);
    EXPECT_EQ(f.GetGainText(), "6.0dB");
}

TEST_F(OnlineFilter, BandOffLeavesAZeroDecibelBandAloneAndClearsBypassFirst)
{
    CFilter f;
    f.SetFreq(1000, FALSE);
    // A band at 0 dB stays off when asked to switch on, is not marked pending, and in the bypassed
    // case only loses its bypass.
    f.SetBandOff(FALSE);
    EXPECT_TRUE(f.IsOff()) << "a band at 0 dB cannot be switched on";
    EXPECT_FALSE(f.IsPending());

    f.SetBypass(TRUE);
    f.SetBandOff(FALSE);
    EXPECT_FALSE(f.IsBypass());
    EXPECT_FALSE(f.IsPending()) << "a 0 dB band only loses its bypass";

    // At +6 dB, switching off is a real change: bypass clears, the band goes off, and pending is
    // set.
    CFilter g;
    g.SetFreq(1000, FALSE);
    g.SetGainIndex(260);
    g.StepSentFreq(0);
    g.SetBypass(TRUE);
    g.SetBandOff(TRUE);
    EXPECT_FALSE(g.IsBypass());
    EXPECT_TRUE(g.IsOff());
    EXPECT_TRUE(g.IsPending());
}

TEST_F(OnlineFilter, BypassAllRestoresEachBandsOwnStateWithoutMarkingIt)
{
    CFilter f;
    f.SetFreq(1000, FALSE);
    f.SetGainIndex(260);
    f.StepSentFreq(0);
    const auto before = f.GetResponse();
    // Bypass flattens the response and IsFlat reports it. Clearing bypass restores exactly the
    // previous curve, and neither change sets pending.
    f.SetBypass(TRUE);
    EXPECT_TRUE(f.IsFlat());
    EXPECT_EQ(f.GetResponse()[124], 0.0);
    f.SetBypass(FALSE);
    EXPECT_FALSE(f.IsFlat());
    EXPECT_EQ(f.GetResponse(), before);
    EXPECT_FALSE(f.IsPending());
}

TEST_F(OnlineFilter, ResetBandKeepsPendingAndBypassAsTheyWere)
{
    // ResetBand(630) moves both the edited and the sent frequency to 630 Hz, zeroes the gain so
    // the band is off, and sets bandwidth code 14. Pending and bypass keep whatever they held, and
    // the loop checks this for both pending values.
    for (int pending : {0, 1}) {
        CFilter f;
        f.SetFreq(1000, FALSE);
        f.SetGainIndex(300);
        f.SetBwIndex(200);
        f.StepSentFreq(pending);
        f.SetBypass(TRUE);
        f.ResetBand(630);
        EXPECT_EQ(f.IsPending(), pending);
        EXPECT_TRUE(f.IsBypass());
        EXPECT_EQ(f.GetFreq(), 630);
        EXPECT_EQ(f.GetSentFreq(), 630);
        EXPECT_EQ(f.GetGain(), 0.0);
        EXPECT_TRUE(f.IsOff());
        EXPECT_EQ(f.GetBwIndex(), 14);
    }
}

TEST(Filter, LowPassTypeParksTheSentFrequency)
{
    CFilter f;
    // Choosing the low-pass type puts the sent frequency at 40000 Hz, the last display-grid
    // frequency.
    f.SetType(CFilter::kLowPass);
    EXPECT_EQ(f.GetSentFreq(), 40000);
}

TEST(Filter, CopyTakesParametersAndSendsTheSourceFrequency)
{
    // Recording is on while the source is edited, so its sent frequency lags behind 4000 Hz, as
    // the assert confirms; this gap gives the copy check its meaning.
    g_bRecordChanges = 1;
    CFilter src;
    src.SetType(CFilter::kHighShelf);
    src.SetFreq(4000, TRUE);
    src.SetGainIndex(150);
    src.SetBwIndex(30);
    src.SetItemIndex(7);
    g_bRecordChanges = 0;
    ASSERT_NE(src.GetSentFreq(), 4000);

    CFilter dst;
    dst.SetItemIndex(3);
    // CopyFrom takes the type, frequency, gain, bandwidth and curve from the source. It sends the
    // source's edited frequency rather than its lagging sent one, and it keeps the destination's
    // own item index.
    dst.CopyFrom(&src);
    EXPECT_EQ(dst.GetType(), CFilter::kHighShelf);
    EXPECT_EQ(dst.GetFreq(), 4000);
    EXPECT_EQ(dst.GetSentFreq(), 4000);
    EXPECT_EQ(dst.GetGainIndex(), 150);
    EXPECT_EQ(dst.GetBwIndex(), 30);
    EXPECT_EQ(dst.GetItemIndex(), 3);
    EXPECT_EQ(dst.GetResponse(), src.GetResponse());
}

TEST(Filter, CrossoverHalfDrivesItsFaderOnUserEditsOnly)
{
    RecordingSlider slider;
    CFilter f;
    MakeCrossover(f, CFilter::kHighPass, 80);
    f.SetSlider(&slider);
    // Only the SetFreq call flagged TRUE reaches the slider, as 120 Hz; the FALSE call at 200 Hz
    // does not.
    f.SetFreq(120, TRUE);
    f.SetFreq(200, FALSE);
    EXPECT_EQ(slider.frequencies, std::vector<int>{120});
}

TEST(Filter, Texts)
{
    CFilter f;
    f.SetFreq(1000, FALSE);
    f.SetGainIndex(260);
    EXPECT_EQ(f.GetFreqText(), "1000Hz");
    // Bandwidth code 52 reads as 0.57Oct and Q 2.515. Code 0 reads the table's first Q, 28.852,
    // shown as 28.85.
    EXPECT_EQ(f.GetBwText(), "0.57Oct");
    EXPECT_EQ(f.GetQText(), "2.515");
    EXPECT_EQ(f.GetLabelText(), "1000Hz 2.515Q 6.0dB");
    // A compact label shows only the gain.
    f.SetCompactLabel(TRUE);
    EXPECT_EQ(f.GetLabelText(), "6.0dB");
    f.SetCompactLabel(FALSE);
    f.SetBwIndex(0);
    EXPECT_EQ(f.GetQText(), "28.85");
    EXPECT_EQ(f.GetLabelText(), "1000Hz 28.85Q 6.0dB");
    // While the band is bypassed, both the gain text and the label read 0.0dB.
    f.SetBypass(TRUE);
    EXPECT_EQ(f.GetGainText(), "0.0dB");
    EXPECT_EQ(f.GetLabelText(), "1000Hz 28.85Q 0.0dB");
    f.SetBypass(FALSE);
    // Code 400 lies beyond the table's last entry, 295, and is stored as given, while its Q text
    // reads the last entry.
    f.SetBwIndex(400);
    EXPECT_EQ(f.GetBwIndex(), 400) << "an out-of-table code is kept";
    EXPECT_EQ(f.GetQText(), "0.404") << "and reads the table's end";

    f.SetType(CFilter::kLowShelf);
    f.SetSlope(0, FALSE);
    // Shelf labels start with Lo or Hi and carry the slope text between the frequency and the
    // gain.
    EXPECT_EQ(f.GetLabelText(), "Lo 1000Hz 6dB/Oct 6.0dB");
    EXPECT_EQ(f.GetTypeText(), "Lo_Shf");
    f.SetType(CFilter::kHighShelf);
    f.SetSlope(1, FALSE);
    EXPECT_EQ(f.GetLabelText(), "Hi 1000Hz 12dB/Oct 6.0dB");

    f.SetType(CFilter::kHighPass);
    // A crossover label is the frequency followed by a space, and it becomes OFF at slope code 8.
    EXPECT_EQ(f.GetLabelText(), "1000Hz ");
    f.SetSlope(8, FALSE);
    EXPECT_EQ(f.GetLabelText(), "OFF");
    EXPECT_EQ(f.GetSlopeText(), "OFF");
    // Type 7 has no name: the type text is empty, and the label still reads the OFF produced for
    // the high-pass.
    f.SetType(7);
    EXPECT_EQ(f.GetLabelText(), "OFF") << "an unknown type keeps the previous label";
    EXPECT_EQ(f.GetTypeText(), "");

    // Slope codes 0 to 7 run from 6 to 48 dB/Oct in 6 dB steps, code 8 is OFF, and code 9 has no
    // text.
    const char* slopes[] = {"6dB/Oct", "12dB/Oct", "18dB/Oct", "24dB/Oct", "30dB/Oct",
                            "36dB/Oct", "42dB/Oct", "48dB/Oct", "OFF", ""};
    for (int s = 0; s <= 9; ++s)
        {
        f.SetSlope(s, FALSE);
        EXPECT_EQ(f.GetSlopeText(), slopes[s]) << s;
    }
    f.SetLimitedSlope(TRUE);
    // With the limited flag set, only codes 1 and 2 are named, as 12 and 24 dB/Oct.
    const char* limited[] = {"", "12dB/Oct", "24dB/Oct", ""};
    for (int s = 0; s <= 3; ++s)
        {
        f.SetSlope(s, FALSE);
        EXPECT_EQ(f.GetSlopeText(), limited[s]) << s;
    }

    // Family codes 0 to 2 are named; code 3 is empty.
    const char* families[] = {"Link-Ril", "Butter-W", "Bessel", ""};
    for (int fam = 0; fam <= 3; ++fam)
        {
        f.SetFamily(fam, FALSE);
        EXPECT_EQ(f.GetFamilyText(), families[fam]) << fam;
    }
}

TEST(Filter, ChineseTexts)
{
    // Language 1 selects the Chinese strings. It is put back to 0 at the end so that later tests
    // read English.
    g_nLanguage = 1;
    CFilter f;
    f.SetType(CFilter::kLowPass);
    f.SetSlope(8, FALSE);
    EXPECT_EQ(f.GetLabelText(), QString::fromUtf8("关闭"));
    f.SetFamily(2, FALSE);
    EXPECT_EQ(f.GetFamilyText(), QString::fromUtf8("贝塞尔"));
    f.SetType(CFilter::kPeq);
    EXPECT_EQ(f.GetTypeText(), QString::fromUtf8("参量均衡"));
    g_nLanguage = 0;
}

TEST(Filter, BandKindsCapShelvesAt2000Hz)
{
    CFilter f;
    f.SetFreq(5000, FALSE);
    // Band kind 2 makes a low shelf with slope code 1 and moves 5000 Hz to 2000 Hz.
    // SetHighShelf(0) gives band kind 3 and likewise leaves a 500 Hz band at 2000 Hz.
    f.SetBandKind(2);
    EXPECT_EQ(f.GetType(), CFilter::kLowShelf);
    EXPECT_EQ(f.GetSlope(), 1);
    EXPECT_EQ(f.GetFreq(), 2000);
    EXPECT_EQ(f.GetBandKind(), 2);
    f.SetFreq(500, FALSE);
    f.SetHighShelf(0);
    EXPECT_EQ(f.GetFreq(), 2000);
    EXPECT_EQ(f.GetBandKind(), 3);
    f.SetBandKind(0);
    EXPECT_EQ(f.GetBandKind(), 0);
}

TEST(Filter, SerialisesTenFieldsLittleEndianAndIgnoresATruncatedLoad)
{
    CFilter src;
    src.SetType(CFilter::kHighShelf);
    src.SetFreq(3150, FALSE);
    src.SetSentFreq(1600);
    src.SetGainIndex(245);
    src.SetBwIndex(77);
    src.SetFamily(1, FALSE);
    src.SetSlope(1, FALSE);
    src.SetItemIndex(22);
    src.SetBypass(TRUE);

    CArchive out;
    src.Serialize(out);
    const auto& bytes = out.Data();
    // Eight 4-byte fields and two 8-byte fields make 48 bytes, least significant byte first. The
    // offsets are: type at 0, frequency low then high byte at 4 and 5, sent frequency at 8, bypass
    // at 20 after the 8-byte gain, and item index at 44.
    ASSERT_EQ(bytes.size(), 8u * 4 + 2u * 8);
    EXPECT_EQ(bytes[0], CFilter::kHighShelf);
    EXPECT_EQ(bytes[4], 3150 & 0xFF);
    EXPECT_EQ(bytes[5], 3150 >> 8);
    EXPECT_EQ(bytes[8], 1600 & 0xFF);
    EXPECT_EQ(bytes[20], 1) << "bypass follows the gain";
    EXPECT_EQ(bytes[44], 22) << "item index last";

    CFilter dst;
    CArchive in(bytes);
    dst.Serialize(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(dst.GetType(), CFilter::kHighShelf);
    EXPECT_EQ(dst.GetFreq(), 3150);
    EXPECT_EQ(dst.GetSentFreq(), 1600);
    EXPECT_DOUBLE_EQ(dst.GetGain(), src.GetGain());
    EXPECT_TRUE(dst.IsBypass());
    EXPECT_FALSE(dst.IsOff());
    EXPECT_DOUBLE_EQ(dst.GetBw(), src.GetBw());
    EXPECT_EQ(dst.GetFamily(), 1);
    EXPECT_EQ(dst.GetSlope(), 1);
    EXPECT_EQ(dst.GetItemIndex(), 22);
    EXPECT_EQ(dst.GetResponse(), src.GetResponse());

    CFilter untouched;
    // With one byte missing, the load reports failure and the filter keeps its defaults, a PEQ at
    // 1000 Hz, so the fields checked show no partial read.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    CArchive short_(cut);
    untouched.Serialize(short_);
    EXPECT_TRUE(short_.Failed());
    EXPECT_EQ(untouched.GetType(), CFilter::kPeq);
    EXPECT_EQ(untouched.GetFreq(), 1000);
}
