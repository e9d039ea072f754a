#include "editors/output/OutputBandControls.h"

#include "model/filters/Filter.h"
#include "res/OutputPageLayout.h"

using res::output_layout::kBandCount;

const std::array<BandFieldBinding, 3> kBandFields = {{
    {BandField::Freq, 5200, 5240, &OutputBandControls::freq, &OutputBandControls::freqSpin, 20, 40000, 4, 1.0, 0.0,
     [](const CFilter& f) { return f.GetFreq(); }, [](CFilter& f, int v) { f.SetFreq(v, TRUE); }},
    {BandField::Q, 4500, 4540, &OutputBandControls::q, &OutputBandControls::qSpin, 0, 295, 11, 1.0, 0.0,
     [](const CFilter& f) { return f.GetBwIndex(); }, [](CFilter& f, int v) { f.SetBwIndex(v); }},
    // Gain index 80-320: -12.0 .. +12.0 dB, 200 = 0.0 dB.
    {BandField::Gain, 5000, 5040, &OutputBandControls::gain, &OutputBandControls::gainSpin, 80, 320, 10, 0.1, 20.0,
     [](const CFilter& f) { return f.GetGainIndex(); }, [](CFilter& f, int v) { f.SetGainIndex(v); }},
}};

const BandFieldBinding& BindingOf(BandField field)
{
    return kBandFields[std::size_t(field)];
}

const BandFieldBinding* BindingOfControl(UINT id, int& band)
{
    for (const BandFieldBinding& binding : kBandFields)
        for (UINT base : {binding.editBase, binding.spinBase})
            if (id >= base && id < base + kBandCount) {
                band = int(id - base);
                return &binding;
            }
    return nullptr;
}
