#include "res/skins/PresetSlotSkins.h"

#include <vector>

namespace res {

std::span<const SkinEntry> PresetSlotSkins()
{
    // One line per image: {id, width, height, kind, state, caption}. A background's caption is its title and the
    // two lines of its hint. The slot faces are tall enough for a name broken onto two lines.
    static const std::vector<SkinEntry> rows = {
        {kBmpSlotCloseNormal, 20, 20, SkinKind::Button, SkinState::Normal, "×"},
        {kBmpSlotCloseHover, 20, 20, SkinKind::Button, SkinState::Hover, "×"},
        {kBmpSlotCloseDown, 20, 20, SkinKind::Button, SkinState::Down, "×"},
        {kBmpSlotNormal, 100, 36, SkinKind::DarkButton, SkinState::Normal, ""},
        {kBmpSlotHover, 100, 36, SkinKind::DarkButton, SkinState::Hover, ""},
        {kBmpSlotChecked, 100, 36, SkinKind::DarkButton, SkinState::Checked, ""},
        {kBmpLoadSlotsEn, 460, 270, SkinKind::PopupBackdrop, SkinState::Normal,
         "Call memory\nLeft click a memory to call its data.\nRight click a memory to delete it."},
        {kBmpSaveSlotsEn, 460, 270, SkinKind::PopupBackdrop, SkinState::Normal,
         "Store memory\nLeft click a memory to store the current data in it.\nRight click a memory to delete it."},
        {kBmpLoadSlotsCn, 460, 270, SkinKind::PopupBackdrop, SkinState::Normal,
         "调用记忆\n左键单击记忆，调用其中的数据。\n右键单击记忆，删除该记忆。"},
        {kBmpSaveSlotsCn, 460, 270, SkinKind::PopupBackdrop, SkinState::Normal,
         "存储记忆\n左键单击记忆，将当前数据存入其中。\n右键单击记忆，删除该记忆。"},
        {kBmpLoadSlotsTw, 460, 270, SkinKind::PopupBackdrop, SkinState::Normal,
         "調用記憶\n左鍵單擊記憶，調用其中的數據。\n右鍵單擊記憶，刪除該記憶。"},
        {kBmpSaveSlotsTw, 460, 270, SkinKind::PopupBackdrop, SkinState::Normal,
         "存儲記憶\n左鍵單擊記憶，將當前數據存入其中。\n右鍵單擊記憶，刪除該記憶。"},
    };
    return rows;
}

} // namespace res
