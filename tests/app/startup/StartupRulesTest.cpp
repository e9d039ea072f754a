// The start-up's small rules: the language a locale starts in, the registration tokens and the splash flag.
#include "app/startup/CommandLine.h"
#include "app/startup/StartupLanguage.h"

#include <gtest/gtest.h>

// Only 0x0804 maps to 1 and only 0x0404 and 0x0C04 map to 2. The other locales here, including
// 0x1004 and zero, all give 0.
TEST(LanguageOfLocale, ChineseLocalesChooseTheirScriptAndEveryOtherLocaleEnglish)
{
    const struct {
        int locale;
        int language;
    } cases[] = {{0x0804, 1}, {0x0404, 2}, {0x0C04, 2}, {0x0409, 0}, {0x1004, 0}, {0x0411, 0}, {0, 0}};
    // Printing the locale in hex on a failure names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << std::hex << c.locale;
}

TEST(FindRegistrationToken, OnlyATokenThatEndsTheLineAfterASeparatorCounts)
{
    using T = RegistrationToken;
    // The cases show that a match needs a '/' or '-' before it, ignores letter case, and must run
    // to the end of the line. This is why a trailing space or argument makes it fail.
    const struct {
        const char* line;
        RegistrationToken token;
    } cases[] = {
        {"/regserver", T::RegServer},
        {"-UnregServer", T::UnregServer},
        {"/REGSERVER", T::RegServer},
        {"-unregserver", T::UnregServer},
        {"RegServer", T::None},                 // no separator
        {"/RegServer x", T::None},              // the whole rest of the line is compared
        {"/RegServer ", T::None},
        {"file.json /RegServer", T::RegServer}, // after another argument
        {"-x /UnregServer", T::UnregServer},
        {"/Reg/RegServer", T::RegServer},       // every separator is tried
        {"/Register", T::None},
        {"/", T::None},
        {"", T::None},
        {"/home/user/presets/a.json", T::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindRegistrationToken(c.line), c.token) << c.line;
}

TEST(ParseCommandLine, OnlyServingAnEmbeddingOrAutomationClientHidesTheSplash)
{
    const struct {
        QStringList arguments;
        bool showSplash;
    } cases[] = {
        {{}, true},
        {{"preset.json"}, true},
        {{"/p", "preset.json"}, true},
        {{"/Embedding"}, false},
        {{"-automation"}, false},
        {{"Embedding"}, true},
    };
    for (const auto& c : cases) {
        // A fresh CCommandLineInfo for each case keeps one case's splash flag from carrying into
        // the next.
        CCommandLineInfo info;
        ParseCommandLine(info, c.arguments);
        EXPECT_EQ(info.m_bShowSplash, c.showSplash) << c.arguments.join(' ').toStdString();
    }
    // The arguments are joined with single spaces and no quoting, so "a b" comes out unchanged.
    EXPECT_EQ(CommandLineText({"a b", "/RegServer"}), "a b /RegServer");
}
