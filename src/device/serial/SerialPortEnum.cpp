/*
 * Lists the machine's serial ports from Qt's enumeration as records. Each port's friendly name is
 * built as its description followed by its port name in parentheses, and MakeSerialPortRecord
 * takes the shown name back out of that part. FinishSerialPortRecords can then drop ports that
 * fail a test open, and fills empty shown texts from fallbacks.
 */
#include "device/serial/SerialPortEnum.h"

#include <QSerialPortInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

bool MakeSerialPortRecord(const QString& friendlyName, const QString& devicePath, const QString& description,
                          bool usbDevice, SerialPortInfo& record)
{
    record = SerialPortInfo{};
    record.strDevicePath = devicePath;
    // A port counts as USB if its name contains "USB" or the device reports a vendor identifier.
    record.bUsb = friendlyName.contains(QStringLiteral("USB")) || usbDevice;
    const qsizetype open = friendlyName.indexOf(QLatin1Char('('));
    // The closing parenthesis is searched for only after the opening one. For example, "Adapter
    // (ttyUSB0)" gives open 8, close 16 and the name mid(9, 7) = "ttyUSB0".
    const qsizetype close = open < 0 ? -1 : friendlyName.indexOf(QLatin1Char(')'), open + 1);
    // "()" or a missing parenthesis leaves the name empty, so the record is not listed.
    if (close > open + 1)
        record.strFriendly = friendlyName.mid(open + 1, close - open - 1);
    record.strDescription = description;
    return !record.strFriendly.isEmpty();
}

void FinishSerialPortRecords(std::vector<SerialPortInfo>& list, BOOL bProbe)
{
    if (bProbe) {
        std::erase_if(list, [](const SerialPortInfo& port) {
            // The open is non-blocking and without a controlling terminal, so a port with no line
            // signals cannot hang the probe.
            const int fd = ::open(port.strDevicePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                return true;
            ::close(fd);
            return false;
        });
    }
    for (SerialPortInfo& port : list) {
        if (port.strFriendly.isEmpty())
            port.strFriendly = port.strPortName;
        if (port.strDescription.isEmpty()) {
            port.strDescription = port.strFriendly;
            const qsizetype cut = port.strDescription.indexOf(QStringLiteral(" ("));
            // The description falls back to the friendly name without its trailing " (...)" part,
            // so "Adapter (ttyUSB0)" becomes "Adapter".
            if (cut > 0 && port.strDescription.endsWith(QLatin1Char(')')))
                port.strDescription.truncate(cut);
        }
    }
}

void EnumSerialPorts(std::vector<SerialPortInfo>& list, BOOL bProbe)
{
    list.clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // The system's name of the port is its device description with the port's name in parentheses.
        const QString friendly = (info.description().isEmpty() ? info.portName() : info.description())
            + QStringLiteral(" (") + info.portName() + QLatin1Char(')');
        SerialPortInfo record;
        if (MakeSerialPortRecord(friendly, info.systemLocation(), info.description(), info.hasVendorIdentifier(), record))
            list.push_back(std::move(record));
    }
    FinishSerialPortRecords(list, bProbe);
}
