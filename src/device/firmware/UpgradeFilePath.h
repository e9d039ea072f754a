#pragma once
// The update file the user chose last.
#include <QString>

extern QString g_strUpgradeFile;
