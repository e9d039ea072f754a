#pragma once
// The output page: the editor of the current output (g_nCurOutCh). It shows the output's 31 EQ bands with their
// faders, edits and bypass buttons, the response graph of all outputs with the curve toggles beside it, the
// crossover, the channel gain, mute, polarity and delay. It keeps no parameter of its own: every control shows a
// value of the output's record, and every edit writes into that record and into the same field of the outputs of
// its link group, whose changed flags the device link sends later.
#include "controls/buttons/BitButton.h"
#include "controls/buttons/BtnPng.h"
#include "controls/buttons/XPButton.h"
#include "controls/combo/ComBoxBtn.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "controls/graph/CFStatic.h"
#include "controls/graph/Changnal_Line.h"
#include "controls/graph/CurvePanelOwner.h"
#include "editors/output/DelayDlg.h"
#include "editors/output/OutRoute_Dlg.h"
#include "editors/output/OutputBandFields.h"
#include "editors/view/HostedDialog.h"
#include "editors/view/OutputPage.h"
#include "platform/ui/PreTranslate.h"

#include <array>
#include <functional>
#include <vector>

class CFilter;
class CKTV_Data;
class CKTV_OutData;
class IMainView;
class RefreshLoader;

// Where a key sends the focus from an edit of the page.
struct NavTarget {
    UINT id = 0; // 0: the focus stays
    int label = -1; // band label drawn red and selected, -1 none
    int graph = -1; // crossover half the graph selects, -1 none
    bool clearBandFocus = false;
    bool inView = false; // the edit is the view's, beside the page
};

class COutputDlg : public HostedDialog<IOutputPage>, public platform::ui::IPreTranslate {
public:
    static constexpr int kBandCount = 31;
    static constexpr int kHpfIndex = 31; // graph notices name the crossover halves after the bands
    static constexpr int kLpfIndex = 32;
    static constexpr int kMaxSpeakerButtons = 24;

    explicit COutputDlg(QWidget* parent = nullptr);
    ~COutputDlg() override;

    // ---- IOutputPage ----
    void SetView(IMainView* view) override;
    void SetRecordTree(CKTV_Data* data) override;
    void AttachData(const std::array<CKTV_OutData*, kOutputCount>& outputs) override;
    BOOL RefreshAll() override;
    void RefreshChannel() override { LoadChannel(); }
    void RefreshBands() override;
    void RefreshCrossover() override;
    void ApplyLanguage() override;
    void FocusFirstEdit() override;
    void CheckSpeakerButton(int code, BOOL check) override;
    void HideSpeakerButton(int code) override;
    void ShowSpeakerButton(int code, BOOL check, int output) override;
    void ShowAllSpeakerButtons() override;
    void SetChannelOnOff(int channel, int on) override;
    void SetChannelPolarity(int channel, int polarity) override;
    void ReadLRPairSources(int direction) override;
    void CheckLRLink() override;
    int StoredGain(int output) const override { return m_nStoredGain[std::size_t(output)]; }
    void SetStoredGain(int output, int gain) override { m_nStoredGain[std::size_t(output)] = gain; }
    void SetMuteCheck(BOOL muted) override { m_btnMute.SetCheck(muted); }
    void RefreshGraph() override { m_graph.Refresh(-1); }
    IOutputStrip* PageStrip(int output) override { return m_strips[std::size_t(output)].get(); }
    void MuteGroupForCopy(int source, BOOL mute) override;
    void ShowGroupOnStrips(int source, int mask) override;

    // Loads every control from the current output; FALSE when a value was refused (the rest is still loaded,
    // clamped into range).
    BOOL LoadChannel();

    // ---- Direct edits of any output, kept for callers outside the page's own handlers ----
    // A new speaker code for the output: the allocation, the system byte and the device follow.
    void SetOutputSpeakerType(int output, int code);
    // The gain written (the output switched on) and handed to the page strips of its link group.
    void SetChannelGain(int output, int gain);
    // Mix slot 0-5 of the output at the level the page keeps for the slot, or silent.
    void SetChannelMixLevel(int slot, int output, BOOL on);
    void ToggleChannelOnOff(int output);
    void ReadAllOnOff();
    void MarkAllBasicDirty();
    // The current output's value in the mode table's current group, shown in the hidden delay views.
    void LoadModeDelay();

    // ---- Link marks and hidden decorations ----
    void ShowSpeakerButtonByCode(int code, int showState);
    // The other members of output's group marked as edited with it: strips, graph, position buttons.
    void CheckLinkedOutputs(int output);
    // The page strip's mask of the output holds another output.
    BOOL HasLinkedOutputs(int output) const;
    void ShowGroupControls(BOOL show);
    void ShowPanel5085(BOOL on);
    // The hidden input-channel indicator's face for input n in the language.
    void SetInputIndicator(int n);
    int ShowMessageBox(const QString& text, UINT type, const QString& caption) const;

    // ---- Keys: the page posts its edit navigation and never keeps a key from the focused control ----
    BOOL PreTranslateMessage(QKeyEvent* event) override;

    // ---- Keyboard rings: the target of a key from an edit (next, previous, Enter in P.EQ) ----
    enum { kNavNext, kNavPrevious, kNavCommit };
    static NavTarget NavigationTarget(UINT id, int direction, bool geq);

    // ---- What the tests and the view's neighbours read ----
    EqBandColumn& Band(int b) { return m_bands[std::size_t(b)]; }
    CFStatic& Graph() { return m_graph; }
    CChangnal_Line& CurveToggles() { return m_dlgLines; }
    CDelayDlg& DelayUnitSelector() { return m_dlgDelayUnit; }
    CXPButton& AllBypassButton() { return m_btnAllBypass; }
    CXPButton& EqModeButton() { return m_btnEqMode; }
    CXPButton& ResetButton() { return m_btnResetEq; }
    CComBoxBtn& HpfFamilyList() { return m_cbHpfFamily; }
    CComBoxBtn& HpfSlopeList() { return m_cbHpfSlope; }
    CComBoxBtn& LpfFamilyList() { return m_cbLpfFamily; }
    CComBoxBtn& LpfSlopeList() { return m_cbLpfSlope; }
    CComBoxBtn& DelayUnitList() { return m_cbDelayUnit; }
    CNumEdit& HpfEdit() { return m_editHpfFreq; }
    CNumEdit& LpfEdit() { return m_editLpfFreq; }
    CNumEdit& GainEdit() { return m_editGain; }
    CBitmapSlider& GainFader() { return m_sliderGain; }
    CNumEdit& DelayEdit() { return m_editDelay; }
    CBitButton& MuteButton() { return m_btnMute; }
    CBitButton& PolarityButton() { return m_btnPolarity; }
    // The position button of speaker code 1-24, null for other codes.
    CBtnPng* SpeakerButton(int code);
    QWidget* HighlightedLabel() const { return m_pHiLabel; }
    CNumEdit* HighlightedEdit() const { return m_pHiEdit; }
    int EqMode() const { return m_nEqMode; }

protected:
    bool OnInitDialog() override;
    // Enter and Escape never close the page.
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Set-up (OutputControls.cpp, OutputLanguage.cpp).
    void InitControls();
    void BindGraph();
    void InitBandColumns();
    void InitNumericEdits();
    void InitFaders();
    void InitButtons();
    void InitLists();
    void InitSubPanels();
    void OnCtlColor();
    void FillFamilyList(CComBoxBtn& list);
    void FillSlopeList(CComBoxBtn& list);
    void FillHpfSlopeList();
    void FillDelayUnitList();
    void ApplyLanguageSkins();
    void OnDestroy();

    // Message routing (OutputMessages.cpp).
    bool OnPageCommand(UINT id);
    bool OnSliderNotice(UINT message, UINT id, int pos);

    // Refresh (OutputRefresh.cpp).
    void LoadBands(RefreshLoader& loader);
    void LoadLevelAndDelay(RefreshLoader& loader);
    void LoadCrossoverControls(RefreshLoader& loader);

    // Band editing (OutputBands.cpp).
    void OnBandValueChanged(const BandFieldBinding& binding, int band);
    void OnBandFader(int band, int thumb, bool released);
    void OnBandBypass(int band);
    void WriteBandGain(int band, int gainIndex);
    void LinkBand(int band);
    void MarkBandEdited(int band, BandField field);
    void MarkCurrentOutputEdited();
    // The outputs edited with the current one (its link group without it).
    std::vector<CKTV_OutData*> LinkedOutputs() const;
    CKTV_OutData* CurrentOutput() const;
    CFilter& CurrentBand(int band) const;

    // Page-wide EQ commands (OutputEqCommands.cpp).
    void OnAllBypass();
    void OnEqMode();
    void OnResetEQ();
    void LinkAllBypass(BOOL state);

    // Graph notices (OutputGraphEvents.cpp).
    void OnCurveBandChanged(int band);
    void OnCurveBandFocus(int band);
    void OnCrossoverDragged(int index);
    void TakeFocusWhenGraphAsks(CNumEdit& edit);

    // Looks (OutputHighlights.cpp).
    void ShowBandBypass(BOOL bFlat, int band);
    void UpdateFaderThumbs();
    void ApplyEqModeLook(BOOL bGeq);
    void HighlightBandLabel(int band, BOOL bOn);
    void FocusBandLabel(int band);
    void HighlightEdit(int band, BandField field, BOOL bOn);
    void UpdateAllBypassButton();
    void ClearBandFocus();

    // Crossover (OutputCrossover.cpp).
    BOOL SpinTakes(CNumSpin& spin, int value); // FALSE (the view told) when the value was refused
    void WriteCrossover(bool hpf, const std::function<void(CFilter&)>& write);
    BOOL SetCrossoverFreq(bool hpf, int v, CNumSpin* spin);
    void CrossoverEdited(bool hpf);
    void OnCrossoverFreqChanged(bool hpf);
    void OnCrossoverListSelected(bool hpf, bool slope, int sel);
    void OnHpfFamilySelected(int sel) { OnCrossoverListSelected(true, false, sel); }
    void OnHpfSlopeSelected(int sel) { OnCrossoverListSelected(true, true, sel); }
    void OnLpfFamilySelected(int sel) { OnCrossoverListSelected(false, false, sel); }
    void OnLpfSlopeSelected(int sel) { OnCrossoverListSelected(false, true, sel); }
    void OnHpfIsoSelected(int sel);
    bool OnListSelected(UINT notifyId, int index);

    // Level (OutputLevel.cpp).
    void PostGain(int gain);
    void OnGainChanged();
    void OnGainFader(int pos);
    void OnGain2Changed(int v, bool fromFader, bool released);
    void OnMute();
    void OnPolarity();
    void SetOutputByte(int channel, int value, BYTE (CKTV_OutData::*get)() const,
                       void (CKTV_OutData::*set)(BYTE, BOOL));

    // Delay and limiter (OutputDelay.cpp).
    void WriteDelay(int v);
    void OnDelayChanged();
    void OnDelaySpin();
    void OnDelayUnitSelected(int sel);
    void OnDelayUnitChoice(int choice);
    void OnDelayViewChanged(int view);
    void OnDistanceStep(UINT spinId, int step);
    void StepGroupDelay(int output, UINT spinId, int step);
    void OnLimiterChanged(bool attack, bool fromSpin);

    // Keyboard rings between the numeric edits (OutputNavigation.cpp).
    void MoveFocus(UINT id, int direction);
    void OnEditNavigate(UINT id, WPARAM direction);
    void OnEditCommit(UINT id);
    void ParkPointerOffGraph();

    // Speaker-position buttons and link propagation (OutputSpeakerButtons.cpp, OutputLinkApply.cpp).
    void InitSpeakerButtons();
    bool OnSpeakerButtonCommand(UINT id);
    void OnSpeakerButton(int code);
    void UncheckLinkedOutputs(int output);
    void MarkGroupStrips(int output, BOOL mark);
    void SelectOutputByLink(int output);
    void OnKeyPaste(int source, int target);
    void OnApplyLinkGroups(int source);
    void CopyToGroup(int source);

    // View and data.
    IMainView* m_pView = nullptr;
    CKTV_Data* m_pData = nullptr;
    std::array<CKTV_OutData*, kOutputCount> m_outputs{};
    bool m_bUpdating = false; // a refresh is loading the controls: their notices change nothing
    std::array<int, kOutputCount> m_nStoredGain{}; // the gain each output showed last (600 = 0 dB at start)

    // The bands and the graph.
    std::array<EqBandColumn, kBandCount> m_bands;
    CFStatic m_graph;
    CChangnal_Line m_dlgLines;
    CXPButton m_btnAllBypass, m_btnEqMode, m_btnResetEq;

    // Crossover.
    CNumEdit m_editHpfFreq, m_editLpfFreq;
    CNumSpin m_spinHpfFreq, m_spinLpfFreq;
    CComBoxBtn m_cbHpfFamily, m_cbHpfSlope, m_cbLpfFamily, m_cbLpfSlope;
    CComBoxBtn m_cbHpfIso, m_cbLpfIso; // hidden

    // Channel level, mute, polarity, delay.
    CNumEdit m_editGain;
    CNumSpin m_spinGain;
    CBitmapSlider m_sliderGain;
    CBitButton m_btnMute, m_btnPolarity;
    CBitmapSlider m_sliderPolarity{nullptr, 0, false}; // hidden: its thumb shows the polarity
    CNumEdit m_editDelay;
    CNumSpin m_spinDelay;
    CComBoxBtn m_cbDelayUnit;
    CDelayDlg m_dlgDelayUnit;

    // Hidden views: the delay in ms, cm and inch, the second gain, the limiter attack and release.
    std::array<CNumEdit, 3> m_editDelayViews;
    std::array<CNumSpin, 3> m_spinDelayViews;
    CNumEdit m_editGain2, m_editAttack, m_editRelease;
    CNumSpin m_spinGain2, m_spinAttack, m_spinRelease;
    CBitmapSlider m_sliderGain2;

    // Hidden buttons: language and input-channel indicators, the page-2 button.
    CBitButton m_btnLanguage, m_btnInputChannel, m_btnPage2;

    // The band being edited.
    CFontStatic* m_pHiLabel = nullptr;
    CNumEdit* m_pHiEdit = nullptr;
    CBitmapSlider* m_pHiSlider = nullptr;
    int m_nEqMode = 0;

    // Speaker-position buttons by code 1-24; the output a click selects; scratch of the pair and copy reads.
    std::array<CBtnPng, kMaxSpeakerButtons> m_btnSpeakers;
    int m_nNewChannel = 0;
    int m_nScratchOnOff = 0;
    // The level each of mix slots 0-5 takes when SetChannelMixLevel switches it on.
    std::array<BYTE, 6> m_nMixLevelOn{100, 100, 100, 100, 100, 100};
    std::array<int, kOutputCount> m_nSavedOnOff{};

    std::unique_ptr<CurvePanelOwner> m_curveOwner;
    // Twelve strips never made windows: they carry the link masks the joint-debug settings store.
    std::array<std::unique_ptr<COutRoute_Dlg>, kOutputCount> m_strips;
};
