/*
 * Runs the preset bank dialog. OnInitDialog builds the grid with a heading row and one row per
 * slot, fills each name from the bank under g_csQueue, and registers the dialog with the main view
 * until done. The action button, popup commands, grid notifications and posted request messages
 * all end in LoadSlot, SaveAsSlot or DeleteSlot, each of which ignores rows outside the slots.
 * Saving and deleting change the bank bytes under the lock, then update the grid and the view.
 * Message boxes are shown only once the lock is released. Double clicks and ended edits are
 * deferred by a message the dialog posts to itself, with the target cell kept in m_cellLoad,
 * m_cellSave or m_cellDelete.
 */
#include "presets/ui/ProgramDlg.h"

#include "editors/view/MainView.h"
#include "model/document/PresetNames.h"
#include "model/document/WorkingPresetName.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/RecordFlags.h"
#include "model/text/TextFields.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SharedDrawing.h"
#include "presets/ui/PopupKeys.h"
#include "presets/ui/SaveDlg.h"
#include "res/PresetSlotDialogTemplates.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

namespace {

// Row 0 holds the headings and row n holds slot n, so slot numbers and grid row indices are the
// same number throughout the dialog.
constexpr int kRows = 1 + kPresetSlotCount;
constexpr int kNameCol = 1;
constexpr int kNameColWidth = 262;
// Every cell, headings included, is centred on one line and cut with an ellipsis when its text is
// wider than its column.
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr COLORREF kGridLines = RGB(51, 153, 255);
// Names are compared in their first 13 bytes.
constexpr int kNameCompareBytes = 13;

// Captions and action-button labels per mode, indexed by the Mode values 0 to 2.
struct ModeTexts {
    const char* captionZh;
    const char* actionZh;
    const char* captionEn;
    const char* actionEn;
};
constexpr std::array<ModeTexts, 3> kModeTexts = {{
    {"加载 机器预置场景", "加载", "Load Machine Preset", "Load"},
    {"另存为 机器预置场景", "保存", "Save As Machine Preset", "Save"},
    {"删除 机器预置场景", "删除", "Delete Machine Preset", "Delete"},
}};

QString BankName(int slot)
{
    std::scoped_lock lock(g_csQueue); // the worker files the device's slot names into the bank
    // The string is built while the lock is held, so a name the worker is writing is never read
    // half done.
    return BytesToString(PresetBankSlot(slot), kPresetNameSize);
}

int AskOrTell(const QString& text, unsigned type)
{
    // Shows text in a message box of the given type and returns the button pressed; only the last
    // argument changes with the language.
    return platform::RequestMessageBox(text, {}, type, g_nLanguage != 0 ? -2 : -3);
}

} // namespace

CProgramDlg::CProgramDlg(QWidget* parent) : SkinnedDialog(res::kDlgProgram, parent) {}

// Binds m_grid to the template's grid control before anything touches it. InitGrid must run before
// FillSlotNames, because FillSlotNames writes its texts into the cells InitGrid creates.
bool CProgramDlg::OnInitDialog()
{
    CDataExchange exchange{this, FALSE};
    DDX_GridCtrl(&exchange, int(res::kIdProgramGrid), m_grid);
    m_nSlot = 1;
    InitGrid();
    FillSlotNames();
    FilterPopupKeys(*this, PopupTabKey::ToControl);
    if (m_pView)
        m_pView->SetPresetBankDialog(this);
    return true;
}

void CProgramDlg::done(int result)
{
    // Unregisters from the view before the base closes the dialog, so the view keeps no pointer to
    // a finished dialog.
    if (m_pView)
        m_pView->SetPresetBankDialog(nullptr);
    SkinnedDialog::done(result);
}

void CProgramDlg::InitGrid()
{
    m_grid.SetNumRows(kRows);
    m_grid.SetNumFixedRows(1);
    m_grid.SetNumCols(2);
    m_grid.SetNumFixedCols(1);
    m_grid.SetColWidth(kNameCol, kNameColWidth);
    m_grid.SetRowSizing(FALSE);
    m_grid.SetSingleRowMode(TRUE);
    m_grid.SetEditEnabled(FALSE);
    // Gives every cell a text-and-format mask with kCellFormat; later calls only change the texts.
    for (int row = 0; row < m_grid.GetNumRows(); ++row)
        for (int col = 0; col < m_grid.GetNumCols(); ++col) {
            GridItem item;
            item.row = row;
            item.col = col;
            item.mask = GIF_TEXT | GIF_FORMAT;
            item.format = kCellFormat;
            m_grid.SetItem(&item);
        }
    m_grid.SetItemText(0, 0, QStringLiteral("No."));
    m_grid.SetItemText(0, kNameCol, QStringLiteral("Name"));
    // Starts with slot 1's whole row selected and scrolled into view.
    m_grid.SelectCellRange(1, 0, 1, m_grid.GetNumCols() - 1, FALSE);
    m_grid.ScrollToCell(1, 0);
    m_grid.SetLinesColor(kGridLines);
    m_grid.SetFont(g_fontArial16);
    // The font's rows may come out taller than the template's grid allows: the seven then share its height, so
    // that no slot is cut off.
    const int clientHeight = m_grid.contentsRect().height(); // the viewport is laid out only once shown
    // Example: a client height of 210 with 7 rows gives each row 30; any remainder of the integer
    // division stays unused at the bottom.
    if (m_grid.GetTotalHeight() > clientHeight)
        for (int row = 0; row < m_grid.GetNumRows(); ++row)
            m_grid.SetRowHeight(row, clientHeight / m_grid.GetNumRows());
}

void CProgramDlg::FillSlotNames()
{
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        m_grid.SetItemText(slot, kNameCol, BankName(slot));
        m_grid.SetItemText(slot, 0, QString::number(slot));
    }
    // The current cell is what the action button acts on, so slot 1 is the target until the user
    // picks another row.
    m_grid.SetCurrentCell(1, kNameCol);
    ApplyTexts();
    m_grid.viewport()->update();
}

void CProgramDlg::ApplyTexts()
{
    m_grid.SetEditEnabled(FALSE);
    // The clamp applies only to the texts: mode 5 shows the Delete captions, while RunModeAction
    // and double clicks do nothing for it.
    const ModeTexts& texts = kModeTexts[std::size_t(std::clamp(m_nMode, 0, 2))];
    const bool chinese = g_nLanguage != 0;
    setWindowTitle(QString::fromUtf8(chinese ? texts.captionZh : texts.captionEn));
    SetDlgItemText(res::kIdProgramAction, QString::fromUtf8(chinese ? texts.actionZh : texts.actionEn));
    // The grid shows its cells as they are (they hold the slots' names): its headings are localised here.
    m_grid.SetItemText(0, 0, LocalPick("序号", "No."));
    m_grid.SetItemText(0, kNameCol, LocalPick("场景名", "Preset"));
    SetDlgItemText(res::kIdProgramQuit, chinese ? QString::fromUtf8("退出") : QStringLiteral("Quit"));
}

bool CProgramDlg::IsSlotRow(int row)
{
    return row >= 1 && row <= kPresetSlotCount;
}

bool CProgramDlg::OnCommand(UINT id, WORD code)
{
    // Only button clicks are handled here; every other notification code goes to the base dialog.
    if (code != BN_CLICKED)
        return SkinnedDialog::OnCommand(id, code);
    switch (id) {
    // Acts on the current cell's row; the IsSlotRow check inside each action drops the heading
    // row.
    case res::kIdProgramAction: RunModeAction(m_grid.GetCurrentCell().row); return true;
    // The grid's popup commands act on the right-clicked cell whatever the mode, once each.
    case ID_GRID_LOAD_PRESET: LoadSlot(m_grid.GetMenuCell().row); return true;
    case ID_GRID_SAVE_PRESET: SaveAsSlot(m_grid.GetMenuCell().row); return true;
    case ID_GRID_DELETE_PRESET: DeleteSlot(m_grid.GetMenuCell().row); return true;
    case res::kIdProgramGrid: return true; // the grid's release notice
    default: return SkinnedDialog::OnCommand(id, code);
    }
}

void CProgramDlg::RunModeAction(int row)
{
    switch (m_nMode) {
    case kLoad: LoadSlot(row); break;
    case kSaveAs: SaveAsSlot(row); break;
    case kDelete: DeleteSlot(row); break;
    default: break;
    }
}

// Grid notifications go to OnGridNotify. The three request messages carry no cell; each reads the
// cell OnGridNotify stored before posting it.
LRESULT CProgramDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case platform::WM_NOTIFY:
        if (const auto* record = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
            record && record->hdr.idFrom == res::kIdProgramGrid) {
            OnGridNotify(record->hdr.code, CCellPos(record->iRow, record->iColumn));
            return 0;
        }
        break;
    case WM_PRESET_SAVE_REQUEST: SaveAsSlot(m_cellSave.row); return 0;
    case WM_PRESET_LOAD_REQUEST: LoadSlot(m_cellLoad.row); return 0;
    case WM_PRESET_DELETE_REQUEST: DeleteSlot(m_cellDelete.row); return 0;
    default: break;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

void CProgramDlg::OnGridNotify(int code, CCellPos cell)
{
    switch (code) {
    case NM_DBLCLK: {
        // The double click's action runs once the grid has finished with the click.
        struct Request {
            CCellPos* cell;
            UINT message;
        };
        const Request requests[] = {{&m_cellLoad, WM_PRESET_LOAD_REQUEST},
                                    {&m_cellSave, WM_PRESET_SAVE_REQUEST},
                                    {&m_cellDelete, WM_PRESET_DELETE_REQUEST}};
        // Modes outside kLoad to kDelete ignore double clicks. The array is indexed by the mode,
        // so its order must follow the enum values 0, 1 and 2.
        if (m_nMode < kLoad || m_nMode > kDelete)
            return;
        const Request& request = requests[m_nMode];
        *request.cell = cell;
        // Posting instead of calling lets the grid finish handling the click before a modal name
        // box or question opens.
        platform::PostMessage(GetSafeHwnd(), request.message, 0, 0);
        break;
    }
    // A finished edit becomes a save request for the edited cell in any mode; it is handled later
    // through WM_PRESET_SAVE_REQUEST.
    case GCN_ENDEDIT:
        m_cellSave = cell;
        platform::PostMessage(GetSafeHwnd(), WM_PRESET_SAVE_REQUEST, 0, 0);
        break;
    // A cleared cell is deleted at once. If the user declines, DeleteSlot writes the bank's name
    // back into the cell.
    case GCN_CELLCLEARED:
        DeleteSlot(cell.row);
        break;
    default: break;
    }
}

void CProgramDlg::LoadSlot(int row)
{
    // Loading happens only while g_bRecordChanges is nonzero; otherwise the call returns without
    // changing m_nSlot.
    if (!IsSlotRow(row) || !g_bRecordChanges)
        return;
    m_nSlot = row;
    // The working preset takes the slot's bank name before the view reads that slot.
    NameWorkingPreset(PresetBankSlot(m_nSlot));
    if (m_pView)
        m_pView->ReadPreset(m_nSlot);
}

void CProgramDlg::SaveAsSlot(int row)
{
    if (!IsSlotRow(row))
        return;
    // The name box opens on this slot showing its current name; cancelling leaves m_strName,
    // m_nSlot and the bank untouched.
    CSaveDlg dlg;
    dlg.m_nSlot = row;
    if (dlg.DoModal() != platform::IDOK)
        return;
    m_strName = dlg.m_strName;
    m_nSlot = row;
    SaveToSlot();
}

void CProgramDlg::Refuse(const char* zh, const char* en)
{
    AskOrTell(g_nLanguage != 0 ? GetLocalText(zh) : QString::fromUtf8(en), platform::MB_OK);
}

// The checks run in order: slot range, empty, all blank, encoding into the name field, then
// duplicate. Each refusal returns FALSE and leaves the bank as it was.
BOOL CProgramDlg::SaveToSlot()
{
    if (!IsSlotRow(m_nSlot))
        return FALSE;
    if (m_strName.isEmpty()) {
        Refuse("机器预置场景名不能为空!", "The machine preset name can not be empty!");
        return FALSE;
    }
    if (IsBlank(m_strName)) {
        Refuse("机器预置场景名不能全为空格!", "The machine preset name can not be all spaces!");
        return FALSE;
    }
    // The field starts zeroed, so the bytes after a short name are zero in the bank.
    std::array<std::uint8_t, kPresetNameSize> field{};
    if (!StringToBytes(field.data(), kPresetNameSize, m_strName))
        return FALSE; // too long for the name field: the field's own box has said so
    bool used = false;
    {
        // The duplicate check and the write share one hold of the lock, so the worker cannot file
        // a clashing name between them.
        std::scoped_lock lock(g_csQueue);
        used = IsNameUsed(m_nSlot - 1, field.data(), 1, kNameCompareBytes) != 0;
        if (!used) {
            std::memcpy(PresetBankSlot(m_nSlot), field.data(), kPresetNameSize);
            NameWorkingPreset(field.data());
        }
    }
    // The refusal waits for the user with the lock released: the worker files the device's replies under it.
    if (used) {
        Refuse("已有相同的机器预置场景名!", "Have been the same machine preset name!");
        return FALSE;
    }
    // The grid and the view are updated only after the bank holds the new name.
    m_grid.SetItemText(m_nSlot, kNameCol, m_strName);
    m_grid.RedrawCell(m_nSlot, kNameCol);
    if (m_pView) {
        m_pView->ShowPresetName();
        m_pView->SendPreset(m_nSlot, TRUE);
    }
    return TRUE;
}

void CProgramDlg::DeleteSlot(int row)
{
    if (!IsSlotRow(row))
        return;
    // m_nSlot takes the row before the question is asked, even when the deletion is then declined.
    m_nSlot = row;
    const QString question = g_nLanguage != 0
                                 ? GetLocalText(QString::fromUtf8("是否删除第%1组场景?").arg(row))
                                 : QStringLiteral("Are you delete No.%1 preset?").arg(row);
    // A No answer, or g_bRecordChanges being zero, restores the row's name, which a Delete key may
    // already have cleared in the grid.
    if (AskOrTell(question, platform::MB_YESNO) != platform::IDYES || !g_bRecordChanges) {
        ShowSlotName(row);
        return;
    }
    m_strName.clear();
    bool current = false;
    {
        std::scoped_lock lock(g_csQueue);
        // Zeroing the name and reading the system block entry happen under one lock. The choice
        // between SendCurrentPresetDeleted and SendSystemCommand below therefore rests on the
        // state at the moment of deletion.
        std::memset(PresetBankSlot(m_nSlot), 0, kPresetNameSize);
        current = g_SystemBlock[kSysItem52] == m_nSlot;
    }
    m_grid.SetItemText(row, kNameCol, QString());
    m_grid.RedrawCell(row, kNameCol);
    // Without a view the bank and the grid are still cleared, but nothing is sent.
    if (!m_pView)
        return;
    if (current)
        m_pView->SendCurrentPresetDeleted(m_nSlot);
    else
        m_pView->SendSystemCommand(0, m_nSlot);
}

void CProgramDlg::ShowSlotName(int row)
{
    // Rereads the slot's name from the bank under the lock and redraws only that cell.
    m_grid.SetItemText(row, kNameCol, BankName(row));
    m_grid.RedrawCell(row, kNameCol);
}
