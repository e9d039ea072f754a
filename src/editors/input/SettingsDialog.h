#pragma once
// What the input settings dialogs share: only the caption's close box (or a close button) closes one, never Enter
// or Escape; every key pressed in one is offered to its PreTranslateMessage first, as the view offers its pages
// theirs; and each paints the background of the language.
#include "editors/input/DialogKeyFilter.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"

#include <memory>

class QPixmap;

class CSettingsDialog : public platform::ui::SkinnedDialog, public platform::ui::IPreTranslate {
public:
    CSettingsDialog(UINT templateId, QWidget* parent);
    ~CSettingsDialog() override;

protected:
    // Starts offering the keys; a dialog's set-up runs it first.
    bool OnInitDialog() override;
    void OnOK() override {}
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The background for g_nLanguage.
    virtual const QPixmap& Background() const = 0;

private:
    std::unique_ptr<DialogKeyFilter> m_keys;
};
