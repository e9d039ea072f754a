#pragma once
// The serial-port list of the update and link-choice dialogs.
#include "device/serial/SerialPortEnum.h"

#include <QStringList>

class QComboBox;

// The names shown: the ports' friendly names, or "NULL" alone when there is none.
QStringList PortListTexts(const std::vector<SerialPortInfo>& ports);
// The entry to select: the remembered port when listed, else the first USB port, else the first.
int PickPort(const std::vector<SerialPortInfo>& ports, const QString& remembered);
// Enumerates the ports (without probing) into the combo box and selects the entry to select.
void FillPortCombo(QComboBox& combo, const QString& remembered);
