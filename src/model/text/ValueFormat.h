#pragma once
// The value types of the numeric edits: how an edit's integer is shown, how a typed text is read back, and how
// the edit commits a typed text when it loses the focus. Types 0 to 40; the rules of each are in ValueFormat.cpp.
#include <QString>

#include <optional>

// What the value rules read and write of a numeric edit.
struct NumEditState {
    int nValue = 0;
    int nType = 0;
    int nMin = 0;
    int nMax = 0;
    double dScale = 0.0;
    double dOffset = 0.0;
    int nTempCode = 75; // air temperature in degrees Celsius plus 50: the distance types' speed of sound
    QString strUnit;
};

// The longest leading decimal number of the text (white space, sign, digits with a decimal point or comma,
// exponent), read in the C locale; 0 when the text does not begin with one. Too large a number reads as an
// infinity. Thousands marks group digits in threes: a space, a no-break space or an apostrophe ("1 000",
// "12 000,5"), a point or comma found more than once ("1,000,000"), or the first of both marks ("1,000.5",
// "1.000,5"); the mark typed once more after the last group, with no digit after it, is not there ("1,000,000,").
// A single point or comma is a decimal mark ("2,500" is 2.5).
double ReadNumber(const QString& text);
// The same without decimal mark and exponent, saturated to the range of long long, for an edit that takes whole
// numbers: there a single point or comma grouping the digits in threes is a thousands mark too ("50,000" is
// 50000, "1,000," is 1000), and the edit holds or refuses the number as it does that number typed plainly.
long long ReadInteger(const QString& text);

// The room a typed number takes against an edit's typing limit: its length without thousands marks, so that
// "1,000,000" takes the room of "1000000". Spaces and apostrophes are always thousands marks, and so are points or
// commas found more than once; where both are found, the last of them is the decimal mark, which takes room.
qsizetype TypedLength(const QString& text);

// Rounds half up to k decimals by the digit after the k-th (values below zero are only truncated).
double RoundHalfUp(double y, int k);

// y without its fraction as an int; NaN gives 0 and values beyond the int range give its ends.
int TruncToInt(double y);

// "OFF" in English, the localised "关闭" otherwise.
QString OffText();
// True for the texts that mean OFF when typed: "OFF", "关闭" and its traditional form.
bool IsOffTextTyped(const QString& text);

// The display rule: the text for the value, or nothing when the type leaves the text as it is. Types that
// clamp the value before showing it store the clamped value.
std::optional<QString> FormatValue(NumEditState& state);

// The read-back rule, applied when the user typed: stores a new value or leaves it.
void ReadBackValue(NumEditState& state, const QString& text);

// The focus-loss rule. Returns true when the edit must show the value again and notify its parent; the rule
// of some types runs on every focus loss but only commits when the text was modified.
bool CommitOnFocusLoss(NumEditState& state, const QString& text, bool modified);

// Types with a read-back or a focus-loss rule.
bool HasReadBackRule(int type);
bool HasFocusLossRule(int type);
