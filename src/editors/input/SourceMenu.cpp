/*
 * TrackSourceMenu names four items in the current language, enables each item from the source
 * table's allowed flags, then shows the popup. StoreSecondSource writes the choice to the selector
 * and its code to system byte 1, both under g_csQueue.
 */
#include "editors/input/SourceMenu.h"

#include "editors/input/SystemBytes.h"
#include "model/image/SourceTable.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/Menus.h"

#include <QMenu>
#include <QWidget>

void TrackSourceMenu(QMenu& menu, const QWidget& button, platform::Hwnd owner)
{
    // Items 3-5 (AUX1-AUX3) keep the table's names.
    static constexpr struct {
        UINT source;
        const char* zh;
        const char* en;
    } kNames[] = {{0, "数字", "S/PDIF"}, {1, "高电平", "Hi.Level"}, {2, "蓝牙", "Phone"}, {kSourceOff, "关闭", "OFF"}};
    const bool chinese = g_nLanguage != 0;
    for (const auto& name : kNames)
        platform::ui::ModifyMenu(menu, kCmdSecondSourceBase + name.source,
                                 chinese ? GetLocalText(name.zh) : QString::fromUtf8(name.en));
    // Item kCmdSecondSourceBase + s is enabled only while m_nAllowed[s] is nonzero.
    for (int s = 0; s < kSourceCount; ++s)
        platform::ui::EnableMenuItem(menu, kCmdSecondSourceBase + UINT(s), g_SourceTable.m_nAllowed[s] != 0);
    const QPoint at = button.mapToGlobal(QPoint(0, button.height() + 2));
    platform::ui::TrackPopupMenu(menu, at, owner, platform::ui::PopupResult::SendCommand);
}

void StoreSecondSource(int source)
{
    std::scoped_lock lock(g_csQueue);
    g_SourceTable.m_nSelector = source;
    // Source 2 writes 2, and any source at or above kSourceOff writes kSecondSourceOffCode.
    g_SystemBlock[kSecondSourceByte] = BYTE(source >= kSourceOff ? kSecondSourceOffCode : source);
}
