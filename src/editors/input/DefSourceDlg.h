#pragma once
// The boot default source: the input the device selects when it powers up, byte 1 of system item 8. A new choice
// is stored and item 8 sent at once; the same choice again sends nothing.
#include "controls/combo/ComBoxBtn.h"
#include "platform/ui/SkinnedDialog.h"

class IMainView;
class QLabel;

class CDefSourceDlg : public platform::ui::SkinnedDialog {
public:
    explicit CDefSourceDlg(QWidget* parent = nullptr);

    IMainView* m_pView = nullptr;
    QLabel* m_stcPrompt = nullptr;
    CComBoxBtn m_cbSource;

protected:
    bool OnInitDialog() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnListSelect(UINT notifyId);
};
