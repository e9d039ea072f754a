// The document's four byte-format files. Every read stages what it reads and changes the images only once the
// whole file was read and accepted, so a truncated or foreign file leaves everything as it was.
#include "model/document/HMT512Doc.h"

#include "model/document/Archive.h"
#include "model/image/ByteOrder.h"
#include "model/image/DeviceLock.h"
#include "model/image/QueueLock.h"
#include "model/text/TextFields.h"

#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Image = std::array<std::uint8_t, kPresetImageSize>;

// The working image travels with output data scrambled while the device is locked. Two bytes of output 2's
// item 34 are left plain.
constexpr std::uint8_t kScrambleKey = 0x83;
constexpr int kPlainOffsets[] = {2312, 2313};
constexpr int kBankScrambleFrom = 2024;
constexpr int kSingleScrambleFrom = 0;

struct PresetFileKind {
    const char* magic;
    bool bWithBank;   // the six device slots before the image, the system bytes after it
    int scrambleFrom; // first scrambled image byte under the lock
};

constexpr PresetFileKind kBankFile = {CHMT512Doc::kBankMagic, true, kBankScrambleFrom};
constexpr PresetFileKind kSingleFile = {CHMT512Doc::kSingleMagic, false, kSingleScrambleFrom};

// The system bytes of the bank file, in file order: {offset in g_SystemBlock, size}.
struct Span {
    int offset;
    int size;
};
constexpr Span kBankSystemBytes[] = {
    {kSysItem2 + 0, 1}, {kSysItem5 + 2, 1}, {kSysItem5 + 0, 2}, {kSysItem5 + 3, 1}, {kSysItem8 + 2, 1},
    {kSysItem2 + 2, 6}, {kSysItem2 + 1, 1}, {kSysItem8 + 5, 1}, {kSysItem5 + 5, 1}, {kSysItem8 + 7, 1},
    {kSysItem5 + 4, 1}, {kSysItem8 + 6, 1}, {kSysItem5 + 6, 1}, {kSysItem10, 16},  {kSysItem8 + 0, 2},
};

// System items 10 and 11: the twelve output speaker codes and four more bytes.
constexpr int kMapSystemBytes = 16;
constexpr int kModeRowSize = 24;

void Scramble(Image& image, int from)
{
    for (int i = from; i < kPresetImageSize; ++i)
        if (i != kPlainOffsets[0] && i != kPlainOffsets[1])
            image[std::size_t(i)] ^= kScrambleKey;
}

bool ReadMagic(CArchive& ar, const char* expected)
{
    std::string magic;
    return ar.ReadString(magic) && magic == expected;
}

// The lock record of the working image: the marker, and under the lock the first six bytes of the lock code.
void WriteLockRecord(bool bLocked)
{
    std::uint8_t* record = g_PresetImage + kLockRecordOffset;
    if (!bLocked) {
        record[kLockMarker] = kLockMarkerUnlocked;
        return;
    }
    std::uint8_t code[16] = {};
    StringToBytes(code, sizeof code, g_strLockCode);
    record[kLockMarker] = kLockMarkerLocked;
    std::memcpy(record + kLockCode, code, kLockCodeSize);
}

void WritePresetFile(CArchive& ar, CKTV_Data& tree, const PresetFileKind& kind)
{
    ar.WriteString(kind.magic);
    if (kind.bWithBank)
        ar.WriteBytes(g_PresetBank);

    tree.StoreAllToImage();
    const bool bLocked = g_bDataLocked != 0;
    WriteLockRecord(bLocked);
    Image image;
    std::memcpy(image.data(), g_PresetImage, image.size());
    if (bLocked)
        Scramble(image, kind.scrambleFrom);
    ar.WriteBytes(image);

    if (kind.bWithBank)
        for (const Span& s : kBankSystemBytes)
            ar.WriteBytes({g_SystemBlock + s.offset, std::size_t(s.size)});
}

int ReadPresetFile(CArchive& ar, CKTV_Data& tree, const PresetFileKind& kind)
{
    if (!ReadMagic(ar, kind.magic))
        return 0;
    std::vector<std::uint8_t> bank(kPresetBankSize);
    Image image;
    std::array<std::uint8_t, kSystemBlockSize> system;
    std::memcpy(system.data(), g_SystemBlock, system.size());

    if (kind.bWithBank)
        ar.ReadBytes(bank);
    ar.ReadBytes(image);
    if (kind.bWithBank)
        for (const Span& s : kBankSystemBytes)
            ar.ReadBytes({system.data() + s.offset, std::size_t(s.size)});
    if (ar.Failed())
        return 0;

    const bool bLocked = image[kLockRecordOffset + kLockMarker] != kLockMarkerUnlocked;
    if (bLocked)
        Scramble(image, kind.scrambleFrom);
    if (kind.bWithBank) {
        std::memcpy(g_PresetBank, bank.data(), bank.size());
        std::memcpy(g_SystemBlock, system.data(), system.size());
    }
    std::memcpy(g_PresetImage, image.data(), image.size());
    g_bDataLocked = bLocked ? 1 : 0;
    // The file's own code, so that the file written back carries it rather than this session's.
    if (bLocked)
        g_strLockCode = FieldToString(g_PresetImage + kLockRecordOffset + kLockCode, kLockCodeSize);
    tree.LoadFromImage(g_PresetImage, 0);
    return 1;
}

// One crossover map entry in the file: slope before family, unlike the crossover item.
struct MapField {
    int itemOffset;
    int size;
};
constexpr MapField kMapEntryFields[] = {
    {kXoverHpfFreq, 2}, {kXoverHpfSlope, 1}, {kXoverHpfFamily, 1},
    {kXoverLpfFreq, 2}, {kXoverLpfSlope, 1}, {kXoverLpfFamily, 1},
};

} // namespace

int CHMT512Doc::SerializeBank(CArchive& ar)
{
    std::lock_guard lock(g_csQueue);
    if (ar.IsStoring()) {
        WritePresetFile(ar, m_KTVData, kBankFile);
        return 1;
    }
    return ReadPresetFile(ar, m_KTVData, kBankFile);
}

int CHMT512Doc::SerializeSingle(CArchive& ar)
{
    std::lock_guard lock(g_csQueue);
    if (ar.IsStoring()) {
        WritePresetFile(ar, m_KTVData, kSingleFile);
        return 1;
    }
    return ReadPresetFile(ar, m_KTVData, kSingleFile);
}

// The current group of the mode table and that group's row. A group byte names one of four rows: anything else
// is refused on either side, as it would address memory past the table.
constexpr int kModeTableGroupCopy = kModeTableGroup + 1;

int CHMT512Doc::SerializeMode(CArchive& ar)
{
    std::lock_guard lock(g_csQueue);
    if (ar.IsStoring()) {
        const std::uint8_t group = g_ModeTable[kModeTableGroup];
        if (group >= kModeGroupCount)
            return 0;
        ar.WriteString(kModeMagic);
        ar.WriteU8(group);
        ar.WriteBytes({g_ModeTable + kModeGroupOffset(group), kModeRowSize});
        return 1;
    }
    if (!ReadMagic(ar, kModeMagic))
        return 0;
    std::uint8_t group = 0;
    std::array<std::uint8_t, kModeRowSize> row;
    ar.ReadU8(group);
    ar.ReadBytes(row);
    if (ar.Failed() || group >= kModeGroupCount)
        return 0;
    // The group read back goes into the table's second group byte; the current group stays the device's.
    g_ModeTable[kModeTableGroupCopy] = group;
    std::memcpy(g_ModeTable + kModeGroupOffset(group), row.data(), row.size());
    return 1;
}

// The output speaker codes and each output's crossover; a read leaves applying them to the caller.
int CHMT512Doc::SerializeMap(CArchive& ar)
{
    std::lock_guard lock(g_csQueue);
    if (ar.IsStoring()) {
        ar.WriteString(kMapMagic);
        m_KTVData.CopyCrossoverToTable();
        ar.WriteBytes({g_SystemBlock + kSysItem10, kMapSystemBytes});
        for (int j = 0; j < kOutputCount; ++j)
            for (const MapField& f : kMapEntryFields)
                ar.WriteBytes({g_CrossoverMap + j * kItemSize + f.itemOffset, std::size_t(f.size)});
        return 1;
    }
    if (!ReadMagic(ar, kMapMagic))
        return 0;
    std::array<std::uint8_t, kMapSystemBytes> codes;
    std::array<std::uint8_t, kCrossoverMapSize> map;
    ar.ReadBytes(codes);
    for (int j = 0; j < kOutputCount; ++j)
        for (const MapField& f : kMapEntryFields)
            ar.ReadBytes({map.data() + j * kItemSize + f.itemOffset, std::size_t(f.size)});
    if (ar.Failed())
        return 0;
    std::memcpy(g_SystemBlock + kSysItem10, codes.data(), codes.size());
    std::memcpy(g_CrossoverMap, map.data(), map.size());
    return 1;
}
