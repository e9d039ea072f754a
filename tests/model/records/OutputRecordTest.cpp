/*
 * Checks the output record for outputs 0 to 11, each built by BuildOutput with a channel and a
 * speaker code. Loads and stores must give back a device's bytes and stay inside the channel's own
 * items. Setters stamp the flag of their item (main 31, mix 33 and 34, limiter 35, name 36), and
 * item stores return kind-4 frames for the channel and item. Speaker codes either apply a
 * crossover preset or leave the crossover alone, and crossover changes reach the device one octave
 * per StepCrossover unless sent directly. Other tests cover zero-gain muting, archives, value
 * texts, EQ copying, the curve and item byte layouts.
 */
#include "../RecordTestSupport.h"

#include "model/document/Archive.h"
#include "model/filters/FilterHandles.h"
#include "model/image/ByteOrder.h"
#include "model/records/KTV_OutData.h"
#include "model/records/RecordFlags.h"
#include "model/speakers/OutputSpeakerPresets.h"
#include "platform/Language.h"

#include <functional>
#include <optional>
#include <utility>

using namespace record_test;

namespace {

// An output as the output route builds it.
void BuildOutput(CKTV_OutData& out, int channel, int speakerCode = 0)
{
    // The code 0 preset gives a 20 Hz high-pass and a 40000 Hz low-pass, as the preset table below
    // shows.
    out.InitEQ(30, kOutItemCrossover, 9, 20, 20000);
    out.SetSpeakerType(BYTE(speakerCode));
    out.SetChannelIndex(channel);
}

const BYTE* Item(int channel, int item)
{
    return g_PresetImage + kItemOffset(kOutputBlockOffset(channel), item);
}

class OutputRecord : public RecordTest {};

} // namespace

// A device's bytes come back as they were, in range or not: a later write of a whole record must carry nothing the
// device never held.
TEST_F(OutputRecord, LoadThenStoreGivesBackTheDevicesBytes)
{
    // All 0xFF puts every field at its highest byte value, so out-of-range fields must come back
    // unchanged too.
    Image allFF;
    allFF.fill(0xFF);
    const struct {
        int channel;
        Image image;
    } cases[] = {{0, RandomImage(100)}, {5, RandomImage(105)}, {11, RandomImage(111)}, {3, allFF}};
    for (const auto& c : cases) {
        SetCurrentImage(c.image);
        CKTV_OutData out;
        BuildOutput(out, c.channel);
        out.LoadFromImage(OutputBlock(g_PresetImage, c.channel));
        out.StoreToImage();
        EXPECT_EQ(DiffOffsets(c.image, CurrentImage()), std::vector<int>{}) << "output " << c.channel;
    }
}

TEST_F(OutputRecord, StoreWritesOnlyItsOwnItemsOfItsOwnBlock)
{
    // The record holds other values than the image, so every byte it writes changes.
    CKTV_OutData out;
    BuildOutput(out, 0);
    const Image other = RandomImage(7);
    out.LoadFromImage(OutputBlock(other.data(), 3));

    for (int channel : {0, 3}) {
        const Image before = RandomImage(8);
        SetCurrentImage(before);
        // Only the channel index changes between the two rounds, so it alone decides which block
        // the store writes.
        out.SetChannelIndex(channel);
        out.StoreToImage();
        const Image after = CurrentImage();
        const int block = kOutputBlockOffset(channel);
        ExpectUnchangedOutside(before, after, block, block + kOutputBlockSize);
        // Item 35 bytes 6-7 (the strips' link byte) and item 36 (the lock record of output 0) are not the record's.
        const int limiter = kItemOffset(block, kOutItemMixLimiter);
        EXPECT_EQ(DiffOffsets(before, after, limiter + 6, limiter + 8), std::vector<int>{});
        const int name = kItemOffset(block, kOutItemName);
        EXPECT_EQ(DiffOffsets(before, after, name, name + kItemSize), std::vector<int>{});
        // Something before the limiter item must change, or a store that wrote nothing would pass.
        EXPECT_FALSE(DiffOffsets(before, after, block, limiter).empty());
    }
}

TEST_F(OutputRecord, NameIsReadTrimmedFromItem36)
{
    // Leading spaces and trailing zeros and spaces are dropped; a name that fills all eight bytes
    // is read whole with no terminator.
    const std::pair<std::array<BYTE, 8>, QString> cases[] = {
        {{'F', 'L', 0, 0, 0, 0, 0, 0}, "FL"},
        {{' ', ' ', 'S', 'W', ' ', ' ', 0, 0}, "SW"},
        {{'C', 'e', 'n', 't', 'e', 'r', '1', '2'}, "Center12"}, // all eight bytes are name
    };
    for (const auto& [bytes, name] : cases) {
        Image image{};
        std::memcpy(image.data() + kItemOffset(kOutputBlockOffset(4), kOutItemName), bytes.data(), 8);
        CKTV_OutData out;
        BuildOutput(out, 4);
        out.LoadFromImage(OutputBlock(image.data(), 4));
        EXPECT_EQ(out.GetName(), name);
    }
}

TEST_F(OutputRecord, GainZeroMutesUntilAGainIsSetAgain)
{
    CKTV_OutData out;
    BuildOutput(out, 1);
    // Zero gain mutes, and the text shows -60.0dB.
    out.SetGain(0);
    EXPECT_TRUE(out.IsMuted());
    EXPECT_EQ(out.GetGain(), 0);
    EXPECT_EQ(out.GetGainText(), "-60.0dB");
    out.StoreBasicBlock(FALSE);
    EXPECT_EQ(GetU16(Item(1, kOutItemMain) + kOutMainGain), 0);

    // Any other gain unmutes. 600 is 0.0dB at 0.1 dB a step, so 0 gives (0 − 600) / 10 = -60.0 and
    // 723 in ValueTexts gives 12.3.
    out.SetGain(600);
    EXPECT_FALSE(out.IsMuted());
    EXPECT_EQ(out.GetGainText(), "0.0dB");
    out.StoreBasicBlock(FALSE);
    EXPECT_EQ(GetU16(Item(1, kOutItemMain) + kOutMainGain), 600);
}

TEST_F(OutputRecord, SettersStampTheirItemsFlagOnlyForUserEditsWhileMirroring)
{
    using Flag = std::function<int(const CKTV_OutData&)>;
    const Flag basic = &CKTV_OutData::GetBasicDirty, limiter = &CKTV_OutData::GetLimiterDirty;
    const Flag mix1 = &CKTV_OutData::GetMixBlock1Dirty, mix2 = &CKTV_OutData::GetMixBlock2Dirty;
    const Flag name = &CKTV_OutData::GetNameDirty;
    // Mix levels 0-7 belong to item 33 and 8-15 to item 34. Mix levels 16 and 17 share the limiter
    // item 35 with attack and release, and the name has its own flag.
    const SetterCase<CKTV_OutData> cases[] = {
        {"name", [](CKTV_OutData& o, int v, BOOL u) { o.SetName(QString::number(v), u); }, name},
        {"gain", [](CKTV_OutData& o, int v, BOOL u) { o.SetGain(WORD(v), u); }, basic},
        {"delay", [](CKTV_OutData& o, int v, BOOL u) { o.SetDelay(WORD(v), u); }, basic},
        {"on/off", [](CKTV_OutData& o, int v, BOOL u) { o.SetOnOff(BYTE(v & 1), u); }, basic},
        {"polarity", [](CKTV_OutData& o, int v, BOOL u) { o.SetPolarity(BYTE(v & 1), u); }, basic},
        {"EQ mode", [](CKTV_OutData& o, int v, BOOL u) { o.SetEQMode(BYTE(v & 1), u); }, basic},
        {"mix 0", [](CKTV_OutData& o, int v, BOOL u) { o.SetMixLevel0(BYTE(v), u); }, mix1},
        {"mix 7", [](CKTV_OutData& o, int v, BOOL u) { o.SetMixLevel7(BYTE(v), u); }, mix1},
        {"mix 8", [](CKTV_OutData& o, int v, BOOL u) { o.SetMixLevel8(BYTE(v), u); }, mix2},
        {"mix 15", [](CKTV_OutData& o, int v, BOOL u) { o.SetMixLevel15(BYTE(v), u); }, mix2},
        {"mix 16", [](CKTV_OutData& o, int v, BOOL u) { o.SetMixLevel16(BYTE(v), u); }, limiter},
        {"mix 17", [](CKTV_OutData& o, int v, BOOL u) { o.SetMixLevel17(BYTE(v), u); }, limiter},
        {"attack", [](CKTV_OutData& o, int v, BOOL u) { o.SetLimitAttack(WORD(v), u); }, limiter},
        {"release", [](CKTV_OutData& o, int v, BOOL u) { o.SetLimitRelease(WORD(v), u); }, limiter},
    };
    for (const auto& c : cases)
        ExpectStampRule(c, [](CKTV_OutData& r) { BuildOutput(r, 0); });
}

TEST_F(OutputRecord, MixLevelAndLimiterSettersIgnoreAnUnchangedValue)
{
    CKTV_OutData out;
    BuildOutput(out, 0);
    g_bRecordChanges = 1;
    // 100 for mix level 3 and 20 for attack and release are what a new record already holds, so
    // these calls mark nothing even while recording.
    out.SetMixLevel3(100);
    out.SetLimitAttack(20);
    out.SetLimitRelease(20);
    EXPECT_EQ(out.GetMixBlock1Dirty(), 0);
    EXPECT_EQ(out.GetLimiterDirty(), 0);
    out.SetMixLevel3(40);
    EXPECT_EQ(out.GetMixBlock1Dirty(), 1);
    EXPECT_EQ(out.GetMixLevel3(), 40);
}

TEST_F(OutputRecord, OfflineSettersChangeValuesButMarkNothing)
{
    CKTV_OutData out;
    BuildOutput(out, 6);
    // With recording not switched on, the setters store values but raise no flag, and the
    // high-pass change leaves no crossover step.
    out.SetDelay(123);
    out.SetMixLevel9(7);
    out.SetLimitRelease(3);
    out.GetHPF()->SetFreq(500, TRUE);
    EXPECT_EQ(out.GetDelay(), 123);
    EXPECT_EQ(out.GetMixLevel9(), 7);
    EXPECT_EQ(out.GetLimitRelease(), 3);
    EXPECT_EQ(out.GetBasicDirty() + out.GetMixBlock2Dirty() + out.GetLimiterDirty(), 0);
    EXPECT_FALSE(out.StepCrossover());
}

TEST_F(OutputRecord, SpeakerCodesSetTheirCrossoverPreset)
{
    struct Case {
        int code, hpfHz, lpfHz, hpfKind;
    };
    // Codes 1, 13 and 19 give the 3400 Hz high-pass with drag kind 11; every other preset keeps
    // kind 12, and the low-pass is kind 12 in every row.
    const Case cases[] = {
        {0, 20, 40000, 12},   {1, 3400, 40000, 11}, {2, 600, 1900, 12},  {3, 70, 320, 12},
        {4, 600, 40000, 12},  {5, 70, 1900, 12},    {6, 70, 40000, 12},  {13, 3400, 40000, 11},
        {14, 70, 320, 12},    {15, 70, 40000, 12},  {19, 3400, 40000, 11}, {21, 70, 40000, 12},
        {22, 27, 55, 12},     {24, 27, 55, 12},
    };
    for (const Case& c : cases) {
        CKTV_OutData out;
        // Starting from code 1 means most rows move the crossover away from 3400 Hz.
        BuildOutput(out, 2, 1);
        out.SetSpeakerType(BYTE(c.code));
        const CFilter* hpf = out.GetHPF();
        const CFilter* lpf = out.GetLPF();
        EXPECT_EQ(hpf->GetFreq(), c.hpfHz) << c.code;
        EXPECT_EQ(lpf->GetFreq(), c.lpfHz) << c.code;
        EXPECT_EQ(hpf->GetDragKind(), c.hpfKind) << c.code;
        EXPECT_EQ(lpf->GetDragKind(), 12) << c.code;
        // Every preset gives both halves family 2 and slope 1.
        for (const CFilter* half : {hpf, lpf}) {
            EXPECT_EQ(half->GetFamily(), 2) << c.code;
            EXPECT_EQ(half->GetSlope(), 1) << c.code;
            EXPECT_FALSE(half->IsPending()) << c.code; // offline: nothing to send
        }
        // The code itself lands in the main item's speaker byte.
        out.StoreBasicBlock(FALSE);
        EXPECT_EQ(Item(2, kOutItemMain)[kOutMainSpeaker], c.code);
    }
}

TEST_F(OutputRecord, SpeakerCodeWithoutPresetLeavesTheCrossover)
{
    // Codes with no preset still land in the speaker byte. The crossover keeps code 22's 27 Hz and
    // 55 Hz, the slope set by hand and drag kind 12.
    for (int code : {25, 99, 255}) {
        CKTV_OutData out;
        BuildOutput(out, 0, 22);
        out.GetHPF()->SetSlope(5, FALSE);
        out.SetSpeakerType(BYTE(code));
        EXPECT_EQ(out.GetHPF()->GetFreq(), 27) << code;
        EXPECT_EQ(out.GetLPF()->GetFreq(), 55) << code;
        EXPECT_EQ(out.GetHPF()->GetSlope(), 5) << code;
        EXPECT_EQ(out.GetHPF()->GetDragKind(), 12) << code;
        out.StoreBasicBlock(FALSE);
        EXPECT_EQ(Item(0, kOutItemMain)[kOutMainSpeaker], code);
    }
}

TEST_F(OutputRecord, SpeakerPresetWhileMirroringMakesTheCrossoverPending)
{
    CKTV_OutData out;
    BuildOutput(out, 0);
    g_bRecordChanges = 1;
    out.SetSpeakerType(13);
    EXPECT_TRUE(out.GetHPF()->IsPending());
    EXPECT_TRUE(out.GetLPF()->IsPending());
    EXPECT_EQ(out.GetBasicDirty(), 0); // the code travels in system items 10 and 11
    // 20 Hz to 3400 Hz is more than an octave: the sent frequency waits for the pump's octave walk.
    EXPECT_EQ(out.GetHPF()->GetSentFreq(), 20);
}

TEST_F(OutputRecord, SpeakerCodeWithoutPresetOnlyPicksTheHighPassDragKind)
{
    CKTV_OutData out;
    BuildOutput(out, 0, 22);
    // SetSpeakerTypeNoPreset moves only the high-pass drag kind: 16 and 7 give 11, 17 and 0 give
    // 12, while the frequency stays 27 Hz.
    for (auto [code, kind] : {std::pair{16, 11}, std::pair{17, 12}, std::pair{7, 11}, std::pair{0, 12}}) {
        out.SetSpeakerTypeNoPreset(BYTE(code));
        EXPECT_EQ(out.GetHPF()->GetDragKind(), kind) << code;
        EXPECT_EQ(out.GetHPF()->GetFreq(), 27) << code;
    }
}

TEST_F(OutputRecord, CrossoverReachesTheDeviceInOctaveSteps)
{
    // Output 2's crossover item is set to 100 Hz and 20000 Hz before the load, so the walk starts
    // from 100 Hz.
    Image image = CurrentImage();
    BYTE* xover = image.data() + kItemOffset(kOutputBlockOffset(2), kOutItemCrossover);
    SetU16(xover + kXoverHpfFreq, 100);
    SetU16(xover + kXoverLpfFreq, 20000);
    SetCurrentImage(image);
    CKTV_OutData out;
    BuildOutput(out, 2);
    out.LoadFromImage(OutputBlock(g_PresetImage, 2));

    g_bRecordChanges = 1;
    out.GetHPF()->SetFreq(1000, TRUE);
    std::vector<int> sentHz;
    // Each true from StepCrossover is followed by a store of the crossover item; the ASSERT ends a
    // loop that runs past ten frames.
    while (out.StepCrossover()) {
        ASSERT_LT(sentHz.size(), 10u);
        EXPECT_EQ(out.StoreCrossoverBlock(TRUE), FrameRequest::Block(4, 2, 32));
        sentHz.push_back(GetU16(Item(2, kOutItemCrossover) + kXoverHpfFreq));
        EXPECT_EQ(GetU16(Item(2, kOutItemCrossover) + kXoverLpfFreq), 20000);
    }
    // From 100 Hz each step doubles: 200, 400, 800. Doubling again would pass 1000, so the fourth
    // frame lands on the target, and a fifth repeats it before StepCrossover returns false.
    EXPECT_EQ(sentHz, (std::vector<int>{200, 400, 800, 1000, 1000}));
    EXPECT_FALSE(out.GetHPF()->IsPending());
}

TEST_F(OutputRecord, StepCrossoverReportsAPendingLowPassAlone)
{
    CKTV_OutData out;
    BuildOutput(out, 0);
    g_bRecordChanges = 1;
    // A slope change with no frequency to walk takes a single step.
    out.GetLPF()->SetSlope(3, TRUE);
    EXPECT_FALSE(out.GetHPF()->IsPending());
    EXPECT_TRUE(out.StepCrossover());
    EXPECT_FALSE(out.StepCrossover());
}

TEST_F(OutputRecord, DirectCrossoverStoreSendsTheTargetsAtOnce)
{
    CKTV_OutData out;
    BuildOutput(out, 9);
    g_bRecordChanges = 1;
    out.SetSpeakerType(3); // 70 Hz / 320 Hz, both more than an octave away
    // The direct store writes both targets, the family and the slope at once and returns the
    // frame; no step is left afterwards.
    EXPECT_EQ(out.StoreCrossoverBlockDirect(), FrameRequest::Block(4, 9, 32));
    EXPECT_EQ(GetU16(Item(9, kOutItemCrossover) + kXoverHpfFreq), 70);
    EXPECT_EQ(GetU16(Item(9, kOutItemCrossover) + kXoverLpfFreq), 320);
    EXPECT_EQ(Item(9, kOutItemCrossover)[kXoverHpfFamily], 2);
    EXPECT_EQ(Item(9, kOutItemCrossover)[kXoverLpfSlope], 1);
    EXPECT_FALSE(out.StepCrossover());
}

TEST_F(OutputRecord, ItemStoresAskForTheirOwnFrames)
{
    CKTV_OutData out;
    BuildOutput(out, 7);
    using Store = std::optional<FrameRequest> (CKTV_OutData::*)(BOOL);
    const std::pair<Store, int> stores[] = {{&CKTV_OutData::StoreBasicBlock, 31},
                                            {&CKTV_OutData::StoreCrossoverBlock, 32},
                                            {&CKTV_OutData::StoreMixBlock1, 33},
                                            {&CKTV_OutData::StoreMixBlock2, 34},
                                            {&CKTV_OutData::StoreLimiterBlock, 35}};
    // Items 31 to 35 each have their own store, and with FALSE none returns a frame. The band
    // store names the band's item, and the name frame names item 36.
    for (auto [store, item] : stores) {
        EXPECT_EQ((out.*store)(TRUE), FrameRequest::Block(4, 7, item));
        EXPECT_EQ((out.*store)(FALSE), std::nullopt);
    }
    EXPECT_EQ(out.StoreBandBlock(12, 12), FrameRequest::Block(4, 7, 12));
    EXPECT_EQ(out.MakeNameBlockFrame(), FrameRequest::Block(4, 7, 36));
}

TEST_F(OutputRecord, SetAllDirtyLeavesTheNameFlagAndAWalkingFilter)
{
    CKTV_OutData out;
    BuildOutput(out, 0);
    g_bRecordChanges = 1;
    out.SetName("X");
    out.SetGain(10);
    out.SetMixLevel0(1);
    out.SetMixLevel8(1);
    out.SetLimitAttack(1);
    out.GetFilter(4)->SetGain(3.0);     // reaches its target at once
    out.GetHPF()->SetFreq(1000, TRUE); // several octaves to walk

    // SetAllDirty(0) clears the main, mix and limiter flags and any filter that has reached its
    // target. It leaves the name flag and the high-pass still walking from 20 Hz toward 1000 Hz.
    out.SetAllDirty(0);
    EXPECT_EQ(out.GetNameDirty(), 1);
    EXPECT_EQ(out.GetBasicDirty() + out.GetMixBlock1Dirty() + out.GetMixBlock2Dirty() + out.GetLimiterDirty(), 0);
    EXPECT_FALSE(out.GetFilter(4)->IsPending());
    EXPECT_TRUE(out.GetHPF()->IsPending());
}

TEST_F(OutputRecord, ChannelIndexOpensItsOwnInputSide)
{
    const struct {
        int channel;
        const char* inL;
        const char* inR;
    } cases[] = {{0, "1%", "0%"}, {3, "0%", "1%"}, {4, "1%", "0%"}, {6, "0%", "0%"}};
    // Outputs 0 and 4 open the L input, 3 the R, and 6 neither; open shows 1% and closed 0%, and
    // input 3 shows 80% on each.
    for (const auto& c : cases) {
        CKTV_OutData out;
        BuildOutput(out, c.channel);
        EXPECT_EQ(out.GetInLText(), c.inL) << c.channel;
        EXPECT_EQ(out.GetInRText(), c.inR) << c.channel;
        EXPECT_EQ(out.GetIn3Text(), "80%") << c.channel;
    }
    CKTV_OutData out;
    BuildOutput(out, 8);
    // A mute of 0 opens a side and 1 closes it, whatever the channel would choose.
    out.SetInLMute(0);
    out.SetInRMute(1);
    EXPECT_EQ(out.GetInLText(), "1%");
    EXPECT_EQ(out.GetInRText(), "0%");
}

TEST_F(OutputRecord, SerialisationKeepsTheArchivedFieldsAndDerivesTheMutes)
{
    CKTV_OutData source;
    BuildOutput(source, 5, 22);
    source.SetName("Sub L");
    // The copy must derive the mute from this zero gain. The source's code 22 sets a 27 Hz
    // high-pass that the archive carries to a copy built with code 0.
    source.SetGain(0);
    source.SetDelay(77);
    source.SetLimitAttack(9);
    source.SetInLMute(1); // IN L byte 0
    source.SetInRMute(0); // IN R byte 1
    source.GetFilter(3)->SetGain(-4.5);
    CArchive store;
    source.Serialize(store);

    CKTV_OutData copy;
    BuildOutput(copy, 1);
    CArchive load(store.Data());
    copy.Serialize(load);
    EXPECT_FALSE(load.Failed());
    EXPECT_EQ(load.Remaining(), 0u);
    EXPECT_EQ(copy.GetName(), "Sub L");
    EXPECT_TRUE(copy.IsMuted());
    EXPECT_EQ(copy.GetDelay(), 77);
    EXPECT_EQ(copy.GetLimitAttack(), 9);
    EXPECT_EQ(copy.GetInLText(), "0%");
    EXPECT_EQ(copy.GetInRText(), "1%");
    EXPECT_DOUBLE_EQ(copy.GetFilter(3)->GetGain(), -4.5);
    EXPECT_EQ(copy.GetHPF()->GetFreq(), 27);

    // A cut-off archive changes nothing.
    std::vector<std::uint8_t> shortData(store.Data().begin(), store.Data().begin() + 10);
    CKTV_OutData untouched;
    BuildOutput(untouched, 1);
    CArchive shortLoad(shortData);
    untouched.Serialize(shortLoad);
    // After the short read fails, the record still has a new record's empty name and gain 600.
    EXPECT_TRUE(shortLoad.Failed());
    EXPECT_EQ(untouched.GetName(), "");
    EXPECT_EQ(untouched.GetGain(), 600);
}

TEST_F(OutputRecord, ValueTexts)
{
    CKTV_OutData out;
    BuildOutput(out, 0);
    out.SetGain(723);
    EXPECT_EQ(out.GetGainText(), "12.3dB");
    // Below 100 a delay step is 0.1 ms (99 gives 9.9ms); 250 giving 160.0ms fits 10 ms plus one
    // millisecond for each of the 150 steps past 100.
    const std::pair<int, const char*> delays[] = {{0, "0.0ms"}, {99, "9.9ms"}, {100, "10.0ms"}, {250, "160.0ms"}};
    for (auto [delay, text] : delays) {
        out.SetDelay(WORD(delay));
        EXPECT_EQ(out.GetDelayText(), text) << delay;
    }
    // Attack runs from 0.3 ms in 0.1 ms steps up to 6 (0.9ms), then in whole milliseconds from 7:
    // 20 gives 1 + 13 = 14ms.
    const std::pair<int, const char*> attacks[] = {{0, "0.3ms"}, {6, "0.9ms"}, {7, "1ms"}, {20, "14ms"}};
    for (auto [attack, text] : attacks) {
        out.SetLimitAttack(WORD(attack));
        EXPECT_EQ(out.GetLimitAttackText(), text) << attack;
    }
    // Release is a multiple of the attack, 2 to the power of the value plus one: 4 gives 16, 5
    // gives 32, and 6 has no text.
    const std::pair<int, const char*> releases[] = {{0, "Atk * 2"}, {4, "Atk * 16"}, {5, "Atk * 32"}, {6, ""}};
    for (auto [release, text] : releases) {
        out.SetLimitRelease(WORD(release));
        EXPECT_EQ(out.GetLimitReleaseText(), text) << release;
    }
    EXPECT_EQ(out.GetOnOffText(), "On");
    out.SetOnOff(0);
    EXPECT_EQ(out.GetOnOffText(), "OFF");
    EXPECT_EQ(out.GetPolarityText(), "Pol+");
    out.SetPolarity(1);
    EXPECT_EQ(out.GetPolarityText(), "Pol-");
    // Language 1 gives the other polarity text; the global is set back to 0 before the checks that
    // follow.
    g_nLanguage = 1;
    EXPECT_EQ(out.GetPolarityText(), QString::fromUtf8("反相"));
    g_nLanguage = 0;
    // The limit threshold has no text, and it reads as zero along with the compressor values.
    EXPECT_EQ(out.GetLimitThresholdText(), "");
    EXPECT_EQ(out.GetCompThreshold() + out.GetCompAttack() + out.GetCompRelease() + out.GetLimitThreshold(), 0);
}

TEST_F(OutputRecord, CopyEQFromTakesBandsAndModeButMarksNothing)
{
    CKTV_OutData source, target;
    BuildOutput(source, 0, 22);
    BuildOutput(target, 1);
    source.GetFilter(10)->SetGain(6.0);
    source.SetEQMode(1);
    target.SetGain(0);
    g_bRecordChanges = 1;
    // Even while recording, CopyEQFrom takes the band gains, the crossover (27 Hz from code 22),
    // the EQ mode and its compact labels. It leaves the target muted and its main flag at 0.
    target.CopyEQFrom(&source);
    EXPECT_DOUBLE_EQ(target.GetFilter(10)->GetGain(), 6.0);
    EXPECT_EQ(target.GetHPF()->GetFreq(), 27);
    EXPECT_EQ(target.GetEQMode(), 1);
    EXPECT_TRUE(target.GetFilter(10)->IsCompactLabel());
    EXPECT_TRUE(target.IsMuted());
    EXPECT_EQ(target.GetBasicDirty(), 0);
}

TEST_F(OutputRecord, CurvePointsFollowThePlotAndTheBands)
{
    CKTV_OutData out;
    BuildOutput(out, 0);
    // In a 600 by 240 plot, with flat bands the points at 0, 120 and 240 lie at y 120, and x
    // follows FreqToPos plus kPlotLeft.
    out.SetCurveRect(CRect(0, 0, 600, 240));
    EXPECT_EQ(out.m_nZeroLineY, GainToPos(0.0, 240) + kPlotTop);
    for (std::size_t i : {std::size_t(0), std::size_t(120), std::size_t(240)}) {
        EXPECT_EQ(out.m_ptEqCurve[i].x, FreqToPos(g_dDisplayFreq[i], 600) + kPlotLeft);
        EXPECT_EQ(out.m_ptEqCurve[i].y, 120);
        EXPECT_DOUBLE_EQ(out.m_ptEqCurveF[i].x(), FreqToPosF(g_dDisplayFreq[i], 600) + kPlotLeft);
    }
    EXPECT_TRUE(out.IsAllBypassed());
    out.GetFilter(17)->SetGainIndex(260); // +6 dB at 1 kHz
    out.UpdateCurve();
    const std::size_t at1k = std::size_t(NearestFreqIndex(1000));
    // The boosted point must sit more than a pixel above the zero line.
    EXPECT_LT(out.m_ptEqCurveF[at1k].y(), out.m_nZeroLineY - 1);
    EXPECT_FALSE(out.IsAllBypassed());
    out.SetAllBypass(TRUE);
    EXPECT_TRUE(out.IsAllBypassed());
}

TEST_F(OutputRecord, FieldsLandInTheirItemBytes)
{
    CKTV_OutData out;
    BuildOutput(out, 10);
    out.SetOnOff(0);
    out.SetPolarity(1);
    out.SetGain(0x1234);
    out.SetDelay(0x0567);
    out.SetEQMode(1);
    // The code goes in without a preset, so the crossover is untouched while the main item's last
    // byte reads 9.
    out.SetSpeakerTypeNoPreset(9);
    for (int source = 0; source < 16; ++source)
        out.SetMixLevel(source, BYTE(source + 1));
    out.SetMixLevel16(5);
    out.SetMixLevel17(6);
    out.SetLimitAttack(0x0102);
    out.SetLimitRelease(0x0304);
    out.StoreToImage();

    // The main item holds on/off, polarity, gain low byte first, delay low byte first, EQ mode and
    // the speaker code.
    const std::vector<BYTE> basic = {0, 1, 0x34, 0x12, 0x67, 0x05, 1, 9};
    EXPECT_EQ(std::vector<BYTE>(Item(10, 31), Item(10, 31) + 8), basic);
    // Source i is stored as i + 1, so sources 0-7 fill item 33 and 8-15 fill item 34.
    EXPECT_EQ(std::vector<BYTE>(Item(10, 33), Item(10, 33) + 8), (std::vector<BYTE>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(std::vector<BYTE>(Item(10, 34), Item(10, 34) + 8),
              (std::vector<BYTE>{9, 10, 11, 12, 13, 14, 15, 16}));
    // The limiter bytes are mix levels 16 and 17, then attack 0x0102 and release 0x0304, each low
    // byte first; GetLimiterBlock gives the same six bytes.
    EXPECT_EQ(std::vector<BYTE>(Item(10, 35), Item(10, 35) + 6), (std::vector<BYTE>{5, 6, 2, 1, 4, 3}));
    BYTE limiter[8] = {};
    out.GetLimiterBlock(limiter);
    EXPECT_EQ(std::memcmp(limiter, Item(10, 35), 6), 0);

    CKTV_OutData loaded;
    BuildOutput(loaded, 10);
    // Loading the stored block gives each value back, and EQ mode 1 brings compact labels.
    loaded.LoadFromImage(OutputBlock(g_PresetImage, 10));
    EXPECT_EQ(loaded.GetOnOff(), 0);
    EXPECT_EQ(loaded.GetPolarity(), 1);
    EXPECT_EQ(loaded.GetGain(), 0x1234);
    EXPECT_EQ(loaded.GetDelay(), 0x0567);
    EXPECT_EQ(loaded.GetEQMode(), 1);
    EXPECT_TRUE(loaded.GetFilter(0)->IsCompactLabel());
    EXPECT_EQ(loaded.GetMixLevel11(), 12);
    EXPECT_EQ(loaded.GetLimitRelease(), 0x0304);
}
