#pragma once
// Speaker-position allocation: which speaker codes are taken, free or excluded, and the rules that keep that
// consistent as outputs take and give up codes. Code 0 is none; 1-24 are the positions of the popup menu.
#include "model/image/PresetImage.h"

#include <cstdint>

constexpr int kSpeakerNone = 0;
constexpr int kMaxSpeakerCode = 24;
constexpr int kSpeakerCodeCount = kMaxSpeakerCode + 1;

// States of the codes in bytes 0-24 of the table.
constexpr std::uint8_t kSpeakerExcluded = 1; // not taken, but overlaps a taken code of its group
constexpr std::uint8_t kSpeakerTaken = 2;
constexpr std::uint8_t kSpeakerFree = 3;

// Bytes 0-24 the state of each code (25 unused), bytes 26-37 the code of outputs 0-11.
constexpr int kSpeakerTableSize = 38;
constexpr int kSpeakerOutputCodes = 26;

extern std::uint8_t g_SpeakerTypeTable[kSpeakerTableSize];
extern std::uint8_t g_SpeakerTypeDefault[kSpeakerTableSize]; // the start-up table, restored by the map reset

inline std::uint8_t& SpeakerCodeOfOutput(int output) { return g_SpeakerTypeTable[kSpeakerOutputCodes + output]; }

// Every byte 3: every code free and every output's code 3 until the caller sets the codes.
void ResetSpeakerTypeTable();
// Applies the select rule of each output's code, outputs 0-11 in order, on the table as it stands.
void RebuildSpeakerTypeStates();
// The rules after an output took or gave up a code. Codes outside 0-24 change nothing.
void SelectSpeakerType(int code, int output);
void ReleaseSpeakerType(int code, int output);
// The output gives up its code and takes `code` (0-24), in the table and in its speaker-code system byte;
// returns the code it had.
int AssignSpeakerCode(int output, int code);
// 1 when some output has a code other than 0.
int AnySpeakerTypeAssigned();
// A code played by an earlier output is cleared to 0 on every later output; 1 when anything was cleared.
int ClearDuplicateSpeakerTypes();
