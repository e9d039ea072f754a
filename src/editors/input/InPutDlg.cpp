// The input page's window, owner links, painting and message map: commands dispatched by their control's id range,
// the faders', the graph's and the selector panel's notices.
#include "editors/input/InPutDlg.h"

#include "controls/common/ControlMessages.h"
#include "editors/input/EditNavigation.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/ui/ControlId.h"

#include <QMenu>
#include <QPainter>

using namespace res::input_page;
using platform::ui::IdInRange;

CInPutDlg* g_pInputDlg = nullptr;
platform::MessageTarget* g_pLevelDelayDlg = nullptr;

CInPutDlg::CInPutDlg(QWidget* parent) : SkinnedDialog(kDlgInputPage, parent)
{
    g_pInputDlg = this;
}

CInPutDlg::~CInPutDlg()
{
    if (g_pInputDlg == this)
        g_pInputDlg = nullptr;
}

BOOL CInPutDlg::Create(QWidget* parent)
{
    setParent(parent);
    return SkinnedDialog::Create() ? TRUE : FALSE;
}

void CInPutDlg::AttachData(CKTV_Data* data)
{
    m_pData = data;
    m_graph.SetNotifyWnd(this);
    AttachGraph();
}

// The graph hands its plot to the music records, which place their bands on it: again once the window has given
// the graph its place, when the tree came first.
void CInPutDlg::AttachGraph()
{
    m_graph.AttachData(m_pData, CFStatic::kModeMusic);
    m_graph.SelectMusicChannel(0);
    m_graph.SetMode(CFStatic::kModeMusic);
}

CMusic_InData* CInPutDlg::CurrentMusic() const
{
    if (!m_pData || g_nInputChannel < 0 || g_nInputChannel >= kMusicCount)
        return nullptr;
    return m_pData->GetMusicInData(g_nInputChannel);
}

void CInPutDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, g_nLanguage != 0 ? m_bmpBackZh : m_bmpBackEn);
    m_dlgSelector.CaptureBackground(&p);
}

LRESULT CInPutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && OnPageCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_SLIDER_MOVING:
    case WM_SLIDER_MOVED: {
        int band = 0;
        if (IdInRange(UINT(wParam), kFaderBase, kBandCount, band))
            OnFaderChanged(band, int(lParam), message == WM_SLIDER_MOVED);
        return 1;
    }
    case WM_CURVE_BAND_CHANGED: OnCurveBandChanged(wParam, lParam); return 0;
    case WM_CURVE_BAND_FOCUS: OnCurveBandFocus(wParam, lParam); return 0;
    case WM_INPUT_CHANNEL_PICKED: OnChannelPicked(int(lParam)); return 0;
    case WM_INPUT_CHANNEL_CHANGED: OnInputChannelChanged(wParam, lParam); return 0;
    case WM_EDIT_NAVIGATE: OnEditNavigate(UINT(wParam), lParam); return 0;
    case WM_EDIT_COMMIT: OnEditCommit(UINT(wParam)); return 0;
    case WM_CTRL_HOVER: return 0;
    default: break;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

bool CInPutDlg::OnPageCommand(UINT id)
{
    int index = 0;
    if (const BandFieldBinding* binding = InBandBindingOfControl(id, index)) {
        OnBandValueChanged(*binding, index);
        return true;
    }
    if (IdInRange(id, kBypassBase, kBandCount, index)) {
        OnBandBypass(index);
        return true;
    }
    if (IdInRange(id, kIdChannelBase, kChannelButtons, index)) {
        OnChannelButton(index);
        return true;
    }
    if (IdInRange(id, kIdModeBase, 3, index)) {
        SelectInputMode(index);
        return true;
    }
    // The popup's items: the choice is made by the menu's command itself.
    if (IdInRange(id, kCmdSourceBase, 7, index)) {
        SelectSource(index);
        return true;
    }
    switch (id) {
    case kIdBypassAll: OnBypassAll(); return true;
    case kIdResetEq: OnResetEq(); return true;
    case kIdEqMode: OnEqMode(); return true;
    case kIdSource: OnSourceButton(); return true;
    case kIdOneWay:
    case kIdTwoWay: OnWayButton(id); return true;
    default: return false;
    }
}
