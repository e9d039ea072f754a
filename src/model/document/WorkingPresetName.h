#pragma once
// The working preset taking a name the user chose: a device slot's on a recall or a save, a file's on a load. The
// name and the end of the edited mark are one step under g_csQueue. Apart, the change pump could run in between,
// still see the mark of the last edit and write the default name over the chosen one.
#include <QString>

#include <cstdint>
#include <functional>

// The 16-byte name field at `field` into the working image.
void NameWorkingPreset(const std::uint8_t* field);

// The same step for a writer that has just put a whole preset, its name with it, into the working image: called
// under g_csQueue, in the hold that wrote it.
void MarkWorkingPresetNamed();

// The working preset's name as the image holds it, copied under g_csQueue and decoded after: the change pump and
// the worker's reply filing write the same bytes.
QString WorkingPresetNameText();

// Run on the naming thread at the end of every naming step, where the I/O worker's next pump call may come: tests
// put the pump there to meet that moment every time. Empty in the program.
extern std::function<void()> g_fnAfterPresetNamed;
