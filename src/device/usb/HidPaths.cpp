/*
 * Storage for the three HID path lists declared in the header.
 */
#include "device/usb/HidPaths.h"

QString g_strHidPath;
QStringList g_arrHidPaths;
QStringList g_arrFreeHidPaths;
