#pragma once
// File extensions and file-dialog filters ("description|pattern||") of the program's files.
#include <QString>

extern const QString g_strExtSingle, g_strFilterSingle;
extern const QString g_strExtAll, g_strFilterAll;
extern const QString g_strExtMap, g_strFilterMap;
extern const QString g_strExtUpdate, g_strFilterUpdate;
extern QString g_strAllPresetsPath;
