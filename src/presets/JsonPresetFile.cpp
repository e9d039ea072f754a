/*
 * Builds and parses the preset file as a cJSON tree. A write takes a Snapshot of device memory
 * under g_csQueue, turns it into header blocks, byte arrays and the system object, then prints the
 * tree and scrambles the text. A read unscrambles and parses, checks the header, stages every
 * array into a CPresetFileStage and commits only when all of that passed. kSystemArrays drives
 * both directions, so writing and reading keep one order. Element 0 of a data array is the working
 * image in both directions, and later elements are bank slots.
 */
#include "presets/JsonPresetFile.h"

#include "model/image/DeviceLock.h"
#include "model/image/OutputLock.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/text/ProgramTexts.h"
#include "model/text/TextFields.h"
#include "presets/FileBytes.h"
#include "presets/PresetFileStage.h"

#include <QDateTime>

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using JsonTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Reading accepts up to kMusicBlockSize entries per music block, so a file carrying more than
// these 112 bytes still fills the rest of the block.
constexpr int kMusicBytesWritten = 112; // of each 288-byte music block
// Element 0 is the working image; elements 1 to kPresetSlotCount are the bank slots at
// kPresetBankSlotOffset(index).
constexpr int kDataElements = 1 + kPresetSlotCount;
// The name array runs from kPresetNameOffset and holds 16 bytes when written and at most 16 when
// read.
constexpr int kNameArraySize = 16;

// The system arrays, in the order they are written. Arrays without a target are the codec's own zeros: written,
// looked up on reading and not stored.
enum class Target { System, Mode, None };
struct SystemArray {
    const char* key;
    Target target;
    int offset;  // in the target
    int written; // entries written
    int bound;   // entries stored at most
    // A missing required array fails ParseSystem; an optional one, such as system_play_type, may
    // be absent.
    bool required;
};
// For sound_delay_field, 50 entries are written but a read stores up to the whole mode table, so
// bound can exceed written.
constexpr SystemArray kSystemArrays[] = {
    {"cur_password_data", Target::System, kSysItem52, kItemSize, kItemSize, true},
    {"eff_group_name", Target::None, 0, 16, 0, false},
    {"out_led", Target::None, 0, 16, 0, false},
    {"pc_source_set", Target::System, kSysItem2, kItemSize, kItemSize, true},
    {"sound_delay_field", Target::Mode, 0, 50, kModeTableSize, true},
    {"system_data", Target::System, kSysItem5, kItemSize, kItemSize, true},
    {"system_group_name", Target::None, 0, 16, 0, false},
    {"system_spk_type", Target::System, kSysItem10, 2 * kItemSize, 2 * kItemSize, true},
    {"system_play_type", Target::System, kSysItem8, kItemSize, kItemSize, false},
};

// cJSON gives null for an absent key or a null object, which lets FindImageArrays chain two
// lookups.
const cJSON* Item(const cJSON* object, const char* key)
{
    return cJSON_GetObjectItem(object, key);
}

// False for a null item or a non-string item as well as for other text.
bool TextEquals(const cJSON* item, const std::string& expected)
{
    return cJSON_IsString(item) && expected == item->valuestring;
}

cJSON* IntArray(const int* values, int n)
{
    return cJSON_CreateIntArray(values, n);
}

// Widened to int because cJSON_CreateIntArray takes ints; every number written lies in 0..255.
cJSON* ByteArray(const std::uint8_t* bytes, int n)
{
    const std::vector<int> values(bytes, bytes + n);
    return IntArray(values.data(), n);
}

// An object holding one array of the same name, filled with `count` byte arrays of `size` bytes each.
void AddBlockArrays(cJSON* parent, const char* key, const std::uint8_t* image, int count, int (*offset)(int),
                    int size)
{
    // The result is nested as key: {key: [[size numbers], ...]}, for example "music": {"music":
    // [[112 numbers] × kMusicCount]}.
    cJSON* arrays = cJSON_CreateArray();
    for (int i = 0; i < count; ++i)
        cJSON_AddItemToArray(arrays, ByteArray(image + offset(i), size));
    cJSON* holder = cJSON_CreateObject();
    cJSON_AddItemToObject(holder, key, arrays);
    cJSON_AddItemToObject(parent, key, holder);
}

// Name, music and output arrays of one image into an element or the one-preset `data` object.
void AddImageArrays(cJSON* parent, const std::uint8_t* image)
{
    cJSON_AddItemToObject(parent, "group_name", ByteArray(image + kPresetNameOffset, kNameArraySize));
    AddBlockArrays(parent, "music", image, kMusicCount, kMusicBlockOffset, kMusicBytesWritten);
    AddBlockArrays(parent, "output", image, kOutputCount, kOutputBlockOffset, kOutputBlockSize);
}

// These pointers point into the parsed tree and are valid only while that tree lives.
struct ImageArrays {
    const cJSON* name;
    const cJSON* music;
    const cJSON* output;
};

// The three arrays of an element; false when one is missing.
bool FindImageArrays(const cJSON* parent, ImageArrays& arrays)
{
    // A missing outer "music" or "output" gives null, and the inner lookup then gives null too.
    arrays.name = Item(parent, "group_name");
    arrays.music = Item(Item(parent, "music"), "music");
    arrays.output = Item(Item(parent, "output"), "output");
    return arrays.name && arrays.music && arrays.output;
}

// False when an array is damaged.
bool StageImage(CStagedBytes& target, int base, const ImageArrays& arrays)
{
    // Each array is stored only as far as the file carries it; bytes it does not carry stay
    // unmarked, so Commit leaves device memory there untouched.
    if (!target.Store(base + kPresetNameOffset, arrays.name, kNameArraySize) || !cJSON_IsArray(arrays.music) ||
        !cJSON_IsArray(arrays.output))
        return false;
    // Extra blocks beyond kMusicCount are ignored, and fewer blocks simply stage fewer.
    const int music = std::min(cJSON_GetArraySize(arrays.music), kMusicCount);
    for (int i = 0; i < music; ++i)
        if (!target.Store(base + kMusicBlockOffset(i), cJSON_GetArrayItem(arrays.music, i), kMusicBlockSize))
            return false;
    const int outputs = std::min(cJSON_GetArraySize(arrays.output), kOutputCount);
    for (int i = 0; i < outputs; ++i)
        if (!target.Store(base + kOutputBlockOffset(i), cJSON_GetArrayItem(arrays.output, i), kOutputBlockSize))
            return false;
    return true;
}

} // namespace

// Device memory as one file carries it, taken at one moment: the working image with the lock handling applied
// and, under the lock, its output blocks scrambled as the file carries them.
struct CJsonPresetFile::Snapshot {
    // The working image, sized to the full preset image; the output blocks are scrambled here when
    // the lock is on.
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(kPresetImageSize);
    std::vector<std::uint8_t> bank; // empty for a one-preset file
    std::array<std::uint8_t, kSystemBlockSize> system{};
    std::array<std::uint8_t, kModeTableSize> mode{};
};

CJsonPresetFile::CJsonPresetFile() = default;

// XOR is its own inverse, so the same call stores and restores. Example: the byte at offset 0x103
// is XORed with 0x03, and the byte at offset 0x100 is left as it is.
QByteArray CJsonPresetFile::Scramble(QByteArrayView bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = char(std::uint8_t(bytes[i]) ^ std::uint8_t(i & 0xFF));
    return out;
}

// ---- Writing ----

CJsonPresetFile::Snapshot CJsonPresetFile::TakeSnapshot(bool withBank)
{
    // Encoded before the lock is taken: a code too long for the field raises a message box.
    std::array<std::uint8_t, 16> code{};
    // g_bDataLocked is read again under the lock below, and that second value decides the marker
    // and the scrambling.
    if (g_bDataLocked)
        StringToBytes(code.data(), int(code.size()), g_strLockCode);

    Snapshot s;
    if (withBank)
        s.bank.resize(kPresetBankSize);
    bool locked;
    {
        std::lock_guard lock(g_csQueue);
        locked = g_bDataLocked != 0;
        // The lock record is written into the global image itself, so device memory and the copy
        // taken next carry the same marker and code.
        std::uint8_t* record = g_PresetImage + kLockRecordOffset;
        record[kLockMarker] = locked ? kLockMarkerLocked : kLockMarkerUnlocked;
        if (locked)
            std::memcpy(record + kLockCode, code.data(), kLockCodeSize);
        std::memcpy(s.image.data(), g_PresetImage, kPresetImageSize);
        if (withBank)
            std::memcpy(s.bank.data(), g_PresetBank, kPresetBankSize);
        std::memcpy(s.system.data(), g_SystemBlock, kSystemBlockSize);
        std::memcpy(s.mode.data(), g_ModeTable, kModeTableSize);
    }
    // Scrambling works on the copy outside the lock; the global output blocks stay plain.
    if (locked)
        for (int k = 0; k < kOutputCount; ++k)
            ScrambleOutputRecord(OutputBlock(s.image.data(), k), k);
    return s;
}

void CJsonPresetFile::StampUploadTime()
{
    // Local time as "YYYY-MM-DD hh:mm:ss", stored in m_header, so Header() shows the stamp after
    // the write.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    m_header.SetText(CPresetFileHeader::kDataInfo, "data_upload_time",
                     QString::asprintf("%4d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                                       t.minute(), t.second())
                         .toStdString());
}

void CJsonPresetFile::AddSystem(cJSON* parent, const Snapshot& snapshot) const
{
    cJSON* system = cJSON_CreateObject();
    // kSystemArrays fixes the key order. System and Mode arrays copy snapshot bytes, and None
    // arrays write the matching zero member, chosen by key; system_group_name is the fallthrough
    // case.
    for (const SystemArray& a : kSystemArrays) {
        cJSON* array = nullptr;
        switch (a.target) {
        case Target::System: array = ByteArray(snapshot.system.data() + a.offset, a.written); break;
        case Target::Mode: array = ByteArray(snapshot.mode.data() + a.offset, a.written); break;
        case Target::None: {
            const auto& zeros = std::strcmp(a.key, "eff_group_name") == 0 ? m_aEffGroupName
                                : std::strcmp(a.key, "out_led") == 0     ? m_aOutLed
                                                                         : m_aSystemGroupName;
            array = IntArray(zeros.data(), int(zeros.size()));
            break;
        }
        }
        cJSON_AddItemToObject(system, a.key, array);
    }
    cJSON_AddItemToObject(parent, "system", system);
}

void CJsonPresetFile::AddPresetElement(cJSON* dataArray, int index, const Snapshot& snapshot) const
{
    // Bank elements read from the bank copy, so index 0 is the only element valid for a snapshot
    // taken without the bank.
    const std::uint8_t* image =
        index == 0 ? snapshot.image.data() : snapshot.bank.data() + kPresetBankSlotOffset(index);
    cJSON* element = cJSON_CreateObject();
    AddImageArrays(element, image);
    cJSON_AddItemToArray(dataArray, element);
}

void CJsonPresetFile::AddImageElement(cJSON* dataArray)
{
    // A snapshot of its own without the bank, taken under g_csQueue at the time of the call.
    AddPresetElement(dataArray, 0, TakeSnapshot(false));
}

// Single layout: header blocks, then data {group_name, music, output, system}, then fileType.
void CJsonPresetFile::BuildSingle(cJSON* root, const Snapshot& snapshot)
{
    m_header.AddTo(root);
    cJSON* data = cJSON_CreateObject();
    AddImageArrays(data, snapshot.image.data());
    AddSystem(data, snapshot);
    cJSON_AddItemToObject(root, "data", data);
    cJSON_AddItemToObject(root, "fileType", cJSON_CreateString(kFileTypeSingle));
}

// Complete layout: header blocks, fileType and system at the root, then a data array of
// kDataElements elements.
void CJsonPresetFile::BuildComplete(cJSON* root, const Snapshot& snapshot)
{
    m_header.AddTo(root);
    cJSON_AddItemToObject(root, "fileType", cJSON_CreateString(kFileTypeComplete));
    AddSystem(root, snapshot);
    cJSON* data = cJSON_CreateArray();
    for (int index = 0; index < kDataElements; ++index)
        AddPresetElement(data, index, snapshot);
    cJSON_AddItemToObject(root, "data", data);
}

QByteArray CJsonPresetFile::Print(cJSON* root)
{
    char* text = cJSON_Print(root);
    // A failed print returns an empty array, which WriteFile turns into FALSE.
    if (!text)
        return {};
    const QByteArray stored = Scramble(QByteArrayView(text, qsizetype(std::strlen(text))));
    cJSON_free(text);
    return stored;
}

QByteArray CJsonPresetFile::MakeSingleFile()
{
    // The stamp is set before the snapshot and is printed with the header.
    StampUploadTime();
    const Snapshot snapshot = TakeSnapshot(false);
    JsonTree root(cJSON_CreateObject(), cJSON_Delete);
    BuildSingle(root.get(), snapshot);
    return Print(root.get());
}

QByteArray CJsonPresetFile::MakeCompleteFile()
{
    StampUploadTime();
    const Snapshot snapshot = TakeSnapshot(true);
    JsonTree root(cJSON_CreateObject(), cJSON_Delete);
    BuildComplete(root.get(), snapshot);
    return Print(root.get());
}

BOOL CJsonPresetFile::WriteFile(const QString& path, const QByteArray& stored)
{
    // Empty stored bytes mean the print failed, so nothing is written and the existing file stays
    // as it was.
    return stored.isEmpty() ? FALSE : SaveFileBytes(path, stored);
}

BOOL CJsonPresetFile::WriteSingleFile(const QString& path)
{
    return WriteFile(path, MakeSingleFile());
}

BOOL CJsonPresetFile::WriteCompleteFile(const QString& path)
{
    return WriteFile(path, MakeCompleteFile());
}

// ---- Reading ----

BOOL CJsonPresetFile::ParseHeader(const cJSON* root, const char* fileType, CPresetFileHeader& header,
                                  std::string& type) const
{
    // This fills the caller's copy of the header, which Read keeps only on full success.
    if (!header.ReadFrom(root))
        return FALSE;
    const cJSON* typeItem = Item(root, "fileType");
    // The type is taken even when a check below fails; Read then drops it along with the header
    // copy.
    if (cJSON_IsString(typeItem))
        type = typeItem->valuestring;
    // All three texts must match exactly: the client brand against m_strBrandCode, the machine
    // type against g_strMachineType, and fileType against the type asked for.
    return TextEquals(Item(Item(root, "client"), "company_brand"), m_strBrandCode) &&
           TextEquals(Item(Item(root, "data_info"), "data_machine_type"), g_strMachineType.toStdString()) &&
           TextEquals(typeItem, fileType);
}

BOOL CJsonPresetFile::ParseSystem(const cJSON* system, CPresetFileStage& stage)
{
    // A file without a system object is refused, as the object holds required arrays.
    if (!system)
        return FALSE;
    for (const SystemArray& a : kSystemArrays) {
        const cJSON* array = Item(system, a.key);
        if (!array) {
            if (a.required)
                return FALSE;
            continue;
        }
        // Arrays without a target are only looked up; their contents are neither checked nor
        // stored.
        if (a.target != Target::None &&
            !(a.target == Target::System ? stage.system : stage.mode).Store(a.offset, array, a.bound))
            return FALSE;
    }
    return TRUE;
}

BOOL CJsonPresetFile::ParseSingle(const cJSON* root, CPresetFileStage& stage)
{
    const cJSON* data = Item(root, "data");
    ImageArrays arrays;
    // The image arrays are staged before the system object, and any failure leaves device memory
    // untouched because nothing is committed.
    if (!data || !FindImageArrays(data, arrays) || !StageImage(stage.image, 0, arrays))
        return FALSE;
    if (!ParseSystem(Item(data, "system"), stage))
        return FALSE;
    // A single file always carries the working image, so the lock step is due.
    stage.lockStep = true;
    return TRUE;
}

BOOL CJsonPresetFile::ParsePresetElement(const cJSON* dataArray, int index, CPresetFileStage& stage)
{
    ImageArrays arrays;
    if (!FindImageArrays(cJSON_GetArrayItem(dataArray, index), arrays))
        return FALSE;
    // Only element 0 stages the working image and asks for the lock step; the others fill bank
    // slots.
    if (index != 0)
        return StageImage(stage.bank, kPresetBankSlotOffset(index), arrays);
    stage.lockStep = true;
    return StageImage(stage.image, 0, arrays);
}

BOOL CJsonPresetFile::ParseComplete(const cJSON* root, CPresetFileStage& stage)
{
    // The system object sits at the root in a complete file, unlike the single layout, where it
    // lies inside data.
    if (!ParseSystem(Item(root, "system"), stage))
        return FALSE;
    const cJSON* data = Item(root, "data");
    if (!cJSON_IsArray(data))
        return FALSE;
    // Fewer elements than kDataElements are accepted and leave the missing slots as they are;
    // extra elements are ignored.
    const int elements = std::min(cJSON_GetArraySize(data), kDataElements);
    for (int index = 0; index < elements; ++index)
        if (!ParsePresetElement(data, index, stage))
            return FALSE;
    return TRUE;
}

BOOL CJsonPresetFile::ParseImageElement(const cJSON* dataArray, int index)
{
    const cJSON* element = cJSON_GetArrayItem(dataArray, index);
    ImageArrays arrays;
    if (!FindImageArrays(element, arrays))
        return FALSE;
    // The stage is committed here, while it stands alone; m_header and m_strFileType are not
    // touched.
    auto stage = std::make_unique<CPresetFileStage>();
    if (!StageImage(stage->image, 0, arrays) || !ParseSystem(Item(element, "system"), *stage))
        return FALSE;
    stage->lockStep = true;
    stage->Commit();
    return TRUE;
}

BOOL CJsonPresetFile::Read(QByteArrayView stored, const char* fileType)
{
    const QByteArray text = Scramble(stored); // a QByteArray ends with a NUL of its own
    JsonTree root(cJSON_Parse(text.constData()), cJSON_Delete);
    if (!root)
        return FALSE;
    // Working on copies leaves the members unchanged on any failure.
    CPresetFileHeader header = m_header;
    std::string type = m_strFileType;
    if (!ParseHeader(root.get(), fileType, header, type))
        return FALSE;
    auto stage = std::make_unique<CPresetFileStage>();
    // Any file type other than single is parsed with the complete layout; the public callers pass
    // only the two constants.
    const bool single = std::strcmp(fileType, kFileTypeSingle) == 0;
    if (!(single ? ParseSingle(root.get(), *stage) : ParseComplete(root.get(), *stage)))
        return FALSE;
    // The commit comes before the members are updated, and only after every parse step succeeded.
    stage->Commit();
    m_header = std::move(header);
    m_strFileType = std::move(type);
    return TRUE;
}

BOOL CJsonPresetFile::ReadSingleData(QByteArrayView stored)
{
    return Read(stored, kFileTypeSingle);
}

BOOL CJsonPresetFile::ReadCompleteData(QByteArrayView stored)
{
    return Read(stored, kFileTypeComplete);
}

BOOL CJsonPresetFile::ReadFile(const QString& path, const char* fileType)
{
    // The read fails when the path is not a regular file or is larger than kMaxFileSize.
    const std::optional<QByteArray> stored = ReadFileBytes(path, kMaxFileSize);
    return stored ? Read(*stored, fileType) : FALSE;
}

BOOL CJsonPresetFile::ReadSingleFile(const QString& path)
{
    return ReadFile(path, kFileTypeSingle);
}

BOOL CJsonPresetFile::ReadCompleteFile(const QString& path)
{
    return ReadFile(path, kFileTypeComplete);
}
