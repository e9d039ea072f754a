// The advanced setting dialog's set-up, its command and message routing, its keys and its look by language.
#include "editors/input/Adv_Seting.h"

#include "controls/common/ControlMessages.h"
#include "controls/common/DlgItemPlace.h"
#include "editors/input/EditNavigation.h"
#include "editors/input/SourceMenu.h"
#include "editors/view/MainView.h"
#include "model/image/SourceTable.h"
#include "model/records/RecordFlags.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SkinService.h"
#include "res/InputSettingsTemplates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <iterator>

// Set in OnInitDialog and cleared in the destructor only while it still points at that dialog, so
// a dialog closing late cannot null the pointer of a newer one.
CAdv_Seting* g_pAdvSetDlg = nullptr;

namespace {

// The edits the keys move through, in order.
constexpr UINT kEditRing[] = {res::kIdAdvItem8Byte5Edit, res::kIdAdvItem5Byte5Edit, res::kIdAdvItem8Byte7Edit,
                              res::kIdAdvItem5Byte2Edit, res::kIdAdvThresholdEdit,  res::kIdAdvPort,
                              res::kIdAdvAttackEdit,     res::kIdAdvReleaseEdit,    res::kIdAdvLimitEdit,
                              res::kIdAdvLimit2Edit};
constexpr int kDescriptionSize = 15;
constexpr UINT kCloseButtonId = 2; // the template's cancel button

// The buttons' faces of a language: the curve-line toggle off and on; apply and Wi-Fi reset resting, under the
// pointer, pressed and disabled; close resting, under the pointer and pressed.
struct LanguageFaces {
    UINT lineOff, lineOn;
    UINT apply[4];
    UINT wifiReset[4];
    UINT close[3];
};
constexpr LanguageFaces kEnglishFaces = {704, 705, {7200, 7201, 7202, 7203}, {7210, 7211, 7212, 7213}, {790, 792, 791}};
constexpr LanguageFaces kChineseFaces = {706, 707, {7204, 7205, 7206, 7207}, {7214, 7215, 7216, 7217}, {793, 795, 794}};

// A linear search of the ten ring ids; any id not among them gives false.
bool InRing(UINT id)
{
    return std::find(std::begin(kEditRing), std::end(kEditRing), id) != std::end(kEditRing);
}

} // namespace

CAdv_Seting::CAdv_Seting(QWidget* parent)
    : CSettingsDialog(res::kDlgAdvSetting, parent, {res::kBmpAdvBackEn, res::kBmpAdvBackZh})
{
}

CAdv_Seting::~CAdv_Seting()
{
    // The view must never call into a dialog that is gone.
    if (g_pAdvSetDlg == this) {
        g_pAdvSetDlg = nullptr;
        if (m_pView)
            m_pView->SetAdvancedSettingDialog(nullptr);
    }
}

bool CAdv_Seting::OnInitDialog()
{
    CSettingsDialog::OnInitDialog();
    g_pAdvSetDlg = this;
    if (m_pView)
        m_pView->SetAdvancedSettingDialog(this);

    // The pairs are bound before SelectRow and LoadValues below set their spins' positions.
    BindPairs();
    // The close button is cast to UINT so that every element of the braced list converts to the
    // pair type deduced from the first one.
    for (auto [button, id] : {std::pair{&m_btnApply, res::kIdAdvApply}, {&m_btnWifiReset, res::kIdAdvWifiReset},
                              {&m_btnSource, res::kIdAdvSource}, {&m_btnCurveLine, res::kIdAdvCurveLine},
                              {&m_btnCancel, UINT(kCloseButtonId)}})
        button->SubclassDlgItem(id, this);
    TakeDlgItemPlace(&m_cbSource, this, res::kIdAdvSourceCombo);
    SetUpAddress();
    // The Wi-Fi reset starts enabled only while g_bRecordChanges is nonzero; EnableConnectButton
    // changes it afterwards.
    m_btnWifiReset.setEnabled(g_bRecordChanges != 0);
    SetUpList();

    m_curve.SubclassDlgItem(res::kIdAdvCurve, this);
    m_curve.InitLayout();
    m_curve.SetScaleMode(CCOM_EXT_LIMStatic::kLevelScaleMode);
    m_curve.AttachData(m_pData);

    m_stcDescription.SubclassDlgItem(res::kIdAdvDescription, this);
    m_stcDescription.SetAlignLeft(TRUE);
    m_stcDescription.SetFontSize(kDescriptionSize);
    m_stcDescription.SetText(LocalPick("说明:\n        设置输出回声场点是否同时显示EQ频响曲线。",
                                       "Description:\n        Set the output echo sites also show whether EQ response "
                                       "curve."));
    m_menuSource = platform::ui::LoadMenu(kSourceMenuId, this);

    // m_nRow is still 0 here, so row 0 is marked without any row being unmarked, and its limiter
    // is loaded into the spins.
    SelectRow(-1);
    SetLanguageBitmaps();
    ShowSpeakerNames();
    LoadValues();
    return true;
}

void CAdv_Seting::SetLanguageBitmaps()
{
    // Language 0 takes the English faces; any other value takes the Chinese ones.
    const LanguageFaces& f = g_nLanguage == 0 ? kEnglishFaces : kChineseFaces;
    m_btnCurveLine.SetBitmaps(f.lineOff, f.lineOff, f.lineOn, f.lineOn, f.lineOn, f.lineOff);
    m_btnApply.SetBitmaps(f.apply[0], f.apply[1], f.apply[2]);
    m_btnApply.SetDisabledBitmaps(f.apply[3], f.apply[3]);
    // The fourth face of the Wi-Fi reset reuses its pressed face.
    m_btnWifiReset.SetBitmaps(f.wifiReset[0], f.wifiReset[1], f.wifiReset[2], f.wifiReset[2]);
    m_btnWifiReset.SetDisabledBitmaps(f.wifiReset[3], f.wifiReset[3]);
    m_btnCancel.SetBitmaps(f.close[0], f.close[1], f.close[2]);
    setWindowTitle(LocalPick("高级", "Advanced Setting"));
}

bool CAdv_Seting::OnCommand(UINT id, WORD code)
{
    // Any command from a pair's edit or spin is consumed, but only code 0 runs the change routine;
    // every other notification from them is swallowed.
    for (int i = 0; i < kPairCount; ++i)
        if (id == m_edit[std::size_t(i)].GetDlgCtrlID() || id == m_spin[std::size_t(i)].GetDlgCtrlID()) {
            if (code == 0)
                OnPairCommand(Pair(i));
            return true;
        }
    // The second-source menu ids map straight to a source: for example, base + 3 selects source 3.
    // Ids at or past base + kSourceCount fall through to the switch.
    if (id >= kCmdSecondSourceBase && id < kCmdSecondSourceBase + kSourceCount) {
        SelectSource(int(id - kCmdSecondSourceBase));
        return true;
    }
    switch (id) {
    case res::kIdAdvPort:
        // Code 0 runs the handler that raises a port below 1 to 1.
        if (code == 0)
            OnPortKillFocus();
        return true;
    case res::kIdAdvSource: OnSourceButton(); return true;
    case res::kIdAdvApply: OnNetApply(); return true;
    case res::kIdAdvWifiReset: OnWifiReset(); return true;
    case res::kIdAdvCurveLine: OnCurveLineToggle(); return true;
    default: return CSettingsDialog::OnCommand(id, code);
    }
}

LRESULT CAdv_Seting::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case platform::WM_NOTIFY:
        // Only an NM_CLICK from the list is taken here; every other notification goes on to the
        // base.
        if (const auto* notice = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
            notice && notice->hdr.idFrom == res::kIdAdvList && notice->hdr.code == NM_CLICK) {
            OnListClick(notice->iItem);
            return 0;
        }
        break;
    // No fader here to follow.
    case WM_SLIDER_MOVED:
    // Both slider messages are answered TRUE here and never reach the base.
    case WM_SLIDER_MOVING: return TRUE;
    case WM_EDIT_NAVIGATE: OnEditNavigate(UINT(wParam), lParam); return 0;
    case WM_CTRL_HOVER: OnCtrlHover(UINT(lParam)); return 0;
    default: break;
    }
    return CSettingsDialog::OnMessage(message, wParam, lParam);
}

void CAdv_Seting::OnEditNavigate(UINT from, LPARAM direction)
{
    FocusRingNeighbour(*this, kEditRing, from, direction);
}

void CAdv_Seting::OnCtrlHover(UINT id)
{
    // A hover over a control outside the ring focuses the first edit of the ring instead.
    if (QWidget* edit = GetDlgItem(InRing(id) ? id : kEditRing[0]))
        edit->setFocus(Qt::OtherFocusReason);
}

// Enter and Tab walk the edits (the threshold on to the address, the address on to the port); elsewhere they go
// to the first edit. Escape gives the focus to the dialog. The keys then go on.
BOOL CAdv_Seting::PreTranslateMessage(QKeyEvent* event)
{
    // Every path returns FALSE, so no key is eaten here.
    if (event->type() != QEvent::KeyPress)
        return FALSE;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        setFocus(Qt::OtherFocusReason);
        return FALSE;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
        return FALSE;
    QWidget* focus = QApplication::focusWidget();
    // The IP control is not in the ring, so the move is posted as if it came from the threshold
    // edit. The ring's neighbour after the threshold is the port, which then gets the focus.
    if (focus && focus == m_editIp)
        platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, res::kIdAdvThresholdEdit, kNavigateNext);
    else if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && isAncestorOf(edit)) {
        const UINT id = platform::ui::GetControlId(edit);
        // The threshold's ring neighbour would be the port, so the IP control, which lies between
        // them, is focused directly.
        if (id == res::kIdAdvThresholdEdit && m_editIp)
            m_editIp->setFocus(Qt::TabFocusReason);
        else
            platform::PostMessage(GetSafeHwnd(), WM_EDIT_NAVIGATE, id, kNavigateNext);
    } else if (QWidget* first = GetDlgItem(kEditRing[0]))
        first->setFocus(Qt::TabFocusReason);
    return FALSE;
}
