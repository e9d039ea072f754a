#pragma once
// The preset-name entry: shows a bank slot's current name and returns the name the user typed, at most 13 bytes of
// the system code page. It validates nothing: its callers refuse empty, blank and duplicate names.
#include "platform/ui/SkinnedDialog.h"

#include <QString>

class CChEnEdit;
class QLabel;

class CSaveDlg final : public platform::ui::SkinnedDialog {
public:
    static constexpr int kNameBytes = 13;

    explicit CSaveDlg(QWidget* parent = nullptr);

    int m_nSlot = 1;     // the slot 1-6 to name; set before the dialog runs
    QString m_strName;   // the name entered (on IDOK)
    QString m_strSlotLabel;

    CChEnEdit* NameEdit() const { return m_editName; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CChEnEdit* m_editName = nullptr;
    QLabel* m_staticSlot = nullptr;
};
