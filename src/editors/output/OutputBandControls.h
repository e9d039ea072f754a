#pragma once
// One band column of the output page and the table that binds its three numeric edits to the band's filter:
// frequency, bandwidth index (shown as Q) and gain index. The refresh, the edit handlers and the highlights walk
// the table instead of handling the three fields one by one.
#include "controls/buttons/XPButton.h"
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/faders/BitmapSlider.h"
#include "controls/statics/FontStatic.h"

#include <array>

class CFilter;

struct OutputBandControls {
    CFontStatic number; // "1" .. "31", red while the band is being edited
    CBitmapSlider fader; // thumb position 320 - gain index
    CNumEdit freq, q, gain;
    CNumSpin freqSpin, qSpin, gainSpin; // hidden: they hold the ranges and check the values
    CXPButton bypass; // "BY": set while the band is bypassed
};

// The three fields in the order of the page's highlight kinds.
enum class BandField { Freq = 0, Q = 1, Gain = 2 };

struct BandFieldBinding {
    BandField field;
    UINT editBase; // control id of band 0's edit
    UINT spinBase; // and of its spin
    CNumEdit OutputBandControls::*edit;
    CNumSpin OutputBandControls::*spin;
    int lo, hi;    // the stored integer's range
    int valueType; // how the edit shows it
    double scale, offset;
    int (*read)(const CFilter&);
    void (*write)(CFilter&, int);
};

extern const std::array<BandFieldBinding, 3> kBandFields;

// The binding of a field, and the field and band of an edit or spin id (nullptr when the id is none of them).
const BandFieldBinding& BindingOf(BandField field);
const BandFieldBinding* BindingOfControl(UINT id, int& band);
