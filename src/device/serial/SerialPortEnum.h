#pragma once
// The serial ports of this machine, as the firmware-update dialog and the link-choice dialog list them.
#include "platform/WinTypes.h"

#include <QString>

#include <vector>

struct SerialPortInfo {
    QString strDevicePath; // path to open the port
    QString strPortName;   // empty: current systems name ports by their friendly name
    QString strFriendly;   // the name shown in lists
    BOOL bUsb = FALSE;     // the port belongs to a USB device
    QString strDescription;
};

// Fills the list with the present serial ports; with bProbe, ports that cannot be opened are left out.
void EnumSerialPorts(std::vector<SerialPortInfo>& list, BOOL bProbe);

// One found port as a record: the friendly name is the device's name followed by the port in parentheses; the
// record is only listed when that parenthesised part is not empty. False when the port is not listed.
bool MakeSerialPortRecord(const QString& friendlyName, const QString& devicePath, const QString& description,
                          bool usbDevice, SerialPortInfo& record);
// The final pass over the found records: probing (when asked) and the fallbacks of the shown texts.
void FinishSerialPortRecords(std::vector<SerialPortInfo>& list, BOOL bProbe);
