/*
 * Exercises the skin table, the renderer and the loader. Every table entry must load at its listed
 * size under a unique id, button states must render visibly apart, and an unknown id must give a
 * placeholder. A push button's state must follow its checkable, checked and enabled flags, and
 * captions and backdrop labels must keep inside their boxes. Most checks render faces through
 * RenderSkin or DrawSkinFace and compare pixels, either against the face colour or against a
 * render without a caption. One test also saves a sheet of kinds and states as an artifact for
 * people to review.
 */
#include "platform/ui/SkinPushButton.h"
#include "platform/ui/SkinService.h"
#include "res/SkinTable.h"
#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <set>

using res::SkinKind;
using res::SkinState;

namespace {

// Renders a face with a fixed size and caption, so that between calls only the kind and state
// vary.
QImage Face(SkinKind kind, SkinState state, const char* caption = "CH1")
{
    return res::RenderSkin({1, 60, 24, kind, state, caption});
}

using testing_support::ImageDifference;

} // namespace

TEST(Skin, TableIdsAreUniqueAndDrawAtTheirSize)
{
    std::set<UINT> ids;
    for (const res::SkinEntry& e : res::SkinTable()) {
        // insert().second is false for an id already seen, so a duplicate fails here with that id
        // streamed.
        EXPECT_TRUE(ids.insert(e.id).second) << e.id;
        // Compares the loaded pixmap with the table's own width and height, so the loader and the
        // table must agree for every entry.
        EXPECT_EQ(platform::ui::LoadSkin(e.id).size(), QSize(e.width, e.height)) << e.id;
    }
}

TEST(Skin, ButtonStatesAreClearlyDifferent)
{
    const SkinState states[] = {SkinState::Normal, SkinState::Hover, SkinState::Down, SkinState::Checked,
                                SkinState::Disabled};
    // Every ordered pair of distinct states is compared, so each pair is checked in both
    // directions. The difference score must exceed 8.0 each time.
    for (SkinState a : states)
        for (SkinState b : states)
            if (a != b) {
                EXPECT_GT(ImageDifference(Face(SkinKind::Button, a), Face(SkinKind::Button, b)), 8.0)
                    << int(a) << " vs " << int(b);
            }
}

TEST(Skin, NormalFaceIsTheDialogBackgroundWithDarkCaption)
{
    const QImage image = Face(SkinKind::Button, SkinState::Normal);
    // A pixel near the top of the face, above the caption row, must be exactly the dialog
    // background colour.
    EXPECT_EQ(image.pixelColor(30, 4), QColor(0xE3, 0xE4, 0xEE));
    int dark = 0;
    for (int x = 0; x < image.width(); ++x)
        dark += image.pixelColor(x, 12).lightness() < 100;
    EXPECT_GT(dark, 0) << "caption drawn on the face";
}

TEST(Skin, MissingIdGivesAVisiblePlaceholderOfTheRequestedSize)
{
    // The id is expected to be absent from the table. The explicit size must still be honoured by
    // the placeholder.
    const QPixmap placeholder = platform::ui::LoadSkin(987654, QSize(37, 21));
    ASSERT_FALSE(placeholder.isNull());
    EXPECT_EQ(placeholder.size(), QSize(37, 21));
    EXPECT_FALSE(platform::ui::HasSkin(987654));
    EXPECT_FALSE(platform::ui::SkinSize(987654).isValid());
    const QImage image = placeholder.toImage();
    // The placeholder must not be the background colour, or a missing skin would blend into the
    // dialog.
    EXPECT_NE(image.pixelColor(5, 10), QColor(0xE3, 0xE4, 0xEE));
    EXPECT_FALSE(platform::ui::LoadSkin(987654).isNull()); // no size known: still something to see
}

TEST(Skin, PushButtonStateFollowsTheWidget)
{
    platform::ui::SkinPushButton button("OK");
    EXPECT_EQ(button.CurrentState(), SkinState::Normal);
    button.setCheckable(true);
    button.setChecked(true);
    EXPECT_EQ(button.CurrentState(), SkinState::Checked);
    button.setEnabled(false);
    // Disabled while checked gives the combined DisabledChecked state, not plain Disabled.
    EXPECT_EQ(button.CurrentState(), SkinState::DisabledChecked);
}

TEST(Skin, SampleSheetIsSavedForReview)
{
    const SkinState states[] = {SkinState::Normal,  SkinState::Hover,        SkinState::Down,
                                SkinState::Checked, SkinState::CheckedHover, SkinState::Disabled};
    const SkinKind kinds[] = {SkinKind::Button, SkinKind::Tab, SkinKind::Thumb, SkinKind::Lamp, SkinKind::Channel};
    // Six columns of 90 pixels and five rows of 34 pixels, plus a 10-pixel margin. Each face is
    // 80x24, leaving 10-pixel gaps across and down.
    QImage sheet(6 * 90 + 10, 5 * 34 + 10, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(res::SkinColors::Face());
    QPainter p(&sheet);
    for (int k = 0; k < 5; ++k)
        for (int s = 0; s < 6; ++s)
            res::DrawSkinFace(p, QRect(10 + s * 90, 10 + k * 34, 80, 24), kinds[k], states[s], "FL-Tweeter",
                              res::SkinCaptionFont());
    // Ends painting before the save, so every face is in the image when it is written.
    p.end();
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(sheet.save(QString(VRQA_ARTIFACT_DIR) + "/skin_states.png"));
}

TEST(Skin, TheMainBackdropsTopRowLabelsAreLegibleAndStayInTheirBoxes)
{
    // Each label's box (x, width): it ends a few pixels before the label's control.
    static constexpr int kBoxes[][2] = {{4, 50}, {146, 94}, {342, 58}, {503, 44}, {786, 78}};
    constexpr int kBandBottom = 32;
    constexpr int kRowRoom = 66; // the top row's controls end above this line
    constexpr int kLegibleInk = 8; // rows of ink: a capital or an ideograph at the normal size spans more
    for (const UINT id : {284u, 285u, 1347u}) { // English, simplified and traditional Chinese
        // FindSkin's result is dereferenced at once, so each of the three ids must be in the
        // table.
        const QImage image = res::RenderSkin(*res::FindSkin(id));
        const QColor face = res::SkinColors::Face();
        for (const auto& [x, width] : kBoxes) {
            SCOPED_TRACE(testing::Message() << id << " label at x " << x);
            QRect ink;
            // Scans from the band's bottom down to row 89, and 8 pixels beyond each side of the
            // box. Ink that spills out of the box is therefore found. Every pixel that differs
            // from the face colour grows the ink's bounding rectangle.
            for (int y = kBandBottom; y < 90; ++y)
                for (int px = std::max(0, x - 8); px < x + width + 8; ++px)
                    if (image.pixelColor(px, y) != face)
                        ink |= QRect(px, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.height(), kLegibleInk);
            // Together with the right-edge check, this keeps a label from running into its
            // neighbour or its control.
            EXPECT_GE(ink.left(), x);
            EXPECT_LE(ink.right(), x + width); // at most a shade of the last glyph on the edge
            EXPECT_GT(ink.top(), kBandBottom);
            EXPECT_LT(ink.bottom(), kRowRoom);
        }
    }
}

// A face's caption keeps a free column between its ink and the face's border (up to 2 pixels wide), at rest and
// under the pointer: the curve toggles' "CH10" to "CH12" are wider than their 32-pixel faces in the normal size.
TEST(Skin, CaptionsStandClearOfTheirFacesBorder)
{
    // Three clear columns means the first ink may be at x 3 at the earliest and the last at width
    // - 4 at the latest. On a 32-pixel face, the ink must lie within columns 3 to 28.
    constexpr int kClear = 3;
    const QColor accent = res::SkinColors::Accent(); // the colour a legend toggle takes from its control
    int checked = 0;
    for (const res::SkinEntry& e : res::SkinTable()) {
        const bool framed = e.kind == SkinKind::Button || e.kind == SkinKind::LegendToggle ||
                            e.kind == SkinKind::DarkButton || e.kind == SkinKind::Tab;
        // Skips unframed kinds, entries without a caption and multi-line captions.
        if (!framed || !*e.caption || QString::fromUtf8(e.caption).contains(QLatin1Char('\n')))
            continue;
        // Each entry is checked in its own table state and again in Hover.
        for (const SkinState state : {e.state, SkinState::Hover}) {
            SCOPED_TRACE(testing::Message() << e.id << " " << e.caption << " state " << int(state));
            res::SkinEntry face = e;
            face.state = state;
            const QImage captioned = res::RenderSkin(face, accent);
            // The same face rendered without a caption differs from the captioned one only where
            // the caption drew. The comparison below therefore ignores the border and fill.
            face.caption = "";
            const QImage bare = res::RenderSkin(face, accent);
            // first starts past the right edge and last before the left edge. If no pixel differs,
            // last stays below first and the assertion fails.
            int first = e.width, last = -1;
            for (int y = 0; y < e.height; ++y)
                for (int x = 0; x < e.width; ++x)
                    if (captioned.pixel(x, y) != bare.pixel(x, y)) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
            ASSERT_GE(last, first) << "the caption is drawn";
            EXPECT_GE(first, kClear);
            EXPECT_LE(last, e.width - 1 - kClear);
            ++checked;
        }
    }
    // Each qualifying entry adds two checks, one per state.
    EXPECT_GT(checked, 24) << "the curve toggles at least";
}
