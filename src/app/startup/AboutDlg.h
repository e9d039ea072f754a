#pragma once
// The application's About box (template 100): the program icon, the version line and OK. No user action opens
// it in the running program; the application's About command shows it.
#include "platform/ui/SkinnedDialog.h"

class CAboutDlg : public platform::ui::SkinnedDialog {
public:
    static constexpr UINT kTemplateId = 100;
    static constexpr UINT kIconId = 273;    // the icon item carries the id of the image it shows
    static constexpr UINT kVersionId = 1867;

    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
};
