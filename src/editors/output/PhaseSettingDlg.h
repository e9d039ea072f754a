#pragma once
// The phase panel of one output: the output's number and speaker position as its title, a polarity button and
// two sliders. It is shown modally by its strip, and nothing done in it changes any data.
#include "controls/buttons/BitButton.h"
#include "controls/faders/BitmapSlider.h"
#include "platform/ui/SkinnedDialog.h"

class CKTV_OutData;

class CPhaseSettingDlg : public platform::ui::SkinnedDialog {
public:
    static constexpr UINT kPolarityButtonId = 2819;
    static constexpr UINT kAttackSliderId = 2850;
    static constexpr UINT kReleaseSliderId = 2854;

    explicit CPhaseSettingDlg(QWidget* parent = nullptr);

    // The polarity face and the sliders from the record.
    void Refresh();
    // The title painted on the panel: "CH<n>  " and the speaker-position name.
    QString TitleText() const;

    CBitmapSlider& AttackSlider() { return m_sliderAttack; }
    CBitmapSlider& ReleaseSlider() { return m_sliderRelease; }
    CBitButton& PolarityButton() { return m_btnPolarity; }

    // Filled by the strip before it runs the panel.
    QWidget* m_pOwnerStrip = nullptr;
    int m_nChannel = 0;
    CKTV_OutData* m_pOutData = nullptr;
    QString m_strName;

protected:
    bool OnInitDialog() override;
    // Enter and Escape never close the panel; its close box does.
    void OnOK() override {}
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPolarity();

    CBitmapSlider m_sliderRelease;
    CBitmapSlider m_sliderAttack;
    CBitButton m_btnPolarity;
};
