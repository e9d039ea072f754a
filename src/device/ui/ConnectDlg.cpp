/*
 * Lets the user pick the link type, USB (1), Wi-Fi (2) or serial (3), with one radio button each,
 * and a serial port from a combo box. On opening, the radio matching g_nLinkType is checked and
 * the combo is filled from the enumerated ports, preferring g_strComPort. Switching a radio on
 * enables the combo only for the serial type. OK writes the checked type back to g_nLinkType.
 */
#include "device/ui/ConnectDlg.h"

#include "device/link/LinkFlags.h"
#include "device/serial/SerialState.h"
#include "device/ui/PortList.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "res/DeviceDialogTemplates.h"

#include <QComboBox>
#include <QRadioButton>

namespace {
// One radio button per link type; zh is the key passed to GetLocalText when g_nLanguage is
// non-zero.
struct Choice {
    int linkType;
    UINT id;
    const char* zh;
};
const Choice kChoices[] = {
    {1, res::kIdConnectUsb, "使用USB连接设备"},
    {2, res::kIdConnectWifi, "使用WIFI连接设备"},
    {3, res::kIdConnectCom, "使用COM连接设备"},
};
} // namespace

CConnectDlg::CConnectDlg(QWidget* parent) : SkinnedDialog(res::kDlgConnect, parent) {}

bool CConnectDlg::OnInitDialog()
{
    if (g_nLanguage) {
        setWindowTitle(GetLocalText("连接"));
        SetDlgItemText(res::kIdConnectLink, GetLocalText("连接"));
        for (const Choice& c : kChoices)
            SetDlgItemText(c.id, GetLocalText(c.zh));
    }
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(res::kIdConnectPort));
    if (combo) {
        FillPortCombo(*combo, g_strComPort);
        m_strPort = combo->currentText();
        // Keeps m_strPort following the combo, so PortName reports the entry shown last even when
        // the dialog is cancelled.
        QObject::connect(combo, &QComboBox::currentTextChanged, this, [this](const QString& text) { m_strPort = text; });
    }
    for (const Choice& c : kChoices) {
        auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(c.id));
        if (!radio)
            continue;
        radio->setChecked(c.linkType == g_nLinkType);
        const int type = c.linkType;
        QObject::connect(radio, &QRadioButton::toggled, this, [this, type](bool on) {
            // Only the radio being switched on reacts; the one switched off also emits toggled,
            // with false.
            if (on)
                EnablePortList(type);
        });
    }
    // Sets the combo for the initial type, because the setChecked calls above ran before their
    // handlers were connected.
    EnablePortList(g_nLinkType);
    return true;
}

void CConnectDlg::EnablePortList(int linkType)
{
    if (QWidget* combo = GetDlgItem(res::kIdConnectPort))
        combo->setEnabled(linkType == 3);
}

int CConnectDlg::ChosenLinkType() const
{
    for (const Choice& c : kChoices)
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(c.id)); radio && radio->isChecked())
            return c.linkType;
    // No radio checked gives 0, which OnOK then stores as the link type.
    return 0;
}

void CConnectDlg::OnOK()
{
    const int choice = ChosenLinkType();
    // Only sets g_bLinkUnchanged, when the type stays the same; a changed type leaves the flag's
    // earlier value.
    if (choice == g_nLinkType)
        g_bLinkUnchanged = 1;
    g_nLinkType = choice;
    EndDialog(platform::IDOK);
}
