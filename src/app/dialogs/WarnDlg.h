#pragma once
// A message in a dialog of its own with one button ("Quit"). Nothing in the program shows it; a caller sets
// m_strMessage before running it.
#include "platform/ui/SkinnedDialog.h"

class CWarnDlg final : public platform::ui::SkinnedDialog {
public:
    explicit CWarnDlg(QWidget* parent = nullptr);

    QString m_strMessage;

protected:
    bool OnInitDialog() override;
};
