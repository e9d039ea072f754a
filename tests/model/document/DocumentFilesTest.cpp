/*
 * Round-trips the document's four file kinds (bank, single preset, mode and map) through
 * CHMT512Doc's Serialize methods and the global device buffers they read and write. Each test
 * writes a file from the globals and the record tree, clobbers them, reads the file back and
 * compares with a DocumentGlobals snapshot. Write requires a result of 1, while Read returns the
 * raw result so that refusals can be checked. The checks pin the byte layout, the lock scrambling,
 * which system bytes travel, and that a refused file leaves every global as it was.
 */
#include "../TreeTestSupport.h"

#include "model/document/Archive.h"
#include "model/document/HMT512Doc.h"
#include "model/image/ByteOrder.h"
#include "support/DocumentGlobals.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>

using namespace tree_test;

namespace {

using testing_support::Bytes;

// Fills a global buffer with a fixed pseudo-random sequence per seed, so each buffer starts
// distinct from the others and from any later clobbering seed.
template <std::size_t N>
void Randomise(std::uint8_t (&a)[N], unsigned seed)
{
    std::mt19937 rng(seed);
    for (auto& b : a)
        b = std::uint8_t(rng());
}

// To tell that a refused read changed nothing.
using Snapshot = testing_support::DocumentGlobals;
using testing_support::Copy;

// Runs the serializer on a storing archive and returns its bytes. Read below runs the same
// serializer on a loading archive over a given file.
Bytes Write(const std::function<int(CArchive&)>& serialize)
{
    CArchive ar;
    EXPECT_EQ(serialize(ar), 1);
    return ar.Data();
}

int Read(const std::function<int(CArchive&)>& serialize, const Bytes& file)
{
    CArchive ar(file);
    return serialize(ar);
}

class DocumentFilesTest : public TreeTest {
protected:
    // Every global a file may carry gets its own seeded content, so a byte landing in the wrong
    // place shows. The mode group is set to 1 so that a mode write stays within the four rows, and
    // the records are edited with seed 7.
    DocumentFilesTest()
    {
        Randomise(g_PresetBank, 1);
        Randomise(g_SystemBlock, 2);
        Randomise(g_ModeTable, 3);
        g_ModeTable[kModeTableGroup] = 1;
        g_strLockCode = QStringLiteral("864209");
        EditRecords(7);
    }

    // Record values that a file must carry through the image.
    void EditRecords(int seed)
    {
        // With seed 7, output 9 gets gain 316 and filter 9 frequency 1016, music input 2 threshold
        // 57 and echo 67. These are the values the round-trip test expects after reading over the
        // seed-40 edits.
        CKTV_Data& tree = doc.GetKTVData();
        for (int j = 0; j < kOutputCount; ++j) {
            tree.GetOutData(j)->SetGain(WORD(300 + j + seed), FALSE);
            tree.GetOutData(j)->GetFilter(j)->SetFreq(1000 + j + seed, FALSE);
        }
        tree.GetMusicInData(2)->SetThreshold(50 + seed, FALSE);
        tree.GetEffectData()->SetValue(CEffect_Data::kEcho2, 60 + seed, FALSE);
    }

    // Each binder captures this, so the returned function serializes this fixture's doc against
    // whatever the globals hold when it is called.
    std::function<int(CArchive&)> Bank() { return [this](CArchive& ar) { return doc.SerializeBank(ar); }; }
    std::function<int(CArchive&)> Single() { return [this](CArchive& ar) { return doc.SerializeSingle(ar); }; }
    std::function<int(CArchive&)> Mode() { return [this](CArchive& ar) { return doc.SerializeMode(ar); }; }
    std::function<int(CArchive&)> Map() { return [this](CArchive& ar) { return doc.SerializeMap(ar); }; }

    CHMT512Doc doc;
};

TEST_F(DocumentFilesTest, NewDocumentOwnsATreeWithItsDefaults)
{
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.GetTitle().isEmpty());
    CHMT512Doc fresh;
    // A freshly constructed document already carries the tree's defaults without any call to
    // OnNewDocument.
    EXPECT_EQ(fresh.GetKTVData().GetOutData(4)->GetName(), QStringLiteral("Center"));
    EXPECT_EQ(fresh.GetKTVData().GetMusicInData(0)->GetGain(), 450);
}

struct PresetFileCase {
    const char* name;
    bool bBank;
    bool bLocked;
};

class PresetFileRoundTrip : public DocumentFilesTest, public ::testing::WithParamInterface<PresetFileCase> {};

TEST_P(PresetFileRoundTrip, RestoresSlotsImageSystemBytesAndRecords)
{
    const PresetFileCase& c = GetParam();
    // The same serializer writes and reads, chosen by the case's bBank flag.
    const auto serialize = c.bBank ? Bank() : Single();
    const std::string magic = c.bBank ? CHMT512Doc::kBankMagic : CHMT512Doc::kSingleMagic;
    g_bDataLocked = c.bLocked;

    const Bytes file = Write(serialize);
    // The snapshot is taken after writing, since the write itself stores the lock marker and code
    // into g_PresetImage.
    const Snapshot written;

    // Layout: the magic behind its length byte, the slots, the image, the system bytes.
    const std::size_t imageAt = 1 + magic.size() + (c.bBank ? kPresetBankSize : 0);
    // For the bank: a length byte, the magic, kPresetBankSize slot bytes, kPresetImageSize image
    // bytes and 37 system bytes. The single file has no slots and no system bytes.
    ASSERT_EQ(file.size(), imageAt + kPresetImageSize + (c.bBank ? 37 : 0));
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 1 + std::ptrdiff_t(magic.size())), magic);
    EXPECT_EQ(file[0], magic.size());
    const std::uint8_t marker = c.bLocked ? kLockMarkerLocked : kLockMarkerUnlocked;
    EXPECT_EQ(g_PresetImage[kLockRecordOffset + kLockMarker], marker);
    if (c.bLocked) {
        EXPECT_EQ(std::string(g_PresetImage + kLockRecordOffset + kLockCode,
                              g_PresetImage + kLockRecordOffset + kLockCode + kLockCodeSize),
                  "864209");
    }
    // The scrambled extent under the lock: the bank file from byte 2024, the single file whole; 2312 and 2313
    // stay plain.
    const int firstScrambled = c.bBank ? 2024 : 0;
    for (int offset : {0, 1000, 2023, 2024, 2311, 2312, 2313, 2314, 4999}) {
        // A scrambled byte is the image byte XORed with 0x83. In an unlocked file, and at the
        // plain offsets, the byte is copied as it is.
        const std::uint8_t key = (c.bLocked && offset >= firstScrambled && offset != 2312 && offset != 2313) ? 0x83 : 0;
        EXPECT_EQ(file[imageAt + std::size_t(offset)], g_PresetImage[offset] ^ key) << offset;
    }
    if (c.bBank) {
        // The system bytes are not in block order: file byte 0 is item 2, bytes 2 and 3 are item
        // 5, and byte 35 is item 8.
        const std::uint8_t* system = file.data() + imageAt + kPresetImageSize;
        EXPECT_EQ(system[0], g_SystemBlock[kSysItem2]);
        EXPECT_EQ(GetU16(system + 2), GetU16(g_SystemBlock + kSysItem5));
        EXPECT_EQ(system[35], g_SystemBlock[kSysItem8]);
    }

    // Everything else is clobbered, then the file read back.
    Randomise(g_PresetImage, 11);
    if (c.bBank) {
        Randomise(g_PresetBank, 12);
        Randomise(g_SystemBlock, 13);
    }
    // The lock flag is flipped, so the read must set it from the file's marker.
    g_bDataLocked = !c.bLocked;
    EditRecords(40);

    // Taken after clobbering, so the bytes the file does not carry must keep exactly these values.
    const Bytes clobberedSystem = Copy(g_SystemBlock);

    ASSERT_EQ(Read(serialize, file), 1);
    const Snapshot read;
    EXPECT_TRUE(read.image == written.image);
    EXPECT_TRUE(read.bank == written.bank);
    EXPECT_EQ(read.locked, c.bLocked);
    // The bank file carries 37 of the 56 system bytes; the others stay as they were.
    const std::vector<int> notCarried = {15, 32, 33, 34, 35, 36, 37, 38, 39, 43, 44,
                                         48, 49, 50, 51, 52, 53, 54, 55};
    for (int i = 0; i < kSystemBlockSize; ++i) {
        const bool bCarried = c.bBank && std::find(notCarried.begin(), notCarried.end(), i) == notCarried.end();
        EXPECT_EQ(read.system[std::size_t(i)], (bCarried ? written.system : clobberedSystem)[std::size_t(i)]) << i;
    }
    CKTV_Data& tree = doc.GetKTVData();
    // 316 = 300 + 9 + 7 comes from the seed-7 edits, not the seed-40 ones, so the records were
    // reloaded from the image the file carried.
    EXPECT_EQ(tree.GetOutData(9)->GetGain(), 316);
    EXPECT_EQ(tree.GetOutData(9)->GetFilter(9)->GetFreq(), 1016);
    EXPECT_EQ(tree.GetMusicInData(2)->GetThreshold(), 57);
    EXPECT_EQ(tree.GetEffectData()->GetValue(CEffect_Data::kEcho2), 67);
}

// The last argument names each instantiation after its case, for example .../BankLocked.
INSTANTIATE_TEST_SUITE_P(Files, PresetFileRoundTrip,
                         ::testing::Values(PresetFileCase{"BankUnlocked", true, false},
                                           PresetFileCase{"BankLocked", true, true},
                                           PresetFileCase{"SingleUnlocked", false, false},
                                           PresetFileCase{"SingleLocked", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A locked file carries its own lock code: read and written back it is the same file, whatever code this session
// had; and any marker but the unlocked one reads as locked.
TEST_F(DocumentFilesTest, ALockedFileKeepsItsLockCode)
{
    for (bool bBank : {true, false}) {
        const auto serialize = bBank ? Bank() : Single();
        for (const char* code : {"864209", "ab12", "000000"}) {
            SCOPED_TRACE(std::string(bBank ? "bank " : "single ") + code);
            g_bDataLocked = 1;
            g_strLockCode = QString::fromLatin1(code);
            const Bytes file = Write(serialize);
            g_bDataLocked = 0;
            g_strLockCode = QStringLiteral("135790");
            ASSERT_EQ(Read(serialize, file), 1);
            EXPECT_EQ(g_strLockCode, QString::fromLatin1(code));
            // Writing again after the read must give the same bytes, so the code that came from
            // the file goes back out, not the session's 135790.
            EXPECT_TRUE(Write(serialize) == file);
        }

        g_bDataLocked = 0;
        Bytes file = Write(serialize);
        // The lock marker's offset in the file: length byte, magic, slots for a bank, then the
        // image's lock record offset and the marker within it. The file is written unlocked, so
        // its image part is not scrambled.
        const std::size_t marker = 1 + std::strlen(bBank ? CHMT512Doc::kBankMagic : CHMT512Doc::kSingleMagic) +
                                   (bBank ? kPresetBankSize : 0) + kLockRecordOffset + kLockMarker;
        for (std::uint8_t byte : {0x20, 0x00, 0x21, 0x7F, 0xFF}) {
            file[marker] = byte;
            ASSERT_EQ(Read(serialize, file), 1);
            EXPECT_EQ(g_bDataLocked, byte != kLockMarkerUnlocked) << int(byte);
        }
    }
}

// A foreign magic or a file that ends early is refused as a whole.
TEST_F(DocumentFilesTest, RefusedFilesChangeNothing)
{
    g_bDataLocked = 1;
    // Files are written while locked. Records are then edited with seed 20 and stored to the
    // image, so a read that committed anything would change the snapshot.
    const Bytes bank = Write(Bank());
    const Bytes single = Write(Single());
    const Bytes mode = Write(Mode());
    const Bytes map = Write(Map());
    EditRecords(20);
    doc.GetKTVData().StoreAllToImage();
    const Snapshot before;

    const struct {
        const char* what;
        std::function<int(CArchive&)> serialize;
        Bytes file;
    } cases[] = {
        {"mode file as bank", Bank(), mode},
        {"single file as bank", Bank(), single},
        {"bank file as single", Single(), bank},
        {"map file as mode", Mode(), map},
        {"bank file as map", Map(), bank},
        {"empty bank", Bank(), {}},
        {"bank cut in the slots", Bank(), Bytes(bank.begin(), bank.begin() + 5000)},
        {"bank cut in the image", Bank(), Bytes(bank.begin(), bank.begin() + 32000)},
        {"bank cut in the system bytes", Bank(), Bytes(bank.begin(), bank.end() - 20)},
        {"bank without its last byte", Bank(), Bytes(bank.begin(), bank.end() - 1)},
        {"single without its last byte", Single(), Bytes(single.begin(), single.end() - 1)},
        {"mode without its last byte", Mode(), Bytes(mode.begin(), mode.end() - 1)},
        {"map without its last byte", Map(), Bytes(map.begin(), map.end() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.serialize, c.file), 0);
        EXPECT_TRUE(Snapshot() == before);
        // 320 = 300 + 0 + 20 is output 0's gain from the seed-20 edit. A read that reached the
        // records would set it back to 307.
        EXPECT_EQ(doc.GetKTVData().GetOutData(0)->GetGain(), 320);
    }
}

TEST_F(DocumentFilesTest, ModeFileCarriesTheCurrentGroupAndItsRow)
{
    g_ModeTable[kModeTableGroup] = 2;
    const Bytes file = Write(Mode());
    // 35 bytes: the length byte, the 9-byte magic, the group byte at index 10 and that group's
    // 24-byte row.
    ASSERT_EQ(file.size(), 1u + 9 + 1 + 24);
    EXPECT_EQ(file[10], 2);
    // Group 2's row starts at 2 * 24 = 48.
    const Bytes row(g_ModeTable + 48, g_ModeTable + 72);

    Randomise(g_ModeTable, 21);
    g_ModeTable[kModeTableGroup] = 0;
    const Bytes otherRows[] = {Bytes(g_ModeTable, g_ModeTable + 48), Bytes(g_ModeTable + 72, g_ModeTable + 96)};

    ASSERT_EQ(Read(Mode(), file), 1);
    EXPECT_EQ(g_ModeTable[97], 2) << "the group read back lands in the second group byte";
    // kModeTableGroup itself is not written by the read, so it keeps the 0 set before reading.
    EXPECT_EQ(g_ModeTable[kModeTableGroup], 0);
    EXPECT_EQ(Bytes(g_ModeTable + 48, g_ModeTable + 72), row);
    EXPECT_EQ(Bytes(g_ModeTable, g_ModeTable + 48), otherRows[0]);
    EXPECT_EQ(Bytes(g_ModeTable + 72, g_ModeTable + 96), otherRows[1]);
}

TEST_F(DocumentFilesTest, ModeGroupBeyondTheFourRowsIsRefused)
{
    g_ModeTable[kModeTableGroup] = 3;
    Bytes file = Write(Mode());
    for (std::uint8_t group : {4, 5, 255}) {
        SCOPED_TRACE(int(group));
        // Byte 10 holds the group, and values of 4 and up name no row.
        file[10] = group;
        const Snapshot before;
        EXPECT_EQ(Read(Mode(), file), 0);
        EXPECT_TRUE(Snapshot() == before);

        // Writing with such a group is refused too and emits no bytes. The group is restored to 3
        // for the next pass.
        g_ModeTable[kModeTableGroup] = group;
        CArchive ar;
        EXPECT_EQ(doc.SerializeMode(ar), 0);
        EXPECT_TRUE(ar.Data().empty());
        g_ModeTable[kModeTableGroup] = 3;
    }
}

TEST_F(DocumentFilesTest, MapFileCarriesSpeakerCodesAndCrossoversSlopeBeforeFamily)
{
    CKTV_Data& tree = doc.GetKTVData();
    for (int j = 0; j < kOutputCount; ++j) {
        tree.GetOutData(j)->GetHPF()->SetFreq(50 + j, FALSE);
        tree.GetOutData(j)->GetHPF()->SetFamily(1, FALSE);
        tree.GetOutData(j)->GetHPF()->SetSlope(3, FALSE);
        tree.GetOutData(j)->GetLPF()->SetFreq(9000 + j, FALSE);
        tree.GetOutData(j)->GetLPF()->SetFamily(2, FALSE);
        tree.GetOutData(j)->GetLPF()->SetSlope(5, FALSE);
    }
    const Bytes file = Write(Map());
    // 1 length byte, 11 magic bytes and the 16 speaker-code bytes copied from
    // g_SystemBlock[16..32), followed by 12 entries of 8 bytes.
    const std::size_t entriesAt = 1 + 11 + 16;
    ASSERT_EQ(file.size(), entriesAt + 12 * 8);
    EXPECT_EQ(Bytes(file.begin() + 12, file.begin() + 28), Bytes(g_SystemBlock + 16, g_SystemBlock + 32));
    // Entry 5 holds the HPF frequency 50 + 5 = 55 as a u16, then slope 3 before family 1. It then
    // holds the LPF frequency 9005, slope 5 and family 2.
    const std::uint8_t* entry = file.data() + entriesAt + 5 * 8;
    EXPECT_EQ(GetU16(entry), 55);
    EXPECT_EQ(std::make_pair(entry[2], entry[3]), std::make_pair(std::uint8_t(3), std::uint8_t(1)));
    EXPECT_EQ(GetU16(entry + 4), 9005);
    EXPECT_EQ(std::make_pair(entry[6], entry[7]), std::make_pair(std::uint8_t(5), std::uint8_t(2)));

    const Bytes codes(g_SystemBlock + 16, g_SystemBlock + 32);
    // Copied after Write, so this is the crossover map that the write filled from the tree.
    const Bytes map = Copy(g_CrossoverMap);
    Randomise(g_SystemBlock, 31);
    Randomise(g_CrossoverMap, 32);
    const Bytes otherSystem(g_SystemBlock, g_SystemBlock + 16);
    // The read must restore the codes and the map, while system bytes 0 to 15 keep their clobbered
    // values.
    ASSERT_EQ(Read(Map(), file), 1);
    EXPECT_EQ(Bytes(g_SystemBlock + 16, g_SystemBlock + 32), codes);
    EXPECT_EQ(Bytes(g_SystemBlock, g_SystemBlock + 16), otherSystem);
    EXPECT_EQ(Copy(g_CrossoverMap), map);
    EXPECT_EQ(GetU16(g_CrossoverMap + 5 * 8 + kXoverHpfFreq), 55);
    EXPECT_EQ(g_CrossoverMap[5 * 8 + kXoverHpfSlope], 3);
}

} // namespace
