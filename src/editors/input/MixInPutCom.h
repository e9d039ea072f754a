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
#include "editors/view/HostedDialog.h"
#include "editors/view/MixingPage.h"
#include "model/image/PresetImage.h"
#include "platform/ui/PreTranslate.h"

#include <array>

class CKTV_OutData;
class QLabel;

// The output and source of a level change, as the page reports it.
struct MixNotice {
    int nChannel = 0; // output 0-11: the one whose record the page edits
    int nSource = 0;  // source 1-16
};

// The page's own messages. A level's store and the view's notice carry MixLevelNotice(output, source) and the
// level by value, captured when posted.
constexpr UINT WM_MIX_SOURCE_SELECTED = 9052; // source 1-16 / 0
constexpr UINT WM_MIX_SELECT_REQUEST = 9053;  // passed on to the view as WM_MIX_SELECT_CHANNEL
constexpr UINT WM_MIX_LEVEL_STORE = 9054;     // MixLevelNotice / level 0-100

class CMixInPutCom : public HostedDialog<IMixingPage>, public platform::ui::IPreTranslate {
public:
    static constexpr UINT kLampOff = 1310, kLampOn = 1311;

    explicit CMixInPutCom(QWidget* parent = nullptr);
    ~CMixInPutCom() override;

    // IMixingPage
    void SetView(IMainView* view) override { m_pView = view; }
    void SetRecordTree(CKTV_Data* data) override { m_pKtvData = data; }
    void InitControls() override;
    BOOL RefreshChannel() override;
    void ApplyLanguage() override;
    void LayoutForSource(int source) override;
    void ApplyDefaultMix(int nChannel, int nSpeakerCode) override;
    void BeginChannelChange(int strip) override;
    void EndChannelChange(int strip) override;
    // The layout hook the view calls after a layout; nothing to do.
    void UpdateLayout() {}

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    // A source's on/off button: off saves the level and sets 0, on restores it (100 when it was 0). Only the
    // record learns of it; nothing is posted.
    void OnSourceOnOff(int source);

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
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Puts the template's controls under the members (once).
    void BindControls();
    void SetUpToolTips();
    void SetUpSourceControls(const MixSource& source);
    // A source's level on its edit, fader, bar, on/off button, lamp and value label.
    void ShowLevel(const MixSource& source, int level);
    // The same without the on/off button and the lamp.
    void ShowLevelValue(const MixSource& source, int level);
    void ShowOnOff(const MixSource& source, int level);

    // Level handlers of the editable face and the hidden spin and step buttons.
    void OnSliderMoved(UINT id);
    void OnSliderMoving(UINT id);
    void OnLevelCommitted(const MixSource& source);
    void OnSpinStepped(const MixSource& source);
    void OnStep(const MixSource& source, int delta);
    // The level on the source's controls (the on/off button and lamp only when showOnOff), in the record, and
    // posted for the image and the view.
    void ApplyLevel(const MixSource& source, int level, bool showOnOff);
    // The same unless the level only shows the record's held to the range.
    void ApplyChangedLevel(const MixSource& source, int level, bool showOnOff);
    void SetRecordLevel(const MixSource& source, int level);
    void PostLevelStore(const MixSource& source, int level);

    // The page's own messages.
    void OnMixLevelStore(WPARAM notice, LPARAM level);
    void OnMixSourceSelected(WPARAM source);
    void OnMixSelectRequest(WPARAM wParam, LPARAM lParam);

    // The ring of level edits, source 1 to 16 and round, over the edits that are shown.
    void OnEditNavigate(WPARAM id, LPARAM direction);
    void OnEditCommit(WPARAM id);
    void FocusNextLevelEdit(UINT id);
    void FocusPrevLevelEdit(UINT id);
    void FocusLevelEditBeside(UINT id, int step);
    void ApplyFace(const MixSource& source, SourceFace face);

    bool m_bBound = false;
};
