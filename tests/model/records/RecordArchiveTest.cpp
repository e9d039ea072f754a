// A record archive is loaded whole or not at all: a file cut anywhere, even deep inside a band set, leaves every
// field and every filter of the record (and of the tree) as it was.
#include "../TreeTestSupport.h"

#include "model/document/Archive.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace tree_test;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct ArchivedPart {
    const char* name;
    std::function<void(CKTV_Data&, CArchive&)> serialize;
    std::size_t cutStep; // cuts every this many bytes: the tree is long
    int entries;         // test entries its cuts are dealt among, each a share of the whole length
};

const ArchivedPart kParts[] = {
    {"Effect", [](CKTV_Data& t, CArchive& ar) { t.GetEffectData()->Serialize(ar); }, 3, 1},
    {"Microphone", [](CKTV_Data& t, CArchive& ar) { t.GetMicInData(0)->Serialize(ar); }, 3, 1},
    {"MusicInput2", [](CKTV_Data& t, CArchive& ar) { t.GetMusicInData(2)->Serialize(ar); }, 5, 1},
    {"Output5", [](CKTV_Data& t, CArchive& ar) { t.GetOutData(5)->Serialize(ar); }, 5, 1},
    {"BandSetOfOutput7", [](CKTV_Data& t, CArchive& ar) { t.GetOutData(7)->GetEQ().Serialize(ar); }, 5, 1},
    {"RecordTree", [](CKTV_Data& t, CArchive& ar) { t.Serialize(ar); }, 97, 4},
};

// One entry's cuts of a part: every `entries`th cut from the `share`th on.
struct CutShare {
    const ArchivedPart* part;
    int share;
};

std::vector<CutShare> CutShares()
{
    std::vector<CutShare> shares;
    for (const ArchivedPart& part : kParts)
        for (int share = 0; share < part.entries; ++share)
            shares.push_back({&part, share});
    return shares;
}

std::string ShareName(const ::testing::TestParamInfo<CutShare>& info)
{
    const CutShare& s = info.param;
    std::string name = s.part->name;
    if (s.part->entries > 1)
        name += "_" + std::to_string(s.share + 1) + "of" + std::to_string(s.part->entries);
    return name;
}

Bytes Stored(const ArchivedPart& part, CKTV_Data& tree)
{
    CArchive out;
    part.serialize(tree, out);
    return out.Data();
}

class RecordArchive : public TreeTest, public ::testing::WithParamInterface<CutShare> {};

} // namespace

TEST_P(RecordArchive, ALoadCutAnywhereChangesNothingAndTheWholeArchiveLoads)
{
    std::array<std::uint8_t, kPresetImageSize> image;
    std::mt19937 random(15);
    for (auto& b : image)
        b = std::uint8_t(random());
    CKTV_Data source;
    source.LoadFromImage(image.data(), 0);
    source.GetMicInData(0)->SetName("Mic A", FALSE);
    CKTV_Data target;

    const ArchivedPart& part = *GetParam().part;
    const Bytes full = Stored(part, source);
    const Bytes before = Stored(part, target);
    ASSERT_NE(full, before);
    std::vector<std::size_t> cuts = {full.size() - 1};
    for (std::size_t cut = 0; cut < full.size(); cut += part.cutStep)
        cuts.push_back(cut);
    for (std::size_t i = std::size_t(GetParam().share); i < cuts.size(); i += std::size_t(part.entries)) {
        const std::size_t cut = cuts[i];
        CArchive in(std::span(full.data(), cut));
        part.serialize(target, in);
        EXPECT_TRUE(in.Failed());
        ASSERT_EQ(Stored(part, target), before) << "cut after " << cut << " of " << full.size() << " bytes";
    }
    CArchive in(full);
    part.serialize(target, in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(Stored(part, target), full);
}

INSTANTIATE_TEST_SUITE_P(EveryPart, RecordArchive, ::testing::ValuesIn(CutShares()), ShareName);
