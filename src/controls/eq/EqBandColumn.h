#pragma once
// One band column of an EQ page (the input and the output page) and the table that binds its three numeric edits
// to the band's filter: frequency, bandwidth index (shown as Q) and gain index. Set-up, refresh, the edit handlers
// and the highlights walk the table instead of handling the three fields one by one; the pages differ only in
// their controls' ids.
#include "controls/buttons/XPButton.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "controls/statics/FontStatic.h"
#include "model/filters/Filter.h"
#include "model/image/ImageRanges.h"

#include <array>

struct EqBandColumn {
    CFontStatic number;  // "1" .. "31", red while the band is being edited
    CBitmapSlider fader; // thumb position 320 - gain index
    CNumEdit freq, q, gain;
    CNumSpin freqSpin, qSpin, gainSpin; // hidden: they hold the ranges and check the values
    CXPButton bypass;                   // "BY": set while the band is bypassed
};

// The three fields in the order of the pages' highlight kinds.
enum class BandField { Freq = 0, Q = 1, Gain = 2 };

struct BandFieldBinding {
    BandField field;
    UINT editBase; // control id of band 0's edit
    UINT spinBase; // and of its spin
    CNumEdit EqBandColumn::*edit;
    CNumSpin EqBandColumn::*spin;
    int lo, hi;    // the stored integer's range
    int valueType; // how the edit shows it
    double scale, offset;
    int (*read)(const CFilter&);
    void (*write)(CFilter&, int);
};

using BandFieldTable = std::array<BandFieldBinding, 3>;

// The control ids of band 0's edit and spin of one field; band b's are b above them.
struct BandFieldIds {
    UINT editBase, spinBase;
};

// A page's table: its control ids with the fields' ranges, formats and filter accessors.
constexpr BandFieldTable MakeBandFields(BandFieldIds freq, BandFieldIds q, BandFieldIds gain)
{
    return {{
        {BandField::Freq, freq.editBase, freq.spinBase, &EqBandColumn::freq, &EqBandColumn::freqSpin, kBandFreqMin,
         kBandFreqMax, 4, 1.0, 0.0, [](const CFilter& f) { return f.GetFreq(); },
         [](CFilter& f, int v) { f.SetFreq(v, TRUE); }},
        {BandField::Q, q.editBase, q.spinBase, &EqBandColumn::q, &EqBandColumn::qSpin, 0, kBandwidthIndexMax, 11, 1.0,
         0.0, [](const CFilter& f) { return f.GetBwIndex(); }, [](CFilter& f, int v) { f.SetBwIndex(v); }},
        // Gain index 80-320: -12.0 .. +12.0 dB, 200 = 0.0 dB.
        {BandField::Gain, gain.editBase, gain.spinBase, &EqBandColumn::gain, &EqBandColumn::gainSpin, kBandGainIndexMin,
         kBandGainIndexMax, 10, 0.1, 20.0, [](const CFilter& f) { return f.GetGainIndex(); },
         [](CFilter& f, int v) { f.SetGainIndex(v); }},
    }};
}

// The binding and band of an edit or spin id among bandCount columns; nullptr when the id is none of them.
const BandFieldBinding* FindBandField(const BandFieldTable& table, int bandCount, UINT id, int& band);
