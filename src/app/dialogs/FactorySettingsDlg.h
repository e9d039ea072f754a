#pragma once
// The confirmation before the device restores its factory settings: a red warning word over the explanation, OK
// and Cancel (which reads "Quit" in English). DoModal returns 1 for OK and 2 for Cancel.
#include "platform/ui/SkinnedDialog.h"

class CINIT final : public platform::ui::SkinnedDialog {
public:
    explicit CINIT(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
};
