#pragma once
// One band column of the input page, and the table that binds its three numeric edits to the band's filter:
// frequency, bandwidth index (shown as Q) and gain index. Set-up, refresh, the edit worker and the highlights walk
// the table instead of handling the three fields one by one.
#include "controls/buttons/XPButton.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "controls/statics/FontStatic.h"

#include <array>

class CFilter;

struct InPutBandColumn {
    CFontStatic label;   // "1" .. "31", red while the band is selected
    CNumEdit freq, q, gain;
    CNumSpin freqSpin, qSpin, gainSpin; // hidden: they hold the values and check the ranges
    CBitmapSlider fader; // thumb position 320 - gain index
    CXPButton bypass;    // "BY": set while the band is flat
};

// The three fields, in the order of the page's highlight kinds.
enum class InBandField { Freq = 0, Q = 1, Gain = 2 };

struct InBandBinding {
    InBandField field;
    UINT editBase, spinBase; // control ids of band 0's edit and spin
    CNumEdit InPutBandColumn::*edit;
    CNumSpin InPutBandColumn::*spin;
    int lo, hi;    // the stored integer's range
    int valueType; // how the edit shows it
    double scale, offset;
    int (*read)(const CFilter&);
    void (*write)(CFilter&, int);
};

extern const std::array<InBandBinding, 3> kInBandFields;

const InBandBinding& InBandBindingOf(InBandField field);
// The binding and band of an edit or spin id; nullptr when the id is none of them.
const InBandBinding* InBandBindingOfControl(UINT id, int& band);
