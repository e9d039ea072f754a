/*
 * Checks the music input record for inputs 0 to 3 against the shared preset image, after
 * BuildMusic sets each up the way the music route does. Its name is never read from the image:
 * each store writes the record's own name, so expected images are patched with it. Further tests
 * cover a store that stays inside its channel's block and the stamp rule of each setter through
 * ExpectStampRule. They also cover the gate-off threshold, the frame each item store asks for,
 * crossover and bypass, a zero gain from the image against one from an archive, value texts, the
 * curve and the byte layout of items 31 and 34.
 */
#include "../RecordTestSupport.h"

#include "model/document/Archive.h"
#include "model/image/ByteOrder.h"
#include "model/records/Music_InData.h"

#include <functional>

using namespace record_test;

namespace {

// A music input as the music route builds it.
void BuildMusic(CMusic_InData& in, int channel)
{
    // Names count from 1, so channel 0 is "Music 1".
    in.SetName(QString("Music %1").arg(channel + 1), FALSE);
    in.SetChannel(channel);
    in.InitEQ(30, kMusicItemCrossover);
}

Image RandomMusicImage(unsigned seed)
{
    return RandomImage(seed);
}

const BYTE* Item(int channel, int item)
{
    return g_PresetImage + kItemOffset(kMusicBlockOffset(channel), item);
}

class MusicInputRecord : public RecordTest {};

} // namespace

TEST_F(MusicInputRecord, LoadThenStoreGivesBackTheRandomImageWithTheRecordsName)
{
    for (int channel : {0, 3}) {
        // Seeds 200 and 203 give each of the two inputs its own random image.
        const Image image = RandomMusicImage(200 + unsigned(channel));
        SetCurrentImage(image);
        CMusic_InData in;
        BuildMusic(in, channel);
        in.LoadFromImage(MusicBlock(g_PresetImage, channel));
        in.StoreToImage();
        // The name is not read from the image: the store writes the record's own name into item 35.
        const int name = kItemOffset(kMusicBlockOffset(channel), kMusicItemName);
        Image expected = image;
        const std::string music = QString("Music %1").arg(channel + 1).toStdString();
        // "Music 1" has seven characters, so the eighth byte copied from c_str is its terminating
        // zero, matching the padding the store writes.
        std::memcpy(expected.data() + name, music.c_str(), 8);
        EXPECT_EQ(DiffOffsets(expected, CurrentImage()), std::vector<int>{}) << "input " << channel;
    }
}

TEST_F(MusicInputRecord, StoreWritesOnlyItsOwnBytes)
{
    CMusic_InData in;
    BuildMusic(in, 0);
    const Image other = RandomMusicImage(9);
    // The record is built for input 0 but loaded from input 2's block of another image; the store
    // goes by the channel set in BuildMusic, not by where the load read.
    in.LoadFromImage(MusicBlock(other.data(), 2));

    const Image before = RandomMusicImage(10);
    SetCurrentImage(before);
    in.StoreToImage();
    const Image after = CurrentImage();
    const int block = kMusicBlockOffset(0);
    ExpectUnchangedOutside(before, after, block, block + kMusicBlockSize);
    // Item 31 byte 0, item 33 bytes 1-7 and item 34 bytes 4-7 are not the record's.
    const std::pair<int, int> foreign[] = {{kItemOffset(block, 31), 1}, {kItemOffset(block, 33) + 1, 7},
                                           {kItemOffset(block, 34) + 4, 4}};
    for (auto [from, count] : foreign)
        EXPECT_EQ(DiffOffsets(before, after, from, from + count), std::vector<int>{}) << from;
    // The name item ends in the same zero byte.
    const BYTE name[8] = {'M', 'u', 's', 'i', 'c', ' ', '1', 0};
    EXPECT_EQ(std::memcmp(Item(0, kMusicItemName), name, 8), 0);
}

TEST_F(MusicInputRecord, StoringInputThreeLeavesOutputZero)
{
    CMusic_InData in;
    BuildMusic(in, 3);
    const Image before = RandomMusicImage(11);
    SetCurrentImage(before);
    in.StoreToImage();
    const Image after = CurrentImage();
    // Everything from input 3's block up to output 0's block is taken as input 3's range:
    // something there must change, and nothing from output 0 to the end of the image.
    EXPECT_FALSE(DiffOffsets(before, after, kMusicBlockOffset(3), kOutputBlockOffset(0)).empty());
    EXPECT_EQ(DiffOffsets(before, after, kOutputBlockOffset(0), kPresetImageSize), std::vector<int>{});
}

TEST_F(MusicInputRecord, SettersStampTheirItemsFlagOnlyForUserEditsWhileMirroring)
{
    using Flag = std::function<int(const CMusic_InData&)>;
    const Flag basic = &CMusic_InData::GetBasicDirty, threshold = &CMusic_InData::GetThresholdDirty;
    // Each case names a setter, calls it with a value and a user-edit flag, and reads the flag it
    // must stamp. Gain, on/off and EQ mode share the main item's flag; the threshold has its own.
    // The & 1 keeps on/off and EQ mode at 0 or 1 whatever value the helper passes.
    const SetterCase<CMusic_InData> cases[] = {
        {"gain", [](CMusic_InData& m, int v, BOOL u) { m.SetGain(v, u); }, basic},
        {"on/off", [](CMusic_InData& m, int v, BOOL u) { m.SetOnOff(v & 1, u); }, basic},
        {"EQ mode", [](CMusic_InData& m, int v, BOOL u) { m.SetEQMode(v & 1, u); }, basic},
        {"threshold", [](CMusic_InData& m, int v, BOOL u) { m.SetThreshold(v, u); }, threshold},
    };
    for (const auto& c : cases)
        ExpectStampRule(c, [](CMusic_InData& r) { BuildMusic(r, 1); });
}

TEST_F(MusicInputRecord, GateOffIsSentAsThresholdZero)
{
    CMusic_InData in;
    BuildMusic(in, 0);
    g_bRecordChanges = 1;
    // A threshold of 0 is the gate switched off: it still marks the threshold item, is stored as
    // gate byte 0 and shows OFF.
    in.SetThreshold(0);
    EXPECT_EQ(in.GetThresholdDirty(), 1);
    // Kind 3 is the music input, channel 0, item 33 the gate item.
    EXPECT_EQ(in.StoreThresholdBlock(TRUE), FrameRequest::Block(3, 0, 33));
    EXPECT_EQ(Item(0, kMusicItemGate)[0], 0);
    EXPECT_EQ(in.GetThresholdText(), "OFF");
    in.SetThreshold(40);
    EXPECT_EQ(in.GetThresholdText(), "-80.0dBu");
}

TEST_F(MusicInputRecord, ItemStoresAskForTheirOwnFrames)
{
    CMusic_InData in;
    BuildMusic(in, 2);
    using Store = std::optional<FrameRequest> (CMusic_InData::*)(BOOL);
    const std::pair<Store, int> stores[] = {{&CMusic_InData::StoreBasicBlock, 31},
                                            {&CMusic_InData::StoreCrossoverBlock, 32},
                                            {&CMusic_InData::StoreThresholdBlock, 33},
                                            {&CMusic_InData::StoreLevelBlock, 34}};
    // With TRUE each item store returns the frame for its channel and item; with FALSE it returns
    // none.
    for (auto [store, item] : stores) {
        EXPECT_EQ((in.*store)(TRUE), FrameRequest::Block(3, 2, item));
        EXPECT_EQ((in.*store)(FALSE), std::nullopt);
    }
    // A band store names the band's own item, here 30.
    EXPECT_EQ(in.StoreBandBlock(30, 30), FrameRequest::Block(3, 2, 30));
}

TEST_F(MusicInputRecord, CrossoverChangeMarksOnlyItsFilters)
{
    CMusic_InData in;
    BuildMusic(in, 0);
    g_bRecordChanges = 1;
    // Setting the high-pass frequency marks that filter alone, and SetAllDirty(0) clears its
    // pending state too.
    in.GetHPF()->SetFreq(30, TRUE);
    EXPECT_TRUE(in.GetHPF()->IsPending());
    EXPECT_EQ(in.GetBasicDirty() + in.GetThresholdDirty(), 0);
    in.SetAllDirty(0);
    EXPECT_FALSE(in.GetHPF()->IsPending());
}

TEST_F(MusicInputRecord, BypassLeavesTheCrossover)
{
    CMusic_InData in;
    BuildMusic(in, 0);
    // Bands 0 and 30 are raised so that the record starts with bands not bypassed.
    for (int i : {0, 30})
        in.GetFilter(i)->SetGainIndex(260);
    EXPECT_FALSE(in.IsAllBypassed());
    in.SetAllBypass(TRUE);
    EXPECT_TRUE(in.IsAllBypassed());
    // Bypassing all leaves the high-pass and low-pass halves active; switching it off again brings
    // back the raised bands, so bypass does not reset their gains.
    EXPECT_FALSE(in.GetHPF()->IsBypass());
    EXPECT_FALSE(in.GetLPF()->IsBypass());
    in.SetAllBypass(FALSE);
    EXPECT_FALSE(in.IsAllBypassed());
}

TEST_F(MusicInputRecord, GainZeroInTheImageDoesNotMute)
{
    Image image = RandomMusicImage(12);
    SetU16(image.data() + kItemOffset(kMusicBlockOffset(1), kMusicItemMain) + 6, 0);
    CMusic_InData in;
    BuildMusic(in, 1);
    in.LoadFromImage(MusicBlock(image.data(), 1));
    // A zero gain loaded from the image reads as 0 but does not mute, unlike a zero gain taken
    // from an archive in the next test.
    EXPECT_EQ(in.GetGain(), 0);
    in.SetGain(450);
    EXPECT_EQ(in.GetGain(), 450); // not muted: a set gain shows at once
}

TEST_F(MusicInputRecord, SerialisationRoundTripMutesAZeroGain)
{
    CMusic_InData source;
    BuildMusic(source, 0);
    source.SetGain(0);
    source.SetThreshold(12);
    source.GetFilter(20)->SetGainIndex(150);
    CArchive store;
    source.Serialize(store);

    CMusic_InData copy;
    // The copy is built as input 3. The archive replaces its "Music 4" name with "Music 1" but not
    // its channel, so its store below lands in input 3's main item.
    BuildMusic(copy, 3);
    CArchive load(store.Data());
    copy.Serialize(load);
    EXPECT_FALSE(load.Failed());
    EXPECT_EQ(load.Remaining(), 0u);
    EXPECT_EQ(copy.GetName(), "Music 1");
    EXPECT_EQ(copy.GetThreshold(), 12);
    EXPECT_EQ(copy.GetFilter(20)->GetGainIndex(), 150);
    // The archive's zero gain mutes: a later gain is stored but the record keeps sending 0.
    copy.SetGain(450);
    EXPECT_EQ(copy.GetGain(), 0);
    copy.StoreBasicBlock(FALSE);
    EXPECT_EQ(GetU16(Item(3, kMusicItemMain) + 6), 0);
}

TEST_F(MusicInputRecord, ValueTextsAndCurve)
{
    CMusic_InData in;
    BuildMusic(in, 0);
    // Before any gain is set the text is "520dB"; 80 shows 0dB.
    EXPECT_EQ(in.GetGainText(), "520dB");
    in.SetGain(80);
    EXPECT_EQ(in.GetGainText(), "0dB");
    EXPECT_EQ(in.GetOnOffText(), "On");
    in.SetOnOff(0);
    EXPECT_EQ(in.GetOnOffText(), "OFF");

    // In a 500 by 200 plot, curve points sit 40 right and 10 below the plot position. With flat
    // bands, point 100 lies on the zero line, and the float points use FreqToPosF for the same x.
    in.SetCurveRect(CRect(0, 0, 500, 200));
    EXPECT_EQ(in.m_nZeroLineY, GainToPos(0.0, 200) + 10);
    EXPECT_EQ(in.m_ptEqCurve[100].x, FreqToPos(g_dDisplayFreq[100], 500) + 40);
    EXPECT_EQ(in.m_ptEqCurve[100].y, in.m_nZeroLineY);
    EXPECT_DOUBLE_EQ(in.m_ptEqCurveF[100].x(), FreqToPosF(g_dDisplayFreq[100], 500) + 40);
}

TEST_F(MusicInputRecord, SettingsAndLevelItemsMapTheirBytes)
{
    Image image{};
    BYTE* basic = image.data() + kItemOffset(kMusicBlockOffset(2), kMusicItemMain);
    // Main bytes 2 and 3 load as on/off and EQ mode, both 0 here; bytes 6-7, 0x34 0x12 read low
    // byte first, give the gain 0x1234.
    const BYTE basicBytes[8] = {0xEE, 1, 0, 0, 0x67, 0x05, 0x34, 0x12};
    std::memcpy(basic, basicBytes, 8);
    BYTE* level = image.data() + kItemOffset(kMusicBlockOffset(2), kMusicItemLevel);
    const BYTE levelBytes[8] = {0xF4, 0x01, 7, 8, 0xA1, 0xA2, 0xA3, 0xA4};
    std::memcpy(level, levelBytes, 8);
    // Gate byte 90 becomes the threshold.
    image[std::size_t(kItemOffset(kMusicBlockOffset(2), kMusicItemGate))] = 90;
    SetCurrentImage(image);

    CMusic_InData in;
    BuildMusic(in, 2);
    in.LoadFromImage(MusicBlock(g_PresetImage, 2));
    EXPECT_EQ(in.GetOnOff(), 0);
    EXPECT_EQ(in.GetEQMode(), 0);
    EXPECT_EQ(in.GetGain(), 0x1234);
    EXPECT_EQ(in.GetThreshold(), 90);

    in.SetOnOff(1);
    in.SetEQMode(1);
    // The store writes 1 into bytes 2 and 3 and keeps the other main bytes as loaded; the level
    // item, which no setter touches, comes back unchanged.
    in.StoreToImage();
    const std::vector<BYTE> expected = {0xEE, 1, 1, 1, 0x67, 0x05, 0x34, 0x12};
    EXPECT_EQ(std::vector<BYTE>(Item(2, 31), Item(2, 31) + 8), expected);
    EXPECT_EQ(std::memcmp(Item(2, 34), levelBytes, 8), 0);
    // EQ mode 1 also gives the bands compact labels.
    EXPECT_TRUE(in.GetFilter(5)->IsCompactLabel());
}
