// The faces of the fader, the numeric edit and its steppers come from the skin table, and their states differ
// enough to be told apart at a glance.
#include "platform/ui/SkinService.h"
#include "res/SkinTable.h"
#include "support/ImageDifference.h"

#include <gtest/gtest.h>

using res::SkinKind;
using res::SkinState;
using testing_support::ImageDifference;

namespace {

// Every face is rendered with the same first field and the text "20.000", so two faces differ only
// in kind, state and size.
QImage Face(SkinKind kind, SkinState state, int w = 60, int h = 22)
{
    return res::RenderSkin({1, w, h, kind, state, "20.000"});
}

} // namespace

TEST(ValueControlSkins, NamedIdsAreRowsOfTheirSizeKindAndState)
{
    struct Row {
        UINT id;
        int width;
        int height;
        SkinKind kind;
        SkinState state;
    };
    // Each named id must have a table entry with exactly this size, kind and state.
    const Row rows[] = {
        {804, 90, 22, SkinKind::SpinBar, SkinState::Normal},       // arrow bar, no part lit
        {805, 90, 22, SkinKind::SpinBarLeft, SkinState::Hover},    // left part lit
        {806, 90, 22, SkinKind::SpinBar, SkinState::Hover},        // middle part lit
        {807, 90, 22, SkinKind::SpinBarRight, SkinState::Hover},   // right part lit
        {1386, 30, 126, SkinKind::Channel, SkinState::Normal},     // level strip channel
        {1387, 30, 126, SkinKind::Channel, SkinState::Checked},    // and its lit part
        {611, 13, 13, SkinKind::Thumb, SkinState::Normal},         // thumb
        {612, 13, 13, SkinKind::Thumb, SkinState::Disabled},       // greyed thumb
        {613, 13, 13, SkinKind::Thumb, SkinState::Checked},        // active thumb
    };
    for (const Row& r : rows) {
        const res::SkinEntry* e = res::FindSkin(r.id);
        // Stops the test on a missing id, before e is dereferenced.
        ASSERT_NE(e, nullptr) << r.id;
        EXPECT_EQ(QSize(e->width, e->height), QSize(r.width, r.height)) << r.id;
        EXPECT_EQ(e->kind, r.kind) << r.id;
        EXPECT_EQ(e->state, r.state) << r.id;
    }
    // The four bar faces differ from one another.
    for (UINT a = 804; a <= 807; ++a)
        for (UINT b = a + 1; b <= 807; ++b)
            EXPECT_GT(ImageDifference(platform::ui::LoadSkin(a).toImage(), platform::ui::LoadSkin(b).toImage()), 4.0)
                << a << " vs " << b;
}

// Every pair of states within a kind must differ by more than 1.5. The a < b test compares each
// pair once; for example, four states give six pairs.
TEST(ValueControlSkins, StatesOfEachFaceAreClearlyDifferent)
{
    struct Kind {
        SkinKind kind;
        std::vector<SkinState> states;
        int width;
        int height;
    };
    const Kind kinds[] = {
        {SkinKind::NumEdit, {SkinState::Normal, SkinState::Hover, SkinState::Checked, SkinState::Disabled}, 60, 22},
        {SkinKind::SpinUp, {SkinState::Normal, SkinState::Hover, SkinState::Down, SkinState::Disabled}, 16, 12},
        {SkinKind::SpinDown, {SkinState::Normal, SkinState::Hover, SkinState::Down, SkinState::Disabled}, 16, 12},
        {SkinKind::Thumb, {SkinState::Normal, SkinState::Hover, SkinState::Checked, SkinState::Disabled}, 13, 13},
        {SkinKind::Channel, {SkinState::Normal, SkinState::Checked, SkinState::Disabled}, 30, 126},
    };
    for (const Kind& k : kinds)
        for (SkinState a : k.states)
            for (SkinState b : k.states)
                if (a < b) {
                    EXPECT_GT(ImageDifference(Face(k.kind, a, k.width, k.height), Face(k.kind, b, k.width, k.height)), 1.5)
                        << int(k.kind) << ": " << int(a) << " vs " << int(b);
                }
}

TEST(ValueControlSkins, EditTextStaysReadableInEveryState)
{
    for (SkinState s : {SkinState::Normal, SkinState::Hover, SkinState::Checked, SkinState::Disabled}) {
        const QColor text = res::SkinTextColor(SkinKind::NumEdit, s);
        // The background each state is tested against: Checked against the Text colour, Hover
        // against FaceHover, and every other state against Face.
        const QColor under = s == SkinState::Checked ? res::SkinColors::Text()
                             : s == SkinState::Hover ? res::SkinColors::FaceHover()
                                                     : res::SkinColors::Face();
        // The text must differ from that background by more than 60 in lightness.
        EXPECT_GT(std::abs(text.lightness() - under.lightness()), 60) << int(s);
    }
}
