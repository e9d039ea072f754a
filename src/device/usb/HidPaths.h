#pragma once
// The processor's HID device paths: the one in use, every one found, and those not opened by another program.
#include <QString>
#include <QStringList>

extern QString g_strHidPath;
extern QStringList g_arrHidPaths;
extern QStringList g_arrFreeHidPaths;
