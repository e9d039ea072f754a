#pragma once
// The output-map reset's question: "Emptied" (every output without a speaker position), "Default" (the default
// map) or "Cancel". The caller reads the choice from Result(), not from what DoModal returns.
#include "platform/ui/SkinnedDialog.h"

class CReMap_Dlg final : public platform::ui::SkinnedDialog {
public:
    enum Choice { kCancel = 0, kEmpty = 1, kDefault = 2 };

    explicit CReMap_Dlg(QWidget* parent = nullptr);

    int Result() const { return m_nResult; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(UINT id, WORD code) override;

private:
    void OnDefault();

    int m_nResult = kCancel;
};
