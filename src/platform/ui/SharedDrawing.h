#pragma once
// The ten fonts and the background brush every page shares, created once at start-up.
#include "platform/WinTypes.h"

#include <QBrush>
#include <QFont>

extern QFont g_fontArial14;
extern QFont g_fontArial16;
extern QFont g_fontArial108;
extern QFont g_fontArial14B;
extern QFont g_fontArial12;
extern QFont g_fontArial15;
extern QFont g_fontArial16Bold;
extern QFont g_fontArial24;
extern QFont g_fontArial16B;
extern QFont g_fontArial16Heavy;

extern QBrush g_brushDlgBk;
constexpr COLORREF kDlgBkColor = RGB(0xE3, 0xE4, 0xEE);

// Creates the ten fonts and the dialog brush (start-up).
void CreateSharedDrawingObjects();
// A Windows font height (positive: cell height) as a Qt pixel size for Arial's metrics.
int FontCellHeightToPixelSize(int cellHeight);
