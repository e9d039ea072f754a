/*
 * Builds the serial-port combo contents: the names of the enumerated ports, and the index to
 * select, matched by the remembered name first, then the first USB port.
 */
#include "device/ui/PortList.h"

#include <QComboBox>

QStringList PortListTexts(const std::vector<SerialPortInfo>& ports)
{
    QStringList texts;
    for (const SerialPortInfo& port : ports)
        texts << port.strFriendly;
    // A placeholder entry keeps the combo from being empty; PickPort then returns 0, which selects
    // it.
    if (texts.isEmpty())
        texts << QStringLiteral("NULL");
    return texts;
}

int PickPort(const std::vector<SerialPortInfo>& ports, const QString& remembered)
{
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (ports[i].strFriendly == remembered)
            return int(i);
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (ports[i].bUsb)
            return int(i);
    // 0 also covers an empty list, where it selects the placeholder.
    return 0;
}

void FillPortCombo(QComboBox& combo, const QString& remembered)
{
    std::vector<SerialPortInfo> ports;
    EnumSerialPorts(ports, FALSE);
    combo.clear();
    combo.addItems(PortListTexts(ports));
    combo.setCurrentIndex(PickPort(ports, remembered));
}
