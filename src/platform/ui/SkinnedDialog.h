#pragma once
// A dialog built from a template of res: its controls are created at the template's positions, converted from
// dialog units with the template's font, and each carries its control id. The dialog is a message target: button
// clicks arrive as WM_COMMAND, timers as WM_TIMER, and OnInitDialog, OnOK, OnCancel and OnTimer are the
// operations derived dialogs override.
#include "platform/Messages.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/WinUi.h"

#include <QDialog>

#include <span>

namespace res {
struct DialogItem;
struct DialogTemplate;
}

namespace platform::ui {

// One control of a template as a child of parent: made, given its id and its place, focus and visibility.
// nullptr when its kind cannot be made (a custom window class that nobody registered).
QWidget* CreateDialogItem(const res::DialogItem& item, const DialogBaseUnits& units, QWidget* parent);

class SkinnedDialog : public QDialog, public platform::MessageTarget {
public:
    explicit SkinnedDialog(UINT templateId, QWidget* parent = nullptr);

    // Creates the window and its controls (once), runs OnInitDialog and the modal loop; returns the code given
    // to EndDialog.
    int DoModal();
    // Creates the window and its controls and runs OnInitDialog, without showing it; false when the template
    // is missing.
    bool Create();
    void EndDialog(int result);

    QWidget* GetDlgItem(UINT id) const;
    void SetDlgItemText(UINT id, const QString& text);
    QString GetDlgItemText(UINT id) const;
    UINT TemplateId() const { return m_nTemplateId; }
    const DialogBaseUnits& BaseUnits() const { return m_units; }

protected:
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnTimer(std::uintptr_t id);
    // WM_COMMAND from a control; the default maps 1 to OnOK and 2 to OnCancel. True when handled.
    virtual bool OnCommand(UINT id, WORD code);

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void changeEvent(QEvent* event) override;
    // Escape and the close box end in OnCancel, as on the platform.
    void reject() override;
    void accept() override;

private:
    void CreateControls(const res::DialogTemplate& tmpl);

    UINT m_nTemplateId;
    bool m_bCreated = false;
    DialogBaseUnits m_units;
};

// A control's text in both languages: the English one while the language is English, else the Chinese one
// through the text localiser.
struct DialogText {
    UINT id;
    const char* zh;
    const char* en;
};
void SetDialogTexts(SkinnedDialog& dialog, std::span<const DialogText> texts);

} // namespace platform::ui
