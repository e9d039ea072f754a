/*
 * Checks a twelve-segment level lamp. SetLevel decodes one byte: a low nibble of 0 to 9 lights
 * that many of segments 0 to 8 from the left, 10 to 15 leave them as they were, and bits 0x40,
 * 0x20 and 0x10 light segments 9, 10 and 11. It redraws only when the lit pattern changes, except
 * for the first level after construction or after ClearLevel.
 */
#include "../ControlTestSupport.h"

#include "controls/statics/SLamp.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace controls_test;

namespace {

// Counts the lamp's draws.
class CountingLamp : public CSLamp {
public:
    using CSLamp::CSLamp;
    // Incremented by each Draw call, so the tests can see whether a level caused a repaint.
    int draws = 0;

protected:
    void Draw() override
    {
        ++draws;
        CSLamp::Draw();
    }
};

// Builds one character per segment, '1' lit and '0' dark, in segment order, for comparison with
// the tables.
std::string LitPattern(const CSLamp& lamp)
{
    std::string lit;
    for (int i = 0; i < CSLamp::kSegments; ++i)
        lit += lamp.IsLit(i) ? '1' : '0';
    return lit;
}

} // namespace

TEST(SLamp, LevelBitsLightTheSegments)
{
    CountingLamp lamp;
    struct Step {
        UINT level;
        const char* lit; // segments 0-11
    };
    // Each step starts from the one before: 10-15 in the low nibble keep the green segments as they were.
    const Step steps[] = {
        {0x75, "111110000111"}, {0x0A, "111110000000"}, {0x09, "111111111000"}, {0x0F, "111111111000"},
        {0x00, "000000000000"}, {0x40, "000000000100"}, {0x20, "000000000010"}, {0x10, "000000000001"},
        {0x13, "111000000001"}, {0x6C, "111000000110"},
    };
    // For example, 0x6C has a low nibble of 12, which keeps the three segments lit by 0x13; bits
    // 0x40 and 0x20 then light segments 9 and 10, giving "111000000110".
    for (const Step& s : steps) {
        lamp.SetLevel(s.level);
        EXPECT_EQ(LitPattern(lamp), s.lit) << std::hex << s.level;
    }
}

TEST(SLamp, DrawsOnlyWhenASegmentChanges)
{
    CountingLamp lamp;
    lamp.SetLevel(0x79); // every segment lit, as at construction
    EXPECT_EQ(lamp.draws, 1) << "the first level always draws";
    lamp.SetLevel(0x33);
    EXPECT_EQ(lamp.draws, 2);
    lamp.SetLevel(0x33);
    EXPECT_EQ(lamp.draws, 2) << "the same level again draws nothing";
    lamp.SetLevel(0x3A);
    EXPECT_EQ(lamp.draws, 2) << "10 keeps the green segments: nothing changed";

    // ClearLevel darkens every segment, draws, and resets the rule that the next level always
    // draws.
    lamp.ClearLevel();
    EXPECT_EQ(lamp.draws, 3);
    EXPECT_EQ(LitPattern(lamp), "000000000000");
    lamp.SetLevel(0x00);
    EXPECT_EQ(lamp.draws, 4) << "after a clear the first level draws even when it changes nothing";
    lamp.SetLevel(0x00);
    EXPECT_EQ(lamp.draws, 4);
}

TEST(SLamp, PaintsLitAndDarkSegmentsInTheirColours)
{
    RecordingPage page;
    CSLamp lamp(&page);
    // A width of 13 * 12 = 156 makes each segment 156 / 13 = 12 pixels wide with a one-pixel gap,
    // so segment 1 starts at 13.
    lamp.setGeometry(10, 10, 13 * 12, 14);
    lamp.InitLayout();
    page.show();
    lamp.SetLevel(0x55); // five green, orange dark, yellow and red lit
    const QImage image = Picture(lamp);
    // Samples the pixel at the middle of a segment's rectangle.
    const auto centre = [&](int i) { return image.pixelColor(lamp.SegmentRect(i).center()); };
    EXPECT_EQ(centre(0), res::SkinColors::LampGreen());
    EXPECT_EQ(centre(4), res::SkinColors::LampGreen());
    EXPECT_EQ(centre(5), res::SkinColors::LampDark());
    EXPECT_EQ(centre(9), res::SkinColors::LampYellow());
    EXPECT_EQ(centre(10), res::SkinColors::LampDark());
    EXPECT_EQ(centre(11), res::SkinColors::LampRed());
    EXPECT_EQ(image.pixelColor(lamp.SegmentRect(0).center().x(), 0), res::SkinColors::LampBack()) << "top row";
    EXPECT_EQ(image.pixelColor(lamp.SegmentRect(1).left() - 1, 7), res::SkinColors::LampBack()) << "gap";
    EXPECT_EQ(lamp.SegmentRect(1).left(), 13) << "width / 13 and one pixel apart";

    QDir().mkpath(VRQA_ARTIFACT_DIR);
    // Saved three times larger as an artifact for inspection.
    image.scaled(image.size() * 3).save(QDir(VRQA_ARTIFACT_DIR).filePath(QStringLiteral("level_lamp.png")));
}
