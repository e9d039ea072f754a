#pragma once
// The input selector panel of the input page: the device's input connectors as picture buttons (high-level,
// digital, Bluetooth and the line inputs as the input mode groups them). A click makes that input the page's
// channel: the panel posts WM_INPUT_CHANNEL_PICKED, also for the channel already chosen. Its face, a picture with
// transparency, is drawn over the page.
#include "controls/buttons/BtnPng.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"

#include <QImage>

#include <array>

class QPainter;

constexpr UINT WM_INPUT_CHANNEL_PICKED = 1425; // wParam 0, lParam the channel

class CInMode_Dlg : public platform::ui::SkinnedDialog, public platform::ui::IPreTranslate {
public:
    struct Picture {
        UINT id;
        int channel;
        UINT images;  // normal, hover, down from here
        UINT chinese; // Chinese set, 0 for none
    };
    static const std::array<Picture, 11> kPictures;

    explicit CInMode_Dlg(QWidget* parent = nullptr);

    void SetNotifyWnd(platform::Hwnd wnd) { m_hNotify = wnd; }
    void LoadImages();
    // The panel draws its face over what lies under it; the page's own paint shows through on its own.
    void CaptureBackground(QPainter*) {}
    void ShowForMode();
    void CheckCurrent();
    void UncheckCurrent();
    void UncheckAll();
    void Redraw();
    void ShowDigital(BOOL show);
    void ShowBluetooth(BOOL show);

    CBtnPng& Button(UINT id);
    // The button of a channel in an input mode; nullptr for a pair that has none.
    CBtnPng* ButtonOf(int channel, int mode);

    BOOL PreTranslateMessage(QKeyEvent* event) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    void OnOK() override {}
    void OnCancel() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<CBtnPng, 11> m_buttons;
    QImage m_face;
    platform::Hwnd m_hNotify = 0;
};
