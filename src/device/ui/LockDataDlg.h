#pragma once
// The traffic monitor: a modeless window with a pane of sent and a pane of received data. The main view creates
// it; nothing shows it or writes to it.
#include "platform/ui/SkinnedDialog.h"

class CLockDataDlg final : public platform::ui::SkinnedDialog {
public:
    explicit CLockDataDlg(QWidget* parent = nullptr);

    void ShowMonitor();
    void AppendSent(const QString& text, BOOL withTime, BOOL withNewLine);
    void AppendReceived(const QString& text, BOOL withTime, BOOL withNewLine);
    void OnClear();

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;

private:
    void Append(UINT pane, const QString& text, BOOL withTime, BOOL withNewLine);
};
