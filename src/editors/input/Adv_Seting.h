#pragma once
// The advanced setting dialog: the device's network address and port with the Wi-Fi reset, the limiter of outputs
// 1-8 picked from a list and drawn as a curve, five input system bytes, the second source and the curve-line
// setting. A system byte is stored the moment it changes and its item sent or marked for the change pump. While it
// is open, g_pAdvSetDlg points to it and the view refreshes it through that pointer. Nothing in the program opens
// it: whoever does sets the view and the record tree first.
#include "controls/buttons/BitButton.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/graph/COM_EXT_LIMStatic.h"
#include "controls/lists/ListCtrlCl.h"
#include "controls/statics/FontStatic.h"
#include "editors/input/Adv_ComBox.h"
#include "editors/input/SettingsDialog.h"

#include <QPixmap>

#include <array>
#include <memory>

class CKTV_Data;
class CKTV_OutData;
class IMainView;
class QLineEdit;
class QMenu;

class CAdv_Seting : public CSettingsDialog {
public:
    // The edits with their spins, in the order of the binding table in the source.
    enum Pair {
        kItem8Byte5,
        kItem5Byte5,
        kItem5Byte2,
        kItem8Byte7,
        kThreshold,
        kLimitValue,
        kLimitValue2,
        kLimitAttack,
        kLimitRelease,
        kPairCount
    };
    // The list offers outputs 1-8.
    static constexpr int kListRows = 8;

    explicit CAdv_Seting(QWidget* parent = nullptr);
    ~CAdv_Seting() override;

    // The view's calls. After a preset arrived: the system bytes, the address and the list marks again.
    void RefreshAll();
    // The Wi-Fi reset is offered while the view's worker runs.
    void EnableConnectButton(BOOL bEnable);
    // g_strDeviceIP and g_nDevicePort shown; nothing left to apply.
    void ShowNetAddress();

    // Row n (an output) becomes the one the limiter edits; n < 0 takes row 0 without unmarking.
    void SelectRow(int n);
    // Column 1: the speaker position of each row's output.
    void ShowSpeakerNames();
    // Source n (0-6, 6 OFF) into the table's selector and item 2 byte 1, then sent.
    void SelectSource(int n);

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    IMainView* m_pView = nullptr;
    CKTV_Data* m_pData = nullptr;
    CKTV_OutData* m_pOutData = nullptr; // the output of the current row
    int m_nRow = 0;
    int m_nPort = 10;

    std::array<CNumEdit, kPairCount> m_edit;
    std::array<CNumSpin, kPairCount> m_spin;
    CNumEdit m_editPort;
    QLineEdit* m_editIp = nullptr; // dotted IPv4 only
    CBitButton m_btnApply;
    CBitButton m_btnWifiReset;
    CBitButton m_btnSource;
    CAdv_ComBox m_cbSource;
    CBitButton m_btnCurveLine;
    CBitButton m_btnCancel;
    CListCtrlCl m_list;
    CCOM_EXT_LIMStatic m_curve;
    CFontStatic m_stcDescription;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Set-up and language.
    void BindPairs();
    void SetUpList();
    void SetUpAddress();
    void SetLanguageBitmaps();

    // Values: the binding table walked by one refresh and one change routine.
    void LoadValues();
    void LoadSystemBytes(std::initializer_list<Pair> pairs);
    void OnPairCommand(Pair pair);
    void OnLimiterChanged(Pair pair, int value);
    void ClearLimitHighlights();
    void EnableLevelByByte();

    // Source.
    void OnSourceButton();
    void UpdateSourceButton();

    // List.
    void MarkRow(int row, bool mark);
    void LoadChannel();
    void OnListClick(int row);

    // Address.
    void LoadAddress();
    void OnPortChange();
    void OnPortKillFocus();
    void OnIpChanged();
    void OnNetApply();
    void OnWifiReset();
    void OnCurveLineToggle();

    // Keys.
    void OnEditNavigate(UINT from, LPARAM direction);
    void OnCtrlHover(UINT id);

    bool m_bUpdating = false; // a refresh is showing values: no change routine runs
    int m_nThreshold = 0;     // item 5 byte 3 as last shown or stored
    std::unique_ptr<QMenu> m_menuSource;
};

// The open advanced setting dialog, null while none is open.
extern CAdv_Seting* g_pAdvSetDlg;
