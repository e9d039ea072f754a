#pragma once
// The device at the other end of the link, as far as the program can tell it from another: where the link reaches
// it and the identity it reported at the connect.
#include <QByteArray>
#include <QString>

struct LinkedDevice {
    QString address;     // the network address and port, the USB device path or the serial port
    QByteArray identity; // the identity text, as the device sent it

    bool operator==(const LinkedDevice&) const = default;
};

// The device of the open link. Called under g_csQueue: the worker files the identity reply under it.
LinkedDevice CurrentLinkedDevice();
