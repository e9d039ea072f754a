/*
 * Writes the start-up values into the working image, the preset bank names, the system bytes and
 * the shared tables. The music, microphone and effect blocks have their bands set to 1000 Hz flat,
 * and chosen bytes of their other items are zeroed. SetStartSystemItems is also used on a blank
 * block to derive the default data's system values.
 */
#include "model/image/InitData.h"

#include "model/image/ByteOrder.h"
#include "model/image/DefaultOutputs.h"
#include "model/image/HexParserState.h"
#include "model/image/PresetImage.h"
#include "model/image/SourceTable.h"
#include "model/records/LinkStateFlags.h"
#include "model/records/OutputMarks.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerSummary.h"
#include "model/speakers/SpeakerType.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint16_t kStartBandFreq = 1000;

std::uint8_t* Item(int blockOffset, int item)
{
    return g_PresetImage + kItemOffset(blockOffset, item);
}

// Inclusive range: ZeroBytes(item, 1, 7) clears bytes 1 to 7 and leaves byte 0.
void ZeroBytes(std::uint8_t* item, int from, int to)
{
    std::fill(item + from, item + to + 1, std::uint8_t(0));
}

// The start band: 1000 Hz, flat, bandwidth code 0, slope 0, PEQ.
void SetStartBands(int blockOffset, int count)
{
    for (int b = 0; b < count; ++b) {
        std::uint8_t* band = Item(blockOffset, b);
        // Clearing first leaves bandwidth code, slope and type at 0 before the frequency and gain
        // are set.
        std::fill(band, band + kItemSize, std::uint8_t(0));
        SetU16(band + kBandFreq, kStartBandFreq);
        SetU16(band + kBandGain, kFlatGainCode);
    }
}

void InitMusicBlocks()
{
    for (int m = 0; m < kMusicCount; ++m) {
        const int block = kMusicBlockOffset(m);
        std::uint8_t* main = Item(block, kMusicItemMain);
        // Byte 1 of the main item is left as it was.
        main[0] = 0;
        main[2] = 1; // G.EQ
        ZeroBytes(Item(block, kMusicItemGate), 1, 7);
        ZeroBytes(Item(block, kMusicItemLevel), 4, 7);
        SetStartBands(block, kChannelBandCount);
    }
}

void InitMicBlock()
{
    ZeroBytes(Item(kMicBlockOffset, kMicItemGate), 1, 7);
    ZeroBytes(Item(kMicBlockOffset, kMicItemLevel), 4, 7);
    SetStartBands(kMicBlockOffset, kMicBandCount);
}

void InitEffectBlock()
{
    std::uint8_t* echo = Item(kEffectBlockOffset, kEffectItemEcho);
    // Only echo bytes 2, 4, 5 and 7 are cleared; the rest keep their values.
    for (int i : {2, 4, 5, 7})
        echo[i] = 0;
    ZeroBytes(Item(kEffectBlockOffset, kEffectItemReverb), 4, 6);
    // Only effect bands 0-7 are reset; bands 8-14 keep their bytes.
    SetStartBands(kEffectBlockOffset, 8);
}

void InitBankNames()
{
    // Slots are numbered from 1; each name becomes 15 spaces and a NUL.
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        std::uint8_t* name = PresetBankSlot(slot) + kPresetNameOffset;
        std::fill(name, name + kPresetNameSize - 1, std::uint8_t(' '));
        name[kPresetNameSize - 1] = 0;
    }
}

// Speaker code of each output 0-11; the same codes go into system items 10 and 11.
constexpr std::uint8_t kStartSpeakerCodes[kOutputCount] = {6, 12, 15, 18, 0, 0, 0, 0, 22, 23, 0, 0};

void InitSpeakerTypes()
{
    ResetSpeakerTypeTable();
    std::copy(std::begin(kStartSpeakerCodes), std::end(kStartSpeakerCodes),
              g_SpeakerTypeTable + kSpeakerOutputCodes);
    // Taken after the start codes are in, so the default table matches the start-up table.
    std::copy(std::begin(g_SpeakerTypeTable), std::end(g_SpeakerTypeTable), g_SpeakerTypeDefault);
}

void InitLRPairs()
{
    for (LRPair& p : g_LRPairTable)
        p.m_nUsed = 0;
    g_bLRLinked = 0;
    g_bLRLinkMode = 0;
    // InitDefaultOutputs later rewrites this lock record, and its byte 1 is 0 there too.
    g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = 0;
}

void InitDefaultOutputs()
{
    for (int k = 0; k < kOutputCount; ++k)
        std::copy(g_DefaultOutRecords[k].begin(), g_DefaultOutRecords[k].end(), OutputBlock(g_PresetImage, k));
}

} // namespace

// The order matters: the input channel is read from the system items, the summary and the states from the
// speaker codes, and the default outputs come last so that they also set the lock record.
void InitData()
{
    InitMusicBlocks();
    InitMicBlock();
    InitEffectBlock();
    InitBankNames();
    // Item 97 is cleared here because SetStartSystemItems does not write it.
    ZeroBytes(g_SystemBlock + kSysItem97, 0, kItemSize - 1);
    std::fill(std::begin(g_ModeTable), std::end(g_ModeTable), std::uint8_t(0));
    SetStartSystemItems(g_SystemBlock);

    g_nCurPage = 1;
    g_nCurOutCh = 0;
    // Byte 0 of item 2, which SetStartSystemItems has just set to 1.
    g_nInputChannel = g_SystemBlock[kSysItem2];
    g_nInputMode = 0;

    // The frame header's sync and start bytes are constants of the frame builders.

    std::fill(std::begin(g_SystemReadback), std::end(g_SystemReadback), 0);
    // The full read asks for sub-commands 0, 52, 2, 5, 10 and 11, and then 4 for the identity.
    constexpr int kReadList[kSystemReadCount + 1] = {0, 52, 2, 5, 10, 11, 4};
    std::copy(std::begin(kReadList), std::end(kReadList), g_SystemReadList);

    InitSpeakerTypes();
    g_SpeakerSummary.Build();
    RebuildSpeakerTypeStates();
    InitLRPairs();

    g_bFirmwareDone = 0;
    ResetLinkStateFlags();
    g_SourceTable.Init();
    g_OutputMarks.Reset();
    std::fill(std::begin(g_bShowLine), std::end(g_bShowLine), 0);

    // Runs last, so nothing earlier can overwrite the output blocks or output 0's lock record.
    InitDefaultOutputs();
}

void SetStartSystemItems(std::uint8_t* system)
{
    // Source code 1, mixer source 6, then six source volumes at 60 (0 dB).
    constexpr std::uint8_t kSources[kItemSize] = {1, 6, 60, 60, 60, 60, 60, 60};
    std::copy(std::begin(kSources), std::end(kSources), system + kSysItem2);

    std::uint8_t* master = system + kSysItem5;
    // Master level 60, which is 0 dB; bytes 2-7 follow, with the unmute flag at byte 6 set to 1.
    SetU16(master, 60);
    constexpr std::uint8_t kMasterRest[6] = {0, 55, 0, 0, 1, 0};
    std::copy(std::begin(kMasterRest), std::end(kMasterRest), master + 2);

    // Play bytes 0, 3 and 4 are left as they were.
    std::uint8_t* play = system + kSysItem8;
    play[1] = 1;
    play[2] = 0;
    play[5] = 0;
    play[6] = 0;
    play[7] = 2;

    std::copy(std::begin(kStartSpeakerCodes), std::end(kStartSpeakerCodes), system + kSysSpeakerCodes);
    // The four zeros after the codes of outputs 8-11.
    ZeroBytes(system + kSysItem11, 4, 7);
}
