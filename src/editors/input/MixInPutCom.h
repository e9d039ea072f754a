#pragma once
// The mixing page: for the current output, the level 0-100 at which each of the sixteen sources feeds it. Each
// source has an editable face (level edit, fader, on/off button) and a display face (lamp, value label, level
// bar) at the same place; the input source selected on the device decides which one shows. Behind each source
// sit a hidden spin that holds the value and hidden minus and plus buttons. The page lives in the view's page
// frame and reaches the view only through IMainView.
#include "controls/buttons/BitButton.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "editors/input/MixLayout.h"
#include "editors/input/MixSources.h"
#include "editors/input/RouteMixCom.h"
#include "editors/view/MixingPage.h"
#include "model/image/PresetImage.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>

#include <array>

class CKTV_OutData;
class QLabel;

// The output and source of a level change, as the page reports it.
struct MixNotice {
    int nChannel = 0; // output 0-11
    int nSource = 0;  // source 1-16
};

class CMixInPutCom : public platform::ui::SkinnedDialog,
                     public IMixingPage,
                     public platform::ui::IPreTranslate {
public:
    static constexpr UINT kLampOff = 1310, kLampOn = 1311;

    explicit CMixInPutCom(QWidget* parent = nullptr);
    ~CMixInPutCom() override;

    // IHostedWindow
    BOOL Create(QWidget* parent) override;
    void ShowWindow(int showState) override;
    void MoveWindow(const QRect& rect) override;

    // IMixingPage
    void SetView(IMainView* view) override { m_pView = view; }
    void SetRecordTree(CKTV_Data* data) override { m_pKtvData = data; }
    void InitControls() override;
    BOOL RefreshChannel() override;
    void ApplyLanguage() override;
    void LayoutForSource(int source) override;
    // The default levels of each speaker role join with the page's level editing.
    void ApplyDefaultMix(int, int) override {}
    void BeginChannelChange(int strip) override;
    void EndChannelChange(int strip) override;
    // The layout hook the view calls after a layout; nothing to do.
    void UpdateLayout() {}

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    // Per-source controls, indexed by source number - 1.
    std::array<CBitButton, kMixSourceCount> m_btnLamp;
    std::array<CBitButton, kMixSourceCount> m_btnMute;
    std::array<CBitmapSlider, kMixSourceCount> m_sliderMeter;
    std::array<QLabel*, kMixSourceCount> m_staticLevel{};
    std::array<CBitButton, kMixSourceCount> m_btnMinus;
    std::array<CBitButton, kMixSourceCount> m_btnPlus;
    std::array<CNumSpin, kMixSourceCount> m_spinLevel;
    std::array<CBitmapSlider, kMixSourceCount> m_sliderLevel;
    std::array<CNumEdit, kMixSourceCount> m_editLevel;
    QPixmap m_bmpBackZh, m_bmpBackTw, m_bmpBackEn;
    std::array<CRouteMixCom, kOutputCount> m_RouteMix;

    IMainView* m_pView = nullptr;
    CKTV_Data* m_pKtvData = nullptr;
    CKTV_OutData* m_pOutData = nullptr;
    MixNotice m_MixNotice;
    int m_nCurLevel = 0;
    std::array<int, kMixSourceCount> m_nLevel{};

protected:
    // Enter and Escape neither close nor hide the page.
    void OnOK() override {}
    void OnCancel() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    // Puts the template's controls under the members (once).
    void BindControls();
    void SetUpToolTips();
    void SetUpSourceControls(const MixSource& source);
    // A source's level on its edit, fader, bar, on/off button, lamp and value label.
    void ShowLevel(const MixSource& source, int level);
    void ApplyFace(const MixSource& source, SourceFace face);
    const QPixmap& Background() const;

    bool m_bBound = false;
};
