#include "controls/graph/Changnal_Line.h"

#include "controls/graph/CurvePanelOwner.h"
#include "model/records/CurveColours.h"
#include "model/records/ViewState.h"
#include "platform/ui/SkinService.h"
#include "res/DialogTemplates.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr UINT kBackgroundSkin = 968;

// Output k's toggle: its control and its faces resting, under the pointer, and pressed (also every checked face).
struct ToggleRow {
    UINT id;
    UINT normal;
    UINT hover;
    UINT pressed;
};
constexpr std::array<ToggleRow, CChangnal_Line::kToggleCount> kToggles = {{
    {2839, 969, 970, 971},
    {2840, 972, 973, 974},
    {2819, 975, 976, 977},
    {2820, 978, 979, 980},
    {2821, 981, 982, 983},
    {2822, 984, 985, 987},
    {2823, 988, 989, 986},
    {2824, 990, 991, 992},
    {2825, 1193, 1194, 1195},
    {2826, 1196, 1197, 1198},
    {2827, 1199, 1200, 1201},
    {2828, 1202, 1203, 1204},
}};

} // namespace

CChangnal_Line::CChangnal_Line(QWidget* parent) : SkinnedDialog(res::kDlgCurveToggles, parent)
{
}

void CChangnal_Line::MoveWindow(int x, int y, int cx, int cy)
{
    setFixedSize(cx, cy);
    move(x, y);
}

bool CChangnal_Line::OnInitDialog()
{
    m_bmpBack = platform::ui::LoadSkin(kBackgroundSkin);
    for (std::size_t k = 0; k < kToggles.size(); ++k) {
        const ToggleRow& row = kToggles[k];
        m_btnLine[k].SubclassDlgItem(row.id, this);
        m_btnLine[k].SetBitmaps(row.normal, row.hover, row.pressed, row.pressed, row.pressed, row.pressed);
        // Each toggle in its output's curve colour, so the panel is the legend of the curves.
        m_btnLine[k].SetFaceAccent(g_clrOut[k]);
    }
    return true;
}

bool CChangnal_Line::OnCommand(UINT id, WORD code)
{
    for (std::size_t k = 0; k < kToggles.size(); ++k)
        if (kToggles[k].id == id && code == BN_CLICKED) {
            OnToggle(int(k));
            return true;
        }
    return SkinnedDialog::OnCommand(id, code);
}

void CChangnal_Line::OnToggle(int output)
{
    CBitButton& toggle = Toggle(output);
    const BOOL on = !toggle.GetCheck();
    g_bShowLine[output] = on;
    toggle.SetCheck(on);
    // The graph draws no extra curve for the output it shows, so only another output's toggle needs a reload.
    if (g_nCurOutCh != output && m_pOwnerPage)
        m_pOwnerPage->RefreshChannel();
}

void CChangnal_Line::paintEvent(QPaintEvent* event)
{
    SkinnedDialog::paintEvent(event);
    QPainter p(this);
    p.drawPixmap(0, 0, m_bmpBack);
}
