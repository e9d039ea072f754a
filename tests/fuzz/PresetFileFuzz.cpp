// Feeds mutated JSON text, scrambled here as a stored preset file, to both readers of the preset file codec.
// AddressSanitizer reports any write past an array; a refused file that changed device memory, the lock, its
// code or the codec's header aborts.
#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "presets/JsonPresetFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Memory {
    std::vector<std::uint8_t> bytes;
    int locked;
    QString code;
    CPresetFileHeader header;
    std::string fileType;

    static Memory Take(const CJsonPresetFile& codec)
    {
        Memory m{{}, g_bDataLocked, g_strLockCode, codec.Header(), codec.FileType()};
        for (const auto& [array, size] : {std::pair{g_PresetImage, kPresetImageSize}, {g_PresetBank, kPresetBankSize},
                                          {g_SystemBlock, kSystemBlockSize}, {g_ModeTable, kModeTableSize}})
            m.bytes.insert(m.bytes.end(), array, array + size);
        return m;
    }
    bool operator==(const Memory&) const = default;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CJsonPresetFile codec;
    QByteArray stored(reinterpret_cast<const char*>(data), qsizetype(size));
    for (qsizetype i = 0; i < stored.size(); ++i)
        stored[i] = char(std::uint8_t(stored[i]) ^ std::uint8_t(i & 0xFF));

    for (int complete = 0; complete < 2; ++complete) {
        const Memory before = Memory::Take(codec);
        const BOOL read = complete ? codec.ReadCompleteData(stored) : codec.ReadSingleData(stored);
        if (!read && !(Memory::Take(codec) == before))
            std::abort();
    }
    return 0;
}
