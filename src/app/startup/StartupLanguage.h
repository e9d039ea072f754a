#pragma once
// The system locale that start-up reads and the user-interface language it chooses from it.

extern int g_lcidSystem; // the system default locale id read at start-up

// 1 (simplified Chinese) for 0x0804, 2 (traditional Chinese) for 0x0404 and 0x0C04, else 0 (English).
int LanguageOfLocale(int localeId);
