/*
 * Checks CKTVEQ, an ordered set of CFilter objects whose last two elements are a high-pass and a
 * low-pass crossover half. Each Build call fills the set with a fixed layout and leaves every
 * filter with its sent frequency equal to its edited one and nothing pending. Bands also
 * round-trip through an 8-byte item, whose gain field is the gain code plus 400 and whose byte 7
 * is the type. The set sums its filters' responses into integer and float plot points, and it
 * serialises each filter's 48 bytes in order with no count, so a reader must build the same layout
 * before loading.
 */
#include "model/document/Archive.h"
#include "model/filters/KTVEQ.h"
#include "model/image/ByteOrder.h"
#include "model/records/RecordFlags.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 600 pixels wide and 240 tall; the summed curve's 0 dB position is GainToPos(0, 240) plus 10.
const CRect kPlot(0, 0, 600, 240);

// After construction no filter may still be walking toward its frequency.
void ExpectNothingPendingAndSent(const CKTVEQ& eq)
{
    for (int i = 0; i < eq.GetSize(); ++i) {
        EXPECT_FALSE(eq.GetAt(i)->IsPending()) << i;
        EXPECT_EQ(eq.GetAt(i)->GetSentFreq(), eq.GetAt(i)->GetFreq()) << i;
    }
}

// The crossover halves are found by position as the last two elements. Both must carry the same
// item index, family, slope and limited flag.
void ExpectCrossover(const CKTVEQ& eq, int item, int family, int slope, BOOL limited, int hpfHz, int lpfHz)
{
    const CFilter* hpf = eq.GetAt(eq.GetSize() - 2);
    const CFilter* lpf = eq.GetAt(eq.GetSize() - 1);
    EXPECT_EQ(hpf->GetType(), CFilter::kHighPass);
    EXPECT_EQ(lpf->GetType(), CFilter::kLowPass);
    EXPECT_EQ(hpf->GetFreq(), hpfHz);
    EXPECT_EQ(lpf->GetFreq(), lpfHz);
    for (const CFilter* half : {hpf, lpf}) {
        EXPECT_FALSE(half->IsBand());
        EXPECT_EQ(half->GetItemIndex(), item);
        EXPECT_EQ(half->GetFamily(), family);
        EXPECT_EQ(half->GetSlope(), slope);
        EXPECT_EQ(half->IsLimitedSlope(), limited);
    }
}

} // namespace

TEST(KTVEQ, OutputSetHas31IsoBandsAndItsCrossover)
{
    CKTVEQ eq;
    // The second argument becomes the crossover's item index and the third the high-pass drag
    // kind, with the low-pass taking the next value up; the last two are the crossover
    // frequencies.
    eq.BuildOutput(30, 32, 11, 20, 20000);
    ASSERT_EQ(eq.GetSize(), 33);
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(eq.GetAt(i)->GetFreq(), g_nIsoFreq[std::size_t(i)]);
        EXPECT_EQ(eq.GetAt(i)->GetItemIndex(), i);
        EXPECT_EQ(eq.GetAt(i)->GetType(), CFilter::kPeq);
    }
    ExpectCrossover(eq, 32, 0, 2, FALSE, 20, 20000);
    EXPECT_EQ(eq.GetAt(31)->GetDragKind(), 11);
    EXPECT_EQ(eq.GetAt(32)->GetDragKind(), 12);
    ExpectNothingPendingAndSent(eq);

    // Band 17 sits at 1000 Hz. Its item holds frequency 1000, gain 600 for the default code 200 (0
    // dB), bandwidth code 52, then one byte each at offsets 6 and 7.
    const BYTE* item = eq.GetBandItem(17);
    EXPECT_EQ(GetU16(item), 1000);
    EXPECT_EQ(GetU16(item + 2), 600);
    EXPECT_EQ(GetU16(item + 4), 52);
    EXPECT_EQ(item[6], 2);
    EXPECT_EQ(item[7], 0);
}

TEST(KTVEQ, MicrophoneSetHasShelvesAtBothEnds)
{
    CKTVEQ eq;
    // Both shelves use slope code 0. The crossover is Bessel (family 2) at slope 0 with the
    // limited flag, and takes item index 10 from the second argument.
    eq.BuildMic(8, 10, 20000);
    ASSERT_EQ(eq.GetSize(), 11);
    EXPECT_EQ(eq.GetAt(0)->GetType(), CFilter::kLowShelf);
    EXPECT_EQ(eq.GetAt(0)->GetSlope(), 0);
    EXPECT_EQ(eq.GetAt(0)->GetFreq(), 20);
    EXPECT_EQ(eq.GetAt(8)->GetType(), CFilter::kHighShelf);
    EXPECT_EQ(eq.GetAt(8)->GetSlope(), 0);
    EXPECT_EQ(eq.GetAt(8)->GetFreq(), 1035);
    EXPECT_EQ(eq.GetAt(4)->GetType(), CFilter::kPeq);
    ExpectCrossover(eq, 10, 2, 0, TRUE, 20, 20000);
    ExpectNothingPendingAndSent(eq);
}

TEST(KTVEQ, MusicAndEffectSets)
{
    CKTVEQ music;
    // In the music set, bands 14 and 30 sit at 20000 Hz and band 15 at 630 Hz. The effect set has
    // three bands before its crossover, and both crossover halves take drag kind 8, the same value
    // as its item index.
    music.BuildMusic(30, 32, 20000);
    ASSERT_EQ(music.GetSize(), 33);
    EXPECT_EQ(music.GetAt(14)->GetFreq(), 20000);
    EXPECT_EQ(music.GetAt(15)->GetFreq(), 630);
    EXPECT_EQ(music.GetAt(30)->GetFreq(), 20000);
    EXPECT_EQ(music.GetAt(8)->GetFreq(), 1035);
    ExpectCrossover(music, 32, 2, 0, TRUE, 20, 20000);
    ExpectNothingPendingAndSent(music);

    CKTVEQ effect;
    effect.BuildEffect(2, 8, 20000);
    ASSERT_EQ(effect.GetSize(), 5);
    EXPECT_EQ(effect.GetAt(0)->GetFreq(), 100);
    EXPECT_EQ(effect.GetAt(2)->GetFreq(), 10000);
    ExpectCrossover(effect, 8, 2, 2, TRUE, 20, 20000);
    EXPECT_EQ(effect.GetAt(3)->GetDragKind(), 8);
    EXPECT_EQ(effect.GetAt(4)->GetDragKind(), 8);
}

TEST(KTVEQ, BandItemLoadsWithoutLeavingAnythingPending)
{
    // Recording is on, yet a loaded item sets the frequency and the sent frequency together and
    // leaves nothing pending. Gain 720 is code 320 plus 400, which is +12 dB, and GetBandItem
    // returns the same 8 bytes that were loaded.
    g_bRecordChanges = 1;
    CKTVEQ eq;
    eq.BuildOutput(30, 32, 9, 20, 20000);
    BYTE item[8] = {};
    SetU16(item, 4000);
    SetU16(item + 2, 720);
    SetU16(item + 4, 95);
    item[6] = 1;
    item[7] = CFilter::kHighShelf;
    eq.SetBandItem(item, 3);
    const CFilter* f = eq.GetAt(3);
    EXPECT_DOUBLE_EQ(f->GetGain(), 12.0);
    EXPECT_FALSE(f->IsOff());
    EXPECT_EQ(f->GetFreq(), 4000);
    EXPECT_EQ(f->GetSentFreq(), 4000);
    EXPECT_EQ(f->GetType(), CFilter::kHighShelf);
    EXPECT_FALSE(f->IsPending());
    EXPECT_EQ(std::vector<BYTE>(item, item + 8), std::vector<BYTE>(eq.GetBandItem(3), eq.GetBandItem(3) + 8));

    SetU16(item + 2, 600);
    // Gain 600 is code 200, which switches the band off.
    eq.SetBandItem(item, 3);
    EXPECT_EQ(f->GetGain(), 0.0);
    EXPECT_TRUE(f->IsOff());
    g_bRecordChanges = 0;

    // Switched off at +6 dB: code 600; on again: 660.
    CFilter* band = eq.GetAt(5);
    band->SetGainIndex(260);
    band->SetBandOff(TRUE);
    EXPECT_EQ(GetU16(eq.GetBandItem(5) + 2), 600);
    band->SetBandOff(FALSE);
    EXPECT_EQ(GetU16(eq.GetBandItem(5) + 2), 660);
}

TEST(KTVEQ, SummedCurveAddsEveryFilter)
{
    CKTVEQ eq;
    eq.BuildOutput(30, 32, 9, 20, 20000);
    // Right after SetCurveRect, each summed point has x equal to its display frequency's position
    // across 600 pixels plus 40 and y equal to 120, and every filter gets plot width 600.
    eq.SetCurveRect(kPlot);
    for (int i = 0; i < kDisplayFreqCount; ++i) {
        EXPECT_EQ(eq.m_ptSum[std::size_t(i)].x, FreqToPos(g_dDisplayFreq[std::size_t(i)], 600) + 40);
        EXPECT_EQ(eq.m_ptSum[std::size_t(i)].y, 120);
    }
    for (int i = 0; i < eq.GetSize(); ++i)
        EXPECT_EQ(eq.GetAt(i)->GetPlotWidth(), 600);

    // All flat: a straight line on the 0 dB position.
    eq.GetAt(32)->SetSlope(8, FALSE);
    eq.UpdateSumCurve();
    for (int i = 0; i < kDisplayFreqCount; ++i) {
        EXPECT_EQ(eq.m_ptSum[std::size_t(i)].y, GainToPos(0, 240) + 10);
        EXPECT_DOUBLE_EQ(eq.m_ptSumF[std::size_t(i)].y(), GainToPosF(0, 240) + 10);
    }

    // Only bands 17 and 18 and the high-pass moved to 200 Hz are not flat. Their responses alone
    // must make up the sum at each checked point, in both the integer and the float points.
    eq.GetAt(17)->SetGainIndex(260);
    eq.GetAt(18)->SetGainIndex(300);
    eq.GetAt(31)->SetFreq(200, FALSE);
    eq.UpdateSumCurve();
    for (int i : {0, 58, 124, 130, 240}) {
        double sum = 0;
        for (int k : {17, 18, 31})
            sum += eq.GetAt(k)->GetResponse()[std::size_t(i)];
        EXPECT_EQ(eq.m_ptSum[std::size_t(i)].y, GainToPos(sum, 240) + 10) << i;
        EXPECT_DOUBLE_EQ(eq.m_ptSumF[std::size_t(i)].y(), GainToPosF(sum, 240) + 10) << i;
    }

    // UpdateBandCurve(18) fills the same integer points with band 18's response alone.
    // UpdateSumCurveF then recomputes only the float points, so the integer point at 124 keeps
    // that value.
    eq.UpdateBandCurve(18);
    EXPECT_EQ(eq.m_ptSum[124].y, GainToPos(eq.GetAt(18)->GetResponse()[124], 240) + 10);
    const int before = eq.m_ptSum[124].y;
    eq.GetAt(18)->SetGainIndex(100);
    eq.UpdateSumCurveF();
    EXPECT_EQ(eq.m_ptSum[124].y, before) << "the float-only update leaves the integer points";
}

TEST(KTVEQ, SerialisesEveryFilterInOrderWithoutACount)
{
    CKTVEQ src;
    src.BuildMusic(30, 32, 20000);
    src.GetAt(0)->SetGainIndex(180);
    src.GetAt(15)->SetBwIndex(120);
    src.GetAt(31)->SetFreq(80, FALSE);
    src.GetAt(32)->SetFamily(1, FALSE);
    CArchive out;
    src.Serialize(out);
    // 33 filters of 48 bytes each with no header. The reader is built with the same BuildMusic
    // layout before loading, and every field and curve must match.
    EXPECT_EQ(out.Data().size(), 33u * 48);

    CKTVEQ dst;
    dst.BuildMusic(30, 32, 20000);
    CArchive in(out.Data());
    dst.Serialize(in);
    EXPECT_FALSE(in.Failed());
    for (int i = 0; i < dst.GetSize(); ++i) {
        const CFilter* a = src.GetAt(i);
        const CFilter* b = dst.GetAt(i);
        EXPECT_EQ(b->GetType(), a->GetType()) << i;
        EXPECT_EQ(b->GetFreq(), a->GetFreq()) << i;
        EXPECT_EQ(b->GetSentFreq(), a->GetSentFreq()) << i;
        EXPECT_EQ(b->GetGain(), a->GetGain()) << i;
        EXPECT_EQ(b->IsBypass(), a->IsBypass()) << i;
        EXPECT_EQ(b->IsOff(), a->IsOff()) << i;
        EXPECT_EQ(b->GetBw(), a->GetBw()) << i;
        EXPECT_EQ(b->GetFamily(), a->GetFamily()) << i;
        EXPECT_EQ(b->GetSlope(), a->GetSlope()) << i;
        EXPECT_EQ(b->GetItemIndex(), a->GetItemIndex()) << i;
        EXPECT_EQ(b->GetResponse(), a->GetResponse()) << i;
    }
}

TEST(KTVEQ, CopyWalksTheShorterSet)
{
    CKTVEQ effect, output;
    effect.BuildEffect(2, 8, 20000);
    output.BuildOutput(30, 32, 9, 20, 20000);
    effect.GetAt(1)->SetGainIndex(230);
    // CopyFrom copies element by element up to the shorter set's size, five here. Output element 3
    // therefore takes the effect's high-pass, while element 5 keeps its 63 Hz.
    output.CopyFrom(&effect);
    EXPECT_EQ(output.GetAt(0)->GetFreq(), 100);
    EXPECT_EQ(output.GetAt(1)->GetGainIndex(), 230);
    EXPECT_EQ(output.GetAt(3)->GetType(), CFilter::kHighPass) << "element 3 copied the effect's high-pass";
    EXPECT_EQ(output.GetAt(5)->GetFreq(), 63) << "beyond the source nothing changes";
}
