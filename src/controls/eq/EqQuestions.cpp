#include "controls/eq/EqQuestions.h"

#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"

namespace {

bool AskYesNo(const char* english, const char* chinese)
{
    const bool inChinese = g_nLanguage != 0;
    const QString text = inChinese ? GetLocalText(chinese) : QString::fromUtf8(english);
    // Caption codes: -2 the Chinese prompt caption, -3 the English one.
    return platform::RequestMessageBox(text, {}, platform::MB_YESNO, inChinese ? -2 : -3) == platform::IDYES;
}

} // namespace

bool AskAllBypass(BOOL bypass)
{
    return bypass ? AskYesNo("Whether ByPass All EQ?", "是否直通所有均衡?")
                  : AskYesNo("Whether Restore All EQ?", "是否恢复所有均衡?");
}

bool AskEqModeSwitch(BOOL toGraphic)
{
    return toGraphic ? AskYesNo("Whether the P.EQ Mode convert to G.EQ Mode?", "是否把参量均衡模式转换为图示均衡模式?")
                     : AskYesNo("Whether the G.EQ Mode convert to P.EQ Mode?", "是否把图示均衡模式转换为参量均衡模式?");
}

bool AskResetEq()
{
    return AskYesNo("Whether the reset All EQ?", "是否重置所有均衡?");
}
