#pragma once
// Which input sources each input channel may take, per input mode. A 1 in column j allows source j; column 6
// (OFF) is always allowed.
constexpr int kSourceCount = 7;
constexpr int kSourceOff = 6;
constexpr int kInputModeCount = 3;

struct CSourceTable {
    int m_nSelector;                 // current source 0-6, 6 = OFF
    int m_nAllowed[kSourceCount];    // the current row
    int m_nMode0[6][kSourceCount];   // input mode 0: channels 0-5
    int m_nMode1[5][kSourceCount];   // input mode 1: channels 0-4
    int m_nMode2[4][kSourceCount];   // input mode 2: channels 0-3

    // Selector OFF, the mode tables filled, mode 0 channel 0 as the current row.
    void Init();
    // Takes the row of the channel in the mode (a channel the mode lacks keeps the row); when that row forbids
    // the selector, the selector falls back to OFF and the result is 0, else 1. A mode outside 0-2 changes
    // nothing and returns 1.
    int Select(int channel, int mode);
};

extern CSourceTable g_SourceTable;
