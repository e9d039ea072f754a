#pragma once
// One output strip: the small panel of an output above the pages. The user selects the output with its channel
// button and sets its speaker position with the button below; the strip of the current output is framed in red.
// Its link button and sixteen routing toggles exist hidden and disabled. The main view owns twelve strips with
// windows; the output page owns twelve more that never get one and only carry link masks.
#include "controls/buttons/BitButton.h"
#include "controls/menus/ColorMenu.h"
#include "editors/output/PhaseSettingDlg.h"
#include "editors/view/HostedDialog.h"
#include "editors/view/OutputStrip.h"
#include "model/speakers/SpeakerType.h"

#include <QPixmap>

#include <array>
#include <cstdint>

class COutRoute_Dlg : public HostedDialog<IOutputStrip> {
public:
    static constexpr UINT kChannelButtonId = 2636;
    static constexpr UINT kSpeakerButtonId = 2847;
    static constexpr UINT kLinkButtonId = CBitButton::kLinkGroupButtonId;
    static constexpr int kRouteCount = 16;

    // A strip starts as output channel's, with only its own bit in its link mask.
    explicit COutRoute_Dlg(int channel = 0);

    // IOutputStrip
    void SetChannel(int channel) override { m_nChannel = channel; }
    int GetChannel() const override { return m_nChannel; }
    void SetOutput(CKTV_OutData* output) override { m_pOutData = output; }
    void SetView(IMainView* view) override { m_pView = view; }
    void SetLinkMask(int mask) override { m_nLinkMask = mask; }
    int GetLinkMask() const override { return m_nLinkMask; }
    void SetBackground(UINT bitmap, UINT unused1 = 0, UINT unused2 = 0, UINT unused3 = 0) override;
    void SetChannelButtonBitmaps(UINT normal, UINT hover, UINT down) override;
    void SetChannelCheck(BOOL check) override { m_btnChannel.SetCheck(check); }
    BOOL GetChannelCheck() const override { return m_btnChannel.GetCheck(); }
    void SetHighlight(BOOL highlight) override;
    void ShowSpeakerType() override;
    void EnableSpeakerButton(BOOL enable) override { m_btnSpeaker.setEnabled(enable); }
    void SetLanguageFlag(BOOL chinese) override { m_bChinese = chinese; }
    void SetRoute(int k, int on) override;
    void SetGain(WORD gain) override { m_nGain = gain; }
    void SetLinkButtonBitmaps(UINT face, UINT checkedFace) override;
    UINT GroupBitmap(int linkValue, BOOL chinese) const override;
    void SetLinkCheck(BOOL check) override { m_btnLink.SetCheck(check); }
    BOOL GetLinkCheck() const override { return m_btnLink.GetCheck(); }
    void SetLinkCheckedBitmap(UINT face) override { m_btnLink.SetCheckedBitmap(face); }

    // The output's values handed over by the link operations; the strip shows none of them.
    void ShowDelay(WORD) override {}
    void ShowOnOff(BYTE) override {}
    void ShowPolarity(BYTE) override {}
    void SetDelayUnit(int) override {}

    // Joint-state flags: SetJointState writes [0] and [2], SetJointState2 and GetJointState use [0].
    void SetJointState(int state) { m_nJointState[0] = m_nJointState[2] = state; }
    void SetJointState2(int state) { m_nJointState[0] = state; }
    int GetJointState() const { return m_nJointState[0]; }

    // Link-table questions over the first eight outputs.
    BOOL HasLinkPartner() const;
    BOOL HasOutsideLinks() const;
    static BOOL AllLinkEntriesCleared();

    int GetBackgroundWidth() const { return m_nBackWidth; }
    int GetBackgroundHeight() const { return m_nBackHeight; }
    int GetRoute(int k) const { return m_bRoute[std::size_t(k - 1)]; }
    const std::array<std::uint8_t, kSpeakerTableSize>& SpeakerStates() const { return m_SpeakerStates; }
    CBitButton& ChannelButton() { return m_btnChannel; }
    CBitButton& SpeakerButton() { return m_btnSpeaker; }
    CBitButton& LinkButton() { return m_btnLink; }
    CBitButton& RouteToggle(int k) { return m_btnRoute[std::size_t(k - 1)]; }
    CPhaseSettingDlg& PhasePanel() { return m_dlgPhase; }

    // Fills the phase panel with this output and runs it.
    int OpenPhaseSettings();

    // The link button's clicks (WM_BITBUTTON_MOUSE) and the link-group menu's commands.
    void OnLinkButtonMouse(WPARAM mouse);
    void OnLinkMenuCreate();
    void OnLinkMenuJoin();
    void OnLinkMenuLeave();
    void OnLinkMenuDissolve();

protected:
    bool OnInitDialog() override;
    // Enter and Escape never end the strip.
    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnChannelButton();
    void OnSpeakerButton();
    void OnSpeakerItem(int code);
    void OnRouteToggle(int k);
    // Ctrl+C / Ctrl+V post themselves; Enter, Escape and Tab only take the focus to the strip. True when the
    // key goes no further.
    bool FilterKey(QKeyEvent* key);

    // owner and data
    IMainView* m_pView = nullptr;
    CKTV_OutData* m_pOutData = nullptr;
    int m_nChannel;
    int m_nLinkMask;
    int m_nGain = 0;
    BOOL m_bChinese = TRUE;

    // controls
    CBitButton m_btnSpeaker;
    CBitButton m_btnLink;
    CBitButton m_btnChannel;
    std::array<CBitButton, kRouteCount> m_btnRoute;
    std::array<int, kRouteCount> m_bRoute{};
    CColorMenu m_menuLink;
    CPhaseSettingDlg m_dlgPhase;

    // look and link state
    QPixmap m_bmpBack;
    int m_nBackWidth = 0;
    int m_nBackHeight = 0;
    std::array<int, 3> m_nJointState{};
    int m_nClickKind = 0;
    std::array<std::uint8_t, kSpeakerTableSize> m_SpeakerStates{};
};
