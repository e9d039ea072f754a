#pragma once
// The mixing page's sixteen sources, numbered 1-16: the controls of each, the output record's mix-level slot and
// the byte of the output block it feeds, and its captions. One table, read by everything that works on a source.
// Slots 12 and 13 (item 34 bytes 4 and 5) belong to no source.
#include "platform/WinTypes.h"

#include <QString>

#include <array>

constexpr int kMixSourceCount = 16;

struct MixSource {
    int number; // 1-16
    // Controls.
    UINT edit, spin, fader, bar, label, onOff, lamp, minus, plus;
    // The output record's slot (CKTV_OutData::SetMixLevel) and the byte inside the 296-byte output block.
    int slot;
    int blockByte;
    // The fader's channel bitmap, by source group.
    UINT faderChannel;
    // Captions: English and Chinese on device variants 2 and 3, and on any other variant.
    const char* englishVariant23;
    const char* englishOther;
    const char* chineseVariant23;
    const char* chineseOther;
};

// In source order: entry i is source i + 1.
extern const std::array<MixSource, kMixSourceCount> kMixSources;

// The source whose level edit, spin, fader, on/off button, minus or plus button has the id; nullptr for none.
const MixSource* FindMixSourceByControl(UINT id);

// The tool-tip caption of a source: Chinese (localised) when language is not 0, the column by device variant.
QString MixSourceCaption(const MixSource& source, int language, int deviceVariant);
