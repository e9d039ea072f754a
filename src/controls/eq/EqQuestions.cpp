/*
 * Asks the EQ pages' yes/no questions in a message box and reports whether the answer was Yes.
 * Each public function picks one pair of English and Chinese texts by its flag and passes it to
 * one shared helper.
 */
#include "controls/eq/EqQuestions.h"

#include "model/text/ProgramTexts.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"

namespace {

// Any language value other than 0 counts as Chinese. Only the Chinese text is passed through
// GetLocalText.
bool AskYesNo(const QString& english, const QString& chinese)
{
    const bool inChinese = g_nLanguage != 0;
    const QString text = inChinese ? GetLocalText(chinese) : english;
    // Caption codes: -2 the Chinese prompt caption, -3 the English one.
    return platform::RequestMessageBox(text, {}, platform::MB_YESNO, inChinese ? -2 : -3) == platform::IDYES;
}

} // namespace

bool AskAllBypass(BOOL bypass)
{
    return bypass ? AskYesNo(g_strAskBypassEqEn, g_strAskBypassEqZh)
                  : AskYesNo(g_strAskRestoreEqEn, g_strAskRestoreEqZh);
}

bool AskEqModeSwitch(BOOL toGraphic)
{
    return toGraphic ? AskYesNo(g_strAskPeqToGeqEn, g_strAskPeqToGeqZh)
                     : AskYesNo(g_strAskGeqToPeqEn, g_strAskGeqToPeqZh);
}

bool AskResetEq()
{
    return AskYesNo(g_strAskResetEqEn, g_strAskResetEqZh);
}
