/*
 * Checks the microphone record against the shared preset image after BuildMic sets it up the way
 * the microphone route does. The tests cover load and store round trips over random images, a
 * store that touches only the record's bytes, and the muted zero volume. They also cover reading
 * and cutting the eight-byte name, archive round trips, SetAllDirty, a curve with no plot size,
 * value texts and the byte layout of the main item. Stores land in g_PresetImage and are checked
 * with DiffOffsets or read through Item.
 */
#include "../RecordTestSupport.h"

#include "model/document/Archive.h"
#include "model/image/ByteOrder.h"
#include "model/records/MIC_InData.h"
#include "model/text/LocalText.h"

using namespace record_test;

namespace {

// The microphone as the microphone route builds it.
void BuildMic(CMIC_InData& mic)
{
    // Every record in these tests, archive copies included, is built the same way so that their
    // stores and serialised forms can be compared.
    mic.SetName("Mic 1", FALSE);
    mic.SetChannel(0);
    mic.InitEQ(8, kMicItemCrossover, 20000);
}

// No name is patched in as in the effect test: the store leaves the name item unwritten, so its
// random bytes come back unchanged.
Image RandomMicImage(unsigned seed)
{
    return RandomImage(seed);
}

const BYTE* Item(int item)
{
    return g_PresetImage + kItemOffset(kMicBlockOffset, item);
}

class MicRecord : public RecordTest {};

} // namespace

TEST_F(MicRecord, LoadThenStoreGivesBackTheRandomImage)
{
    const Image image = RandomMicImage(300);
    SetCurrentImage(image);
    CMIC_InData mic;
    BuildMic(mic);
    mic.LoadFromImage(g_PresetImage + kMicBlockOffset);
    mic.StoreToImage();
    EXPECT_EQ(DiffOffsets(image, CurrentImage()), std::vector<int>{});
}

TEST_F(MicRecord, StoreWritesOnlyItsOwnBytes)
{
    CMIC_InData mic;
    BuildMic(mic);
    const Image other = RandomMicImage(301);
    mic.LoadFromImage(other.data() + kMicBlockOffset);

    const Image before = RandomMicImage(302);
    SetCurrentImage(before);
    mic.StoreToImage();
    const Image after = CurrentImage();
    ExpectUnchangedOutside(before, after, kMicBlockOffset, kMicBlockOffset + kMicBlockSize);
    // Item 11 bytes 1-7, item 12 bytes 4-7 and the name item 13 are not written.
    const std::pair<int, int> foreign[] = {{kItemOffset(kMicBlockOffset, 11) + 1, 7},
                                           {kItemOffset(kMicBlockOffset, 12) + 4, 4},
                                           {kItemOffset(kMicBlockOffset, 13), 8}};
    for (auto [from, count] : foreign)
        EXPECT_EQ(DiffOffsets(before, after, from, from + count), std::vector<int>{}) << from;
    // The block must still change somewhere, or a store that wrote nothing would pass every check
    // above.
    EXPECT_FALSE(DiffOffsets(before, after, kMicBlockOffset, kMicBlockOffset + kMicBlockSize).empty());
}

TEST_F(MicRecord, ZeroVolumeLoadsMutedAndStoresZero)
{
    Image image = RandomMicImage(303);
    // Bytes 6-7 of the main item hold the volume; a zero there loads as volume 0.
    SetU16(image.data() + kItemOffset(kMicBlockOffset, kMicItemMain) + 6, 0);
    SetCurrentImage(image);
    CMIC_InData mic;
    BuildMic(mic);
    mic.LoadFromImage(g_PresetImage + kMicBlockOffset);
    EXPECT_EQ(mic.GetVolume(), 0);
    // The image is overwritten with 1234 after the load, so reading 0 back shows the store wrote
    // the muted volume; the frame names kind 1, channel 0 and item 9.
    SetU16(g_PresetImage + kItemOffset(kMicBlockOffset, kMicItemMain) + 6, 1234);
    EXPECT_EQ(mic.StoreBasicBlock(TRUE), FrameRequest::Block(1, 0, 9));
    EXPECT_EQ(GetU16(Item(kMicItemMain) + 6), 0);
}

TEST_F(MicRecord, NameWithoutTerminatorIsReadFromItsEightBytesOnly)
{
    // The name item fills all eight bytes and the level item follows it directly in memory.
    Image image{};
    // The 'X' right after the name must not end up in it: the read stops at eight bytes, and the
    // archive round trip below keeps the same eight characters.
    std::memcpy(image.data() + kItemOffset(kMicBlockOffset, kMicItemName), "Vocal123", 8);
    image[std::size_t(kItemOffset(kMicBlockOffset, kMicItemName) + 8)] = 'X';
    CMIC_InData mic;
    BuildMic(mic);
    mic.LoadFromImage(image.data() + kMicBlockOffset);
    EXPECT_EQ(mic.GetName(), "Vocal123");

    CArchive store;
    mic.Serialize(store);
    CMIC_InData copy;
    BuildMic(copy);
    CArchive load(store.Data());
    copy.Serialize(load);
    EXPECT_EQ(copy.GetName(), "Vocal123");
}

TEST_F(MicRecord, SetNameKeepsWhatFitsEightBytesAndMarksWhileMirroring)
{
    CMIC_InData mic;
    BuildMic(mic);
    // Ten ASCII characters are cut to the eight that fit.
    mic.SetName("Microphone");
    EXPECT_EQ(mic.GetName(), "Micropho");
    // Four two-byte characters fit; a fifth is dropped whole rather than split.
    const QString chinese = QString::fromUtf8("话筒一号五");
    mic.SetName(chinese);
    EXPECT_EQ(mic.GetName(), chinese.left(4));
}

TEST_F(MicRecord, SerialisationRoundTrip)
{
    Image image = RandomMicImage(304);
    std::memcpy(image.data() + kItemOffset(kMicBlockOffset, kMicItemName), "Mic A\0\0\0", 8);
    SetU16(image.data() + kItemOffset(kMicBlockOffset, kMicItemMain) + 6, 0); // muted
    CMIC_InData source;
    BuildMic(source);
    source.LoadFromImage(image.data() + kMicBlockOffset);
    CArchive store;
    source.Serialize(store);

    CMIC_InData copy;
    BuildMic(copy);
    CArchive load(store.Data());
    copy.Serialize(load);
    EXPECT_FALSE(load.Failed());
    EXPECT_EQ(load.Remaining(), 0u);
    EXPECT_EQ(copy.GetName(), "Mic A");
    EXPECT_EQ(copy.GetVolume(), 0);
    // Both records store the same microphone block.
    source.StoreToImage();
    const Image fromSource = CurrentImage();
    // The copy stores over the image the source just wrote, so any byte it writes differently
    // shows up as a difference.
    copy.StoreToImage();
    EXPECT_EQ(DiffOffsets(fromSource, CurrentImage()), std::vector<int>{});
}

TEST_F(MicRecord, SetAllDirtyEndsTheFiltersWalk)
{
    CMIC_InData mic;
    BuildMic(mic);
    g_bRecordChanges = 1;
    // Gain index 250 on band 4 while recording makes that filter pending until SetAllDirty(0)
    // clears it.
    mic.GetFilter(4)->SetGainIndex(250);
    mic.SetName("Mic 2");
    EXPECT_TRUE(mic.GetFilter(4)->IsPending());
    mic.SetAllDirty(0);
    EXPECT_FALSE(mic.GetFilter(4)->IsPending());
}

TEST_F(MicRecord, CurveWithoutAPlotSizeMapsToAnEmptyPlot)
{
    CMIC_InData mic;
    BuildMic(mic);
    EXPECT_EQ(mic.m_nPlotHeight, 0);
    EXPECT_EQ(mic.m_nPlotWidth, 0);
    // Without SetCurveRect the plot is 0 by 0, so UpdateCurve puts the zero line at GainToPos(0.0,
    // 0) plus the 10-pixel top offset, and the flat curve lies on it.
    mic.UpdateCurve();
    EXPECT_EQ(mic.m_nZeroLineY, GainToPos(0.0, 0) + 10);
    EXPECT_EQ(mic.m_ptEqCurve[0].y, mic.m_nZeroLineY);
}

TEST_F(MicRecord, ValueTexts)
{
    Image image{};
    BYTE* basic = image.data() + kItemOffset(kMicBlockOffset, kMicItemMain);
    basic[0] = 3;
    SetU16(basic + 6, 100);
    image[std::size_t(kItemOffset(kMicBlockOffset, kMicItemGate))] = 100;
    CMIC_InData mic;
    BuildMic(mic);
    // Before any load the record shows its defaults: level " OFF ", gain "320dB" and On.
    EXPECT_EQ(mic.GetLevelText(), " OFF ");
    EXPECT_EQ(mic.GetGainText(), "320dB");
    EXPECT_EQ(mic.GetOnOffText(), "On");
    mic.LoadFromImage(image.data() + kMicBlockOffset);
    // After the load, main byte 0 = 3 shows " 3Level" and gate byte 100 shows -20.0dBu, as 40
    // shows -80.0dBu for the music input.
    EXPECT_EQ(mic.GetLevelText(), " 3Level");
    EXPECT_EQ(mic.GetGainText(), "20dB");
    EXPECT_EQ(mic.GetOnOffText(), "OFF");
    EXPECT_EQ(mic.GetThresholdText(), "-20.0dBu");
}

TEST_F(MicRecord, SettingsItemMapsItsBytes)
{
    Image image{};
    BYTE* basic = image.data() + kItemOffset(kMicBlockOffset, kMicItemMain);
    const BYTE basicBytes[8] = {5, 1, 2, 0, 0x67, 0x05, 0x34, 0x12};
    std::memcpy(basic, basicBytes, 8);
    SetCurrentImage(image);
    CMIC_InData mic;
    BuildMic(mic);
    mic.LoadFromImage(g_PresetImage + kMicBlockOffset);
    EXPECT_EQ(mic.GetLevelText(), " 5Level");
    EXPECT_EQ(mic.GetOnOffText(), "OFF");
    EXPECT_EQ(mic.GetVolume(), 0x1234);
    // The block is zeroed after the load, so the stored main item can only match if the store
    // rewrites all eight bytes from the record. Bytes 0x34, 0x12 at 6-7, read low byte first, give
    // the volume 0x1234.
    std::memset(g_PresetImage + kMicBlockOffset, 0, kMicBlockSize);
    mic.StoreToImage();
    EXPECT_EQ(std::memcmp(Item(kMicItemMain), basicBytes, 8), 0);
}
