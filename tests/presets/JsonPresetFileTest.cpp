// The preset file codec: files made apart from the writer, the writer's output taken apart by the test, round
// trips with and without the lock, the bounds of the arrays, the header, and every way a file is refused.
#include "PresetTestSupport.h"

#include "model/image/OutputLock.h"
#include "presets/JsonPresetFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <random>

using namespace preset_test;

namespace {

// Index, within output 0's block, of the lock marker byte. LockedFileByte treats the next byte as
// the link flag.
constexpr int kLockRecord = 288;
const std::string kGbkGuitar = "\xC4\xBE\xBC\xAA\xCB\xFB"; // 木吉他
const std::string kGbkName = "\xD5\xC5\xC8\xFD";           // 张三

// ---- Files written by hand ----

int Value(int seed, int j) { return (seed + 3 * j) & 0xFF; }

// Builds JSON array text of n integers. By default entry j is (seed + 3j) & 0xFF; seed 10 gives
// 10, 13, 16 and so on. When at is given, it supplies every entry instead.
std::string List(int n, int seed, std::function<int(int)> at = nullptr)
{
    std::string s = "[";
    for (int j = 0; j < n; ++j)
        s += (j ? ", " : "") + std::to_string(at ? at(j) : Value(seed, j));
    return s + "]";
}

// Array i is seeded seed + i. For output seeds of 100 and up, array 0's entry at kLockRecord is
// forced to 0x20.
std::string Lists(int count, int n, int seed)
{
    std::string s = "[";
    for (int i = 0; i < count; ++i) {
        // Output 0 of every image carries the unlocked marker.
        const auto at = [&](int j) { return seed >= 100 && i == 0 && j == kLockRecord ? 0x20 : Value(seed + i, j); };
        s += (i ? ", " : "") + List(n, seed + i, at);
    }
    return s + "]";
}

// Seeds: name 10 k, music 40 + 10 k, output 100 + 20 k (k: the element), system arrays 200-205.
std::string ImageMembers(int k)
{
    // With k = 1, the name is seeded 10, the four music arrays 50 to 53 and the twelve output
    // arrays 120 to 131. Each music array has 112 entries and each output array 296.
    return "\"group_name\": " + List(16, 10 * k) + ", \"music\": {\"music\": " + Lists(4, 112, 40 + 10 * k) +
           "}, \"output\": {\"output\": " + Lists(12, 296, 100 + 20 * k) + "}";
}

std::string SystemMembers()
{
    // Six named system arrays. sound_delay_field has 50 entries, and the rest have 8 or 16.
    return "{\"cur_password_data\": " + List(8, 200) + ", \"pc_source_set\": " + List(8, 201) +
           ", \"sound_delay_field\": " + List(50, 202) + ", \"system_data\": " + List(8, 203) +
           ", \"system_spk_type\": " + List(16, 204) + ", \"system_play_type\": " + List(8, 205) + "}";
}

std::string Header()
{
    // The brand, machine and file-type values here are the ones the reader accepts; the Refusals
    // table shows that other values are refused.
    return "\"wuv\": {\"company_brand\": \"WUV\"}, \"client\": {\"company_brand\": \"17\"}, \"data_info\": "
           "{\"data_machine_type\": \"VRQA730\", \"data_user_name\": \"" + kGbkName + "\"}";
}

std::string HandMadeSingle()
{
    // A single file nests the system object inside data. A complete file puts it at the top level,
    // beside an array of kPresetSlotCount + 1 image elements.
    return "{" + Header() + ", \"data\": {" + ImageMembers(0) + ", \"system\": " + SystemMembers() +
           "}, \"fileType\": \"single\"}";
}

std::string HandMadeComplete()
{
    std::string data = "[";
    for (int k = 0; k <= kPresetSlotCount; ++k)
        data += (k ? ", {" : "{") + ImageMembers(k) + "}";
    return "{" + Header() + ", \"fileType\": \"complete\", \"system\": " + SystemMembers() + ", \"data\": " + data +
           "]}";
}

QByteArray Stored(const std::string& text)
{
    // A file is stored scrambled by XorByOffset. The "plain text, not scrambled" refusal shows
    // that unscrambled text is refused.
    return XorByOffset(QByteArray::fromStdString(text));
}

// Checks one image against the hand-made element k, whose values a read holds to the pages' ranges; bytes beyond
// what the file carries keep `untouched`.
void ExpectHandMadeImage(const std::uint8_t* image, int k, std::uint8_t untouched)
{
    // Starts from untouched everywhere, then writes in the bytes the hand-made file supplies.
    std::vector<std::uint8_t> want(kPresetImageSize, untouched);
    for (int j = 0; j < 16; ++j)
        want[std::size_t(j)] = std::uint8_t(Value(10 * k, j));
    for (int i = 0; i < kMusicCount; ++i)
        for (int j = 0; j < 112; ++j)
            want[std::size_t(kMusicBlockOffset(i) + j)] = std::uint8_t(Value(40 + 10 * k + i, j));
    for (int i = 0; i < kOutputCount; ++i)
        for (int j = 0; j < kOutputBlockSize; ++j)
            want[std::size_t(kOutputBlockOffset(i) + j)] =
                std::uint8_t(i == 0 && j == kLockRecord ? 0x20 : Value(100 + 20 * k + i, j));
    // Marks as carried the bytes from output 0 onwards, plus the first 112 bytes of each music
    // block. This predicate goes to HoldImageToRanges together with the expected bytes.
    const auto carried = [](int at) {
        const int music = at - kMusicBlockOffset(0);
        return at >= kOutputBlockOffset(0) || (music >= 0 && music % kMusicBlockSize < 112);
    };
    HoldImageToRanges(want.data(), carried);
    // ASSERT stops the function at the first wrong byte, so a broken read reports one byte rather
    // than thousands.
    for (int j = 0; j < 16; ++j)
        ASSERT_EQ(image[j], want[std::size_t(j)]) << "name byte " << j;
    for (int i = 0; i < kMusicCount; ++i)
        for (int j = 0; j < kMusicBlockSize; ++j)
            ASSERT_EQ(image[kMusicBlockOffset(i) + j], want[std::size_t(kMusicBlockOffset(i) + j)])
                << "music " << i << " byte " << j;
    for (int i = 0; i < kOutputCount; ++i)
        for (int j = 0; j < kOutputBlockSize; ++j)
            ASSERT_EQ(image[kOutputBlockOffset(i) + j], want[std::size_t(kOutputBlockOffset(i) + j)])
                << "output " << i << " byte " << j;
}

// Checks the system bytes against the hand-made system arrays, whose values a read holds to their ranges.
void ExpectHandMadeSystem()
{
    // Each system array's offset in the system block, its length and its seed. sound_delay_field
    // is missing because it goes to the mode table.
    const struct {
        int offset, count, seed;
    } items[] = {{32, 8, 200}, {0, 8, 201}, {8, 8, 203}, {16, 16, 204}, {40, 8, 205}};
    std::vector<std::uint8_t> want(kSystemBlockSize);
    for (const auto& item : items)
        for (int j = 0; j < item.count; ++j)
            want[std::size_t(item.offset + j)] = std::uint8_t(Value(item.seed, j));
    HoldSystemToRanges(want.data());
    for (const auto& item : items)
        for (int j = 0; j < item.count; ++j)
            ASSERT_EQ(g_SystemBlock[item.offset + j], want[std::size_t(item.offset + j)])
                << "system byte " << item.offset + j;
    // The first 50 mode bytes come from the file; the rest keep the 0xEE sentinel.
    for (int j = 0; j < kModeTableSize; ++j)
        ASSERT_EQ(g_ModeTable[j], j < 50 ? Value(202, j) : 0xEE) << "mode byte " << j;
}

class JsonPresetFileTest : public DeviceMemoryTest {
protected:
    // Every byte 0xEE, so that bytes a file does not carry are seen to keep their value.
    void Sentinel()
    {
        // The same fill is applied to both arrays, with the length chosen per array.
        for (auto* a : {g_PresetImage, g_PresetBank})
            std::memset(a, 0xEE, a == g_PresetImage ? kPresetImageSize : kPresetBankSize);
        std::memset(g_SystemBlock, 0xEE, kSystemBlockSize);
        std::memset(g_ModeTable, 0xEE, kModeTableSize);
        // The lock starts set, so that reading an unlocked file can be seen to clear it.
        g_bDataLocked = 1;
    }

    CJsonPresetFile codec;
};

} // namespace

TEST_F(JsonPresetFileTest, AHandMadeFileLandsAtItsOffsets)
{
    Sentinel();
    ASSERT_TRUE(codec.ReadSingleData(Stored(HandMadeSingle())));
    ExpectHandMadeImage(g_PresetImage, 0, 0xEE);
    ExpectHandMadeSystem();
    // The file's output 0 marker is 0x20, and reading it clears the lock.
    EXPECT_EQ(g_bDataLocked, 0);
    EXPECT_EQ(codec.Header().Text(CPresetFileHeader::kDataInfo, "data_user_name"), kGbkName);
    EXPECT_EQ(codec.FileType(), "single");
    for (int i = 0; i < kPresetBankSize; ++i)
        ASSERT_EQ(g_PresetBank[i], 0xEE) << "a one-preset file leaves the bank alone";

    Sentinel();
    ASSERT_TRUE(codec.ReadCompleteData(Stored(HandMadeComplete())));
    ExpectHandMadeImage(g_PresetImage, 0, 0xEE);
    // In a complete file, element k goes to bank slot k and element 0 to the working image.
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        ExpectHandMadeImage(PresetBankSlot(slot), slot, 0xEE);
    ExpectHandMadeSystem();
    EXPECT_EQ(codec.FileType(), "complete");
}

TEST_F(JsonPresetFileTest, TheWriterLaysOutTheFileInOrderWithItsCountsAndValues)
{
    FillDeviceMemory(3);
    // The timestamps bracket the writes to the second. Because the format is fixed-width and
    // starts with the year, string order matches time order.
    const QString before = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    const QByteArray single = codec.MakeSingleFile();
    const QByteArray complete = codec.MakeCompleteFile();
    const QString after = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(g_PresetImage[kLockRecordOffset], 0x20) << "unlocked: the writer marks the image so";

    // Index 0 lists the keys of both company blocks and index 1 lists the data_info keys. Keys
    // compares them in order, so the writer's key order matters.
    const std::vector<std::string> headerKeys[] = {
        {"company_brand", "company_briefing_en", "company_briefing_zh", "company_contacts", "company_name",
         "company_qq", "company_tel", "company_web", "company_weixin"},
        {"data_android_version", "data_car_brand", "data_car_type", "data_eff_briefing", "data_encryption_bool",
         "data_encryption_byte", "data_group_name", "data_group_num", "data_head_data", "data_ios_version",
         "data_json_version", "data_machine_type", "data_mcu_version", "data_pc_version", "data_upload_time",
         "data_user_info", "data_user_mailbox", "data_user_name", "data_user_tel"}};
    const std::vector<std::string> systemKeys = {"cur_password_data", "eff_group_name", "out_led", "pc_source_set",
                                                 "sound_delay_field", "system_data", "system_group_name",
                                                 "system_spk_type", "system_play_type"};
    // Checks every entry of the four music arrays and the twelve output arrays against the image
    // bytes they came from.
    const auto expectImage = [](cJSON* element, const std::uint8_t* image) {
        EXPECT_EQ(Numbers(At(element, {"group_name"})), Entries(image, 16));
        ASSERT_EQ(cJSON_GetArraySize(At(element, {"music", "music"})), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Numbers(At(element, {"music", "music", std::to_string(i)})),
                      Entries(image + kMusicBlockOffset(i), 112));
        ASSERT_EQ(cJSON_GetArraySize(At(element, {"output", "output"})), 12);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(Numbers(At(element, {"output", "output", std::to_string(i)})),
                      Entries(image + kOutputBlockOffset(i), 296));
    };
    const auto expectSystem = [&](cJSON* system) {
        EXPECT_EQ(Keys(system), systemKeys);
        EXPECT_EQ(Numbers(At(system, {"cur_password_data"})), Entries(g_SystemBlock + 32, 8));
        EXPECT_EQ(Numbers(At(system, {"pc_source_set"})), Entries(g_SystemBlock, 8));
        EXPECT_EQ(Numbers(At(system, {"sound_delay_field"})), Entries(g_ModeTable, 50));
        EXPECT_EQ(Numbers(At(system, {"system_data"})), Entries(g_SystemBlock + 8, 8));
        EXPECT_EQ(Numbers(At(system, {"system_spk_type"})), Entries(g_SystemBlock + 16, 16));
        EXPECT_EQ(Numbers(At(system, {"system_play_type"})), Entries(g_SystemBlock + 40, 8));
        // These three arrays are written as 16 zeros each, whatever the memory holds.
        for (const char* zeros : {"eff_group_name", "out_led", "system_group_name"})
            EXPECT_EQ(Numbers(At(system, {zeros})), std::vector<int>(16, 0)) << zeros;
    };

    for (const QByteArray* stored : {&single, &complete}) {
        const bool isSingle = stored == &single;
        SCOPED_TRACE(isSingle ? "single" : "complete");
        // After unscrambling, the text's bytes appear raw in the file, not as JSON escapes.
        EXPECT_TRUE(XorByOffset(*stored).contains(QByteArray::fromStdString(kGbkGuitar))) << "unescaped bytes";
        Json root = ParseStored(*stored);
        ASSERT_TRUE(root);
        EXPECT_EQ(Keys(root.get()), isSingle ? (std::vector<std::string>{"wuv", "client", "data_info", "data",
                                                                           "fileType"})
                                             : (std::vector<std::string>{"wuv", "client", "data_info", "fileType",
                                                                           "system", "data"}));
        EXPECT_EQ(Keys(At(root.get(), {"wuv"})), headerKeys[0]);
        EXPECT_EQ(Keys(At(root.get(), {"client"})), headerKeys[0]);
        EXPECT_EQ(Keys(At(root.get(), {"data_info"})), headerKeys[1]);
        EXPECT_STREQ(At(root.get(), {"wuv", "company_brand"})->valuestring, "WUV");
        EXPECT_STREQ(At(root.get(), {"client", "company_brand"})->valuestring, "17");
        EXPECT_STREQ(At(root.get(), {"data_info", "data_json_version"})->valuestring, "WUV-JSON_V1.00");
        EXPECT_STREQ(At(root.get(), {"data_info", "data_machine_type"})->valuestring, "VRQA730");
        EXPECT_EQ(At(root.get(), {"data_info", "data_eff_briefing"})->valuestring, kGbkGuitar);
        EXPECT_TRUE(cJSON_IsFalse(At(root.get(), {"data_info", "data_encryption_bool"})));
        EXPECT_EQ(At(root.get(), {"data_info", "data_head_data"})->valueint, 94);
        const QString uploaded = At(root.get(), {"data_info", "data_upload_time"})->valuestring;
        EXPECT_TRUE(before <= uploaded && uploaded <= after) << uploaded.toStdString();
        EXPECT_STREQ(At(root.get(), {"fileType"})->valuestring, isSingle ? "single" : "complete");

        if (isSingle) {
            cJSON* data = At(root.get(), {"data"});
            EXPECT_EQ(Keys(data), (std::vector<std::string>{"group_name", "music", "output", "system"}));
            expectImage(data, g_PresetImage);
            expectSystem(At(data, {"system"}));
        } else {
            expectSystem(At(root.get(), {"system"}));
            // The loop below covers elements 0 to kPresetSlotCount, the working image followed by
            // each bank slot.
            ASSERT_EQ(cJSON_GetArraySize(At(root.get(), {"data"})), 7);
            for (int k = 0; k <= kPresetSlotCount; ++k) {
                cJSON* element = At(root.get(), {"data", std::to_string(k)});
                EXPECT_EQ(Keys(element), (std::vector<std::string>{"group_name", "music", "output"}));
                expectImage(element, k == 0 ? g_PresetImage : PresetBankSlot(k));
            }
        }
    }
}

namespace {

// The name labels the trace. The flags choose the file kind and the lock state set before writing.
struct RoundTrip {
    const char* name;
    bool complete;
    bool locked;
};

// The image byte as the file carries it while locked: XOR the key, but the marker and link flag of output 0.
int LockedFileByte(int output, int j, std::uint8_t plain)
{
    // For example, output 0's bytes at 288 and 289 stay plain, while every other output byte is
    // XORed with kOutputLockXor.
    const bool keepsPlain = output == 0 && (j == kLockRecord || j == kLockRecord + 1);
    return keepsPlain ? plain : plain ^ kOutputLockXor;
}

} // namespace

TEST_F(JsonPresetFileTest, RoundTripsRestoreWhatTheFileCarriesAndLeaveTheRest)
{
    const RoundTrip cases[] = {
        {"unlocked single", false, false},
        {"locked single", false, true},
        {"unlocked complete", true, false},
        {"locked complete", true, true},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same seeded memory before the lock and its code are set.
        FillDeviceMemory(11);
        g_bDataLocked = c.locked;
        g_strLockCode = c.locked ? "ab12cd" : "";
        const QByteArray stored = c.complete ? codec.MakeCompleteFile() : codec.MakeSingleFile();

        // The image stays plain; the lock record says what the file says.
        std::vector<std::uint8_t> expected(g_PresetImage, g_PresetImage + kPresetImageSize);
        std::vector<std::uint8_t> pattern(kPresetImageSize);
        FillPattern(pattern.data(), kPresetImageSize, 11);
        HoldImageToRanges(pattern.data());
        // The marker is 0x21 when locked and 0x20 when unlocked.
        pattern[kLockRecordOffset] = c.locked ? 0x21 : 0x20;
        if (c.locked)
            std::memcpy(pattern.data() + kLockRecordOffset + 2, "ab12cd", 6);
        ASSERT_EQ(expected, pattern);

        Json root = ParseStored(stored);
        cJSON* element = c.complete ? At(root.get(), {"data", "0"}) : At(root.get(), {"data"});
        for (int i = 0; i < kOutputCount; ++i) {
            const std::vector<int> entries = Numbers(At(element, {"output", "output", std::to_string(i)}));
            for (int j = 0; j < kOutputBlockSize; ++j) {
                const std::uint8_t plain = expected[std::size_t(kOutputBlockOffset(i) + j)];
                // Only the output arrays are scrambled when locked, so this loop is the only place
                // that checks the XOR.
                ASSERT_EQ(entries[std::size_t(j)], c.locked ? LockedFileByte(i, j, plain) : plain)
                    << "output " << i << " entry " << j;
            }
        }
        // Only output 5 of each slot is sampled, to show that bank slots are written plain.
        for (int slot = 1; c.complete && slot <= kPresetSlotCount; ++slot)
            EXPECT_EQ(Numbers(At(root.get(), {"data", std::to_string(slot), "output", "output", "5"})),
                      Entries(PresetBankSlot(slot) + kOutputBlockOffset(5), kOutputBlockSize))
                << "bank slots are written plain";

        // Snapshots the written memory, then overwrites it with seed 99. After the read, any byte
        // still holding the seed-99 value shows where the file did not restore it.
        const DeviceMemory written = DeviceMemory::Take();
        FillDeviceMemory(99);
        const DeviceMemory other = DeviceMemory::Take();
        ASSERT_TRUE(c.complete ? codec.ReadCompleteData(stored) : codec.ReadSingleData(stored));

        // Starts from what was written. Every part the file does not carry is then given the
        // seed-99 value.
        DeviceMemory want = written;
        want.lockCode = c.locked ? "ab12cd" : "";
        want.locked = c.locked;
        // The writer emits 112 entries per music block, so bytes 112 onwards of each block keep
        // their seed-99 value.
        for (int m = 0; m < kMusicCount; ++m)
            for (int j = 112; j < kMusicBlockSize; ++j) {
                const std::size_t at = std::size_t(kMusicBlockOffset(m) + j);
                want.image[at] = other.image[at];
                for (int slot = 1; c.complete && slot <= kPresetSlotCount; ++slot)
                    want.bank[std::size_t(kPresetBankSlotOffset(slot)) + at] =
                        other.bank[std::size_t(kPresetBankSlotOffset(slot)) + at];
            }
        // Beyond the file: the effect and microphone blocks, the system bytes after the six arrays and the mode
        // table after byte 49; a one-preset file leaves the whole bank.
        for (int j = kPresetNameSize; j < kMusicBlockOffset(0); ++j)
            want.image[std::size_t(j)] = other.image[std::size_t(j)];
        if (!c.complete)
            want.bank = other.bank;
        else
            for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
                const int base = kPresetBankSlotOffset(slot);
                for (int j = kPresetNameSize; j < kMusicBlockOffset(0); ++j)
                    want.bank[std::size_t(base + j)] = other.bank[std::size_t(base + j)];
            }
        // Only system bytes 0 to 47 and mode bytes 0 to 49 come from the file.
        for (int j = 48; j < kSystemBlockSize; ++j)
            want.system[std::size_t(j)] = other.system[std::size_t(j)];
        for (int j = 50; j < kModeTableSize; ++j)
            want.mode[std::size_t(j)] = other.mode[std::size_t(j)];
        // FirstDifference gives an empty string when the two snapshots match.
        EXPECT_EQ(FirstDifference(DeviceMemory::Take(), want), "");
    }
}

TEST_F(JsonPresetFileTest, ArraysAreStoredWithinTheirBoundsAsTheLowBitsOfTheirIntegers)
{
    // Entries 300, -1, 263, -256, 2.7 and 1e10 are stored as 44, 255, 7, 0, 2 and 255. 1e10 yields
    // 255 because cJSON's valueint saturates at INT_MAX, whose low byte is 0xFF. The array has 20
    // entries, of which only 16 are read.
    std::string name = "[300, -1, 263, -256, 2.7, 1e10";
    for (int j = 6; j < 20; ++j)
        name += ", " + std::to_string(j);
    name += "]";
    // Output 0 is an empty array. Outputs 1 to 12 have 298 entries each, so there is one array
    // beyond the twelve outputs and two entries beyond each block.
    std::string outputs = "[[]";
    for (int i = 1; i < 13; ++i)
        outputs += ", " + List(298, 100 + i);
    outputs += "]";
    // sound_delay_field has 100 entries and system_spk_type has 20; system_play_type is absent.
    const std::string system = "{\"cur_password_data\": " + List(8, 200) + ", \"pc_source_set\": " + List(8, 201) +
                               ", \"sound_delay_field\": " + List(100, 202) + ", \"system_data\": " + List(8, 203) +
                               ", \"system_spk_type\": " + List(20, 204) + "}";
    // Five music arrays of 290 entries: a fifth array and two entries past 288.
    const std::string data = "\"group_name\": " + name + ", \"music\": {\"music\": " + Lists(5, 290, 40) +
                             "}, \"output\": {\"output\": " + outputs + "}";

    Sentinel();
    g_PresetImage[kLockRecordOffset] = 0x20; // the file's output 0 is empty: the image's marker decides
    ASSERT_TRUE(codec.ReadSingleData(Stored("{" + Header() + ", \"data\": {" + data + ", \"system\": " + system +
                                            "}, \"fileType\": \"single\"}")));
    const int expectedName[] = {44, 255, 7, 0, 2, 255, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(g_PresetImage[j], expectedName[j]) << "name byte " << j;
    EXPECT_EQ(g_PresetImage[16], 0xEE) << "16 name entries at most";
    for (int i = 0; i < kMusicCount; ++i)
        EXPECT_EQ(g_PresetImage[kMusicBlockOffset(i) + 287], Value(40 + i, 287)) << "all 288 music bytes are read";
    for (int j = 0; j < kOutputBlockSize; ++j)
        ASSERT_EQ(g_PresetImage[kOutputBlockOffset(0) + j], j == kLockRecord ? 0x20 : 0xEE)
            << "no fifth music array, no spill; byte " << j;
    EXPECT_EQ(g_PresetImage[kOutputBlockOffset(11) + 295], Value(111, 295));
    // Had output 1's 298 entries all been read, its last two would have overwritten the start of
    // output 2.
    EXPECT_EQ(g_PresetImage[kOutputBlockOffset(2)], Value(102, 0)) << "296 output entries at most";
    std::vector<std::uint8_t> password(kSystemBlockSize);
    for (int j = 0; j < 8; ++j)
        password[std::size_t(32 + j)] = std::uint8_t(Value(200, j));
    // Builds the expected password bytes the same way the reader holds them.
    HoldSystemToRanges(password.data()); // its first byte, the current preset, is held to a slot number
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(g_SystemBlock[32 + j], password[std::size_t(32 + j)]) << "16 speaker entries at most";
    for (int j = 0; j < kModeTableSize; ++j)
        EXPECT_EQ(g_ModeTable[j], Value(202, j)) << "the whole mode table is read";
    for (int j = 40; j < 48; ++j)
        EXPECT_EQ(g_SystemBlock[j], 0xEE) << "without system_play_type its item keeps its bytes";
    EXPECT_EQ(g_bDataLocked, 0);

    // An eighth element is never looked at: were it read, its missing members would refuse the file.
    std::string elements = "[";
    for (int k = 0; k <= kPresetSlotCount; ++k)
        elements += "{" + ImageMembers(k) + "}, ";
    Sentinel();
    ASSERT_TRUE(codec.ReadCompleteData(Stored("{" + Header() + ", \"fileType\": \"complete\", \"system\": " +
                                              system + ", \"data\": " + elements + "{}]}")));
    // The last slot is checked to show the seven real elements were all read before the extra one.
    ExpectHandMadeImage(PresetBankSlot(kPresetSlotCount), kPresetSlotCount, 0xEE);
}

TEST_F(JsonPresetFileTest, TheHeaderIsTakenOverAsBytesAndWrittenBackWithEncryptionFalse)
{
    FillDeviceMemory(5);
    Json root = ParseStored(codec.MakeSingleFile());
    cJSON* info = At(root.get(), {"data_info"});
    // Sets encryption to true, a raw-byte user name and a group count, removes the phone entry and
    // puts a number where company_name's text stood.
    cJSON_ReplaceItemInObjectCaseSensitive(info, "data_encryption_bool", cJSON_CreateTrue());
    cJSON_ReplaceItemInObjectCaseSensitive(info, "data_user_name", cJSON_CreateString(kGbkName.c_str()));
    cJSON_ReplaceItemInObjectCaseSensitive(info, "data_group_num", cJSON_CreateNumber(3));
    cJSON_DeleteItemFromObjectCaseSensitive(info, "data_user_tel");
    cJSON_ReplaceItemInObjectCaseSensitive(At(root.get(), {"wuv"}), "company_name", cJSON_CreateNumber(1));
    // Keys are found in any letter case.
    cJSON* client = At(root.get(), {"client"});
    // The brand key is re-added under different letter case, and the file must still be accepted.
    cJSON* brand = cJSON_DetachItemFromObjectCaseSensitive(client, "company_brand");
    cJSON_AddItemToObject(client, "Company_Brand", brand);
    // The defaults are read from the codec before the read replaces its header.
    const std::string defaultTel = codec.Header().Text(CPresetFileHeader::kDataInfo, "data_user_tel");
    const std::string defaultName = codec.Header().Text(CPresetFileHeader::kMaker, "company_name");

    ASSERT_TRUE(codec.ReadSingleData(StoreTree(root.get())));
    // A JSON true is held as 1.
    EXPECT_EQ(codec.Header().Number(CPresetFileHeader::kDataInfo, "data_encryption_bool"), 1);
    EXPECT_EQ(codec.Header().Number(CPresetFileHeader::kDataInfo, "data_group_num"), 3);
    EXPECT_EQ(codec.Header().Text(CPresetFileHeader::kDataInfo, "data_user_name"), kGbkName);
    EXPECT_EQ(codec.Header().Text(CPresetFileHeader::kDataInfo, "data_user_tel"), defaultTel) << "missing: kept";
    EXPECT_EQ(codec.Header().Text(CPresetFileHeader::kMaker, "company_name"), defaultName) << "not a text: kept";

    const QByteArray again = codec.MakeSingleFile();
    Json written = ParseStored(again);
    // Whatever was read, the writer writes encryption as false.
    EXPECT_TRUE(cJSON_IsFalse(At(written.get(), {"data_info", "data_encryption_bool"})));
    EXPECT_EQ(At(written.get(), {"data_info", "data_group_num"})->valueint, 3);
    EXPECT_EQ(std::string(At(written.get(), {"data_info", "data_user_name"})->valuestring), kGbkName);
    EXPECT_TRUE(XorByOffset(again).contains(QByteArray::fromStdString("\"" + kGbkName + "\""))) << "unescaped";
}

namespace {

// The name labels the trace. readAsComplete chooses the reader, and make builds the spoilt file
// from the two base files.
struct Refusal {
    std::string name;
    bool readAsComplete;
    std::function<QByteArray(const QByteArray& single, const QByteArray& complete)> make;
};

// Parses, edits and re-stores, so every edited file goes through the same scrambling as the
// writer's.
QByteArray Edited(const QByteArray& stored, const std::function<void(cJSON*)>& edit)
{
    Json root = ParseStored(stored);
    edit(root.get());
    return StoreTree(root.get());
}

// A file of one kind with the member at the path removed.
Refusal Without(bool complete, std::initializer_list<std::string> path)
{
    std::string name = complete ? "complete without" : "single without";
    for (const auto& step : path)
        name += " " + step;
    std::vector<std::string> steps(path);
    // Captures the path by value. It walks every step but the last, indexing arrays with stoi,
    // then deletes the last key from that parent.
    return {name, complete, [complete, steps](const QByteArray& single, const QByteArray& all) {
                return Edited(complete ? all : single, [&](cJSON* root) {
                    cJSON* parent = root;
                    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
                        parent = cJSON_IsArray(parent) ? cJSON_GetArrayItem(parent, std::stoi(steps[i]))
                                                       : cJSON_GetObjectItemCaseSensitive(parent, steps[i].c_str());
                    cJSON_DeleteItemFromObjectCaseSensitive(parent, steps.back().c_str());
                });
            }};
}

// The path is one or two object keys. A null text puts the number 17 in place of the value. The
// single file is always edited and read as single.
Refusal Replaced(const std::string& name, std::initializer_list<std::string> path, const char* text)
{
    std::vector<std::string> steps(path);
    return {name, false, [steps, text](const QByteArray& single, const QByteArray&) {
                return Edited(single, [&](cJSON* root) {
                    cJSON* parent = cJSON_GetObjectItemCaseSensitive(root, steps[0].c_str());
                    cJSON* value = text ? cJSON_CreateString(text) : cJSON_CreateNumber(17);
                    if (steps.size() == 1)
                        cJSON_ReplaceItemInObjectCaseSensitive(root, steps[0].c_str(), value);
                    else
                        cJSON_ReplaceItemInObjectCaseSensitive(parent, steps[1].c_str(), value);
                });
            }};
}

// A file of one kind whose entry at the path (object keys and array indices) is a value of the wrong kind: text
// or true where a byte stands, a number where an array stands. The writer never makes such a file.
Refusal Damaged(bool complete, std::initializer_list<std::string> path, const char* kind)
{
    std::string name = std::string(complete ? "complete" : "single") + " with " + kind + " at";
    for (const auto& step : path)
        name += " " + step;
    std::vector<std::string> steps(path);
    const std::string what(kind);
    return {name, complete, [complete, steps, what](const QByteArray& single, const QByteArray& all) {
                return Edited(complete ? all : single, [&](cJSON* root) {
                    cJSON* parent = root;
                    const auto child = [](cJSON* node, const std::string& step) {
                        return cJSON_IsArray(node) ? cJSON_GetArrayItem(node, std::stoi(step))
                                                   : cJSON_GetObjectItemCaseSensitive(node, step.c_str());
                    };
                    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
                        parent = child(parent, steps[i]);
                    // ASSERT inside this void lambda only returns from the lambda. The file is
                    // then stored unchanged, and the refusal check fails on it.
                    ASSERT_NE(child(parent, steps.back()), nullptr) << "the path exists in the good file";
                    cJSON* value = what == "text" ? cJSON_CreateString("7")
                                   : what == "true" ? cJSON_CreateTrue()
                                                    : cJSON_CreateNumber(17);
                    if (cJSON_IsArray(parent))
                        cJSON_ReplaceItemInArray(parent, std::stoi(steps.back()), value);
                    else
                        cJSON_ReplaceItemInObjectCaseSensitive(parent, steps.back().c_str(), value);
                });
            }};
}

std::vector<Refusal> Refusals()
{
    std::vector<Refusal> r = {
        Replaced("client brand 18", {"client", "company_brand"}, "18"),
        Replaced("client brand a number", {"client", "company_brand"}, nullptr),
        Replaced("the maker's brand in the client block", {"client", "company_brand"}, "WUV"),
        Replaced("machine VRQA731", {"data_info", "data_machine_type"}, "VRQA731"),
        Replaced("machine in lower case", {"data_info", "data_machine_type"}, "vrqa730"),
        Replaced("file type Single", {"fileType"}, "Single"),
        {"a single file read as complete", true, [](const QByteArray& s, const QByteArray&) { return s; }},
        {"a complete file read as single", false, [](const QByteArray&, const QByteArray& c) { return c; }},
        {"empty", false, [](const QByteArray&, const QByteArray&) { return QByteArray(); }},
        {"random bytes", true,
         [](const QByteArray&, const QByteArray&) {
             // The fixed seed makes the random bytes the same on every run.
             std::mt19937 random(7);
             QByteArray bytes(4096, 0);
             for (char& b : bytes)
                 b = char(random());
             return bytes;
         }},
        {"plain text, not scrambled", false, [](const QByteArray& s, const QByteArray&) { return XorByOffset(s); }},
    };
    // Each top-level member is removed from both kinds of file.
    for (const char* member : {"wuv", "client", "data_info", "fileType", "data"})
        for (bool complete : {false, true})
            r.push_back(Without(complete, {member}));
    r.push_back(Without(false, {"client", "company_brand"}));
    r.push_back(Without(false, {"data_info", "data_machine_type"}));
    for (const char* member : {"group_name", "music", "output", "system"})
        r.push_back(Without(false, {"data", member}));
    r.push_back(Without(false, {"data", "music", "music"}));
    r.push_back(Without(false, {"data", "output", "output"}));
    for (const char* array : {"cur_password_data", "pc_source_set", "sound_delay_field", "system_data",
                              "system_spk_type"}) {
        r.push_back(Without(false, {"data", "system", array}));
        r.push_back(Without(true, {"system", array}));
    }
    r.push_back(Without(true, {"system"}));
    for (const char* member : {"group_name", "music", "output"})
        for (const char* element : {"0", "3", "6"})
            r.push_back(Without(true, {"data", element, member}));
    r.push_back(Damaged(false, {"data", "group_name", "3"}, "text"));
    r.push_back(Damaged(false, {"data", "output", "output", "5", "100"}, "true"));
    r.push_back(Damaged(false, {"data", "music", "music", "0", "111"}, "text"));
    r.push_back(Damaged(false, {"data", "system", "system_data", "6"}, "true"));
    r.push_back(Damaged(true, {"system", "sound_delay_field", "49"}, "text"));
    r.push_back(Damaged(true, {"data", "4", "output", "output", "11", "0"}, "true"));
    r.push_back(Damaged(false, {"data", "group_name"}, "a number"));
    r.push_back(Damaged(false, {"data", "music", "music", "2"}, "a number"));
    r.push_back(Damaged(false, {"data", "output", "output"}, "a number"));
    r.push_back(Damaged(false, {"data", "system", "system_spk_type"}, "a number"));
    r.push_back(Damaged(true, {"data", "6", "music", "music"}, "a number"));
    r.push_back(Damaged(true, {"data", "3", "output", "output", "7"}, "a number"));
    r.push_back(Damaged(true, {"data"}, "a number"));
    // Cut anywhere, a file no longer parses.
    for (int complete = 0; complete < 2; ++complete)
        for (int cut = 1; cut < 40; ++cut)
            r.push_back({"cut at " + std::to_string(cut) + "/40 of " + (complete ? "complete" : "single"),
                         complete != 0, [complete, cut](const QByteArray& s, const QByteArray& c) {
                             // Cuts run from 1/40 to 39/40 of the file's size; a 40000-byte file
                             // cut at 1 keeps its first 1000 bytes.
                             const QByteArray& file = complete ? c : s;
                             return file.left(file.size() * cut / 40);
                         }});
    return r;
}

} // namespace

namespace {

// A good one-preset file and a good complete file, the bases every refusal is made from.
struct BaseFiles {
    QByteArray single, complete;
};

// Good files that would change every array, the lock, its code and the header; each refusal is one of them
// spoilt. Made once: every refusal starts from the same two.
const BaseFiles& Bases()
{
    // Initialised on the first call only. It overwrites device memory and the lock globals, so
    // callers fill memory afterwards. The single file's data_user_info is set to "X", so its
    // header differs from the default.
    static const BaseFiles files = [] {
        FillDeviceMemory(21);
        g_bDataLocked = 1;
        g_strLockCode = "zz9911";
        CJsonPresetFile writer;
        return BaseFiles{Edited(writer.MakeSingleFile(),
                                [](cJSON* root) {
                                    cJSON_ReplaceItemInObjectCaseSensitive(At(root, {"data_info"}), "data_user_info",
                                                                           cJSON_CreateString("X"));
                                }),
                         writer.MakeCompleteFile()};
    }();
    return files;
}

// The table is long, and a file of seven images is slow to take apart: its rows are dealt among test entries of
// about ten each, every entry making the base files once.
constexpr int kRefusalEntries = 14;

class JsonPresetFileRefusals : public JsonPresetFileTest, public ::testing::WithParamInterface<int> {};

std::string RefusalsName(const ::testing::TestParamInfo<int>& info)
{
    // Parameter 0 gives "1of14".
    return std::to_string(info.param + 1) + "of" + std::to_string(kRefusalEntries);
}

} // namespace

TEST_F(JsonPresetFileTest, TheRefusalsBaseFilesAreRead)
{
    const BaseFiles& bases = Bases();
    FillDeviceMemory(77);
    // The no-op edit sends the single base through the same parse and store path the refusals use.
    ASSERT_TRUE(codec.ReadSingleData(Edited(bases.single, [](cJSON*) {})));
    ASSERT_TRUE(codec.ReadCompleteData(bases.complete));
}

TEST_P(JsonPresetFileRefusals, ChangeNothing)
{
    const BaseFiles& bases = Bases();
    const std::vector<Refusal> refusals = Refusals();
    const std::size_t share = std::size_t(GetParam()), entries = std::size_t(kRefusalEntries);
    FillDeviceMemory(77);
    const DeviceMemory before = DeviceMemory::Take();
    // Slice share covers rows size*share/14 up to size*(share+1)/14. The 14 slices therefore cover
    // every row exactly once; with 140 rows, share 0 takes rows 0 to 9.
    for (std::size_t row = refusals.size() * share / entries; row < refusals.size() * (share + 1) / entries; ++row) {
        const Refusal& refusal = refusals[row];
        SCOPED_TRACE(refusal.name);
        // A fresh codec per row starts with the default header and file type, so the two checks
        // below catch any change a refused read leaves behind.
        CJsonPresetFile fresh;
        FillDeviceMemory(77); // as `before`, whatever a failed row left
        const QByteArray file = refusal.make(bases.single, bases.complete);
        // Rows share one expected snapshot, so a refused read must change nothing in memory, as
        // the next line checks.
        EXPECT_FALSE(refusal.readAsComplete ? fresh.ReadCompleteData(file) : fresh.ReadSingleData(file));
        EXPECT_EQ(FirstDifference(DeviceMemory::Take(), before), "");
        EXPECT_TRUE(fresh.Header() == CJsonPresetFile().Header());
        EXPECT_EQ(fresh.FileType(), "single");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, JsonPresetFileRefusals, ::testing::Range(0, kRefusalEntries), RefusalsName);

TEST_F(JsonPresetFileTest, FilesAreReadUpToTheSizeLimitAndWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    FillDeviceMemory(9);
    const QString path = dir.filePath("p.qejs");
    ASSERT_TRUE(codec.WriteSingleFile(path));
    QFile file(path);
    const QByteArray written = [&] {
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    file.close();
    EXPECT_TRUE(ParseStored(written)) << "the file holds the stored text, nothing else";

    const struct {
        qint64 size;
        bool read;
    } sizes[] = {{CJsonPresetFile::kMaxFileSize, true}, {CJsonPresetFile::kMaxFileSize + 1, false}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.size);
        // Exactly kMaxFileSize is read, and one byte more is refused. The file must be closed for
        // resize to work by name here.
        ASSERT_TRUE(file.resize(s.size)); // zeros after the text, which the parser never reaches
        FillDeviceMemory(1);
        EXPECT_EQ(codec.ReadSingleFile(path), s.read ? TRUE : FALSE);
    }
    // A path that does not exist gives FALSE.
    EXPECT_FALSE(codec.ReadSingleFile(dir.filePath("missing.qejs")));

    // A file that cannot be made gives FALSE; what stands at the path stays as it was.
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken.qejs/inside"));
    for (const QString& target : {dir.filePath("no/such/folder/p.qejs"), dir.filePath("taken.qejs")}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_FALSE(codec.WriteSingleFile(target));
        EXPECT_FALSE(codec.WriteCompleteFile(target));
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.qejs/inside")).isDir());
}

TEST_F(JsonPresetFileTest, AnImageElementCarriesItsOwnSystemArrays)
{
    FillDeviceMemory(31);
    g_bDataLocked = 1;
    g_strLockCode = "q1w2e3";
    // The Json owns the array and frees it with cJSON_Delete.
    Json data(cJSON_CreateArray(), cJSON_Delete);
    codec.AddImageElement(data.get());
    const DeviceMemory written = DeviceMemory::Take();
    // When locked, the element's output bytes are XORed, as the first byte of output 3 shows.
    EXPECT_EQ(Numbers(At(data.get(), {"0", "output", "output", "3"}))[0],
              g_PresetImage[kOutputBlockOffset(3)] ^ kOutputLockXor);

    // The element without its system object is refused; with one, it is read like a one-preset file.
    FillDeviceMemory(32);
    const DeviceMemory other = DeviceMemory::Take();
    // The element has no system object, so it is refused and memory is left unchanged.
    EXPECT_FALSE(codec.ParseImageElement(data.get(), 0));
    EXPECT_EQ(FirstDifference(DeviceMemory::Take(), other), "");
    cJSON* system = cJSON_CreateObject();
    // Eight entries of 5 for three arrays and sixteen of 6 for the other two, so the values read
    // can be told apart.
    for (const char* key : {"cur_password_data", "pc_source_set", "system_data"})
        cJSON_AddItemToObject(system, key, cJSON_CreateIntArray(std::vector<int>(8, 5).data(), 8));
    for (const char* key : {"sound_delay_field", "system_spk_type"})
        cJSON_AddItemToObject(system, key, cJSON_CreateIntArray(std::vector<int>(16, 6).data(), 16));
    cJSON_AddItemToObject(At(data.get(), {"0"}), "system", system);
    ASSERT_TRUE(codec.ParseImageElement(data.get(), 0));
    // The lock and its code come back from the element's output 0 record, as they were when it was
    // written.
    EXPECT_EQ(g_bDataLocked, 1);
    EXPECT_EQ(g_strLockCode, "q1w2e3");
    EXPECT_EQ(Entries(g_PresetImage + kOutputBlockOffset(0), kOutputBlockSize),
              Entries(written.image.data() + kOutputBlockOffset(0), kOutputBlockSize));
    // Byte 0 comes from pc_source_set and byte 16 from system_spk_type.
    EXPECT_EQ(g_SystemBlock[0], 5);
    EXPECT_EQ(g_SystemBlock[16], 6);
    EXPECT_EQ(g_SystemBlock[40], other.system[40]) << "system_play_type is optional";
}
