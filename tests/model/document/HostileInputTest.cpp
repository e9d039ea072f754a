// Images from a device and archives from a file may hold any bytes: loading them, drawing, labelling and storing
// the records must stay within every table. Run under the sanitizers, these catch an index or a conversion that
// trusts such bytes.
#include "../TreeTestSupport.h"

#include "model/document/Archive.h"
#include "support/RecordingMessageBox.h"

#include <random>

using namespace tree_test;

namespace {

// Everything a page or the graph asks of a record's filters.
void TouchFilters(const CKTVEQ& eq)
{
    for (int i = 0; i < eq.GetSize(); ++i) {
        CFilter* f = eq.GetAt(i);
        (void)f->GetLabelText();
        (void)f->GetQText();
        (void)f->GetSlopeText();
        (void)f->GetShelfSlopeText();
        (void)f->GetFamilyText();
        (void)f->GetTypeText();
        (void)f->GetBandKind();
        (void)f->GetGainIndex();
        (void)f->GetBwIndex();
    }
}

void TouchTree(CKTV_Data& tree)
{
    tree.SetCurveRect(CRect(0, 0, 600, 240));
    TouchFilters(tree.GetEffectData()->GetEQ());
    TouchFilters(tree.GetMicInData(0)->GetEQ());
    for (int i = 0; i < kMusicCount; ++i)
        TouchFilters(tree.GetMusicInData(i)->GetEQ());
    for (int j = 0; j < kOutputCount; ++j) {
        CKTV_OutData* out = tree.GetOutData(j);
        TouchFilters(out->GetEQ());
        (void)out->GetLimitReleaseText();
        (void)out->GetLimitAttackText();
        (void)out->GetDelayText();
    }
    tree.StoreAllToImage();
}

std::vector<std::array<std::uint8_t, kPresetImageSize>> HostileImages()
{
    std::vector<std::array<std::uint8_t, kPresetImageSize>> images;
    for (std::uint8_t fill : {0x00, 0xFF, 0x80, 0x7F}) {
        images.emplace_back();
        images.back().fill(fill);
    }
    std::mt19937 random(20240611);
    for (int n = 0; n < 8; ++n) {
        images.emplace_back();
        for (auto& b : images.back())
            b = std::uint8_t(random());
    }
    return images;
}

class HostileInputTest : public TreeTest {
protected:
    // Names too long for their item are refused with a box: recorded here, not shown.
    testing_support::RecordingMessageBox m_boxes;
};

} // namespace

TEST_F(HostileInputTest, AnyImageLoadsDrawsAndStores)
{
    CKTV_Data tree;
    g_bRecordChanges = 1;
    for (const auto& image : HostileImages()) {
        std::memcpy(g_PresetImage, image.data(), image.size());
        tree.LoadFromImage(g_PresetImage, 0);
        TouchTree(tree);
        tree.ClearDirty(0);
    }
}

TEST_F(HostileInputTest, AnyArchiveLoadsDrawsAndStores)
{
    CKTV_Data tree;
    std::mt19937 random(7);
    for (int n = 0; n < 8; ++n) {
        std::vector<std::uint8_t> bytes(40000);
        for (auto& b : bytes)
            b = std::uint8_t(random());
        // Short name strings keep the records' fields aligned on the random bytes rather than swallowing them.
        for (std::size_t i = 0; i < bytes.size(); i += 97)
            bytes[i] = std::uint8_t(bytes[i] & 0x0F);
        CArchive in(bytes);
        tree.Serialize(in);
        TouchTree(tree);
    }
}
