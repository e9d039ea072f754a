// The page's window: creation from its template, placement in the view's page frame, painting of the language's
// background.
#include "editors/output/OutputDlg.h"

#include "editors/view/MainView.h"
#include "platform/ui/SkinService.h"
#include "res/DialogTemplates.h"

#include <QPainter>

// The curve toggle panel reloads the page through this owner; the page's own refresh returns nothing.
class OutputCurvePanelOwner final : public CurvePanelOwner {
public:
    explicit OutputCurvePanelOwner(COutputDlg& page) : m_page(page) {}
    BOOL RefreshChannel() override { return m_page.LoadChannel(); }

private:
    COutputDlg& m_page;
};

namespace {

constexpr UINT kBackZh = 287;
constexpr UINT kBackTw = 1346;
constexpr UINT kBackEn = 286;

} // namespace

COutputDlg::COutputDlg(QWidget* parent)
    : HostedDialog(res::kDlgOutputPage, parent), m_graph(nullptr, 4000), m_dlgLines(this), m_dlgDelayUnit(this),
      m_curveOwner(std::make_unique<OutputCurvePanelOwner>(*this))
{
    m_nStoredGain.fill(600); // the records' gain at start
    for (int i = 0; i < kOutputCount; ++i)
        m_strips[std::size_t(i)] = std::make_unique<COutRoute_Dlg>(i);
}

COutputDlg::~COutputDlg()
{
    OnDestroy();
}

bool COutputDlg::OnInitDialog()
{
    m_pHiLabel = nullptr;
    m_pHiEdit = nullptr;
    m_pHiSlider = nullptr;
    InitControls();
    return true;
}

void COutputDlg::SetRecordTree(CKTV_Data* data)
{
    m_pData = data;
    BindGraph();
}

void COutputDlg::AttachData(const std::array<CKTV_OutData*, kOutputCount>& outputs)
{
    m_outputs = outputs;
    BindGraph();
}

// The graph shows the output records of the tree and tells this page of its drags.
void COutputDlg::BindGraph()
{
    if (!m_pData)
        return;
    m_graph.SetNotifyWnd(this);
    m_graph.AttachData(m_pData, CFStatic::kModeOutput);
    m_graph.SelectOutputChannel(0);
    m_graph.SetMode(CFStatic::kModeOutput);
}

void COutputDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, platform::ui::LoadLanguageSkin(kBackEn, kBackZh, kBackTw));
}

void COutputDlg::OnDestroy()
{
    for (CComBoxBtn* list : {&m_cbHpfFamily, &m_cbLpfFamily, &m_cbHpfSlope, &m_cbLpfSlope, &m_cbHpfIso, &m_cbLpfIso,
                             &m_cbDelayUnit})
        list->ResetContent();
}
