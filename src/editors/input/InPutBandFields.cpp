/*
 * Builds the input page's band field table from its edit and spin id bases, and hands id lookups
 * to FindBandField over kBandCount bands.
 */
#include "editors/input/InPutBandFields.h"

#include "res/InputPageTemplates.h"

using namespace res::input_page;

constinit const BandFieldTable kInBandFields =
    MakeBandFields({kFreqEditBase, kFreqSpinBase}, {kQEditBase, kQSpinBase}, {kGainEditBase, kGainSpinBase});

const BandFieldBinding& InBandBindingOf(BandField field)
{
    return kInBandFields[std::size_t(field)];
}

const BandFieldBinding* InBandBindingOfControl(UINT id, int& band)
{
    return FindBandField(kInBandFields, kBandCount, id, band);
}
