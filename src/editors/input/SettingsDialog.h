#pragma once
// What the input settings dialogs share: only the caption's close box (or a close button) closes one, never Enter
// or Escape; every key pressed in one is offered to its PreTranslateMessage first, as the view offers its pages
// theirs; and each paints the background of the language.
#include "editors/input/DialogKeyFilter.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>

#include <array>
#include <memory>

// A dialog's background skins by language; traditional Chinese shows the simplified one unless it has its own.
struct SettingsBackgrounds {
    UINT english;
    UINT chinese;
    UINT traditional = chinese;
};

class CSettingsDialog : public platform::ui::SkinnedDialog, public platform::ui::IPreTranslate {
public:
    CSettingsDialog(UINT templateId, QWidget* parent, const SettingsBackgrounds& backgrounds);
    ~CSettingsDialog() override;

protected:
    // Starts offering the keys; a dialog's set-up runs it first.
    bool OnInitDialog() override;
    void OnOK() override {}
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QPixmap, 3> m_backgrounds; // by g_nLanguage
    std::unique_ptr<DialogKeyFilter> m_keys;
};
