#pragma once
// How a preset name given by the user (a file title) is shown and what of it the device receives. The name is
// taken in the system code page and walked by characters, so a double-byte character is never split and none of
// its bytes is taken for a letter.
#include <QByteArray>
#include <QString>

struct PresetNameParts {
    QString shown;     // at most 13 bytes, cut at a character boundary; 12 when a letter stands at byte 11
    QByteArray stored; // the single-byte (ASCII) characters of the shown part and the byte the cut dropped
};

constexpr int kPresetNameShownBytes = 13;

PresetNameParts SplitPresetName(const QString& name);
