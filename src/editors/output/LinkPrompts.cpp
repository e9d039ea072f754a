// The channel-link prompts' texts by language and their choices.
#include "editors/output/LinkPrompts.h"

#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "res/LinkPromptTemplates.h"

namespace {

// A radio's position in these tables is the value its dialog stores: index 0 for the first radio,
// 1 for the second.
constexpr UINT kDirectionRadios[] = {res::kIdLeftToRight, res::kIdRightToLeft};
constexpr UINT kChannelRadios[] = {res::kIdFirstChannel, res::kIdSecondChannel};

// The index of the radio id in ids, -1 when it is none of them.
template <std::size_t N>
int RadioIndex(const UINT (&ids)[N], UINT id)
{
    // A plain linear scan, which returns the first match.
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id)
            return int(i);
    return -1;
}

template <std::size_t N>
void TakeRadios(std::array<CButtonRadio, N>& radios, const UINT (&ids)[N], QWidget* dialog, int checked)
{
    // Only the radio whose index equals checked starts checked. A negative or too-large checked
    // leaves every radio unchecked.
    for (std::size_t i = 0; i < N; ++i) {
        radios[i].SubclassDlgItem(ids[i], dialog);
        radios[i].setChecked(int(i) == checked);
    }
}

} // namespace

CAll_Link_Dlg::CAll_Link_Dlg(QWidget* parent) : SkinnedDialog(res::kDlgAllLink, parent) {}

bool CAll_Link_Dlg::OnInitDialog()
{
    m_stPrompt.SubclassDlgItem(res::kIdAllLinkPrompt, this);
    // The radios start from the caller's m_nDirection.
    TakeRadios(m_radios, kDirectionRadios, this, m_nDirection);
    // In English the template's texts stay and only the title is set. Any other language replaces
    // the prompt, radio texts and the texts of ids 1 and 2.
    if (g_nLanguage == 0) {
        setWindowTitle(g_strPromptEn);
        return true;
    }
    m_stPrompt.SetText(GetLocalText("联调前需要同步左右通道的数据,\n请选择同步方式"));
    m_radios[0].setText(GetLocalText("从左复制到右"));
    m_radios[1].setText(GetLocalText("从右复制到左"));
    SetDlgItemText(1, GetLocalText("确定"));
    SetDlgItemText(2, GetLocalText("取消"));
    setWindowTitle(GetLocalText(g_strPromptZh));
    return true;
}

bool CAll_Link_Dlg::OnCommand(UINT id, WORD code)
{
    // m_nDirection changes on the click itself, before OK or Cancel.
    if (const int radio = RadioIndex(kDirectionRadios, id); radio >= 0) {
        m_nDirection = radio;
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

CH_Link_Dlg::CH_Link_Dlg(QWidget* parent) : SkinnedDialog(res::kDlgChannelLink, parent) {}

bool CH_Link_Dlg::OnInitDialog()
{
    struct PairTexts {
        const char *first, *second, *caption;
    };
    static constexpr PairTexts kPairs[] = {
        {"CH1 be applied?", "CH2 be applied? ", "Linking of CH1 and CH2 channel"},
        {"CH3 be applied? ", "CH4 be applied? ", "Linking of CH3 and CH4 channel"},
        {"CH5 be applied? ", "CH6 be applied? ", "Linking of CH5 and CH6 channel"},
    };
    // Read as a pair index before any click overwrites m_nChoice with a channel index. A pair
    // outside 0-2 keeps the template texts.
    const int pair = m_nChoice;
    TakeRadios(m_radios, kChannelRadios, this, pair);
    if (pair >= 0 && pair < int(std::size(kPairs))) {
        m_radios[0].setText(QString::fromLatin1(kPairs[pair].first));
        m_radios[1].setText(QString::fromLatin1(kPairs[pair].second));
        setWindowTitle(QString::fromLatin1(kPairs[pair].caption));
    }
    return true;
}

bool CH_Link_Dlg::OnCommand(UINT id, WORD code)
{
    if (const int radio = RadioIndex(kChannelRadios, id); radio >= 0) {
        m_nChoice = radio;
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

void CH_Link_Dlg::OnOK()
{
    // When more than one radio reads checked, the last one wins. When none does, the result is -1.
    m_nChoice = -1;
    for (std::size_t i = 0; i < m_radios.size(); ++i)
        if (m_radios[i].isChecked())
            m_nChoice = int(i);
    EndDialog(platform::IDOK);
}

ChangeGroupNum::ChangeGroupNum(QWidget* parent) : SkinnedDialog(res::kDlgChangeGroup, parent) {}

namespace {
// The group buttons in group order; the fourth is the OK button.
constexpr UINT kGroupButtons[] = {res::kIdGroup1, res::kIdGroup2, res::kIdGroup3, 1};
} // namespace

bool ChangeGroupNum::OnInitDialog()
{
    // The result is reset at each opening.
    m_nResult = 0;
    const bool chinese = g_nLanguage != 0;
    setWindowTitle(chinese ? QStringLiteral("加入联调组") : QStringLiteral("Join Group"));
    m_stPrompt.SubclassDlgItem(res::kIdGroupPrompt, this);
    m_stPrompt.SetText(chinese ? QStringLiteral("请选择要加入的联调组:")
                               : QStringLiteral("Please select the group you want to join:"));
    // Entry 3 of m_bEnable enables or disables the OK button.
    for (std::size_t g = 0; g < std::size(kGroupButtons); ++g)
        if (QWidget* button = GetDlgItem(kGroupButtons[g]))
            button->setEnabled(m_bEnable[g] != 0);
    return true;
}

bool ChangeGroupNum::OnCommand(UINT id, WORD code)
{
    // A group button ends the dialog with its 1-based number; for example, kIdGroup2 gives 2. The
    // OK id sits at index 3 and is passed on to the base class.
    const int group = RadioIndex(kGroupButtons, id);
    if (group >= 0 && group < 3) {
        m_nResult = group + 1;
        EndDialog(platform::IDOK);
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

void ChangeGroupNum::OnOK()
{
    // OK reports 4.
    m_nResult = 4;
    EndDialog(platform::IDOK);
}
