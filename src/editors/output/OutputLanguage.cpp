// The page's texts and faces in the current language: the crossover and unit lists (each keeps its selection),
// the speaker-position menu, the buttons' faces, the delay unit selector and the hidden indicators.
#include "editors/output/OutputDlg.h"

#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "res/MenuTables.h"

#include <algorithm>

namespace {

// A button's six faces in the order the control takes them.
using Faces = std::array<UINT, 6>;

struct LanguageFaces {
    Faces en, zh, tw;
    const Faces& For(int language) const { return language == 1 ? zh : language == 2 ? tw : en; }
};

// CXPButton order: checked normal, checked hover, checked down, normal, hover, down.
constexpr LanguageFaces kResetFaces{{359, 360, 360, 359, 360, 360}, {7004, 7003, 7003, 7004, 7003, 7003},
                                    {7004, 7003, 7003, 7004, 7003, 7003}};
constexpr LanguageFaces kAllBypassFaces{{8822, 8823, 8823, 8820, 8821, 8821}, {7002, 7001, 7001, 7000, 7005, 7005},
                                        {1350, 1351, 1351, 7000, 7005, 7005}};
constexpr LanguageFaces kEqModeFaces{{742, 741, 741, 740, 743, 743}, {744, 747, 747, 746, 745, 745},
                                     {1365, 1366, 1366, 1367, 1368, 1368}};
// CBitButton order: normal, hover, down, checked normal, checked hover, checked down.
constexpr LanguageFaces kPolarityFaces{{4370, 4371, 4373, 4373, 4374, 4370}, {4380, 4381, 4383, 4383, 4384, 4380},
                                       {4380, 4381, 4383, 4383, 4384, 4380}};

constexpr const char* kSlopeTexts[] = {"6dB/Oct",  "12dB/Oct", "18dB/Oct", "24dB/Oct",
                                       "30dB/Oct", "36dB/Oct", "42dB/Oct", "48dB/Oct"};

QString Pick(const char* english, const char* chinese)
{
    return g_nLanguage != 0 ? GetLocalText(chinese) : QString::fromUtf8(english);
}

// Refills a list with the texts and puts its selection back.
template <class Fill>
void Refill(CComBoxBtn& list, Fill fill)
{
    const int selected = list.GetCurSel();
    list.ResetContent();
    fill(list);
    if (selected >= 0)
        list.SetCurSel(selected);
}

} // namespace

void COutputDlg::FillFamilyList(CComBoxBtn& list)
{
    Refill(list, [](CComBoxBtn& l) {
        l.AddString(Pick("Link-Ril", "宁克-锐"));
        l.AddString(Pick("Butter-W", "巴特沃斯"));
        l.AddString(Pick("Bessel", "贝塞尔"));
    });
}

void COutputDlg::FillSlopeList(CComBoxBtn& list)
{
    Refill(list, [](CComBoxBtn& l) {
        for (const char* slope : kSlopeTexts)
            l.AddString(QString::fromLatin1(slope));
        l.AddString(Pick("OFF", "关闭"));
    });
}

void COutputDlg::FillHpfSlopeList()
{
    FillSlopeList(m_cbHpfSlope);
}

void COutputDlg::FillDelayUnitList()
{
    Refill(m_cbDelayUnit, [](CComBoxBtn& l) {
        l.AddString(Pick("Ms", "毫秒"));
        l.AddString(Pick("Cm", "厘米"));
        l.AddString(Pick("Inch", "英寸"));
    });
}

void COutputDlg::ApplyLanguageSkins()
{
    const auto setXp = [](CXPButton& b, const Faces& f) { b.SetBitmaps(f[0], f[1], f[2], f[3], f[4], f[5]); };
    setXp(m_btnResetEq, kResetFaces.For(g_nLanguage));
    setXp(m_btnAllBypass, kAllBypassFaces.For(g_nLanguage));
    setXp(m_btnEqMode, kEqModeFaces.For(g_nLanguage));
    const Faces& pol = kPolarityFaces.For(g_nLanguage);
    m_btnPolarity.SetBitmaps(pol[0], pol[1], pol[2], pol[3], pol[4], pol[5]);
}

void COutputDlg::ApplyLanguage()
{
    FillFamilyList(m_cbHpfFamily);
    FillFamilyList(m_cbLpfFamily);
    FillHpfSlopeList();
    FillSlopeList(m_cbLpfSlope);

    g_menuSpeakerType = platform::ui::LoadMenu(g_nLanguage != 0 ? res::kMenuSpeakerTypeZh : res::kMenuSpeakerTypeEn);

    ApplyLanguageSkins();

    FillDelayUnitList();
    m_dlgDelayUnit.SetChoices(m_dlgDelayUnit.Choice(1), m_dlgDelayUnit.Choice(2), m_dlgDelayUnit.Choice(3));

    m_btnLanguage.SetCheck(g_nLanguage != 0);
    for (CNumEdit* edit : {&m_editDelayViews[0], &m_editDelayViews[1], &m_editDelayViews[2], &m_editGain2})
        edit->RefreshLanguage();
    SetInputIndicator(g_nInputChannel);
    update();
}

// The hidden input-channel indicator: one face per input 0-6 and language.
void COutputDlg::SetInputIndicator(int n)
{
    const UINT face = (g_nLanguage != 0 ? 459u : 452u) + UINT(std::clamp(n, 0, 6));
    m_btnInputChannel.SetDisabledBitmaps(face, face);
}
