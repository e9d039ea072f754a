#pragma once
// The About box: the device's identity as it last reported it and the software version, in the user's language.
#include "platform/ui/SkinnedDialog.h"

class CVersionDlg final : public platform::ui::SkinnedDialog {
public:
    explicit CVersionDlg(QWidget* parent = nullptr);

    // "Device version " followed by the identity field's text (up to 11 characters, trimmed).
    static QString DeviceVersionText();
    // "Software version " followed by the version of the device variant.
    static QString SoftwareVersionText();

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
};
