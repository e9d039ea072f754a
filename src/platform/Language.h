#pragma once
// The user-interface language: 0 English, 1 simplified Chinese, 2 traditional Chinese. Every text and skin picks
// by it; the worker threads read it for the texts they hand over.
#include <QString>

#include <atomic>

extern std::atomic<int> g_nLanguage;
extern QString g_strLanguage; // "Chinese", "TradChinese" or "English" as stored; empty at start
