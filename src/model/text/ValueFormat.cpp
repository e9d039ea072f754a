#include "model/text/ValueFormat.h"

#include "model/filters/ValueTables.h"
#include "model/text/FixedText.h"
#include "model/text/LocalText.h"
#include "platform/Language.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// ---- reading numbers ----

bool IsSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A desktop that writes decimals with a comma makes its user type one. Either mark is a decimal mark, save where
// a number groups its digits in threes with it (NumberText).
bool IsDecimalMark(QChar c) { return c == u'.' || c == u','; }

// Spaces and apostrophes only ever group digits: French, Swiss and other desktops write a thousand "1 000" or
// "1'000", and a desktop's own text puts a no-break space there.
bool IsGroupingMark(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\'' || c == u'\u2019';
}

// Length of the decimal number at the start of s after white space; 0 when there is none.
qsizetype ScanDecimal(const QString& s, qsizetype start, bool allowFraction)
{
    qsizetype i = start;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (allowFraction && i < s.size() && IsDecimalMark(s[i])) {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (allowFraction && i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

qsizetype SkipSpace(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    return i;
}

qsizetype DigitsAt(const QString& s, qsizetype i)
{
    qsizetype n = 0;
    while (i + n < s.size() && IsDigit(s[i + n]))
        ++n;
    return n;
}

// A number written with thousands marks at s[start]: a sign, one to three digits not beginning with 0, groups of
// one mark and three digits, then perhaps a decimal mark other than that one and digits, or that mark once more
// with no digit after it, typed once too often ("1,000,"). A digit, a decimal mark, an exponent, or a space or
// apostrophe before a digit after it makes it something else ("1,0000", "1,000,5", "1,000e3", "1 000 5",
// "1,000 000", "1,000,,").
struct Grouped {
    qsizetype length = 0; // 0: there is none
    QChar thousandsMark;
    int groups = 0;
    bool decimalMark = false;
};

Grouped ScanGrouped(const QString& s, qsizetype start)
{
    qsizetype i = start;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    const qsizetype lead = DigitsAt(s, i);
    if (lead == 0 || lead > 3 || s[i] == u'0')
        return {};
    i += lead;
    if (i >= s.size() || !(IsDecimalMark(s[i]) || IsGroupingMark(s[i])) || DigitsAt(s, i + 1) != 3)
        return {};
    Grouped g;
    g.thousandsMark = s[i];
    while (i < s.size() && s[i] == g.thousandsMark && DigitsAt(s, i + 1) == 3) {
        i += 4;
        ++g.groups;
    }
    // A point or comma there would end the number at its first group; a space or apostrophe ends it anyway.
    if (i < s.size() && s[i] == g.thousandsMark && IsDecimalMark(s[i]) && DigitsAt(s, i + 1) == 0) {
        ++i;
    } else if (i < s.size() && IsDecimalMark(s[i]) && s[i] != g.thousandsMark) {
        g.decimalMark = true;
        i += 1 + DigitsAt(s, i + 1);
    }
    const bool runsOn = i < s.size() &&
        (IsDigit(s[i]) || IsDecimalMark(s[i]) || s[i] == u'e' || s[i] == u'E' ||
         (IsGroupingMark(s[i]) && DigitsAt(s, i + 1) > 0));
    if (runsOn)
        return {};
    g.length = i - start;
    return g;
}

// The grouped number without its thousands marks, a point for its decimal mark; whole numbers end at the mark.
std::string UngroupedText(const QString& s, qsizetype start, const Grouped& g, bool allowFraction)
{
    std::string text;
    for (const QChar c : s.mid(start, g.length)) {
        if (c == g.thousandsMark)
            continue;
        if (IsDecimalMark(c)) {
            if (!allowFraction)
                break;
            text += '.';
        } else {
            text += char(c.unicode()); // a sign or a digit
        }
    }
    return text;
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

double CValue(const std::string& number)
{
    return strtod_l(number.c_str(), nullptr, CLocale()); // overflow gives an infinity, which the rules clamp
}

// The number the text begins with in the C locale's form, empty when it begins with none. A space or an
// apostrophe between groups of three digits is a thousands mark, and so is a '.' or ',' that groups them more
// than once; with both marks the last is the decimal mark. A single '.' or ',' is a decimal mark, save in a
// whole number: nobody types hertz to three decimals, and "50,000" Hz is fifty thousand.
std::string NumberText(const QString& typed, bool whole)
{
    const bool allowFraction = !whole;
    const qsizetype start = SkipSpace(typed);
    std::string asDecimal = typed.mid(start, ScanDecimal(typed, start, allowFraction)).toStdString();
    std::replace(asDecimal.begin(), asDecimal.end(), ',', '.');
    const Grouped grouped = ScanGrouped(typed, start);
    if (grouped.length == 0)
        return asDecimal;
    const bool thousands =
        whole || grouped.decimalMark || grouped.groups > 1 || IsGroupingMark(grouped.thousandsMark);
    return thousands ? UngroupedText(typed, start, grouped, allowFraction) : asDecimal;
}

// ---- arithmetic helpers ----

double Clamp(double y, double a, double b)
{
    return y < a ? a : (y > b ? b : y);
}

int ClampInt(long long n, int a, int b)
{
    return n < a ? a : (n > b ? b : int(n));
}

double SpeedC0(const NumEditState& s)
{
    return 331.0 + 0.6 * (s.nTempCode - 50);
}

double SpeedC1(const NumEditState& s)
{
    return 331.4 + 0.6 * (s.nTempCode - 50);
}

// y with the given decimals, then the unit.
QString Fmt(double y, int decimals, const QString& unit = {})
{
    return FixedText(y, decimals) + unit;
}

QString FmtInt(const char* format, long long n)
{
    return QString::asprintf(format, n);
}

QString WithUnit(QString text, const NumEditState& s)
{
    return s.strUnit.isEmpty() ? text : text + s.strUnit;
}

bool Chinese()
{
    return g_nLanguage.load() != 0;
}

// ---- delays and distances ----

constexpr double kDelayLimitMs = 20.0;
constexpr double kFeetPerMetre = 3.2808;
constexpr double kMetresPerInchFactor = 39.3696;

double DelayMs(const NumEditState& s)
{
    return s.nValue == s.nMax ? kDelayLimitMs : s.nValue * g_dDelayStep;
}

// Delay steps for t milliseconds, rounded; the range end from 20 ms on. Never above the maximum.
void StoreRoundedDelay(NumEditState& s, double t)
{
    const int v = t < kDelayLimitMs ? TruncToInt(t / g_dDelayStep + 0.5) : s.nMax;
    s.nValue = v > s.nMax ? s.nMax : v;
}

std::optional<QString> ShowDelay(NumEditState& s)
{
    QString text = Fmt(RoundHalfUp(DelayMs(s), 3), 5);
    text.chop(2);
    return text;
}

void ReadDelayUpTo(NumEditState& s, const QString& text, double typingLimit)
{
    const double x = ReadNumber(text);
    if (x < 0 || x > typingLimit)
        return;
    if (x == kDelayLimitMs)
        s.nValue = s.nMax;
    else
        StoreRoundedDelay(s, x); // typed values between 20 and the typing limit stop at the maximum
}

void ReadDelay(NumEditState& s, const QString& text) { ReadDelayUpTo(s, text, kDelayLimitMs); }
void ReadDelayTo60(NumEditState& s, const QString& text) { ReadDelayUpTo(s, text, 60.0); }

bool CommitDelay(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (x < 0)
        s.nValue = s.nMin;
    else if (x >= kDelayLimitMs)
        s.nValue = s.nMax;
    else
        s.nValue = TruncToInt(x / g_dDelayStep);
    return true;
}

std::optional<QString> ShowCentimetres(NumEditState& s)
{
    const double d = SpeedC0(s) / 1000 * DelayMs(s) * 100;
    const QString unit = s.strUnit.isEmpty() ? QString() : (Chinese() ? QStringLiteral("厘米") : QStringLiteral("CM"));
    return Fmt(RoundHalfUp(d, 0), 0, unit);
}

void StoreMetresAtC0(NumEditState& s, double m)
{
    if (SpeedC0(s) <= 0)
        return;
    StoreRoundedDelay(s, 1000 * m / SpeedC0(s));
}

void ReadCentimetres(NumEditState& s, const QString& text)
{
    const double m = ReadNumber(text) / 100;
    if (m > SpeedC0(s) / 1000 * kDelayLimitMs || m < 0)
        return;
    StoreMetresAtC0(s, m);
}

bool CommitCentimetres(NumEditState& s, const QString& text)
{
    StoreMetresAtC0(s, Clamp(ReadNumber(text) / 100, 0, SpeedC0(s) / 1000 * kDelayLimitMs));
    return true;
}

double InchLimit(const NumEditState& s)
{
    return SpeedC1(s) / 1000 * kDelayLimitMs * kFeetPerMetre * 12;
}

std::optional<QString> ShowInches(NumEditState& s)
{
    const double y = s.nValue == s.nMax ? InchLimit(s)
                                        : SpeedC0(s) / 1000 * (s.nValue * g_dDelayStep) * kFeetPerMetre * 12;
    const QString unit = s.strUnit.isEmpty() ? QString() : (Chinese() ? QStringLiteral("英寸") : QStringLiteral("INCH"));
    return Fmt(RoundHalfUp(y, 0), 0, unit);
}

void StoreInches(NumEditState& s, double x)
{
    if (SpeedC1(s) <= 0)
        return;
    const double m = x / kMetresPerInchFactor;
    StoreRoundedDelay(s, 1000 * m / SpeedC1(s));
}

void ReadInches(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (x > InchLimit(s) || x < 0)
        return;
    StoreInches(s, x);
}

bool CommitInches(NumEditState& s, const QString& text)
{
    StoreInches(s, Clamp(ReadNumber(text), 0, InchLimit(s)));
    return true;
}

// ---- long delays (0.021 ms per step) ----

constexpr double kLongStep = 0.021;
constexpr double kLongLimitMs = 8400;

std::optional<QString> ShowLongDelay(NumEditState& s)
{
    const int v = s.nValue;
    if (v == 0)
        return Fmt(0.0, 4);
    if (v < 9616)
        return Fmt(v * 0.0104, 4);
    if (v == 9616)
        return Fmt(100.0, 3);
    return Fmt((v - 9616) * kLongStep + 100, 3);
}

void ReadLongDelay(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (x >= 0 && x <= kLongLimitMs)
        s.nValue = TruncToInt(x / kLongStep + 0.5);
}

bool CommitLongDelay(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (x < 0)
        s.nValue = s.nMin;
    else if (x > kLongLimitMs)
        s.nValue = s.nMax;
    else
        s.nValue = TruncToInt(x / kLongStep + 0.5);
    return true;
}

std::optional<QString> ShowLongCentimetres(NumEditState& s)
{
    return Fmt(SpeedC1(s) / 1000 * (s.nValue * kLongStep) * 100, 3);
}

void StoreLongMetres(NumEditState& s, double m)
{
    if (SpeedC1(s) <= 0)
        return;
    s.nValue = TruncToInt((1000 * m / SpeedC1(s)) / kLongStep + 0.5);
}

void ReadLongCentimetres(NumEditState& s, const QString& text)
{
    const double m = ReadNumber(text) / 100;
    if (m >= 0 && m <= SpeedC1(s) / 1000 * kLongLimitMs)
        StoreLongMetres(s, m);
}

bool CommitLongCentimetres(NumEditState& s, const QString& text)
{
    StoreLongMetres(s, Clamp(ReadNumber(text) / 100, 0, SpeedC1(s) / 1000 * kLongLimitMs));
    return true;
}

std::optional<QString> ShowLongFeet(NumEditState& s)
{
    return Fmt(SpeedC1(s) / 1000 * (s.nValue * kLongStep) * kFeetPerMetre, 3);
}

void ReadLongFeet(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (x >= 0 && x <= SpeedC1(s) / 1000 * kLongLimitMs * kFeetPerMetre)
        StoreLongMetres(s, x / kFeetPerMetre);
}

bool CommitLongFeet(NumEditState& s, const QString& text)
{
    StoreLongMetres(s, Clamp(ReadNumber(text), 0, SpeedC1(s) / 1000 * kLongLimitMs * kFeetPerMetre) / kFeetPerMetre);
    return true;
}

// ---- centred values, integers and frequencies ----

std::optional<QString> ShowCentred(NumEditState& s)
{
    return Fmt((s.nValue - s.nMax / 2) * s.dScale, 1);
}

void ReadCentred(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    const double half = (s.nMax / 2) * s.dScale;
    if (s.dScale == 0 || x > half || x < -half)
        return;
    s.nValue = TruncToInt(s.nMax / 2 + x / s.dScale);
}

bool CommitCentred(NumEditState& s, const QString& text)
{
    double x = ReadNumber(text);
    if (s.dScale == 0)
        return true; // no scale to divide by: the value stays and is shown again
    if (x > (s.nMax / 2) * s.dScale)
        x = (s.nMax / 2) * s.dScale;
    if (x < -(s.nMax / 2) * s.dScale)
        x = (s.nMin - s.nMax / 2) * s.dScale;
    s.nValue = TruncToInt(s.nMax / 2 + x / s.dScale);
    return true;
}

std::optional<QString> ShowInteger(NumEditState& s) { return FmtInt("%lld", s.nValue); }
std::optional<QString> ShowHz(NumEditState& s) { return FmtInt("%lldHz", s.nValue); }
std::optional<QString> ShowHzTo20k(NumEditState& s)
{
    return s.nValue == s.nMax ? QStringLiteral("20000Hz") : FmtInt("%lldHz", s.nValue);
}
std::optional<QString> ShowHz20To1000(NumEditState& s)
{
    if (s.nValue == s.nMin)
        return QStringLiteral("20Hz");
    return s.nValue == s.nMax ? QStringLiteral("1000Hz") : FmtInt("%lldHz", s.nValue);
}
std::optional<QString> ShowHz5000To20000(NumEditState& s)
{
    if (s.nValue == s.nMin)
        return QStringLiteral("5000Hz");
    return s.nValue == s.nMax ? QStringLiteral("20000Hz") : FmtInt("%lldHz", s.nValue);
}

void ReadIntegerInRange(NumEditState& s, const QString& text)
{
    const long long n = ReadInteger(text);
    if (n >= s.nMin && n <= s.nMax)
        s.nValue = int(n);
}

void ReadIntegerClamped(NumEditState& s, const QString& text)
{
    s.nValue = ClampInt(ReadInteger(text), s.nMin, s.nMax);
}

bool CommitIntegerClamped(NumEditState& s, const QString& text)
{
    ReadIntegerClamped(s, text);
    return true;
}

// Band frequency: a text reading "OFF" is left entirely alone.
bool CommitBandFrequency(NumEditState& s, const QString& text)
{
    if (text == QLatin1String("OFF"))
        return false;
    return CommitIntegerClamped(s, text);
}

std::optional<QString> ShowIntegerUnit(NumEditState& s)
{
    return FmtInt("%lld", s.nValue) + s.strUnit;
}

// ---- attack time: 0.3-0.9 ms in tenths (values 0-6), then whole milliseconds (value - 6) ----

std::optional<QString> ShowAttack(NumEditState& s)
{
    if (s.nValue <= 6)
        return Fmt((s.nValue + 3) * 0.1, 1, QStringLiteral("ms"));
    return FmtInt("%lldms", s.nValue - 6LL);
}

void ReadAttack(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (x >= 0.3 && x <= 0.9)
        s.nValue = TruncToInt((x - 0.3) / 0.1);
    else if (x >= 1 && x <= s.nMax - 6)
        s.nValue = TruncToInt(x) + 6;
}

bool CommitAttack(NumEditState& s, const QString& text)
{
    double x = ReadNumber(text);
    if (x < 0.3)
        x = 0.3;
    if (x + 6 > s.nMax)
        x = s.nMax - 6;
    if (x >= 0.3 && x <= 0.9)
        s.nValue = TruncToInt((x - 0.3) / 0.1);
    else if (x >= 1)
        s.nValue = TruncToInt(x) + 6;
    return true; // between 0.9 and 1 the value stays and is shown again
}

// ---- bandwidth and Q ----

std::optional<QString> ShowBandwidth(NumEditState& s)
{
    return Fmt(s.nValue * s.dScale + 0.05, 2);
}

void ReadBandwidth(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (s.dScale == 0 || x < 0.05 || x > 3.0)
        return;
    s.nValue = TruncToInt((x - 0.05) * (1 / s.dScale * 10) / 10);
}

bool CommitBandwidth(NumEditState& s, const QString& text)
{
    if (s.dScale == 0)
        return true;
    const double x = Clamp(ReadNumber(text), 0.05, 3.0);
    s.nValue = TruncToInt((x - 0.05 + 0.0000011) * (1 / s.dScale * 10) / 10);
    return true;
}

std::optional<QString> ShowQ(NumEditState& s)
{
    const int i = s.nValue < 0 ? 0 : (s.nValue >= kBandwidthCount ? kBandwidthCount - 1 : s.nValue);
    return Fmt(g_dBandwidthQ[std::size_t(i)], 3);
}

void ReadQ(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (x >= g_dBandwidthQ[kBandwidthCount - 1] && x <= g_dBandwidthQ[0])
        s.nValue = QToBwIndex(x);
}

bool CommitQ(NumEditState& s, const QString& text)
{
    s.nValue = QToBwIndex(Clamp(ReadNumber(text), g_dBandwidthQ[kBandwidthCount - 1], g_dBandwidthQ[0]));
    return true;
}

// ---- temperature, percentages and scaled integers ----

std::optional<QString> ShowTemperature(NumEditState& s)
{
    const int c = s.nValue - 50;
    return FmtInt("%lldC(", c) + FmtInt("%lldF)", TruncToInt(c * 1.8 + 32 + 0.5));
}

// Types 13, 20 and 27 show trunc(v * s); reading back divides by the scale so the two stay inverse for every
// scale (the edits in use have scale 1, where this is trunc(x)).
void ReadScaled(NumEditState& s, const QString& text)
{
    const double x = ReadNumber(text);
    if (s.dScale == 0 || x < s.nMin * s.dScale || x > s.nMax * s.dScale)
        return;
    s.nValue = TruncToInt(x / s.dScale);
}

bool CommitScaled(NumEditState& s, const QString& text)
{
    if (s.dScale == 0)
        return true;
    s.nValue = TruncToInt(Clamp(ReadNumber(text), s.nMin * s.dScale, s.nMax * s.dScale) / s.dScale);
    return true;
}

std::optional<QString> ShowPercent(NumEditState& s)
{
    return WithUnit(FmtInt("%lld%%", TruncToInt(s.nValue * s.dScale)), s);
}

std::optional<QString> ShowScaledUnit(NumEditState& s)
{
    return WithUnit(FmtInt("%lld", TruncToInt(s.nValue * s.dScale)), s);
}

std::optional<QString> ShowScaledDb(NumEditState& s)
{
    return WithUnit(FmtInt("%lld", TruncToInt(s.nValue * s.dScale)) + QStringLiteral("dB"), s);
}

std::optional<QString> ShowHundredths(NumEditState& s)
{
    return WithUnit(Fmt(s.nValue * 0.01, 2), s);
}

// Values kept in 1/kPerUnit steps and typed in whole units: types 14 (hundredths), 15 (whole numbers) and 21
// (tenths). The range's lower end is taken as typed units, its upper end as steps.
template <int kPerUnit>
void ReadFixedPoint(NumEditState& s, const QString& text)
{
    constexpr double kStep = 1.0 / kPerUnit;
    const double x = ReadNumber(text);
    if (x >= s.nMin && x <= s.nMax * kStep)
        s.nValue = TruncToInt(kPerUnit * x);
}

template <int kPerUnit>
bool CommitFixedPoint(NumEditState& s, const QString& text)
{
    constexpr double kStep = 1.0 / kPerUnit;
    s.nValue = TruncToInt(kPerUnit * Clamp(ReadNumber(text), s.nMin, s.nMax * kStep));
    return true;
}

std::optional<QString> ShowCapped(NumEditState& s)
{
    return WithUnit(FmtInt("%lld", std::min(s.nValue, s.nMax)), s);
}

std::optional<QString> ShowTenths(NumEditState& s)
{
    return WithUnit(Fmt(s.nValue * 0.1, 1), s);
}

std::optional<QString> ShowDoubled(NumEditState& s)
{
    return WithUnit(FmtInt("%lld", 2LL * std::min(s.nValue, s.nMax)), s);
}

void ReadDoubled(NumEditState& s, const QString& text)
{
    const double half = ReadNumber(text) / 2;
    if (half >= s.nMin && half <= s.nMax)
        s.nValue = TruncToInt(half);
}

bool CommitDoubled(NumEditState& s, const QString& text)
{
    s.nValue = TruncToInt(Clamp(ReadNumber(text) / 2, s.nMin, s.nMax));
    return true;
}

// ---- levels ----

double Level(const NumEditState& s)
{
    return s.nValue * s.dScale - s.dOffset;
}

void ClampStored(NumEditState& s)
{
    s.nValue = ClampInt(s.nValue, s.nMin, s.nMax);
}

std::optional<QString> ShowLevelTenth(NumEditState& s) { return Fmt(Level(s), 1); }

std::optional<QString> ShowGain(NumEditState& s)
{
    if (s.nValue == s.nMin)
        return OffText();
    return s.strUnit == QLatin1String("dBu") ? Fmt(Level(s), 0, QStringLiteral("dBu"))
                                              : Fmt(Level(s), 1, QStringLiteral("dB"));
}

std::optional<QString> ShowDbu(NumEditState& s) { return Fmt(Level(s), 1, QStringLiteral("dBu")); }

std::optional<QString> ShowVolume(NumEditState& s)
{
    return s.nValue == s.nMin ? OffText() : Fmt(Level(s), 0, QStringLiteral("dB"));
}

std::optional<QString> ShowThreshold(NumEditState& s)
{
    ClampStored(s);
    return Fmt(Level(s), 0, s.strUnit.isEmpty() ? QStringLiteral("dBu") : QStringLiteral("dB"));
}

std::optional<QString> ShowDbuOffAtMax(NumEditState& s)
{
    return s.nValue == s.nMax ? OffText() : Fmt(Level(s), 1, QStringLiteral("dBu"));
}

std::optional<QString> ShowInverted(NumEditState& s)
{
    ClampStored(s);
    const double y = s.dOffset - s.nValue * s.dScale;
    return Fmt(y, 0, s.strUnit.isEmpty() ? QStringLiteral("dBu") : QStringLiteral("%"));
}

// Stores the level x (already read from the text): clamped to the levels the range can show.
void StoreLevel(NumEditState& s, double x)
{
    if (s.dScale == 0)
        return; // every value shows the same level: nothing to convert back
    x = Clamp(x, s.nMin * s.dScale - s.dOffset, s.nMax * s.dScale - s.dOffset);
    s.nValue = TruncToInt((x + s.dOffset) * 10 / (s.dScale * 10));
}

void StoreInvertedLevel(NumEditState& s, double x)
{
    if (s.dScale == 0)
        return;
    x = Clamp(x, s.dOffset - s.nMax * s.dScale, s.dOffset - s.nMin * s.dScale);
    s.nValue = TruncToInt((s.dOffset - x) * 10 / (s.dScale * 10));
}

// The level typed: the type's OFF level when the text means OFF and the type has one, else the number.
template <int OffLevel>
double TypedLevelWithOff(const QString& text)
{
    return IsOffTextTyped(text) ? double(OffLevel) : ReadNumber(text);
}

template <int OffLevel>
void ReadLevelOff(NumEditState& s, const QString& text) { StoreLevel(s, TypedLevelWithOff<OffLevel>(text)); }
template <int OffLevel>
bool CommitLevelOff(NumEditState& s, const QString& text)
{
    ReadLevelOff<OffLevel>(s, text);
    return true;
}

void ReadLevel(NumEditState& s, const QString& text) { StoreLevel(s, ReadNumber(text)); }
bool CommitLevel(NumEditState& s, const QString& text)
{
    ReadLevel(s, text);
    return true;
}

void ReadInvertedLevel(NumEditState& s, const QString& text) { StoreInvertedLevel(s, ReadNumber(text)); }
bool CommitInvertedLevel(NumEditState& s, const QString& text)
{
    ReadInvertedLevel(s, text);
    return true;
}

// ---- voltage, balance, mix level, phase, ratio ----

std::optional<QString> ShowVpp(NumEditState& s)
{
    ClampStored(s);
    if (s.nValue == s.nMax)
        return OffText();
    return Fmt(2.2 * std::pow(10.0, Level(s) / 20), 3, QStringLiteral("Vpp"));
}

bool CommitVpp(NumEditState& s, const QString& text)
{
    double y;
    if (IsOffTextTyped(text)) {
        y = 12;
    } else {
        const double ratio = ReadNumber(text) / 2.2;
        // No voltage at or below zero has a level: take the lowest the range shows.
        y = ratio > 0 ? 20 * CalcLog10(ratio) : s.nMin * s.dScale - s.dOffset;
    }
    StoreLevel(s, y);
    return true;
}

std::optional<QString> ShowBalance(NumEditState& s)
{
    if (s.nValue < 100)
        return FmtInt("R_%lld%%", 100LL - s.nValue);
    if (s.nValue == 100)
        return QStringLiteral("OFF");
    if (s.nValue <= s.nMax)
        return FmtInt("L_%lld%%", s.nValue - 100LL);
    return QString();
}

std::optional<QString> ShowMixLevel(NumEditState& s)
{
    ClampStored(s);
    return FmtInt("%lld", s.nValue);
}

std::optional<QString> ShowPhase(NumEditState& s)
{
    ClampStored(s);
    return FmtInt("%lld°", (static_cast<long long>(s.nValue) - s.nMin) * 2);
}

constexpr long long kPhaseDegrees = 360; // typed in degrees, two to a step

void ReadPhase(NumEditState& s, const QString& text)
{
    const int k = ClampInt(ReadInteger(text) / 2 + 20, s.nMin, s.nMax);
    s.nValue = TruncToInt(k * s.dScale);
}

bool CommitPhase(NumEditState& s, const QString& text)
{
    long long n = ReadInteger(text);
    n = n < 0 ? 0 : (n > kPhaseDegrees ? kPhaseDegrees : n);
    s.nValue = ClampInt(n / 2 + 20, s.nMin, s.nMax);
    return true;
}

std::optional<QString> ShowRatio(NumEditState& s)
{
    if (s.nValue == 1)
        return QStringLiteral("1:1");
    const long long w = s.nValue + 9LL;
    return FmtInt("%lld", w / 10) + QLatin1Char('.') + FmtInt("%lld", w % 10) + QStringLiteral(":1");
}

// A typed ratio ("2.0:1", or just 2) back to its step: the display read backwards, to the nearest tenth.
double RatioStep(const QString& text)
{
    return std::floor(ReadNumber(text) * 10 + 0.5) - 9;
}

void ReadRatio(NumEditState& s, const QString& text)
{
    const double v = RatioStep(text);
    if (v >= s.nMin && v <= s.nMax)
        s.nValue = TruncToInt(v);
}

bool CommitRatio(NumEditState& s, const QString& text)
{
    s.nValue = TruncToInt(Clamp(RatioStep(text), s.nMin, s.nMax));
    return true;
}

// ---- the table ----

using Display = std::optional<QString> (*)(NumEditState&);
using ReadBack = void (*)(NumEditState&, const QString&);
using FocusLoss = bool (*)(NumEditState&, const QString&); // false: the text is left entirely alone

struct TypeRules {
    Display display;
    ReadBack readBack;
    FocusLoss focusLoss;
    bool everyFocusLoss; // reads and stores on every focus loss, commits only when modified
};

constexpr TypeRules kNone = {nullptr, nullptr, nullptr, false};

constexpr std::array<TypeRules, 41> kRules = {{
    /* 0 delay ms */ {ShowDelay, ReadDelay, CommitDelay, false},
    /* 1 delay cm */ {ShowCentimetres, ReadCentimetres, CommitCentimetres, false},
    /* 2 delay inch */ {ShowInches, ReadInches, CommitInches, false},
    /* 3 centred */ {ShowCentred, ReadCentred, CommitCentred, false},
    /* 4 band Hz */ {ShowInteger, ReadIntegerInRange, CommitBandFrequency, true},
    /* 5 attack */ {ShowAttack, ReadAttack, CommitAttack, false},
    /* 6 int unit */ {ShowIntegerUnit, ReadIntegerClamped, CommitIntegerClamped, false},
    /* 7 octaves */ {ShowBandwidth, ReadBandwidth, CommitBandwidth, false},
    /* 8 Hz */ {ShowHz, ReadIntegerInRange, CommitBandFrequency, true},
    /* 9 Hz to 20k */ {ShowHzTo20k, ReadIntegerInRange, CommitBandFrequency, true},
    /* 10 gain */ {ShowLevelTenth, ReadLevel, CommitLevel, false},
    /* 11 Q */ {ShowQ, ReadQ, CommitQ, false},
    /* 12 temperature */ {ShowTemperature, nullptr, nullptr, false},
    /* 13 percent */ {ShowPercent, ReadScaled, CommitScaled, false},
    /* 14 hundredths */ {ShowHundredths, ReadFixedPoint<100>, CommitFixedPoint<100>, false},
    /* 15 capped */ {ShowCapped, ReadFixedPoint<1>, CommitFixedPoint<1>, false},
    /* 16 long delay */ {ShowLongDelay, ReadLongDelay, CommitLongDelay, false},
    /* 17 long cm */ {ShowLongCentimetres, ReadLongCentimetres, CommitLongCentimetres, false},
    /* 18 long feet */ {ShowLongFeet, ReadLongFeet, CommitLongFeet, false},
    /* 19 delay, typed up to 60 */ {ShowDelay, ReadDelayTo60, CommitDelay, false},
    /* 20 scaled unit */ {ShowScaledUnit, ReadScaled, CommitScaled, false},
    /* 21 tenths */ {ShowTenths, ReadFixedPoint<10>, CommitFixedPoint<10>, false},
    /* 22 doubled */ {ShowDoubled, ReadDoubled, CommitDoubled, false},
    /* 23 gain, OFF at min */ {ShowGain, ReadLevelOff<-100>, CommitLevelOff<-100>, false},
    /* 24 dBu */ {ShowDbu, ReadLevelOff<20>, CommitLevelOff<20>, false},
    /* 25 volume, OFF at min */ {ShowVolume, ReadLevelOff<-60>, CommitLevelOff<-60>, false},
    /* 26 threshold */ {ShowThreshold, ReadLevel, CommitLevel, false},
    /* 27 scaled dB */ {ShowScaledDb, ReadScaled, CommitScaled, false},
    /* 28 20-1000 Hz */ {ShowHz20To1000, ReadIntegerInRange, CommitIntegerClamped, true},
    /* 29 5000-20000 Hz */ {ShowHz5000To20000, ReadIntegerInRange, CommitIntegerClamped, true},
    /* 30 dBu, OFF at max */ {ShowDbuOffAtMax, ReadLevelOff<12>, CommitLevelOff<12>, false},
    /* 31 balance */ {ShowBalance, nullptr, nullptr, false},
    /* 32 Vpp */ {ShowVpp, nullptr, CommitVpp, false},
    /* 33 mix level */ {ShowMixLevel, ReadIntegerClamped, CommitIntegerClamped, false},
    /* 34 phase */ {ShowPhase, ReadPhase, CommitPhase, false},
    /* 35 */ kNone,
    /* 36 */ kNone,
    /* 37 */ kNone,
    /* 38 inverted */ {ShowInverted, ReadInvertedLevel, CommitInvertedLevel, false},
    /* 39 */ kNone,
    /* 40 ratio */ {ShowRatio, ReadRatio, CommitRatio, false},
}};

const TypeRules& RulesOf(int type)
{
    return type >= 0 && type < int(kRules.size()) ? kRules[std::size_t(type)] : kNone;
}

} // namespace

double ReadNumber(const QString& text)
{
    const std::string number = NumberText(text, false);
    return number.empty() ? 0.0 : CValue(number);
}

long long ReadInteger(const QString& text)
{
    const std::string number = NumberText(text, true);
    return number.empty() ? 0 : std::strtoll(number.c_str(), nullptr, 10); // saturates at the ends
}

qsizetype TypedLength(const QString& text)
{
    const auto count = [&](auto is) { return qsizetype(std::count_if(text.begin(), text.end(), is)); };
    const qsizetype points = count([](QChar c) { return c == u'.'; });
    const qsizetype commas = count([](QChar c) { return c == u','; });
    qsizetype marks = count(IsGroupingMark);
    if (points + commas > 1)
        marks += points > 0 && commas > 0 ? points + commas - 1 : points + commas;
    return text.size() - marks;
}

double RoundHalfUp(double y, int k)
{
    double p = y;
    for (int i = 0; i <= k; ++i)
        p *= 10;
    double m = std::trunc(p);
    const double r = std::fmod(m, 10.0);
    m -= r;
    if (r >= 5)
        m += 10;
    for (int i = 0; i <= k; ++i)
        m /= 10;
    return m;
}

int TruncToInt(double y)
{
    if (std::isnan(y))
        return 0;
    if (y >= double(INT_MAX))
        return INT_MAX;
    if (y <= double(INT_MIN))
        return INT_MIN;
    return int(y);
}

QString OffText()
{
    return g_nLanguage.load() == 0 ? QStringLiteral("OFF") : GetLocalText("关闭");
}

bool IsOffTextTyped(const QString& text)
{
    // The traditional form is what a traditional-Chinese system shows, so it must read back as OFF too.
    return text == QLatin1String("OFF") || text == QStringLiteral("关闭") || text == GetLocalText("关闭");
}

std::optional<QString> FormatValue(NumEditState& state)
{
    const TypeRules& rules = RulesOf(state.nType);
    return rules.display ? rules.display(state) : std::nullopt;
}

void ReadBackValue(NumEditState& state, const QString& text)
{
    if (const ReadBack read = RulesOf(state.nType).readBack)
        read(state, text);
}

bool CommitOnFocusLoss(NumEditState& state, const QString& text, bool modified)
{
    const TypeRules& rules = RulesOf(state.nType);
    if (!rules.focusLoss || (!rules.everyFocusLoss && !modified))
        return false;
    return rules.focusLoss(state, text) && modified;
}

bool HasReadBackRule(int type)
{
    return RulesOf(type).readBack != nullptr;
}

bool HasFocusLossRule(int type)
{
    return RulesOf(type).focusLoss != nullptr;
}
