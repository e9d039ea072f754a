/*
 * Checks CBtnPng, a button of PNG faces shown over a PaintedPage whose fill shows through the
 * transparent parts. PngFaceOf picks a face from enabled, checked, hover, left-down and Chinese
 * flags; the button composes its faces over the page at its first paint, so pictures missing or
 * loaded later fall back to a face composed before. Hover arrives with a later report, so tests
 * wait for it.
 */
#include "../ControlTestSupport.h"

#include "controls/buttons/BtnPng.h"
#include "controls/common/ControlMessages.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

using namespace controls_test;

namespace {

constexpr UINT kNormal = 969, kHover = 970, kDown = 971, kCheckedNormal = 972, kCheckedHover = 973,
               kCheckedDown = 974, kZhNormal = 975;

// page is declared before the button so it exists when the initialiser parents the button to it;
// the move to (10, 10) leaves page fill around the button.
struct HostedPng {
    PaintedPage page;
    CBtnPng* button = new CBtnPng(&page, 2900);
    HostedPng()
    {
        button->move(10, 10);
        button->LoadPngs(kNormal, kHover, kDown);
        page.show();
    }
    QImage Shown() { return Picture(*button); }
    // The prepared face as the button shows it.
    QImage Face(PngFace face) { return button->StateImage(face).convertToFormat(QImage::Format_RGB32); }
};

} // namespace

// Left down without hover stays Normal, and the Chinese flag swaps only enabled faces: hover, down
// and Chinese give ChineseDown, but disabled rows with it stay Disabled or CheckedDisabled.
TEST(BtnPngLook, FaceFollowsTheStateTableAndTheLanguageSet)
{
    struct Case {
        PngButtonFlags flags; // enabled, checked, hover, left down, chinese
        PngFace face;
    };
    const Case cases[] = {
        {{true, false, false, true, false}, PngFace::Normal},
        {{true, false, true, false, false}, PngFace::Hover},
        {{true, false, true, true, false}, PngFace::Down},
        {{true, true, false, false, false}, PngFace::CheckedNormal},
        {{true, true, true, false, false}, PngFace::CheckedHover},
        {{true, true, true, true, false}, PngFace::CheckedDown},
        {{false, false, true, true, true}, PngFace::Disabled},
        {{false, true, false, false, true}, PngFace::CheckedDisabled},
        {{true, false, true, true, true}, PngFace::ChineseDown},
        {{true, true, false, false, true}, PngFace::ChineseCheckedNormal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PngFaceOf(c.flags), c.face) << int(c.face);
}

TEST(BtnPng, FacesAreComposedOnceOverThePage)
{
    HostedPng h;
    EXPECT_EQ(h.button->size(), QSize(32, 18)) << "the normal picture's size";
    const QImage normal = h.Shown();
    EXPECT_EQ(normal.pixelColor(0, 0), h.page.fill) << "the page shows at the rounded corner";
    EXPECT_EQ(normal.pixelColor(16, 2), res::SkinColors::Face());

    // Without checked pictures, a checked button shows the down face composed before them.
    h.button->SetCheck(TRUE);
    EXPECT_EQ(h.Shown(), h.Face(PngFace::Down));
    // No disabled pictures: the face composed just before, the checked down face.
    h.button->setEnabled(false);
    EXPECT_EQ(h.Shown(), h.Face(PngFace::Down));

    // Pictures loaded after the first paint change nothing.
    h.button->setEnabled(true);
    h.button->LoadCheckedPngs(kCheckedNormal, kCheckedHover, kCheckedDown);
    EXPECT_EQ(h.Shown(), h.Face(PngFace::Down));
}

TEST(BtnPng, HoverComesWithTheHoverReportAndTheDownFaceNeedsIt)
{
    HostedPng h;
    // The first picture is taken before the pointer comes, so the button has painted and composed
    // its faces.
    h.Shown();
    Enter(*h.button, {5, 5});
    EXPECT_EQ(h.button->CurrentFace(), PngFace::Normal) << "a move alone changes nothing";
    // The hover face arrives with a later report, so the test waits for it rather than checking at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return h.button->CurrentFace() == PngFace::Hover; }));
    EXPECT_EQ(h.Shown(), h.Face(PngFace::Hover));
    Press(*h.button, {5, 5});
    EXPECT_EQ(h.button->CurrentFace(), PngFace::Down);
    // Leaving while held drops to Normal, yet the release still sends one WM_COMMAND.
    Leave(*h.button);
    EXPECT_EQ(h.button->CurrentFace(), PngFace::Normal);
    Release(*h.button, {5, 5});
    EXPECT_EQ(h.page.Count(WM_COMMAND), 1);
}

TEST(BtnPng, TheChineseSetServesWhileTheLanguageIsNotEnglish)
{
    LanguageScope english(0);
    HostedPng h;
    h.button->LoadCheckedPngs(kCheckedNormal, kCheckedHover, kCheckedDown);
    h.button->LoadChinesePngs(kZhNormal, kZhNormal, kZhNormal, kZhNormal, kZhNormal, kZhNormal);
    const QImage english0 = h.Shown();
    EXPECT_EQ(english0, h.Face(PngFace::Normal));
    {
        LanguageScope chinese(1);
        // Redraw makes the button choose its face again under the Chinese scope; the inner scope
        // ends first, so the language returns to English before the outer one ends.
        h.button->Redraw();
        EXPECT_EQ(h.Shown(), h.Face(PngFace::ChineseNormal));
        EXPECT_NE(h.Shown(), english0);
        h.button->setEnabled(false);
        EXPECT_EQ(h.button->CurrentFace(), PngFace::Disabled) << "disabled faces have no Chinese set";
    }
}

TEST(BtnPng, SetCheckOnlyActsOnAChangeAndLinksFollowHover)
{
    PaintedPage page;
    CBtnPng owner(&page), first(&page), second(&page);
    owner.LoadPngs(kNormal, kHover, kDown);
    owner.SetLinkedButtons(&first, &second);
    first.SetHoverLook(TRUE);
    owner.SetCheck(FALSE);
    EXPECT_EQ(first.CurrentFace(), PngFace::Hover) << "no change, nothing done";
    owner.SetCheck(TRUE);
    owner.SetCheck(FALSE);
    EXPECT_EQ(first.CurrentFace(), PngFace::Normal) << "unchecking clears the linked hover";
    owner.ShowWindow(0);
    owner.UpdateLinkedHover(TRUE);
    EXPECT_EQ(second.CurrentFace(), PngFace::Normal) << "hiding drops the links";
}

TEST(BtnPng, AMissingNormalPictureLeavesTheSizeAndPaintsThePage)
{
    PaintedPage page;
    CBtnPng button(&page);
    // A normal-picture id with no image keeps the 40×20 size, and the centre shows the page fill.
    button.resize(40, 20);
    button.LoadPngs(987654, 0, 0);
    page.show();
    EXPECT_EQ(button.size(), QSize(40, 20));
    const QImage image = Picture(button);
    EXPECT_EQ(image.pixelColor(20, 10), page.fill);
}
