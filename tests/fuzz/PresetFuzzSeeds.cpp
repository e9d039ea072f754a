// Writes the seed corpus of the preset file fuzz target: one-preset and all-presets files of the start-up data,
// unlocked and locked, as the text the target scrambles itself. Usage: preset_fuzz_seeds <folder>
#include "model/image/DeviceLock.h"
#include "model/image/InitData.h"
#include "presets/JsonPresetFile.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath("."))
        return 1;
    InitData();
    CJsonPresetFile codec;
    for (int locked = 0; locked < 2; ++locked) {
        g_bDataLocked = locked;
        g_strLockCode = locked ? "seed42" : "";
        const QString suffix = locked ? "-locked" : "";
        for (const auto& [name, stored] : {std::pair{"single", codec.MakeSingleFile()}, {"complete", codec.MakeCompleteFile()}}) {
            QFile file(folder.filePath(name + suffix + ".json"));
            if (!file.open(QIODevice::WriteOnly) || file.write(CJsonPresetFile::Scramble(stored)) != stored.size())
                return 1;
        }
    }
    return 0;
}
