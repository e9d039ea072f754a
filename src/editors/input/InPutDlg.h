#pragma once
// The input page: the equaliser of the music input being edited as fifteen band columns over its response graph,
// the input channel, the input mode and the second source, with the selector panel of the input connectors. The
// record edited is music input g_nInputChannel; a channel beyond the four music inputs edits none, and the EQ
// controls then stand disabled. The page reaches the view only through IMainView.
#include "controls/buttons/BitButton.h"
#include "controls/graph/CFStatic.h"
#include "editors/input/InMode_Dlg.h"
#include "editors/input/InPutBandFields.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"
#include "res/InputPageTemplates.h"

#include <QPixmap>
#include <QRect>

#include <array>
#include <memory>

class CKTV_Data;
class CMusic_InData;
class IMainView;
class QMenu;

// Posted to the levels and delay dialog when the page has changed the channel or switched the input on, and
// handled by the page itself: wParam the input-off byte and lParam the channel as they were before.
constexpr UINT WM_INPUT_CHANNEL_CHANGED = 1625;

class CInPutDlg : public platform::ui::SkinnedDialog, public platform::ui::IPreTranslate {
public:
    static constexpr int kBandCount = res::input_page::kBandCount;
    static constexpr int kShownBands = res::input_page::kShownBands;
    // System bytes: the channel (item 2 byte 0), the second source (item 2 byte 1), the input-off byte (item 5
    // byte 4).
    static constexpr int kChannelByte = 0, kSourceByte = 1, kInputOffByte = 12;
    static constexpr int kSourceItem = 2, kInputOffItem = 5;

    explicit CInPutDlg(QWidget* parent = nullptr);
    ~CInPutDlg() override;

    // ---- Owner ----
    void SetView(IMainView* view) { m_pView = view; }
    // Keeps the tree and hands it to the graph (music inputs); before the first refresh.
    void AttachData(CKTV_Data* data);
    // Creates the window on its template as a child of parent.
    BOOL Create(QWidget* parent);

    // ---- Set-up, layout, refresh, language ----
    void RefreshFromRecord();
    void LayoutForEqMode(BOOL bGeq);
    void ApplyLanguage();

    // ---- EQ editing ----
    void OnBandValueChanged(const BandFieldBinding& binding, int band);
    void OnFaderChanged(int band, int thumb, bool moved);
    void OnBandBypass(int band);
    void ShowBandBypass(BOOL bFlat, int band);
    void UpdateBypassAllButton();
    void HighlightBandLabel(int band, BOOL bOn);
    void SelectBandLabel(int band);
    void HighlightBandEdit(int band, BandField kind, BOOL bOn);
    void ShowBand(int band);
    void OnBypassAll();
    void OnResetEq();
    void OnEqMode();
    void OnCurveBandChanged(WPARAM band, LPARAM channel);
    void OnCurveBandFocus(WPARAM band, LPARAM channel);

    // ---- Channel, mode and source ----
    void ApplyChannelSet();
    void OnChannelButton(int channel);
    void OnChannelPicked(int channel);
    void SelectInputMode(int mode);
    void ShowChannelButtons(BOOL unused = FALSE);
    void ShowChannelPicture();
    void UncheckModeButtons();
    void UpdateSourceImages();
    // Re-checks the selected source for the channel; the levels dialog calls it too, also while the page has no
    // window.
    void UpdateSourceButton(int channel, int mode);
    void OnSourceButton();
    void SelectSource(int source);
    void OnWayButton(UINT id);
    void ClearInputOff();
    void ApplyInputEnabled();
    void DrainViewMessages();
    void OnInputChannelChanged(WPARAM oldInputOff, LPARAM oldChannel);

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    // ---- Controls ----
    std::array<EqBandColumn, kBandCount> m_bands;
    CFStatic m_graph;
    CBitButton m_btnBypassAll, m_btnResetEq, m_btnEqMode, m_btnGainLegend, m_btnChannelPicture;
    std::array<CBitButton, 3> m_btnMode;
    std::array<CBitButton, res::input_page::kChannelButtons> m_btnChannel;
    CBitButton m_btnSource, m_btnOneWay, m_btnTwoWay;
    CInMode_Dlg m_dlgSelector;
    std::unique_ptr<QMenu> m_menuSource;

    // ---- State ----
    IMainView* m_pView = nullptr;
    CKTV_Data* m_pData = nullptr;
    CMusic_InData* m_pMusic = nullptr; // null while the channel has no music record
    int m_nEqMode = 0;
    BOOL m_bAllBypassed = FALSE;
    CFontStatic* m_pHiLabel = nullptr;
    CNumEdit* m_pHiEdit = nullptr;

    // Places captured at set-up, in page coordinates.
    std::array<QRect, res::input_page::kChannelButtons> m_rcChannel;
    struct BandPlaces {
        QRect fader, faderGeq, gain, freq;
    };
    std::array<BandPlaces, kShownBands> m_rcBand;

protected:
    bool OnInitDialog() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    void InitControls();
    void InitBandColumns();
    void InitButtons();
    void CreateSelectorPanel();
    void AttachGraph();
    bool OnPageCommand(UINT id);
    // The record of the current channel (null above the four music inputs).
    CMusic_InData* CurrentMusic() const;
    CFilter* Band(int band) const;
    // Band edited: graph redrawn with it selected, its label and the field's edit highlighted.
    void MarkBandEdited(int band, BandField field);
    // The gain index on the record, the bypass look and the all-bypass button.
    void WriteBandGain(int band, int gainIndex);
    void OnEditNavigate(UINT id, LPARAM direction);
    void OnEditCommit(UINT id);
    void FocusEdit(UINT id);
    void MovePointerOffGraph();
    void ChangeChannel(int channel);
    void StoreChannel(int channel);
    void SetEqControlsEnabled(bool enabled);
    void ApplyChannelButtonFaces(bool inputOff);

    QPixmap m_bmpBackEn, m_bmpBackZh;
    bool m_bUpdating = false;
    bool m_bHasWindow = false;
};

// The input page while the view exists, for the levels and delay dialog; null otherwise.
extern CInPutDlg* g_pInputDlg;
// The levels and delay dialog while it is open: the page tells it of channel changes.
extern platform::MessageTarget* g_pLevelDelayDlg;
