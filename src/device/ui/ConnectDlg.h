#pragma once
// The link-choice dialog: USB, Wi-Fi or a serial port. Nothing in the program opens it.
#include "platform/ui/SkinnedDialog.h"

#include <QString>

class CConnectDlg final : public platform::ui::SkinnedDialog {
public:
    explicit CConnectDlg(QWidget* parent = nullptr);

    // The port entry chosen last.
    QString PortName() const { return m_strPort; }

protected:
    bool OnInitDialog() override;
    // Sets g_bLinkUnchanged when the choice keeps the link type, then the link type.
    void OnOK() override;

private:
    int ChosenLinkType() const;
    void EnablePortList(int linkType);

    QString m_strPort;
};
