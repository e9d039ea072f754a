#pragma once
// The advanced input settings: the attenuation of the main source's volume and the noise-gate switch, both in
// system item 5. Hidden level, time and threshold edits work the same way, though nothing shows them. Every
// change is stored at once and either sent at once or left to the change pump; the view refreshes the dialog
// through g_pInputNoiseDlg while it is open.
#include "controls/buttons/BitButton.h"
#include "controls/combo/ComBoxBtn.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "editors/input/SettingsDialog.h"

#include <QPixmap>

#include <array>

class IMainView;

class CInputNoise : public CSettingsDialog {
public:
    // The settings an edit and its spin hold, in the order of the table in the source.
    enum Setting { kLevel, kAttenuation, kTime, kThreshold, kSettingCount };

    explicit CInputNoise(QWidget* parent = nullptr);
    ~CInputNoise() override;

    // The attenuation and the gate from the system bytes, without sending anything.
    void Refresh();

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    IMainView* m_pView = nullptr;
    CBitButton m_btnGate;
    CComBoxBtn m_cbList;
    std::array<CNumEdit, kSettingCount> m_edit;
    std::array<CNumSpin, kSettingCount> m_spin;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnSettingCommand(Setting setting);
    void OnGateSwitch();
    void OnListSelect(UINT notifyId);
};

// The open advanced input settings, null while none is open.
extern CInputNoise* g_pInputNoiseDlg;
