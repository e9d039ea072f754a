#pragma once
// The volume of each input source: one fader and value edit per source, each a byte of system item 2 (0 off, v
// shown as v - 60 dB). Every notice of an edit, spin or fader stores its row's byte and sends item 2 at once,
// unchanged values too.
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "editors/input/DialogKeyFilter.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>

#include <array>
#include <memory>

class IMainView;

class CInputSourceVolume : public platform::ui::SkinnedDialog, public platform::ui::IPreTranslate {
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
    QPixmap m_bmpBackZh;
    QPixmap m_bmpBackTw;
    QPixmap m_bmpBackEn;

protected:
    bool OnInitDialog() override;
    // Only the caption's close box closes the dialog; Enter and Escape do not.
    void OnOK() override {}
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The ring of the shown edits: next (and from the last to the first) or previous.
    void FocusNextEdit(UINT from);
    void FocusPrevEdit(UINT from);

    std::unique_ptr<DialogKeyFilter> m_keys;
};
