/*
 * Defines the shared language index, starting at 0 (English), and its stored name.
 */
#include "platform/Language.h"

std::atomic<int> g_nLanguage{0};
QString g_strLanguage;
