/*
 * Gives the three routes' records their start-up values: names, handle and curve colours, channel
 * numbers, filter bands and crossover, and for outputs the speaker type. Each route's base
 * constructor has already created its records, so these constructors only configure them. The two
 * default tables are indexed by record number and sized kMusicCount and kOutputCount, the same
 * counts the routes are built with, so each loop's index stays inside its table.
 */
#include "model/records/KTV_Routes.h"

#include "model/records/CurveColours.h"
#include "model/speakers/SpeakerType.h"

#include <QString>

namespace {

// Band sets: bands 0-30 (0-8 for the microphone), the crossover in the item after the bands' settings item.
constexpr int kMicLastBand = 8, kMicXoverItem = 10, kMicLpfHz = 20000;
// Music inputs and outputs share one layout: band items 0-30, the settings item 31 and the
// crossover item 32.
constexpr int kChannelLastBand = 30, kChannelXoverItem = 32;
constexpr int kOutHpfHz = 20, kOutLpfHz = 20000;
// Replaces the music record's own member default of 600.
constexpr int kMusicDefaultGain = 450;

struct MusicDefaults {
    const char* name;
    COLORREF colour; // handle and curve alike
};

constexpr MusicDefaults kMusicDefaults[kMusicCount] = {
    {"Music 1", RGB(0, 255, 255)},
    {"Music 2", RGB(223, 18, 123)},
    {"Music 3", RGB(2, 123, 192)},
    {"Music 4", RGB(255, 255, 0)},
};

struct OutputDefaults {
    const char* name;
    COLORREF handle;
    int hpfDragKind; // replaced at once by the speaker preset
};

// Entries 6-11 have empty names; only their colours and drag kinds differ.
constexpr OutputDefaults kOutputDefaults[kOutputCount] = {
    {"FL", RGB(255, 0, 0), 11},      {"FR", RGB(0, 192, 0), 10},      {"SL", RGB(128, 128, 192), 9},
    {"SR", RGB(255, 64, 255), 11},   {"Center", RGB(0, 192, 192), 10}, {"ULF", RGB(192, 168, 0), 9},
    {"", RGB(125, 128, 0), 9},       {"", RGB(0, 0, 255), 9},          {"", RGB(125, 128, 0), 9},
    {"", RGB(0, 0, 255), 9},         {"", RGB(0, 40, 200), 9},         {"", RGB(40, 0, 150), 9},
};

// The curve takes the handle's red, green and blue with alpha forced to 255, so a curve is never
// translucent.
QColor OpaqueColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c), 255);
}

} // namespace

// The defaults are data, not edits: nothing is marked for sending whatever the record-change switch says.
CKTV_MicRoute::CKTV_MicRoute()
{
    CMIC_InData* mic = GetAt(0);
    const COLORREF colour = RGB(255, 128, 51);
    mic->SetName(QStringLiteral("Mic 1"), FALSE);
    mic->SetColor(colour);
    mic->SetCurveColor(OpaqueColor(colour));
    // Channel 0 is stored for the frame requests only; the record always maps to the single
    // microphone block.
    mic->SetChannel(0);
    mic->InitEQ(kMicLastBand, kMicXoverItem, kMicLpfHz);
}

CKTV_MusicRoute::CKTV_MusicRoute()
{
    // GetSize() is kMusicCount, the size of kMusicDefaults, so i indexes both the records and the
    // table.
    for (int i = 0; i < GetSize(); ++i) {
        CMusic_InData* music = GetAt(i);
        const MusicDefaults& d = kMusicDefaults[i];
        music->SetName(QString::fromLatin1(d.name), FALSE);
        music->SetColor(d.colour);
        music->SetCurveColor(OpaqueColor(d.colour));
        // Channel i picks music block i of the preset image, so it must be set before anything is
        // stored to the image.
        music->SetChannel(i);
        // No low-pass value is passed; the music record's InitEQ always uses 20 kHz.
        music->InitEQ(kChannelLastBand, kChannelXoverItem);
        music->SetGain(kMusicDefaultGain, FALSE);
    }
}

CKTV_OutRoute::CKTV_OutRoute()
{
    for (int i = 0; i < GetSize(); ++i) {
        CKTV_OutData* out = GetAt(i);
        const OutputDefaults& d = kOutputDefaults[i];
        out->SetName(QString::fromLatin1(d.name), FALSE);
        out->SetColor(d.handle);
        // Unlike the inputs, an output's curve colour comes from g_clrOut rather than from its
        // handle colour.
        out->SetCurveColor(g_clrOut[i]);
        out->InitEQ(kChannelLastBand, kChannelXoverItem, d.hpfDragKind, kOutHpfHz, kOutLpfHz);
        out->SetSpeakerType(SpeakerCodeOfOutput(i), FALSE);
        out->SetChannelIndex(i);
    }
}
