#include "controls/edits/RangeQuestion.h"

#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"

namespace range_question {
namespace {

// GUI thread only, as the spins are. The box's own event loop may deliver new data or another notice that sets
// a spin: "open" keeps those from asking inside it.
bool g_bOpen = false;
bool g_bAnswered = false;

} // namespace

bool AskToRestoreDefaults()
{
    if (g_bOpen || g_bAnswered)
        return false;
    g_bOpen = true;
    const bool chinese = g_nLanguage != 0;
    const QString question = chinese ? GetLocalText("数据异常,是否恢复默认数据?")
                                     : QStringLiteral("Data exception, do you want to restore the default data?");
    const int answer = platform::RequestMessageBox(question, {}, platform::MB_YESNO, chinese ? -2 : -3);
    g_bOpen = false;
    g_bAnswered = true;
    return answer == platform::IDYES;
}

void AskAgainAboutNewData()
{
    g_bAnswered = false;
}

} // namespace range_question
