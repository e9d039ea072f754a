// A record archive is loaded whole or not at all: a file cut anywhere, even deep inside a band set, leaves every
// field and every filter of the record (and of the tree) as it was.
#include "../TreeTestSupport.h"

#include "model/document/Archive.h"

#include <functional>
#include <random>

using namespace tree_test;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct ArchivedPart {
    const char* what;
    std::function<void(CKTV_Data&, CArchive&)> serialize;
    std::size_t cutStep; // cuts every this many bytes: the tree is long
};

const ArchivedPart kParts[] = {
    {"effect", [](CKTV_Data& t, CArchive& ar) { t.GetEffectData()->Serialize(ar); }, 3},
    {"microphone", [](CKTV_Data& t, CArchive& ar) { t.GetMicInData(0)->Serialize(ar); }, 3},
    {"music input 2", [](CKTV_Data& t, CArchive& ar) { t.GetMusicInData(2)->Serialize(ar); }, 5},
    {"output 5", [](CKTV_Data& t, CArchive& ar) { t.GetOutData(5)->Serialize(ar); }, 5},
    {"band set of output 7", [](CKTV_Data& t, CArchive& ar) { t.GetOutData(7)->GetEQ().Serialize(ar); }, 5},
    {"record tree", [](CKTV_Data& t, CArchive& ar) { t.Serialize(ar); }, 97},
};

Bytes Stored(const ArchivedPart& part, CKTV_Data& tree)
{
    CArchive out;
    part.serialize(tree, out);
    return out.Data();
}

class RecordArchive : public TreeTest {};

} // namespace

TEST_F(RecordArchive, ALoadCutAnywhereChangesNothingAndTheWholeArchiveLoads)
{
    std::array<std::uint8_t, kPresetImageSize> image;
    std::mt19937 random(15);
    for (auto& b : image)
        b = std::uint8_t(random());
    CKTV_Data source;
    source.LoadFromImage(image.data(), 0);
    source.GetMicInData(0)->SetName("Mic A", FALSE);
    CKTV_Data target;

    for (const ArchivedPart& part : kParts) {
        SCOPED_TRACE(part.what);
        const Bytes full = Stored(part, source);
        const Bytes before = Stored(part, target);
        ASSERT_NE(full, before);
        std::vector<std::size_t> cuts = {full.size() - 1};
        for (std::size_t cut = 0; cut < full.size(); cut += part.cutStep)
            cuts.push_back(cut);
        for (std::size_t cut : cuts) {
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
}
