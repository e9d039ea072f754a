/*
 * Fills the input page's band field table and looks fields up in it. Entries are in InBandField
 * order, so a field's index is its row. A control id is matched against each field's edit and spin
 * ranges of kBandCount ids.
 */
#include "editors/input/InPutBandColumn.h"

#include "model/filters/Filter.h"
#include "res/InputPageTemplates.h"

using namespace res::input_page;

const std::array<InBandBinding, 3> kInBandFields = {{
    {InBandField::Freq, kFreqEditBase, kFreqSpinBase, &InPutBandColumn::freq, &InPutBandColumn::freqSpin, 20, 40000,
     4, 1.0, 0.0, [](const CFilter& f) { return f.GetFreq(); }, [](CFilter& f, int v) { f.SetFreq(v, TRUE); }},
    {InBandField::Q, kQEditBase, kQSpinBase, &InPutBandColumn::q, &InPutBandColumn::qSpin, 0, 295, 11, 1.0, 0.0,
     [](const CFilter& f) { return f.GetBwIndex(); }, [](CFilter& f, int v) { f.SetBwIndex(v); }},
    // Gain index 80-320: -12.0 .. +12.0 dB, 200 = 0.0 dB.
    {InBandField::Gain, kGainEditBase, kGainSpinBase, &InPutBandColumn::gain, &InPutBandColumn::gainSpin, 80, 320,
     10, 0.1, 20.0, [](const CFilter& f) { return f.GetGainIndex(); }, [](CFilter& f, int v) { f.SetGainIndex(v); }},
}};

const InBandBinding& InBandBindingOf(InBandField field)
{
    // The cast counts on the enum values 0-2 matching the table's row order; the field is not
    // range-checked.
    return kInBandFields[std::size_t(field)];
}

const InBandBinding* InBandBindingOfControl(UINT id, int& band)
{
    for (const InBandBinding& binding : kInBandFields)
        for (UINT base : {binding.editBase, binding.spinBase})
            if (id >= base && id < base + UINT(kBandCount)) {
                // The band is the id's distance from the base, so base + 5 gives band 5. Each
                // field's edit range is tried before its spin range.
                band = int(id - base);
                return &binding;
            }
    // band is written only on a match and keeps its value otherwise.
    return nullptr;
}
