/*
 * Opens the serial port and runs one serial data cycle, which hands the head frame to the port
 * monitor.
 */
#include "device/serial/SerialLink.h"

#include "device/link/DeviceLink.h"
#include "device/serial/SerialState.h"

CSerialLink::CSerialLink(CDeviceLink& link) : m_SerialPort(link.m_Command, link.View()), m_link(link) {}

int CSerialLink::ConnectSerial(const QString&)
{
    if (!m_SerialPort.InitPort(0, g_strComPort))
        return 0;
    // A port whose monitor thread did not start is closed again, so the link is marked connected
    // only with a monitor running.
    if (!m_SerialPort.StartMonitoring()) {
        m_SerialPort.ClosePort();
        return 0;
    }
    m_link.SetConnected(1);
    return 1;
}

int CSerialLink::SerialDataCycle()
{
    if (!m_link.IsConnected())
        return 0;
    if (std::shared_ptr<CSendData> head = m_link.m_Command.GetHead()) {
        ClearSerialState();
        SetSendingData(std::move(head));
        return 1;
    }
    if (!g_bFirmwareMode)
        m_link.FetchNextChange();
    return 0;
}
