/*
 * Checks the record tree CKTV_Data against the globals it reads and writes: the preset image
 * g_PresetImage, the speaker, link-group and crossover tables, and the output pointers it
 * publishes in g_OutChannel. Trees are filled by EditTree, whose seed shifts every value so that a
 * loaded value shows which tree it came from. They are then stored to the image, loaded back under
 * different selectors, or serialised through a CArchive and read into a fresh tree. The fixture
 * keeps a copy of g_SpeakerTypeTable and writes it back when each test ends.
 */
#include "../TreeTestSupport.h"

#include "model/document/Archive.h"
#include "model/image/ByteOrder.h"
#include "model/records/CurveColours.h"
#include "model/speakers/SpeakerType.h"

#include <QColor>

using namespace tree_test;

namespace {

using Image = std::array<std::uint8_t, kPresetImageSize>;

// Copies the global image as it stands, so a later store into g_PresetImage can't change what the
// caller compares against.
Image CurrentImage()
{
    Image image;
    std::memcpy(image.data(), g_PresetImage, image.size());
    return image;
}

// Offsets whose bytes differ.
std::vector<int> Diff(const Image& a, const Image& b)
{
    // An empty result means equal images; callers compare it with an empty vector so a failure
    // prints the differing offsets.
    std::vector<int> offsets;
    for (int i = 0; i < kPresetImageSize; ++i)
        if (a[std::size_t(i)] != b[std::size_t(i)])
            offsets.push_back(i);
    return offsets;
}

// Values that a loaded preset would bring, set the way loads set them (nothing marked).
void EditTree(CKTV_Data& tree, int seed)
{
    // The seed shifts every value: with seed 3 the echo value is 10 + 3 = 13 and output 11's gain
    // 400 + 11 + 3 = 414, the numbers the load checks look for.
    tree.GetEffectData()->SetValue(CEffect_Data::kEcho1, 10 + seed, FALSE);
    tree.GetEffectData()->SetValue(CEffect_Data::kReverb3, 20 + seed, FALSE);
    tree.GetEffectData()->GetFilter(1)->SetFreq(900 + seed, FALSE);
    for (int i = 0; i < kMusicCount; ++i) {
        tree.GetMusicInData(i)->SetThreshold(30 + i + seed, FALSE);
        tree.GetMusicInData(i)->SetGain(300 + i + seed, FALSE);
        // Music input i edits its own band i, so each input changes a different filter.
        tree.GetMusicInData(i)->GetFilter(i)->SetFreq(500 + i + seed, FALSE);
    }
    for (int j = 0; j < kOutputCount; ++j) {
        CKTV_OutData* out = tree.GetOutData(j);
        out->SetGain(WORD(400 + j + seed), FALSE);
        out->SetDelay(WORD(j * 7 + seed), FALSE);
        out->SetMixLevel(j, BYTE(j + seed), FALSE);
        // The limiter release leaves out the seed, so it is equal in trees edited with different
        // seeds.
        out->SetLimitRelease(WORD(100 + j), FALSE);
        out->GetHPF()->SetFreq(40 + j + seed, FALSE);
        out->GetFilter(j)->SetFreq(2000 + j + seed, FALSE);
    }
}

// The table is copied when the fixture is built, before the test body runs, and copied back in the
// destructor, so changes a test makes to g_SpeakerTypeTable don't reach the next test.
class RecordTreeTest : public TreeTest {
protected:
    ~RecordTreeTest() override { std::memcpy(g_SpeakerTypeTable, m_speakerTable.data(), m_speakerTable.size()); }

private:
    std::array<std::uint8_t, kSpeakerTableSize> m_speakerTable = [] {
        std::array<std::uint8_t, kSpeakerTableSize> v{};
        std::memcpy(v.data(), g_SpeakerTypeTable, v.size());
        return v;
    }();
};

TEST_F(RecordTreeTest, RoutesHoldTheirRecordsWithTheirDefaults)
{
    // Set before the tree is built: output 4 gets code 0 and every other output j gets j + 1, so
    // the speaker byte checked for each output differs between outputs and the zero code is
    // covered.
    for (int j = 0; j < kOutputCount; ++j)
        SpeakerCodeOfOutput(j) = std::uint8_t(j == 4 ? 0 : j + 1);
    CKTV_Data tree;

    CMIC_InData* mic = tree.GetMicInData(0);
    EXPECT_EQ(mic->GetName(), QStringLiteral("Mic 1"));
    EXPECT_EQ(mic->GetColor(), RGB(255, 128, 51));
    EXPECT_EQ(mic->GetCurveColor(), QColor(255, 128, 51, 255));
    EXPECT_EQ(mic->GetEQ().GetSize(), 9 + 2);

    const char* musicNames[] = {"Music 1", "Music 2", "Music 3", "Music 4"};
    const COLORREF musicColours[] = {RGB(0, 255, 255), RGB(223, 18, 123), RGB(2, 123, 192), RGB(255, 255, 0)};
    for (int i = 0; i < kMusicCount; ++i) {
        SCOPED_TRACE(i);
        CMusic_InData* music = tree.GetMusicInData(i);
        EXPECT_EQ(music->GetName(), QString::fromLatin1(musicNames[i]));
        EXPECT_EQ(music->GetColor(), musicColours[i]);
        EXPECT_EQ(music->GetCurveColor(), QColor(GetRValue(musicColours[i]), GetGValue(musicColours[i]),
                                                 GetBValue(musicColours[i]), 255));
        EXPECT_EQ(music->GetGain(), 450);
        EXPECT_EQ(music->GetEQ().GetSize(), 31 + 2);
        EXPECT_EQ(music->StoreBasicBlock(TRUE), FrameRequest::Block(3, i, 31));
    }

    const char* outNames[] = {"FL", "FR", "SL", "SR", "Center", "ULF", "", "", "", "", "", ""};
    const COLORREF outColours[] = {RGB(255, 0, 0),   RGB(0, 192, 0),   RGB(128, 128, 192), RGB(255, 64, 255),
                                   RGB(0, 192, 192), RGB(192, 168, 0), RGB(125, 128, 0),   RGB(0, 0, 255),
                                   RGB(125, 128, 0), RGB(0, 0, 255),   RGB(0, 40, 200),    RGB(40, 0, 150)};
    for (int j = 0; j < kOutputCount; ++j) {
        SCOPED_TRACE(j);
        CKTV_OutData* out = tree.GetOutData(j);
        EXPECT_EQ(out->GetName(), QString::fromLatin1(outNames[j]));
        EXPECT_EQ(out->GetColor(), outColours[j]);
        // Output curve colours come from the g_clrOut table, while input curve colours are the
        // record's own colour with alpha 255.
        EXPECT_EQ(out->GetCurveColor(), g_clrOut[j]);
        EXPECT_EQ(out->GetEQ().GetSize(), 31 + 2);
        EXPECT_EQ(out->StoreBasicBlock(TRUE), FrameRequest::Block(4, j, 31));
        EXPECT_EQ(g_PresetImage[kItemOffset(kOutputBlockOffset(j), kOutItemMain) + kOutMainSpeaker],
                  SpeakerCodeOfOutput(j));
    }
}

TEST_F(RecordTreeTest, LinkGroupsAreResetAndTheOutputsPublished)
{
    // Every output starts in group 3 and the left-right link byte is 1, so building a tree must
    // visibly reset both.
    for (int j = 0; j < kOutputCount; ++j)
        g_LinkGroupTable[j] = 3;
    g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = 1;
    {
        CKTV_Data tree;
        for (int j = 0; j < kOutputCount; ++j) {
            // Building the tree puts each output j in its own group j and publishes its address in
            // g_OutChannel.
            EXPECT_EQ(g_LinkGroupTable[j], j);
            EXPECT_EQ(g_OutChannel[j], tree.GetOutData(j));
        }
        EXPECT_EQ(g_bLRLinked, 1);

        g_LinkGroupTable[2] = g_LinkGroupTable[3] = 2;
        g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = 0;
        // InitLinkGroups resets the groups again and rereads the link byte: output 3 goes back to
        // group 3 and the zero byte unlinks.
        tree.InitLinkGroups();
        EXPECT_EQ(g_LinkGroupTable[3], 3);
        EXPECT_EQ(g_bLRLinked, 0);
    }
    // The tree is destroyed when the scope ends, and after that no published output pointer is
    // left.
    for (CKTV_OutData* out : g_OutChannel)
        EXPECT_EQ(out, nullptr);
}

// A damaged device or file may hold any byte there: only 1 links, so nothing copies one output onto another.
TEST_F(RecordTreeTest, OnlyALeftRightLinkByteOfOneLinks)
{
    const struct {
        std::uint8_t byte;
        int linked;
    } cases[] = {{0xFF, 0}, {1, 1}, {2, 0}, {0x80, 0}, {0, 0}};
    CKTV_Data tree;
    for (const auto& c : cases) {
        g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] = c.byte;
        tree.InitLinkGroups();
        EXPECT_EQ(g_bLRLinked, c.linked) << "byte " << int(c.byte);
    }
}

TEST_F(RecordTreeTest, LoadingAStoredImageAndStoringItAgainChangesNothing)
{
    CKTV_Data source;
    EditTree(source, 3);
    // Storing the edited tree fills g_PresetImage, captured as the image every later load reads.
    source.StoreAllToImage();
    const Image stored = CurrentImage();

    // Selectors 0 and 6 load every record, the effect record included, so storing again reproduces
    // the image byte for byte and brings back the echo value 10 + 3 = 13.
    for (int selector : {0, 6}) {
        SCOPED_TRACE(selector);
        CKTV_Data tree;
        tree.LoadFromImage(stored.data(), selector);
        tree.StoreAllToImage();
        EXPECT_EQ(Diff(CurrentImage(), stored), std::vector<int>{});
        EXPECT_EQ(tree.GetEffectData()->GetValue(CEffect_Data::kEcho1), 13);
    }
}

TEST_F(RecordTreeTest, OtherSelectorsLeaveTheEffectRecord)
{
    CKTV_Data source;
    EditTree(source, 3);
    source.StoreAllToImage();
    const Image stored = CurrentImage();

    // Other selectors, -1 included, skip the effect record: the tree keeps its own echo value 10 +
    // 9 = 19, output 11 takes the stored gain 400 + 11 + 3 = 414, and the image stored afterwards
    // differs from the source only inside the effect block.
    for (int selector : {-1, 1, 5, 7}) {
        SCOPED_TRACE(selector);
        CKTV_Data tree;
        EditTree(tree, 9);
        tree.LoadFromImage(stored.data(), selector);
        EXPECT_EQ(tree.GetEffectData()->GetValue(CEffect_Data::kEcho1), 19);
        EXPECT_EQ(tree.GetOutData(11)->GetGain(), 414);
        tree.StoreAllToImage();
        const std::vector<int> changed = Diff(CurrentImage(), stored);
        EXPECT_FALSE(changed.empty());
        for (int offset : changed) {
            EXPECT_GE(offset, kEffectBlockOffset);
            EXPECT_LT(offset, kEffectBlockOffset + kEffectBlockSize);
        }
    }
}

TEST_F(RecordTreeTest, SerialisationWritesTheRecordsInRouteOrder)
{
    CKTV_Data source;
    EditTree(source, 5);
    CArchive out;
    source.Serialize(out);

    // Reading into a fresh tree must use up exactly the bytes written; seed 5 gives reverb 20 + 5
    // = 25 and band frequency 900 + 5 = 905.
    CArchive in(out.Data());
    CKTV_Data tree;
    tree.Serialize(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.Remaining(), 0u); // the fixed counts 1, 4 and 12, and nothing else
    EXPECT_EQ(tree.GetEffectData()->GetValue(CEffect_Data::kReverb3), 25);
    EXPECT_EQ(tree.GetEffectData()->GetFilter(1)->GetFreq(), 905);
    for (int j = 0; j < kOutputCount; ++j) {
        EXPECT_EQ(tree.GetOutData(j)->GetGain(), 405 + j);
        EXPECT_EQ(tree.GetOutData(j)->GetHPF()->GetFreq(), 45 + j);
    }
    for (int i = 0; i < kMusicCount; ++i)
        EXPECT_EQ(tree.GetMusicInData(i)->GetFilter(i)->GetFreq(), 505 + i);
}

TEST_F(RecordTreeTest, CrossoverTableHoldsEachOutputsCrossoverItem)
{
    CKTV_Data tree;
    EditTree(tree, 1);
    // CopyCrossoverToTable lays the outputs' crossover items end to end in g_CrossoverMap, output
    // j at offset j * kItemSize.
    tree.CopyCrossoverToTable();
    for (int j = 0; j < kOutputCount; ++j) {
        std::uint8_t item[kItemSize];
        tree.GetOutData(j)->GetCrossoverBlock(item);
        EXPECT_EQ(std::memcmp(g_CrossoverMap + j * kItemSize, item, kItemSize), 0) << j;
        // The high-pass frequency inside each item is read with GetU16; seed 1 set it to 40 + j +
        // 1.
        EXPECT_EQ(GetU16(g_CrossoverMap + j * kItemSize + kXoverHpfFreq), 41 + j);
    }
}

TEST_F(RecordTreeTest, CurveRectanglesReachTheirRoutes)
{
    CKTV_Data tree;
    // Each setter reaches only its own routes: outputs, then music inputs, then SetCurveRect for
    // both; music inputs stay 0 wide until their own rectangle arrives.
    tree.SetOutCurveRect(CRect(0, 0, 600, 300));
    for (int j = 0; j < kOutputCount; ++j)
        EXPECT_EQ(std::make_pair(tree.GetOutData(j)->m_nPlotWidth, tree.GetOutData(j)->m_nPlotHeight),
                  std::make_pair(600, 300));
    EXPECT_EQ(tree.GetMusicInData(0)->m_nPlotWidth, 0);

    tree.SetMusicCurveRect(CRect(0, 0, 500, 200));
    for (int i = 0; i < kMusicCount; ++i)
        EXPECT_EQ(tree.GetMusicInData(i)->m_nPlotWidth, 500);
    EXPECT_EQ(tree.GetOutData(0)->m_nPlotWidth, 600);

    tree.SetCurveRect(CRect(0, 0, 400, 100));
    EXPECT_EQ(tree.GetOutData(11)->m_nPlotHeight, 100);
    EXPECT_EQ(tree.GetMusicInData(3)->m_nPlotHeight, 100);
}

} // namespace
