#pragma once
// The compact preset panel: a small window of its own, with a task-bar entry, that recalls the device's presets
// through the main view, connects and disconnects it and switches the language. It opens in its start view
// (password, preset view, language); the preset view shows the six preset buttons and Back. A correct panel
// password ends it with OK. It is dragged by its background. Its keys are the six-slot dialog's: Enter and Escape
// only take the focus to the panel, and Tab moves nowhere.
#include "controls/buttons/BitButton.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPoint>

#include <array>
#include <optional>

class IMainView;

class CAddSet_Dlg final : public platform::ui::SkinnedDialog {
public:
    static constexpr int kPresetButtons = 10;
    static constexpr int kPresetSlots = 6; // the device's slots: buttons 7-10 recall nothing

    explicit CAddSet_Dlg(IMainView& view, QWidget* parent = nullptr);

    void SetupButtons();
    void ShowPanelControls();
    void RecallPreset(int n);

    // Handlers of the panel's buttons and messages.
    void OnConnect();
    void OnMinimize();
    void OnBtnClose();
    void OnPassword();
    void OnPresetView();
    void OnBack();
    void OnLanguage();
    void OnPresetReceived(WPARAM n);
    void OnLinkLost();

    // Preset n (1-10) is m_btnPresets[n - 1].
    CBitButton& PresetButton(int n) { return m_btnPresets[std::size_t(n - 1)]; }

    std::array<CBitButton, kPresetButtons> m_btnPresets;
    CBitButton m_btnPresetView;
    CBitButton m_btnBack;
    CBitButton m_btnPassword;
    CBitButton m_btnMinimize;
    CBitButton m_btnLanguage;
    CBitButton m_btnConnect;
    CBitButton m_btnClose;
    BOOL m_bPassed = FALSE;
    int m_nCurPreset = 0;       // index of the preset button marked current
    BOOL m_bPresetView = FALSE; // the panel opens in its start view

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The buttons whose pictures depend on the language, skinned for the current one.
    void SkinLanguageButtons();
    void MarkCurrentPreset(int n);
    UINT Background() const;

    IMainView& m_view;
    // Where the pointer took the panel, while it drags the panel itself (a platform without a window-manager
    // move); null otherwise.
    std::optional<QPoint> m_dragOffset;
};
