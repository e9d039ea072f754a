/*
 * Extension and dialog filter pairs for the single, all, map and update file kinds, each filter in
 * the "description|pattern||" form. The all-presets path starts empty.
 */
#include "model/document/FileTypes.h"

const QString g_strExtSingle = QStringLiteral("qejs");
const QString g_strFilterSingle = QStringLiteral(".qejs|*.qejs||");
const QString g_strExtAll = QStringLiteral("qeja");
const QString g_strFilterAll = QStringLiteral(".qeja|*.qeja||");
const QString g_strExtMap = QStringLiteral("jssh");
const QString g_strFilterMap = QStringLiteral(".jssh|*.jssh||");
const QString g_strExtUpdate = QStringLiteral("bin");
const QString g_strFilterUpdate = QStringLiteral(".bin|*.bin||");
QString g_strAllPresetsPath;
