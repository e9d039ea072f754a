#pragma once
// The device preset bank dialog: the six device slots in a grid (number, name), opened in one mode (load a slot
// into the working preset, save the working preset into a slot under a new name, delete a slot). It acts on the
// current cell (action button), a double-clicked cell, a right-clicked cell's popup command or the Delete key.
// Every device action goes through the main view. No user action opens it.
#include "grid/ComboGridCtrl.h"
#include "platform/ui/SkinnedDialog.h"

#include <QString>

class IMainView;

// Posted by the dialog to itself; the cell travels in its request members.
constexpr UINT WM_PRESET_SAVE_REQUEST = 1424;
constexpr UINT WM_PRESET_LOAD_REQUEST = 1425;
constexpr UINT WM_PRESET_DELETE_REQUEST = 1426;

class CProgramDlg final : public platform::ui::SkinnedDialog {
public:
    enum Mode { kLoad = 0, kSaveAs = 1, kDelete = 2 };

    explicit CProgramDlg(QWidget* parent = nullptr);

    void InitGrid();
    void FillSlotNames();
    void ApplyTexts();

    // The actions on a grid row (slot 1-6); any other row does nothing.
    void LoadSlot(int row);
    void SaveAsSlot(int row);
    void DeleteSlot(int row);
    // Stores m_strName into slot m_nSlot after the empty, blank and duplicate checks; FALSE when refused.
    BOOL SaveToSlot();

    IMainView* m_pView = nullptr; // set by the opener
    int m_nMode = kLoad;          // set by the opener; fixed while open
    CComboGridCtrl m_grid;
    int m_nSlot = 1;
    QString m_strName;
    CCellPos m_cellSave;
    CCellPos m_cellLoad;
    CCellPos m_cellDelete;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void done(int result) override;

private:
    void OnGridNotify(int code, CCellPos cell);
    void RunModeAction(int row);
    // Shows slot `row`'s name from the bank again (after a Delete key whose deletion did not happen).
    void ShowSlotName(int row);
    static bool IsSlotRow(int row);
    void Refuse(const char* zh, const char* en);
};
