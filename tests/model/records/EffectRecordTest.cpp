/*
 * Checks the effect record against the shared preset image. The tests cover a new record's
 * defaults, load and store round trips over random images, and stores that stay inside the
 * record's own bytes. They also cover the refusal of a long name, pending flags, value texts,
 * archive round trips and the EQ curve. Each test installs an image with SetCurrentImage and lets
 * the record load from or store into g_PresetImage. It then compares bytes with DiffOffsets, which
 * lists the offsets that differ, or reads them straight out of the block through Block.
 */
#include "../RecordTestSupport.h"

#include "support/RecordingMessageBox.h"

#include "model/document/Archive.h"
#include "model/image/ByteOrder.h"
#include "model/records/Effect_Data.h"

using namespace record_test;
using testing_support::RecordingMessageBox;

namespace {

// Tests pass a different seed wherever they need a second image whose bytes are unlike the first.
Image RandomEffectImage(unsigned seed)
{
    Image image = RandomImage(seed);
    // The name is text: loading trims it and storing pads it with zeros, so random bytes would not come back.
    std::memcpy(image.data() + kItemOffset(kEffectBlockOffset, kEffectItemName), "Hall\0\0\0\0", 8);
    return image;
}

// Offsets used with this pointer count from the block start in eight-byte items. So 120, 128, 136
// and 144 are items 15 to 18, which the first test checks as crossover, echo, reverb and name.
const BYTE* Block()
{
    return g_PresetImage + kEffectBlockOffset;
}

class EffectRecord : public RecordTest {};

} // namespace

TEST_F(EffectRecord, NewRecordStoresItsDefaults)
{
    // In a zeroed image every byte the store leaves alone reads as 0, so the zeros in the expected
    // rows below hold whether or not the store writes them.
    SetCurrentImage(Image{});
    CEffect_Data effect;
    effect.StoreToImage();
    const BYTE echo[8] = {20, 84, 50, 68, 0, 0, 0, 0};
    const BYTE reverb[8] = {18, 50, 0, 40, 50, 0, 0, 0};
    const BYTE name[8] = {'E', 'f', 'f', 'e', 'c', 't', 0, 0};
    EXPECT_EQ(std::memcmp(Block() + 128, echo, 8), 0);
    EXPECT_EQ(std::memcmp(Block() + 136, reverb, 8), 0);
    EXPECT_EQ(std::memcmp(Block() + 144, name, 8), 0);
    const int bandHz[] = {100, 1000, 10000};
    // Items 0 to 2 are the three bands: a two-byte frequency at offset 0 (100, 1000 and 10000 Hz),
    // then a two-byte 600 at offset 2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetU16(Block() + 8 * i), bandHz[i]);
        EXPECT_EQ(GetU16(Block() + 8 * i + 2), 600);
    }
    // The high-pass frequency is at bytes 0-1 (20) and the low-pass at bytes 4-5: 0x20, 0x4E read
    // low byte first is 0x4E20 = 20000.
    const BYTE xover[8] = {20, 0, 2, 2, 0x20, 0x4E, 2, 2};
    EXPECT_EQ(std::memcmp(Block() + 120, xover, 8), 0);
    EXPECT_EQ(effect.GetColor(), RGB(255, 0, 0));
    QColor curve;
    // GetCurveColor fills the colour it is given and returns that same pointer.
    EXPECT_EQ(effect.GetCurveColor(&curve), &curve);
    EXPECT_EQ(curve, QColor(255, 0, 0, 220));
}

// An empty offset list means the stored image equals the loaded one byte for byte, including bytes
// the record does not own.
TEST_F(EffectRecord, LoadThenStoreGivesBackTheRandomImage)
{
    const Image image = RandomEffectImage(400);
    SetCurrentImage(image);
    CEffect_Data effect;
    effect.LoadFromImage(Block());
    EXPECT_EQ(effect.GetName(), "Hall");
    effect.StoreToImage();
    EXPECT_EQ(DiffOffsets(image, CurrentImage()), std::vector<int>{});
}

TEST_F(EffectRecord, StoreWritesOnlyItsOwnBytes)
{
    CEffect_Data effect;
    const Image other = RandomEffectImage(401);
    effect.LoadFromImage(other.data() + kEffectBlockOffset);
    // The record's values come from another seed's image and it is renamed, so the bytes it owns
    // differ from those of the image it is stored over.
    effect.SetName("Room");

    const Image before = RandomEffectImage(402);
    SetCurrentImage(before);
    effect.StoreToImage();
    const Image after = CurrentImage();
    ExpectUnchangedOutside(before, after, kEffectBlockOffset, kEffectBlockOffset + kEffectBlockSize);
    // Items 3-14, echo bytes 4, 5, 7 and reverb bytes 5, 6 are not the record's.
    const std::pair<int, int> foreign[] = {{24, 96}, {132, 2}, {135, 1}, {141, 2}};
    // Each pair is an offset from the block start and a byte count; streaming from names the range
    // that failed.
    for (auto [from, count] : foreign)
        EXPECT_EQ(DiffOffsets(before, after, kEffectBlockOffset + from, kEffectBlockOffset + from + count),
                  std::vector<int>{})
            << from;
}

TEST_F(EffectRecord, NameTooLongIsRefusedAndLeavesTheNameBytes)
{
    RecordingMessageBox boxes;
    const Image before = RandomEffectImage(403);
    SetCurrentImage(before);
    CEffect_Data effect;
    // "Cathedral" has nine characters, one more than the eight-byte name item; "Room" and "Plate"
    // in other tests are taken.
    effect.SetName("Cathedral");
    effect.StoreToImage();
    // By the time the store returns, exactly one message box has been asked for, and the name item
    // still holds "Hall" from the image.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, "Char len error!");
    const int name = kItemOffset(kEffectBlockOffset, kEffectItemName);
    EXPECT_EQ(DiffOffsets(before, CurrentImage(), name, name + 8), std::vector<int>{});
}

TEST_F(EffectRecord, LoadedCrossoverIsNotPending)
{
    Image image = RandomEffectImage(404);
    BYTE* xover = image.data() + kItemOffset(kEffectBlockOffset, kEffectItemCrossover);
    SetU16(xover, 2000);
    SetU16(xover + 4, 5000);
    CEffect_Data effect;
    // Recording is switched on before the load to show that a load is not a change: 2000 Hz and
    // 5000 Hz become the filters' values with no crossover step left to send.
    g_bRecordChanges = 1;
    effect.LoadFromImage(image.data() + kEffectBlockOffset);
    EXPECT_EQ(effect.GetHPF()->GetFreq(), 2000);
    EXPECT_EQ(effect.GetLPF()->GetFreq(), 5000);
    EXPECT_FALSE(effect.StepCrossover());
}

TEST_F(EffectRecord, SettersStampTheirGroupsPendingFlag)
{
    // Each case pairs a value with the pending getter of its group: echo values 0 and 6 share the
    // echo flag, reverb values 0 and 7 the reverb flag.
    const struct {
        CEffect_Data::Value value;
        int (CEffect_Data::*pending)() const;
    } cases[] = {{CEffect_Data::kEcho0, &CEffect_Data::GetEchoPending},
                 {CEffect_Data::kEcho6, &CEffect_Data::GetEchoPending},
                 {CEffect_Data::kReverb0, &CEffect_Data::GetReverbPending},
                 {CEffect_Data::kReverb7, &CEffect_Data::GetReverbPending}};
    for (const auto& c : cases) {
        CEffect_Data effect;
        g_bRecordChanges = 1;
        // A third argument of FALSE leaves the flag at 0 even while recording; the default
        // argument marks it.
        effect.SetValue(c.value, 7, FALSE);
        EXPECT_EQ((effect.*c.pending)(), 0) << c.value;
        effect.SetValue(c.value, 9);
        EXPECT_EQ((effect.*c.pending)(), 1) << c.value;
        EXPECT_EQ(effect.GetValue(c.value), 9);
        g_bRecordChanges = 0;
        // With recording off the setter writes the flag back to 0, so the flag follows
        // g_bRecordChanges at the last edit rather than only ever being raised.
        effect.SetValue(c.value, 11);
        EXPECT_EQ((effect.*c.pending)(), 0) << c.value;
    }
    CEffect_Data effect;
    g_bRecordChanges = 1;
    effect.SetName("Plate");
    EXPECT_EQ(effect.GetNamePending(), 1);
    // ClearDirty(0) drops the name, echo and reverb flags together.
    effect.ClearDirty(0);
    EXPECT_EQ(effect.GetNamePending() + effect.GetEchoPending() + effect.GetReverbPending(), 0);
    // With TRUE each store returns its frame: kind 2 for the effect record, channel 0, then the
    // item, 16 for echo and 18 for the name.
    EXPECT_EQ(effect.StoreEchoBlock(TRUE), FrameRequest::Block(2, 0, 16));
    EXPECT_EQ(effect.StoreNameBlock(TRUE), FrameRequest::Block(2, 0, 18));
}

TEST_F(EffectRecord, ValueTexts)
{
    CEffect_Data effect;
    const std::pair<int, const char*> balances[] = {
        {0, "R_100%"}, {99, "R_1%"}, {100, "OFF"}, {101, "L_1%"}, {195, "L_95%"}, {196, ""}};
    // Echo byte 0 is the balance. 100 is centre and shows OFF. Lower values lean right by 100
    // minus the value (99 gives R_1%), higher ones lean left by the value minus 100 (195 gives
    // L_95%), and 196 gives no text.
    for (auto [balance, text] : balances) {
        effect.SetValue(CEffect_Data::kEcho0, balance);
        EXPECT_EQ(effect.GetEchoLRText(), text) << balance;
    }
    // These texts come from the defaults checked in the first test: reverb byte 0 = 18 shows 1.8s,
    // echo byte 1 = 84 shows 168ms at two milliseconds a step, and the percentages show their
    // bytes as they are.
    EXPECT_EQ(effect.GetReverbTimeText(), "1.8s");
    EXPECT_EQ(effect.GetEchoTimeText(), "168ms");
    EXPECT_EQ(effect.GetEchoParam2Text(), "50%");
    EXPECT_EQ(effect.GetEchoParam3Text(), "68%");
    EXPECT_EQ(effect.GetEchoParam6Text(), "0");
    EXPECT_EQ(effect.GetReverbParam1Text(), "50%");
    EXPECT_EQ(effect.GetReverbParam2Text(), "0");
    EXPECT_EQ(effect.GetReverbParam3Text(), "40%");
    EXPECT_EQ(effect.GetReverbParam4Text(), "50%");
    EXPECT_EQ(effect.GetReverbDelayText(), "0ms");
}

TEST_F(EffectRecord, SerialisationKeepsEverythingButReverbByteFour)
{
    CEffect_Data source;
    source.SetName("Echo");
    source.SetValue(CEffect_Data::kEcho1, 33);
    source.SetValue(CEffect_Data::kReverb7, 120);
    // Reverb byte 4 is not in the archive, so the copy keeps its own default of 50 instead of 77.
    source.SetValue(CEffect_Data::kReverb4, 77);
    source.GetFilter(1)->SetGainIndex(230);
    CArchive store;
    source.Serialize(store);

    CEffect_Data copy;
    CArchive load(store.Data());
    copy.Serialize(load);
    // Failed stays false when no read ran short, and a Remaining of zero shows the load read
    // exactly what the store wrote.
    EXPECT_FALSE(load.Failed());
    EXPECT_EQ(load.Remaining(), 0u);
    EXPECT_EQ(copy.GetName(), "Echo");
    EXPECT_EQ(copy.GetValue(CEffect_Data::kEcho1), 33);
    EXPECT_EQ(copy.GetValue(CEffect_Data::kReverb7), 120);
    EXPECT_EQ(copy.GetValue(CEffect_Data::kReverb4), 50);
    EXPECT_EQ(copy.GetFilter(1)->GetGainIndex(), 230);
}

TEST_F(EffectRecord, CurveAndBypass)
{
    CEffect_Data effect;
    // A new record's five filters all start bypassed; raising one band's gain is enough to make
    // IsAllBypassed false.
    EXPECT_EQ(effect.GetFilterCount(), 5);
    EXPECT_TRUE(effect.IsAllBypassed());
    effect.GetFilter(1)->SetGainIndex(260);
    EXPECT_FALSE(effect.IsAllBypassed());
    // Curve points sit 40 pixels right of and 10 below the plot origin. A boost moves a point up,
    // to a smaller y, while point 0 at the lowest display frequency stays on the zero-gain line.
    effect.SetCurveRect(CRect(0, 0, 400, 160));
    const std::size_t at1k = std::size_t(NearestFreqIndex(1000));
    EXPECT_EQ(effect.m_ptEqCurve[at1k].x, FreqToPos(g_dDisplayFreq[at1k], 400) + 40);
    EXPECT_LT(effect.m_ptEqCurve[at1k].y, GainToPos(0.0, 160) + 10);
    EXPECT_EQ(effect.m_ptEqCurve[0].y, GainToPos(0.0, 160) + 10);
    effect.SetAllBypass(TRUE);
    EXPECT_TRUE(effect.IsAllBypassed());
}
