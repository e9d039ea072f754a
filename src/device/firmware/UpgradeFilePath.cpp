/*
 * Holds the single definition of the update file path the header declares.
 */
#include "device/firmware/UpgradeFilePath.h"

// A default-constructed QString, so it holds no path until one is assigned.
QString g_strUpgradeFile;
