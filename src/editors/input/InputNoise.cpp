// The advanced input settings dialog: its set-up from the system bytes, its one change routine for the four value
// settings, the gate switch and the keys that never close it.
#include "editors/input/InputNoise.h"

#include "controls/common/ControlMessages.h"
#include "controls/edits/HeldValue.h"
#include "editors/input/SystemBytes.h"
#include "editors/input/ValuePair.h"
#include "editors/view/MainView.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "res/InputSettingsTemplates.h"

#include <QKeyEvent>

CInputNoise* g_pInputNoiseDlg = nullptr;

namespace {

constexpr int kGateByte = kSysItem5 + 3;
constexpr int kGateOn = 45;

// One value setting: its edit and spin, its system byte, and how a change goes out: sent at once with the system
// sub-command, or (0) left to the change pump.
struct SettingRow {
    ValuePairSpec pair;
    int byte;
    int sendSubCommand;
};

// In the order of CInputNoise::Setting.
constexpr SettingRow kSettings[] = {
    {{res::kIdNoiseLevelEdit, res::kIdNoiseLevelSpin, 0, 120, 1.0, 120.0, 26, "", 8}, kSysItem8 + 5, 8},
    {{res::kIdNoiseAttenEdit, res::kIdNoiseAttenSpin, 0, 100, 1.0, 100.0, 38, "dB", 8}, kSysItem5 + 5, 5},
    {{res::kIdNoiseTimeEdit, res::kIdNoiseTimeSpin, 2, 30, 1.0, 1.0, 20, "s", 6}, kSysItem8 + 7, 8},
    {{res::kIdNoiseThresholdEdit, res::kIdNoiseThresholdSpin, 0, 80, 1.0, 120.0, 23, "dBu", 8}, kGateByte, 0},
};

} // namespace

CInputNoise::CInputNoise(QWidget* parent)
    : CSettingsDialog(res::kDlgInputNoise, parent, {res::kBmpNoiseBackEn, res::kBmpNoiseBackZh})
{
}

CInputNoise::~CInputNoise()
{
    if (g_pInputNoiseDlg == this)
        g_pInputNoiseDlg = nullptr;
}

bool CInputNoise::OnInitDialog()
{
    CSettingsDialog::OnInitDialog();
    g_pInputNoiseDlg = this;
    setWindowTitle(g_nLanguage == 0 ? QStringLiteral("Advanced settings") : GetLocalText("高级设置"));

    m_btnGate.SubclassDlgItem(res::kIdNoiseGate, this);
    m_cbList.SubclassDlgItem(res::kIdNoiseList, this);
    m_cbList.SetBitmaps(1273, 1274);
    m_cbList.CreateDropList(this, res::kIdNoiseListNotify);
    m_cbList.EnableHoverNotify(TRUE);

    for (int i = 0; i < kSettingCount; ++i)
        BindValuePair(*this, m_edit[std::size_t(i)], m_spin[std::size_t(i)], kSettings[i].pair, g_fontArial16);

    m_btnGate.SetBitmaps(res::kBmpGateOff, res::kBmpGateOff, res::kBmpGateOff, res::kBmpGateOn, res::kBmpGateOn,
                         res::kBmpGateOn);
    Refresh();
    return true;
}

void CInputNoise::Refresh()
{
    // The bytes are read under the lock, the controls set after it: a spin may ask a question.
    const int attenuation = ReadSystemByte(kSettings[kAttenuation].byte);
    const int gate = ReadSystemByte(kGateByte);
    m_edit[kAttenuation].SetValue(attenuation);
    m_spin[kAttenuation].SetPos(attenuation);
    m_btnGate.SetCheck(gate != 0);
}

bool CInputNoise::OnCommand(UINT id, WORD code)
{
    if (id == res::kIdNoiseGate) {
        OnGateSwitch();
        return true;
    }
    for (int i = 0; i < kSettingCount; ++i)
        if (id == kSettings[i].pair.edit || id == kSettings[i].pair.spin) {
            if (code == 0)
                OnSettingCommand(Setting(i));
            return true;
        }
    return CSettingsDialog::OnCommand(id, code);
}

LRESULT CInputNoise::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DROPLIST_SELECT) {
        OnListSelect(UINT(wParam));
        return 0;
    }
    return CSettingsDialog::OnMessage(message, wParam, lParam);
}

void CInputNoise::OnSettingCommand(Setting setting)
{
    const SettingRow& row = kSettings[setting];
    CNumSpin& spin = m_spin[std::size_t(setting)];
    const int stored = ReadSystemByte(row.byte);
    // A click into the edit, or a step at the range end, leaves a byte shown held to the range: nothing to write.
    const std::optional<int> given = ReadUserValue(spin, stored);
    if (!given || *given == stored)
        return;
    const int value = *given;
    m_edit[std::size_t(setting)].SetValue(value);
    spin.SetPos(value);
    WriteSystemByte(row.byte, value);
    if (!m_pView)
        return;
    if (row.sendSubCommand != 0)
        m_pView->SendSystemCommand(row.sendSubCommand, 0);
    else
        m_pView->SetSystemDataPending(TRUE);
}

// The gate and the hidden threshold share their byte: 0 is off, switching on sets the threshold to -75 dBu.
void CInputNoise::OnGateSwitch()
{
    const BOOL on = !m_btnGate.GetCheck();
    m_btnGate.SetCheck(on);
    WriteSystemByte(kGateByte, on ? kGateOn : 0);
    if (m_pView)
        m_pView->SetSystemDataPending(TRUE);
}

// The hidden list has no items and no byte to set: a choice is taken and dropped.
void CInputNoise::OnListSelect(UINT notifyId)
{
    if (notifyId == res::kIdNoiseListNotify)
        m_cbList.GetCurSel();
}

BOOL CInputNoise::PreTranslateMessage(QKeyEvent* event)
{
    if (IsEnterOrEscape(event))
        setFocus(Qt::OtherFocusReason);
    return FALSE;
}
