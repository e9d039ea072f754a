#pragma once
// The levels and delay dialog: the master level with its unmute button, the four music-input levels with the
// input-channel buttons, eight output columns (gain, on/off, polarity, speaker position, level meter) and, on a
// picture of a car, the delay of every speaker position with the link buttons of the speaker groups. It keeps no
// parameter of its own: it shows the records and the system bytes, writes its edits into them, and the device
// link sends them as it sends every other page's edits. System records go through the main view.
#include "controls/buttons/BitButton.h"
#include "controls/buttons/BtnPng.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "controls/statics/SLamp.h"
#include "model/image/PresetImage.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>
#include <QRect>

#include <array>

class CKTV_Data;
class IMainView;

// The dialog's delay unit: 1 ms, 2 cm, 3 inch (not the output page's unit); lives for the whole run.
extern int g_nLevelDelayUnit;

class CLevel_Delay_Dlg : public platform::ui::SkinnedDialog, public platform::ui::IPreTranslate {
public:
    static constexpr int kColumns = 8;     // outputs with a column
    static constexpr int kMusicColumns = 6; // columns 4 and 5 hold no input
    static constexpr int kMusicInputs = 4;
    static constexpr int kDelaySlots = 15;
    static constexpr int kPositionButtons = 24;
    static constexpr int kNavCount = 30;

    CLevel_Delay_Dlg(IMainView& view, QWidget* parent);
    ~CLevel_Delay_Dlg() override;

    // The owner's calls: the record tree before the first refresh, then the language and the refresh.
    void SetRecordTree(CKTV_Data* data) { m_pData = data; }
    void RefreshAll();
    void ApplyLanguage();
    void RefreshInputButtons();
    void SetOutputLevels();
    void ClearOutputLevels();
    void EnsureEditFocus();
    void SetDelayUnit(int nUnit);
    void SetCurrentOutput(int nOut);
    void ChangeCurrentOutput(int nOut);
    void ArrangeMusicColumns();
    // On/off of an output to the other members of its link group (no handler calls it).
    void PropagateOnOff(int nOut, BOOL bNoCheck);

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    // ---- What the tests read ----
    CNumEdit& MasterEdit() { return m_editMaster; }
    CBitmapSlider& MasterFader() { return m_sliderMaster; }
    CBitButton& UnmuteButton() { return m_btnUnmute; }
    CNumEdit& MusicEdit(int n) { return m_editMusic[std::size_t(n)]; }
    CBitmapSlider& MusicFader(int n) { return m_sliderMusic[std::size_t(n)]; }
    CBitButton& ChannelButton(int n) { return m_btnChannel[std::size_t(n)]; }
    CNumEdit& GainEdit(int n) { return m_editGain[std::size_t(n)]; }
    CNumSpin& GainSpin(int n) { return m_spinGain[std::size_t(n)]; }
    CBitmapSlider& GainFader(int n) { return m_sliderGain[std::size_t(n)]; }
    CBitButton& OnOffButton(int n) { return m_btnOnOff[std::size_t(n)]; }
    CBitButton& PolarityButton(int n) { return m_btnPolarity[std::size_t(n)]; }
    CBitButton& PlaceholderButton(int n) { return m_btnPlaceholder[std::size_t(n)]; }
    CSLamp& Meter(int n) { return m_lamps[std::size_t(n)]; }
    CNumEdit& DelayEdit(int k) { return m_editDelay[std::size_t(k)]; }
    CNumSpin& DelaySpin(int k) { return m_spinDelay[std::size_t(k)]; }
    CBtnPng& PositionButton(int i) { return m_btnPosition[std::size_t(i)]; }
    CBtnPng& GroupButton(int i) { return m_btnGroup[std::size_t(i)]; }
    CBitButton& UnitButton(int i) { return m_btnUnit[std::size_t(i)]; }
    int CurrentOutput() const { return m_nCurOut; }
    // The controls standing for an output's delay (null when it has no position).
    struct OutputControls {
        CNumEdit* edit = nullptr;
        CNumSpin* spin = nullptr;
        CBtnPng* button = nullptr;
    };
    const OutputControls& PlacedControls(int nOut) const { return m_outCtl[std::size_t(nOut)]; }

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {} // Escape never closes the dialog
    bool focusNextPrevChild(bool) override { return true; } // Tab moves through the dialog's own order
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Set-up (LevelDelaySetup.cpp).
    void InitControls();
    void InitLevelControls();
    void InitButtons();
    void InitDelayPositions();

    // Refresh (LevelDelayRefresh.cpp).
    void RefreshMaster();
    void RefreshMusic();
    void RefreshOutputColumns();
    void RefreshPositions();
    void PlaceOutput(int nCode, int nOut);
    void ShowOutputColumnsByCode();
    void ShowMusicColumnsForMode();
    void RefreshGroupLinkButtons();
    void SetGroupReadOnly(const int* outputs, BOOL bReadOnly);
    CBtnPng& GroupButtonById(UINT id);
    void UpdateInputButtonImages();
    void CheckInputButtons();
    void CheckPosition(int nOut);
    void UncheckPosition(int nOut);
    void SetPositionCheck(int nOut, BOOL check);

    // Edits (LevelDelayHandlers.cpp, LevelDelayDelays.cpp).
    bool OnDialogCommand(UINT id);
    void OnMasterLevel();
    void OnMasterMute();
    void StoreMasterLevel(int v);
    // An edit's or spin's notice: a value that only shows the record's held to the range is not written.
    void OnMusicGainEdit(int n);
    void OnOutGainEdit(int n);
    void OnMusicGain(int n, int v);
    void OnOutGain(int n, int v, bool fromFader);
    // The record's values, which the dialog shows held to its ranges.
    int StoredMusicGain(int n) const;
    int StoredOutGain(int n) const;
    void SyncLinkedGains(int n);
    void OnOutOnOff(int n);
    void OnOutPolarity(int n);
    void OnSliderNotice(UINT id, bool released);
    void OnCtrlHover(UINT id);
    void OnDelayEdit(int k);
    void OnDistanceStep(UINT spinId, int step);
    void StepOutputDelay(int nOut, int nStep);
    void OnGroupLink(UINT id);
    void OnUnitButton(int unit);
    void SelectInputChannel(int c);
    void ClearInputFlag();
    void OnInputChannelChanged(int oldFlag, int oldChannel);
    void OnPositionButton(UINT id);

    // Keys (LevelDelayKeys.cpp).
    void OnEditNavigate(UINT id, int direction);
    int FindNavIndex(UINT id) const;
    void FocusNext(UINT id);
    void FocusPrevious(UINT id);
    void FocusNav(int index);
    void OnNavFocus(UINT id);

    IMainView& m_view;
    CKTV_Data* m_pData = nullptr;
    bool m_bUpdating = false; // a refresh is loading the controls: their notices change nothing

    // Working values.
    int m_nValue = 0;
    int m_nDelay = 0;
    int m_nSelOut = 0;
    int m_bOnOff = 0;
    int m_bPolarity = 0;
    int m_nCurOut = -1;

    // Speaker groups, the L/R-link indicator, master, input channels.
    std::array<CBtnPng, 12> m_btnGroup;
    std::array<CBitButton, kColumns> m_btnPlaceholder;
    CBitButton m_stLRLinked;
    CBitButton m_btnUnmute;
    std::array<CBitButton, kMusicColumns> m_btnChannel;
    // Output columns.
    std::array<CBitButton, kColumns> m_btnSpeakerImage;
    std::array<CSLamp, kColumns> m_lamps;
    std::array<CBitButton, 3> m_btnUnit;
    // Delay positions.
    std::array<CNumSpin, kDelaySlots> m_spinDelay;
    std::array<CNumEdit, kDelaySlots> m_editDelay;
    std::array<CBtnPng, kPositionButtons> m_btnPosition;
    std::array<CBitButton, kColumns> m_btnOnOff, m_btnPolarity;
    std::array<CNumEdit, kColumns> m_editGain;
    std::array<CNumSpin, kColumns> m_spinGain;
    std::array<CBitmapSlider, kColumns> m_sliderGain;
    // Music columns and master.
    std::array<CNumEdit, kMusicColumns> m_editMusic;
    std::array<CNumSpin, kMusicColumns + 1> m_spinMusic;
    std::array<CBitmapSlider, kMusicColumns> m_sliderMusic;
    CNumEdit m_editMaster;
    CNumSpin m_spinMaster;
    CBitmapSlider m_sliderMaster;
    QPixmap m_bmpBackEn, m_bmpBackZh;

    // Fader, edit and channel button of each music column where the template put them.
    std::array<std::array<QRect, 3>, kMusicColumns> m_rcMusic{};
    static const std::array<UINT, kNavCount> kNavIds;
    // The group link buttons in member order: centre, front left (4), front right (4), rear left, rear right, subs.
    static constexpr std::array<UINT, 12> kGroupButtonIds = {6810, 6800, 6803, 6802, 6801, 6804,
                                                             6807, 6806, 6805, 6808, 6809, 6811};
    std::array<OutputControls, kOutputCount> m_outCtl{};
};
