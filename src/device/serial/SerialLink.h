#pragma once
// The view's side of the serial link: opening the port at the link's settings and the serial data cycle. The link
// is complete but nothing in the program selects it.
#include "device/serial/SerialPort.h"

#include <QString>

class CDeviceLink;

class CSerialLink {
public:
    explicit CSerialLink(CDeviceLink& link);

    // Opens g_strComPort at 57600 8N1 and starts its monitor; 1 when the port opened (the argument is not read).
    int ConnectSerial(const QString& unused = {});
    // With a head frame: makes it the frame being sent and returns 1; the caller then opens the run gate with a
    // write request and waits for the reply. Otherwise fetches the next change (outside a firmware update), 0.
    int SerialDataCycle();

    CSerialPort m_SerialPort;

private:
    CDeviceLink& m_link;
};
