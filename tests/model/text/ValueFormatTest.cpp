/*
 * Tests the numeric edit rules. FormatValue turns a NumEditState's stored integer into display
 * text by its type, ReadBackValue parses shown text back into the value, and CommitOnFocusLoss
 * parses typed text, clamps it and reports whether it commits. Also covers ReadNumber and
 * ReadInteger, which read the longest leading number with comma, point, space or apostrophe marks,
 * along with FixedText, RoundHalfUp and TruncToInt. Each table row sets the 96 kHz flag and the
 * language before it runs, because delay types depend on InitDelayStep and OFF texts depend on the
 * language; the fixture restores both afterwards.
 */
#include "model/filters/ValueTables.h"
#include "model/text/FixedText.h"
#include "model/text/ValueFormat.h"
#include "platform/Language.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// Runs each case with the delay step and language it names, and restores them.
class ValueFormatTest : public ::testing::Test {
protected:
    // Saves the rate flag and the language that the rows change, so that TearDown can put them
    // back.
    void SetUp() override
    {
        m_savedRate = g_bSampleRate96k;
        m_savedLanguage = g_nLanguage.load();
    }
    // Goes through Use so that the delay step is also recomputed for the restored rate.
    void TearDown() override
    {
        Use(m_savedRate, m_savedLanguage);
    }
    // InitDelayStep runs after the rate flag is set, so delay-based types format with the step for
    // this row's rate.
    static void Use(int rate96k, int language)
    {
        g_bSampleRate96k = rate96k;
        InitDelayStep();
        g_nLanguage = language;
    }

private:
    int m_savedRate = 1;
    int m_savedLanguage = 0;
};

// One edit's settings for a table row, in aggregate order: type, min, max, scale, offset, unit, 96
// kHz flag, language. Trailing fields may be left out, so the rate flag defaults to 1 and the
// language to 0.
struct Edit {
    int type;
    int min;
    int max;
    double scale = 0.0;
    double offset = 0.0;
    const char* unit = "";
    int rate96k = 1;
    int language = 0;

    // Copies the settings and the given value into a fresh NumEditState; the rate and language
    // stay global and are applied through Use.
    NumEditState State(int value) const
    {
        NumEditState s;
        s.nType = type;
        s.nMin = min;
        s.nMax = max;
        s.dScale = scale;
        s.dOffset = offset;
        s.strUnit = QString::fromUtf8(unit);
        s.nValue = value;
        return s;
    }
};

} // namespace

TEST_F(ValueFormatTest, DisplayRules)
{
    struct Case {
        Edit edit;
        int value;
        const char* text; // nullptr: the text is left as it is
        int stored;       // the value after display (types that clamp first store it)
    };
    // Worked rows: with the 96 kHz flag off, type 0 shows 1 as 1/48 ms = 0.021 and 960 as 20.000,
    // while with it on 1920 is 20 ms. Type 3 shows (30 − 20) × 0.5 = 5.0 in 0..40, and type 10
    // shows 215 × 0.1 − 20 = 1.5. Type 23 shows 496 × 0.1 − 60 = −10.4 dB, with no decimal once
    // the unit is dBu, and shows 0 as OFF. Type 25 shows 66 − 60 = 6 dB, type 34 shows (110 − 20)
    // × 2 = 180°, type 12 shows 75 − 50 = 25 C, and type 40 shows 10 as 1.9:1 and 11 as 2.0:1.
    const Case cases[] = {
        {{0, 0, 960, 0, 0, "", 0}, 1, "0.021", 1},
        {{0, 0, 960, 0, 0, "", 0}, 960, "20.000", 960},
        {{0, 0, 1920}, 1920, "20.000", 1920},
        {{19, 0, 1920}, 96, "1.000", 96},
        {{1, 0, 1920}, 1920, "692", 1920},
        {{1, 0, 1920, 0, 0, "CM"}, 1920, "692CM", 1920},
        {{1, 0, 1920, 0, 0, "CM", 1, 1}, 1920, "692厘米", 1920},
        {{2, 0, 1920}, 1920, "273", 1920},
        {{2, 0, 1920, 0, 0, "INCH"}, 1920, "273INCH", 1920},
        {{2, 0, 1920, 0, 0, "INCH", 1, 1}, 1920, "273英寸", 1920},
        {{3, 0, 40, 0.5}, 30, "5.0", 30},
        {{4, 20, 20000}, 1000, "1000", 1000},
        {{5, 0, 26}, 0, "0.3ms", 0},
        {{5, 0, 26}, 6, "0.9ms", 6},
        {{5, 0, 26}, 26, "20ms", 26},
        {{6, 0, 100, 0, 0, "ms"}, 5, "5ms", 5},
        {{7, 0, 295, 0.01}, 10, "0.15", 10},
        {{8, 20, 20000}, 1000, "1000Hz", 1000},
        {{9, 20, 19999}, 19999, "20000Hz", 19999},
        {{10, 0, 400, 0.1, 20}, 215, "1.5", 215},
        {{11, 0, 295}, 0, "28.852", 0},
        {{11, 0, 295}, 295, "0.404", 295},
        {{12, 0, 200}, 75, "25C(77F)", 75},
        {{12, 0, 200}, 0, "-50C(-57F)", 0},
        {{13, 0, 100, 1, 0, "x"}, 50, "50%x", 50},
        {{14, 0, 500, 0, 0, "V"}, 125, "1.25V", 125},
        {{15, 0, 5}, 7, "5", 7},
        {{16, 0, 20000}, 0, "0.0000", 0},
        {{16, 0, 20000}, 100, "1.0400", 100},
        {{16, 0, 20000}, 9616, "100.000", 9616},
        {{16, 0, 20000}, 9716, "102.100", 9716},
        {{17, 0, 400000}, 1000, "727.440", 1000},
        {{18, 0, 400000}, 1000, "23.866", 1000},
        {{20, 0, 100, 1, 0, "dB"}, 3, "3dB", 3},
        {{21, 0, 100}, 15, "1.5", 15},
        {{22, 0, 10}, 4, "8", 4},
        {{23, 0, 600, 0.1, 60}, 0, "OFF", 0},
        {{23, 0, 600, 0.1, 60, "", 1, 1}, 0, "关闭", 0},
        {{23, 0, 600, 0.1, 60}, 496, "-10.4dB", 496},
        {{23, 0, 600, 0.1, 60, "dBu"}, 496, "-10dBu", 496},
        {{24, 0, 600, 0.1, 30}, 300, "0.0dBu", 300},
        {{25, 0, 66, 1, 60}, 0, "OFF", 0},
        {{25, 0, 66, 1, 60}, 66, "6dB", 66},
        {{26, 0, 80, 1, 80}, -5, "-80dBu", 0},
        {{26, 0, 80, 1, 80, "dB"}, 90, "0dB", 80},
        {{27, 0, 20, 1}, 3, "3dB", 3},
        {{28, 20, 1000}, 20, "20Hz", 20},
        {{28, 20, 1000}, 1000, "1000Hz", 1000},
        {{28, 20, 1000}, 500, "500Hz", 500},
        {{29, 5000, 20000}, 5000, "5000Hz", 5000},
        {{29, 5000, 20000}, 20000, "20000Hz", 20000},
        {{30, 0, 120, 0.1, 0}, 120, "OFF", 120},
        {{30, 0, 120, 0.1, 0}, 100, "10.0dBu", 100},
        {{31, 0, 200}, 99, "R_1%", 99},
        {{31, 0, 200}, 101, "L_1%", 101},
        {{31, 0, 200, 0, 0, "", 1, 1}, 100, "OFF", 100},
        {{31, 0, 200}, 250, "", 250},
        {{32, 0, 120, 0.1, 0}, 120, "OFF", 120},
        {{32, 0, 120, 0.1, 0}, 0, "2.200Vpp", 0},
        {{32, 0, 120, 0.1, 0}, 200, "OFF", 120},
        {{33, 0, 255}, 300, "255", 255},
        {{34, 20, 200}, 20, "0°", 20},
        {{34, 20, 200}, 110, "180°", 110},
        {{34, 20, 200}, 5, "0°", 20},
        {{35, 0, 10}, 5, nullptr, 5},
        {{36, 0, 10}, 5, nullptr, 5},
        {{37, 0, 10}, 5, nullptr, 5},
        {{38, 0, 100, 1, 0}, 10, "-10dBu", 10},
        {{38, 0, 100, 1, 0, "%"}, 10, "-10%", 10},
        {{39, 0, 10}, 5, nullptr, 5},
        {{40, 0, 100}, 1, "1:1", 1},
        {{40, 0, 100}, 2, "1.1:1", 2},
        {{40, 0, 100}, 10, "1.9:1", 10},
        {{40, 0, 100}, 11, "2.0:1", 11},
        {{40, 0, 100}, 91, "10.0:1", 91},
        {{41, 0, 10}, 5, nullptr, 5},
        {{-1, 0, 10}, 5, nullptr, 5},
    };
    // Each row sets its own rate and language first, because both are global and the previous
    // row's settings would otherwise carry over.
    for (const Case& c : cases) {
        Use(c.edit.rate96k, c.edit.language);
        NumEditState s = c.edit.State(c.value);
        // A null text expects no value at all, as for types 35, 36, 37, 39, 41 and -1.
        const std::optional<QString> text = FormatValue(s);
        if (c.text) {
            ASSERT_TRUE(text.has_value()) << "type " << c.edit.type << " value " << c.value;
            EXPECT_EQ(*text, QString::fromUtf8(c.text)) << "type " << c.edit.type << " value " << c.value;
        } else {
            EXPECT_FALSE(text.has_value()) << "type " << c.edit.type;
        }
        // Checked on every row because formatting may write nValue: type 26 stores 0 for −5 and 80
        // for 90, type 33 stores 255 for 300, while type 15 shows 5 for 7 yet keeps 7.
        EXPECT_EQ(s.nValue, c.stored) << "type " << c.edit.type << " value " << c.value;
    }
}

TEST_F(ValueFormatTest, ReadBackRules)
{
    struct Case {
        Edit edit;
        int value;
        const char* text;
        int expected;
    };
    // Read-back refuses rather than clamps for most types, so the old value stays. With the flag
    // off, type 0 reads 20 as 960 and rounds 0.02 ms (0.96) to 1, yet leaves 20.5 and −1 at 5;
    // "abc" reads as 0, which is in range. Type 3 reads 5 as 5 / 0.5 + 20 = 30; 11 would be 42, so
    // it keeps 3, as it does with a zero scale. Type 13 divides by its scale, so 110 / 2 = 55, and
    // type 34 reads 90 as 20 + 90 / 2 = 65. Types 12, 31 and 32 keep their value.
    const Case cases[] = {
        {{0, 0, 960, 0, 0, "", 0}, 5, "20", 960},
        {{0, 0, 960, 0, 0, "", 0}, 5, "20.5", 5},
        {{0, 0, 960, 0, 0, "", 0}, 5, "-1", 5},
        {{0, 0, 960, 0, 0, "", 0}, 5, "0.02", 1}, // rounded
        {{0, 0, 960, 0, 0, "", 0}, 5, "abc", 0},
        {{19, 0, 1920}, 5, "30", 1920}, // typed above 20 ms stops at the maximum
        {{19, 0, 1920}, 5, "60", 1920},
        {{19, 0, 1920}, 5, "61", 5},
        {{1, 0, 1920}, 5, "600", 1665},
        {{1, 0, 1920}, 5, "700", 5},
        {{2, 0, 1920}, 5, "100", 704},
        {{2, 0, 1920}, 5, "300", 5},
        {{3, 0, 40, 0.5}, 3, "5", 30},
        {{3, 0, 40, 0.5}, 3, "11", 3},
        {{3, 0, 40, 0.0}, 3, "5", 3},
        {{4, 20, 20000}, 1000, "500", 500},
        {{4, 20, 20000}, 1000, "  250Hz", 250},
        {{4, 20, 20000}, 1000, "30000", 1000},
        {{4, 20, 20000}, 1000, "abc", 1000},
        {{4, 20, 20000}, 1000, "1e3", 1000},
        {{5, 0, 26}, 3, "0.35", 0},
        {{5, 0, 26}, 3, "0.95", 3},
        {{5, 0, 26}, 3, "30", 3},
        {{5, 0, 26}, 3, "12", 18},
        {{6, 0, 100}, 3, "300ms", 100},
        {{7, 0, 295, 0.01}, 3, "0.15", 9},
        {{7, 0, 295, 0.01}, 3, "3.5", 3},
        {{11, 0, 295}, 3, "28.852", 0},
        {{11, 0, 295}, 3, "50", 3},
        {{13, 0, 100, 1}, 3, "55.7", 55},
        {{13, 0, 100, 2}, 3, "110", 55},
        {{14, 0, 500}, 3, "1.25", 125},
        {{14, 0, 500}, 3, "6", 3},
        {{15, 0, 10}, 3, "7.9", 7},
        {{16, 0, 20000}, 3, "1", 48},
        {{21, 0, 100}, 3, "2.5", 25},
        {{21, 0, 100}, 3, "10.5", 3},
        {{15, 0, 10}, 3, "-1", 3},
        {{22, 0, 10}, 3, "8", 4},
        {{22, 0, 10}, 3, "30", 3},
        {{23, 0, 600, 0.1, 60}, 3, "-10.35", 496},
        {{23, 0, 600, 0.1, 60}, 3, "OFF", 0},
        {{23, 0, 600, 0.1, 60}, 3, "关闭", 0},
        {{23, 0, 600, 0.1, 60}, 3, "100", 600},
        {{23, 0, 600, 1, 120}, 3, "OFF", 20},
        {{23, 0, 600, 0.0, 60}, 3, "-10", 3},
        {{24, 0, 600, 0.1, 30}, 3, "OFF", 500},
        {{25, 0, 66, 1, 60}, 3, "9", 66},
        {{25, 0, 66, 1, 60}, 3, "OFF", 0},
        {{30, 0, 120, 0.1, 0}, 3, "OFF", 120},
        {{10, 0, 400, 0.1, 20}, 3, "OFF", 200},
        {{26, 0, 80, 1, 80}, 3, "OFF", 80},
        {{38, 0, 100, 1, 0}, 3, "-30", 30},
        {{38, 0, 100, 1, 0}, 3, "-300", 100},
        {{33, 0, 255}, 3, "300", 255},
        {{34, 20, 200, 1}, 3, "90", 65},
        {{32, 0, 120, 0.1, 0}, 3, "2.2", 3},
        {{12, 0, 200}, 3, "80", 3},
        {{31, 0, 200}, 3, "80", 3},
        {{40, 1, 191}, 3, "2.0:1", 11}, // the ratio read back as it is shown
        {{40, 1, 191}, 3, "1:1", 1},
        {{40, 1, 191}, 3, "20.0:1", 191},
        {{40, 1, 191}, 3, "1.96", 11}, // to the nearest tenth
        {{40, 1, 191}, 3, "25", 3},
        {{40, 1, 191}, 3, "0.5", 3},
    };
    for (const Case& c : cases) {
        Use(c.edit.rate96k, c.edit.language);
        NumEditState s = c.edit.State(c.value);
        // The parsed text replaces nValue in place only when the type's rule accepts it.
        ReadBackValue(s, QString::fromUtf8(c.text));
        EXPECT_EQ(s.nValue, c.expected) << "type " << c.edit.type << " text " << c.text;
    }
}

TEST_F(ValueFormatTest, FocusLossRules)
{
    struct Case {
        Edit edit;
        int value;
        const char* text;
        bool modified;
        int expected;
        bool commits;
    };
    // Unlike read-back, focus loss clamps rather than refuses and truncates rather than rounds, so
    // type 0 takes 20.5 ms as 960 and 0.02 ms (0.96) as 0. "abc" becomes the minimum for types 4
    // and 40, while OFF in type 4 keeps 1000 and does not commit. An unmodified text never
    // commits, yet types 4, 8 and 28 still store a clamped value. Types 12, 31 and 35 keep their
    // value and return false. Type 25 takes 9 dB as 69 and clamps it to 66, and type 40 takes
    // 2.5:1 as 16.
    const Case cases[] = {
        {{0, 0, 960, 0, 0, "", 0}, 5, "20.5", true, 960, true},
        {{0, 0, 960, 0, 0, "", 0}, 5, "0.02", true, 0, true}, // truncated, unlike the read-back
        {{0, 0, 960, 0, 0, "", 0}, 5, "-3", true, 0, true},
        {{0, 0, 960, 0, 0, "", 0}, 5, "7", false, 5, false},
        {{19, 0, 1920}, 5, "30", true, 1920, true},
        {{1, 0, 1920}, 5, "900", true, 1920, true},
        {{2, 0, 1920}, 5, "-4", true, 0, true},
        {{3, 0, 40, 0.5}, 3, "-50", true, 0, true},
        {{3, 0, 40, 0.0}, 3, "5", true, 3, true},
        {{4, 20, 20000}, 1000, "OFF", true, 1000, false},
        {{4, 20, 20000}, 1000, "30000", false, 20000, false}, // every focus loss stores
        {{4, 20, 20000}, 1000, "30000", true, 20000, true},
        {{14, 0, 500}, 3, "9", true, 500, true},
        {{14, 0, 500}, 3, "1.257", true, 125, true},
        {{15, 0, 10}, 3, "-2", true, 0, true},
        {{15, 0, 10}, 3, "7.9", true, 7, true},
        {{21, 0, 100}, 3, "12.34", true, 100, true},
        {{21, 0, 100}, 3, "2.57", true, 25, true},
        {{4, 20, 20000}, 1000, "abc", true, 20, true},
        {{8, 20, 20000}, 1000, "5", false, 20, false},
        {{28, 20, 1000}, 500, "5", false, 20, false},
        {{29, 5000, 20000}, 6000, "90000", true, 20000, true},
        {{5, 0, 26}, 3, "30", true, 26, true},
        {{5, 0, 26}, 3, "0.95", true, 3, true},
        {{5, 0, 26}, 3, "0.1", true, 0, true},
        {{7, 0, 295, 0.01}, 3, "0.15", true, 10, true},
        {{7, 0, 295, 0.01}, 3, "9", true, 295, true},
        {{7, 0, 295, 0.0}, 3, "0.15", true, 3, true},
        {{11, 0, 295}, 3, "100", true, 0, true},
        {{16, 0, 20000}, 3, "9000", true, 20000, true},
        {{22, 0, 10}, 3, "30", true, 10, true},
        {{23, 0, 600, 0.1, 60}, 3, "OFF", true, 0, true},
        {{23, 0, 600, 1, 120}, 3, "OFF", true, 20, true},
        {{25, 0, 66, 1, 60}, 3, "9", true, 66, true},
        {{32, 0, 120, 0.1, 0}, 3, "OFF", true, 120, true},
        {{32, 0, 120, 0.1, 0}, 3, "2.2", true, 0, true},
        {{32, -200, 120, 0.1, 0}, 3, "0", true, -200, true},   // no log of zero: the lowest level
        {{32, -200, 120, 0.1, 0}, 3, "-5", true, -200, true},  // nor of a negative voltage
        {{32, -200, 120, 0.0, 0}, 3, "2.2", true, 3, true},    // no scale: nothing to divide by
        {{34, 20, 200}, 3, "400", true, 200, true},
        {{34, 20, 200}, 3, "-40", true, 20, true},
        {{12, 0, 200}, 3, "80", true, 3, false},
        {{31, 0, 200}, 3, "80", true, 3, false},
        {{40, 1, 191}, 3, "2.5:1", true, 16, true},
        {{40, 1, 191}, 3, "25:1", true, 191, true},
        {{40, 1, 191}, 3, "abc", true, 1, true},
        {{40, 1, 191}, 3, "2.0:1", false, 3, false},
        {{35, 0, 100}, 3, "80", true, 3, false},
    };
    for (const Case& c : cases) {
        Use(c.edit.rate96k, c.edit.language);
        NumEditState s = c.edit.State(c.value);
        // The result says whether the edit commits; nValue is checked separately because some rows
        // store a value without committing.
        EXPECT_EQ(CommitOnFocusLoss(s, QString::fromUtf8(c.text), c.modified), c.commits)
            << "type " << c.edit.type << " text " << c.text;
        EXPECT_EQ(s.nValue, c.expected) << "type " << c.edit.type << " text " << c.text;
    }
}

TEST_F(ValueFormatTest, ThousandsMarksCommitAsTheNumberTypedPlainly)
{
    Use(1, 0);
    struct Case {
        Edit edit;
        const char* typed;
        const char* meant; // typed plainly
    };
    const Case cases[] = {
        {{4, 20, 40000}, "1,000", "1000"},   {{4, 20, 40000}, "1.000", "1000"},  {{4, 20, 40000}, "1.000,5", "1000"},
        {{4, 20, 40000}, "1,000.5", "1000"}, {{8, 20, 40000}, "12.000", "12000"}, {{28, 20, 1000}, "1,000", "1000"},
        {{29, 5000, 20000}, "12,000", "12000"}, {{6, 50, 5000}, "1,000", "1000"}, {{4, 20, 40000}, "20,000", "20000"},
        {{9, 20, 40000}, "40.000", "40000"}, {{34, 20, 200, 1}, "1,000", "1000"}, {{29, 5000, 20000}, "1,000", "1000"},
        // Whatever the range: past it the number is held or refused as the same number typed plainly is.
        {{4, 20, 40000}, "50,000", "50000"}, {{8, 20, 40000}, "40,001", "40001"}, {{9, 20, 40000}, "100.000", "100000"},
        {{28, 20, 1000}, "2,500", "2500"}, {{33, 0, 100}, "1,000", "1000"}, {{6, 50, 5000}, "5,500", "5500"},
        {{4, 20, 40000}, "-1,000", "-1000"},
        // The thousands mark typed once more after the last group, with no digit after it, is not there.
        {{4, 20, 40000}, "1,000,", "1000"}, {{9, 20, 40000}, "1,000, Hz", "1000"}, {{8, 20, 40000}, "1 000 ", "1000"},
        {{8, 20, 40000}, "1.000.000.", "1000000"}, {{11, 0, 295}, "1,000,000,", "1000000"},
        {{10, 0, 400, 0.1, 20}, "1,000,", "1"}, {{34, 20, 200, 1}, "1,000,", "1000"},
        // Other texts end at the mark, or are decimals, as before.
        {{4, 20, 40000}, "1,,000", "1"}, {{8, 20, 40000}, "1,000 000", "1"}, {{9, 20, 40000}, "1 0000", "1"},
        {{4, 20, 40000}, "1,000,5", "1"}, {{8, 20, 40000}, "1,000,,", "1"}, {{4, 20, 40000}, "10,00", "10"},
        {{11, 0, 295}, "0,500", "0.5"}, {{11, 0, 295}, "1,5", "1.5"},
        // A decimal mark in an edit that takes decimals.
        {{0, 0, 1920}, "1,000", "1"},        {{0, 0, 1920}, "0,500", "0.5"},     {{11, 0, 295}, "2,500", "2.5"},
        {{10, 0, 400, 0.1, 20}, "1,000", "1"}, {{23, 0, 600, 0.1, 60}, "-2.500", "-2.5"},
        // Spaces, apostrophes and marks found more than once group thousands in every edit, held to its range.
        {{8, 20, 40000}, "1,000,000", "1000000"}, {{4, 20, 40000}, "1 000", "1000"}, {{0, 0, 1920}, "1 000", "1000"},
        {{10, 0, 400, 0.1, 20}, "1'000", "1000"}, {{11, 0, 295}, "1.000.000", "1000000"},
        {{0, 0, 1920}, "12 000,5", "12000.5"}, {{34, 20, 200, 1}, "1 000", "1000"},
        // Both marks: the last is the decimal mark in every edit.
        {{0, 0, 1920}, "1.000,5", "1000.5"}, {{10, 0, 400, 0.1, 20}, "1,000.5", "1000.5"},
    };
    for (const Case& c : cases) {
        // Both states start at min + 1 and differ only in their text, so an equal value and an
        // equal shown text mean the marks were read as the plain number would be.
        NumEditState typed = c.edit.State(c.edit.min + 1);
        NumEditState meant = typed;
        CommitOnFocusLoss(typed, QString::fromUtf8(c.typed), true);
        CommitOnFocusLoss(meant, QString::fromUtf8(c.meant), true);
        EXPECT_EQ(typed.nValue, meant.nValue) << "type " << c.edit.type << " text " << c.typed;
        // Every type in this table has a display rule, so value() is called directly.
        EXPECT_EQ(FormatValue(typed).value().toStdString(), FormatValue(meant).value().toStdString())
            << "type " << c.edit.type << " text " << c.typed;
    }
}

TEST_F(ValueFormatTest, WorkedExampleOfTheGainAndMasterEdits)
{
    Use(1, 0);
    // Gain type 23: the stored 300 stands for 300 × 0.1 − 60 = −30 dB.
    NumEditState gain = Edit{23, 0, 600, 0.1, 60}.State(300);
    // (−10.35 + 60) / 0.1 is about 496.5, truncated to 496, which shows as 49.6 − 60 = −10.4 dB.
    EXPECT_TRUE(CommitOnFocusLoss(gain, "-10.35", true));
    EXPECT_EQ(gain.nValue, 496);
    EXPECT_EQ(FormatValue(gain), QString("-10.4dB"));
    // With the dBu unit the same value is shown with no decimal.
    gain.strUnit = "dBu";
    EXPECT_EQ(FormatValue(gain), QString("-10dBu"));
    EXPECT_TRUE(CommitOnFocusLoss(gain, "OFF", true));
    EXPECT_EQ(gain.nValue, 0);
    EXPECT_EQ(FormatValue(gain), QString("OFF"));

    NumEditState master = Edit{25, 0, 66, 1, 60}.State(30);
    // Master type 25: 9 dB is 9 + 60 = 69, past the maximum, so it is clamped to 66 and still
    // commits.
    EXPECT_TRUE(CommitOnFocusLoss(master, "9", true));
    EXPECT_EQ(master.nValue, 66);
}

// An exact binary half goes to the even digit, as printf rounds it, in every value text: the edits' and the
// records' texts and the delay steppers all format through one rule.
TEST_F(ValueFormatTest, ExactHalvesRoundToTheEvenDigit)
{
    Use(1, 0);
    struct Case {
        Edit edit;
        int value;
        const char* typed; // read back before the text is shown; nullptr: shown as it is
        const char* text;
    };
    const Case cases[] = {
        {{23, 0, 600, 0.1, 60, "dBu"}, 15, nullptr, "-58dBu"}, // -58.5
        {{23, 0, 600, 0.1, 60, "dBu"}, 35, nullptr, "-56dBu"}, // -56.5
        {{23, 0, 600, 0.05, 0}, 5, nullptr, "0.2dB"},          // 0.25
        {{10, 0, 400, 0.25, 20}, 3, nullptr, "-19.2"},         // -19.25
        {{3, 0, 40, 0.25}, 21, nullptr, "0.2"},                // 0.25
        {{25, 0, 66, 0.5, 60}, 3, nullptr, "-58dB"},           // -58.5
        {{26, 0, 100, 0.5, 0}, 5, nullptr, "2dBu"},            // 2.5
        {{38, 0, 100, 0.5, 10}, 50, ".5", "0dBu"},             // 0.5
        {{38, 0, 100, 0.5, 10, "%"}, 50, "2.5", "2%"},         // 2.5
    };
    for (const Case& c : cases) {
        NumEditState s = c.edit.State(c.value);
        // These rows parse the typed text first, so the rounding is checked on the value it
        // produces.
        if (c.typed)
            ReadBackValue(s, QString::fromUtf8(c.typed));
        EXPECT_EQ(FormatValue(s), QString::fromUtf8(c.text)) << "type " << c.edit.type << " value " << c.value;
    }
}

TEST_F(ValueFormatTest, TraditionalOffTextReadsBackAsOff)
{
    // A traditional-Chinese system shows the traditional form; reading the shown text back must keep it OFF
    // rather than take it for the number 0 (0 dB).
    Use(1, 2);
    // The Taiwan locale makes the OFF text traditional; it is set after Use, which changes only
    // the rate and language.
    platform::OverrideSystemLocaleId(platform::kLocaleChineseTaiwan);
    NumEditState gain = Edit{23, 0, 600, 0.1, 60}.State(0);
    const QString shown = FormatValue(gain).value();
    EXPECT_EQ(shown, QString::fromUtf8("關閉"));
    gain.nValue = 300;
    ReadBackValue(gain, shown);
    EXPECT_EQ(gain.nValue, 0);
    // TearDown restores only the rate and language, so the locale override is cleared here.
    platform::OverrideSystemLocaleId(std::nullopt);
}

TEST(ValueNumbers, TheLongestLeadingDecimalIsRead)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"  -1.5e2xyz", -150}, {"+.5", 0.5}, {".", 0}, {"1e", 1}, {"1e+", 1}, {"abc", 0}, {"0x10", 0},
        {"inf", 0},            {"nan", 0},   {"1,5", 1.5}, {"12.5dB", 12.5}, {"", 0}, {"３", 0}, {"-", 0},
        {"\t7", 7},            {"2.", 2},   {"-2,5", -2.5}, {",5", 0.5}, {"2,", 2}, {"1,5e2", 150}, {"1,5,7", 1.5},
        // Both marks: the last is the decimal mark, where the other groups the digits in threes.
        {"1,000.5", 1000.5}, {"1.000,5", 1000.5}, {"-1.000,5", -1000.5}, {" +12,345.67Hz", 12345.67},
        {"1,000,000.25", 1000000.25}, {"1.000.000,25", 1000000.25}, {"1,000.", 1000}, {"1.000,000", 1000},
        // A point or comma found once is a decimal mark; marks that group nothing in threes are read as before.
        {"1,000", 1}, {"1.000", 1}, {"1.5,7", 1.5}, {"1,0000.5", 1}, {"1234,567.8", 1234.567},
        {"0,000.5", 0}, {"1,000.5e2", 1}, {"1,000.5.3", 1}, {"1,00.5", 1}, {"1,000,0", 1}, {"0,500", 0.5},
        {"1,,000", 1}, {"1,000,5", 1}, {"1,000,,", 1}, {"1,000,.5", 1}, {"1,000.5,", 1},
        // Found more than once, each time before three digits, it groups thousands.
        {"1,000,000", 1000000}, {"1.000.000", 1000000}, {"-2,000,000dB", -2000000}, {"1.000.000,5", 1000000.5},
        // Typed once more after the last group with no digit after it, it is not there.
        {"1,000,000,", 1000000}, {"1.000.000. dB", 1000000}, {"1,000,", 1}, {"2,500,", 2.5}, {"1 000 ", 1000},
        {"1 000  5", 1000}, {"1'000'", 1000},
        // Spaces and apostrophes between groups of three are thousands marks.
        {"1 000", 1000}, {"1\u00A0000", 1000}, {"1\u202F000", 1000}, {"1'000", 1000}, {"1\u2019000", 1000},
        {"12 000,5", 12000.5}, {"12 000.5", 12000.5}, {"-1 000 000", -1000000}, {"1 000 dB", 1000},
        {"1'000.25Hz", 1000.25},
        // Elsewhere they end the number.
        {"5 dB", 5}, {"1 5", 1}, {"1 0000", 1}, {"0 500", 0}, {"1 000 5", 1}, {"1000 000", 1000}, {"1 00", 1},
        {"1 000e3", 1}, {"1'000 000", 1}, {"1,000 000", 1},
    };
    // Hex prefixes, inf, nan and the full-width digit all read as 0, and a single comma acts as a
    // decimal mark, so 1,5 reads as 1.5.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    // ReadNumber accepts an exponent, so an overflowing one gives infinity rather than a clamped
    // number.
    EXPECT_TRUE(std::isinf(ReadNumber("1e999")));
    EXPECT_EQ(ReadInteger("12.7"), 12);
    EXPECT_EQ(ReadInteger("12,7"), 12);
    EXPECT_EQ(ReadInteger(" -7x"), -7);
    // ReadInteger stops at a point, comma or exponent, which gives 1 for 1e3.
    EXPECT_EQ(ReadInteger("1e3"), 1);
    // Too many digits saturate at LLONG_MAX.
    EXPECT_EQ(ReadInteger("99999999999999999999"), LLONG_MAX);
}

TEST(ValueNumbers, AWholeNumberReadsASingleMarkBeforeThreeDigitsAsThousands)
{
    const struct {
        const char* text;
        long long value;
    } cases[] = {
        {"1,000", 1000},    {"1.000", 1000},       {"12,000Hz", 12000}, {"20,000", 20000},       {"20.000", 20000},
        {"40,001", 40001},  {"50,000", 50000},     {"100,000", 100000}, {"2,500", 2500},         {"-1,000", -1000},
        {"40,000", 40000},  {"19,999", 19999},
        // The thousands mark once more after the last group, with no digit after it, is not there.
        {"1,000,", 1000},   {"1,000, Hz", 1000},   {"1.000.", 1000},    {"1,000,000,", 1000000}, {"1 000 ", 1000},
        // Elsewhere the number ends at the mark.
        {"0,500", 0},       {"1,0000", 1},         {"1,000,0", 1},      {"1,000e3", 1},          {"1,5", 1},
        {"10,00", 10},      {"1,000,5", 1},        {"1,,000", 1},       {"1,000 000", 1},        {"1 0000", 1},
        {"1,000,,", 1},     {"1,000,.5", 1},
        // Other thousands marks group as in any edit; the number ends at a decimal mark.
        {"1,000,000", 1000000}, {"1.000.000", 1000000}, {"1 000", 1000}, {"12'000,5", 12000}, {"1,000.5", 1000},
        {"1.000,5", 1000},  {"-1.000,5", -1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInteger(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ValueNumbers, FixedTextIsWhatPrintfGivesInTheCLocale)
{
    const struct {
        double value;
        int decimals;
    } cases[] = {{0.5, 0},  {1.5, 0},  {2.5, 0},     {-0.5, 0},  {-2.5, 0},    {0.125, 2},  {0.375, 2}, {-19.25, 1},
                 {0.0, 1},  {-0.0, 0}, {-0.4, 0},    {1e21, 0},  {1.0 / 3, 5}, {2.675, 2},  {1e-7, 3},  {-58.5, 0},
                 {HUGE_VAL, 1}, {-HUGE_VAL, 0}};
    for (const auto& c : cases) {
        char expected[512];
        // snprintf in the C locale is the reference, so exact binary halves such as 2.5 and −58.5
        // go to the even digit, and infinities print however printf prints them.
        std::snprintf(expected, sizeof expected, "%.*f", c.decimals, c.value);
        EXPECT_EQ(FixedText(c.value, c.decimals), QString::fromLatin1(expected)) << c.value << " " << c.decimals;
    }
}

TEST(ValueNumbers, RoundingAndIntegerConversion)
{
    // RoundHalfUp rounds 691.5 up to 692, unlike the even-digit rule that FixedText follows.
    EXPECT_DOUBLE_EQ(RoundHalfUp(691.5, 0), 692);
    EXPECT_DOUBLE_EQ(RoundHalfUp(691.4, 0), 691);
    EXPECT_DOUBLE_EQ(RoundHalfUp(1.0 / 48, 3), 0.021);
    EXPECT_DOUBLE_EQ(RoundHalfUp(-1.26, 1), -1.2); // below zero only truncates
    // NaN maps to 0, values past the int range saturate, and the rest truncate toward zero.
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    EXPECT_EQ(TruncToInt(1e300), INT_MAX);
    EXPECT_EQ(TruncToInt(-HUGE_VAL), INT_MIN);
    EXPECT_EQ(TruncToInt(-2.7), -2);
}

TEST(ValueNumbers, HugeTypedNumbersEndInTheRange)
{
    // Types 11, 17 and 18 convert into their own tables rather than the edit's range.
    for (int type = 0; type <= 40; ++type) {
        // Only types with a focus-loss rule can store the typed number, so the others are skipped.
        if (!HasFocusLossRule(type) || type == 11 || type == 17 || type == 18)
            continue;
        for (const char* text : {"1e999", "-1e999", "99999999999999999999", "-99999999999999999999"}) {
            // The range 0..100 with scale 0.5 and offset 10 gives each type a finite band for the
            // huge input to end in.
            NumEditState s = Edit{type, 0, 100, 0.5, 10}.State(50);
            CommitOnFocusLoss(s, text, true);
            EXPECT_GE(s.nValue, 0) << "type " << type << " text " << text;
            EXPECT_LE(s.nValue, 100) << "type " << type << " text " << text;
            // The clamped value must still have a display text.
            EXPECT_TRUE(FormatValue(s).has_value());
        }
    }
}
