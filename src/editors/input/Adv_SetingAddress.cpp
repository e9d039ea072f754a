// The advanced setting dialog's device address: the IP control (dotted IPv4 only) and the port, applied to the
// link together; the Wi-Fi reset; and the curve-line setting.
#include "editors/input/Adv_Seting.h"

#include "controls/common/DlgItemPlace.h"
#include "device/net/Net_Socket.h"
#include "editors/view/MainView.h"
#include "model/records/ViewState.h"
#include "res/InputSettingsTemplates.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr int kMinPort = 1, kMaxPort = 65535;
constexpr int kPortTextLimit = 5;
constexpr int kWifiResetCommand = 65;

// Four decimal fields of 0-255 joined by dots; a part of one is still being typed.
QValidator* MakeIpv4Validator(QObject* parent)
{
    static const QString field = QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])");
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(%1\\.){3}%1$").arg(field)), parent);
}

} // namespace

void CAdv_Seting::SetUpAddress()
{
    m_editIp = qobject_cast<QLineEdit*>(GetDlgItem(res::kIdAdvIp));
    if (m_editIp) {
        m_editIp->setValidator(MakeIpv4Validator(m_editIp));
        connect(m_editIp, &QLineEdit::textEdited, this, [this] { OnIpChanged(); });
    }
    TakeDlgItemPlace(&m_editPort, this, res::kIdAdvPort);
    m_editPort.SetValueType(20);
    m_editPort.SetScale(1.0);
    m_editPort.SetOffset(0.0);
    m_editPort.SetRange(kMinPort, kMaxPort);
    m_editPort.LimitText(kPortTextLimit);
    connect(&m_editPort, &QLineEdit::textEdited, this, [this] { OnPortChange(); });
}

void CAdv_Seting::LoadAddress()
{
    if (m_editIp)
        m_editIp->setText(DeviceIp());
    m_nPort = g_nDevicePort;
    m_editPort.SetValue(m_nPort);
    m_editPort.ShowValue();
    m_btnApply.setEnabled(FALSE);
}

void CAdv_Seting::ShowNetAddress()
{
    LoadAddress();
}

void CAdv_Seting::EnableConnectButton(BOOL bEnable)
{
    m_btnWifiReset.setEnabled(bEnable);
}

// A port above the highest is shown as the highest; one other than the applied port can be applied.
void CAdv_Seting::OnPortChange()
{
    const long long typed = m_editPort.text().trimmed().toLongLong();
    if (typed > kMaxPort)
        m_editPort.setText(QString::number(kMaxPort));
    m_btnApply.setEnabled(std::min<long long>(typed, kMaxPort) != m_nPort);
}

void CAdv_Seting::OnPortKillFocus()
{
    if (m_editPort.text().trimmed().toLongLong() < kMinPort) {
        m_editPort.setText(QString::number(kMinPort));
        m_editPort.setCursorPosition(int(m_editPort.text().size()));
    }
}

void CAdv_Seting::OnIpChanged()
{
    m_btnApply.setEnabled(m_editIp && m_editIp->text() != DeviceIp());
    ClearLimitHighlights();
}

// Only a whole address is taken: four fields, each 0-255.
void CAdv_Seting::OnNetApply()
{
    if (!m_editIp || !m_editIp->hasAcceptableInput())
        return;
    m_nPort = std::clamp(int(m_editPort.text().trimmed().toLongLong()), kMinPort, kMaxPort);
    SetDeviceAddress(m_editIp->text(), m_nPort);
    LoadAddress();
}

void CAdv_Seting::OnWifiReset()
{
    if (m_pView)
        m_pView->SendSystemCommand(kWifiResetCommand, 0);
}

void CAdv_Seting::OnCurveLineToggle()
{
    g_nLineSet = m_btnCurveLine.GetCheck() ? 0 : 1;
    m_btnCurveLine.SetCheck(g_nLineSet);
    if (m_pView)
        m_pView->SaveLineSet();
}
