#pragma once
// The master-level strip in the view's title area: level edit, minus, fader, plus and mute, the step 0-66 (0 off,
// s - 60 dB above). The strip keeps its controls in step with each other and posts every step the user makes to
// its parent as WM_GAIN_STEP_CHANGED; the view stores and sends it. Mute is the one control that writes a system
// byte itself. It reaches the view only through IMainView.
#include "controls/buttons/BitButton.h"
#include "controls/combo/ComBoxBtn.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "editors/view/GainStrip.h"
#include "editors/view/HostedDialog.h"
#include "platform/ui/PreTranslate.h"

#include <QPixmap>

class CGainDlg : public HostedDialog<IGainStrip>, public platform::ui::IPreTranslate {
public:
    static constexpr int kMaxStep = 66;
    static constexpr int kStepOffset = 60;
    // Edit ids of the output page that the strip's keys move to: its delay edit and its high-pass frequency edit.
    static constexpr UINT kOutputDelayEdit = 2817;
    static constexpr UINT kOutputHighPassEdit = 1004;

    explicit CGainDlg(QWidget* parent = nullptr);

    // IGainStrip
    void SetView(IMainView* view) override { m_pView = view; }
    // The strip keeps no record tree.
    void SetRecordTree(CKTV_Data*) override {}
    void SetBackground(UINT bitmap) override;
    void SetListBitmaps(UINT normal, UINT open) override;
    void AddListString(const QString& text) override;
    void SetListCurSel(int index) override;
    void SetSliderChannelBitmaps(UINT channel, UINT active, BOOL transparent, COLORREF key, int x, int y) override;
    void SetSliderThumbBitmaps(UINT thumb, UINT active, BOOL transparent, COLORREF key, int x, int y) override;
    void SetSliderRange(int min, int max, BOOL redraw) override;
    void SetStep(int step) override;
    int GetStep() const override;
    void SetMuteCheck(BOOL muted) override;
    void RefreshEditLanguage() override;
    void ApplyLanguage() override {}

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    IMainView* m_pView = nullptr;
    CBitButton m_btnMinus;
    CBitButton m_btnPlus;
    CBitButton m_btnMute;
    CNumEdit m_editLevel;
    // Reading the step back keeps the edit's value as the spin's position.
    mutable CNumSpin m_spinLevel;
    CBitmapSlider m_sliderLevel;
    CComBoxBtn m_cbList;
    QPixmap m_bmpBack;
    int m_nStep = 0;

protected:
    bool OnInitDialog() override;
    // Enter and Escape neither close nor hide the strip.
    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Handlers of the controls.
    void OnLevelCommand();
    void OnMinus();
    void OnPlus();
    void OnSliderMoving(UINT id);
    void OnSliderMoved(UINT id);
    void OnMuteToggle();
    void OnListSelect();
    void OnEditNavigate(LPARAM direction);
    void OnEditCommit();
    void FocusOutputPageEdit(UINT id);

    // The spin to step s and, unless the user chose the default data, the post; FALSE after a refusal.
    BOOL ApplyStep(int step);
    void PostStep(int step);
    // Posts the step unless it only shows the stored level held to the range: a click on the thumb, plus at the top.
    void PostMovedStep(int step);
};
