#pragma once
// One echo request through the system's ping, run with an argument vector (never a shell).
#include <QByteArray>
#include <QString>

// True when the address is dotted IPv4 and the device answered within the time limit: the reply line carries
// "ttl=" (Linux prints it in lower case; other systems in upper). A ping still running at the limit is killed and
// counts as no answer, and so does one cut short by the cancel descriptor becoming readable. The output (at most
// 1024 bytes) is returned for diagnostics.
bool PingOnce(const QString& address, int timeoutMs, QByteArray* output = nullptr, int cancelFd = -1);

// True when ping's output shows a reply line.
bool PingOutputAnswered(const QByteArray& output);
