#pragma once
// The volume of each input source: one fader and value edit per source, each a byte of system item 2 (0 off, v
// shown as v - 60 dB). Every notice of an edit, spin or fader stores its row's byte and sends item 2 at once,
// unchanged values too.
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "editors/input/SettingsDialog.h"

#include <QPixmap>

#include <array>

class IMainView;

class CInputSourceVolume : public CSettingsDialog {
public:
    static constexpr int kRows = 5;

    explicit CInputSourceVolume(QWidget* parent = nullptr);

    // Row k's value from its edit (bFromEdit) or its fader into the other control and its byte, then sent.
    void ApplyRow(int nRow, BOOL bFromEdit);

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    IMainView* m_pView = nullptr;
    std::array<CNumEdit, kRows> m_edit;
    std::array<CNumSpin, kRows> m_spin;
    std::array<CBitmapSlider, kRows> m_slider;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
