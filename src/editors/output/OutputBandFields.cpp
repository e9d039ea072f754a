/*
 * Builds the output page's band-field table from three id pairs and answers lookups of a binding
 * by field, or by edit or spin id over kBandCount bands.
 */
#include "editors/output/OutputBandFields.h"

#include "res/OutputPageLayout.h"

using res::output_layout::kBandCount;

constinit const BandFieldTable kBandFields = MakeBandFields({5200, 5240}, {4500, 4540}, {5000, 5040});

const BandFieldBinding& BindingOf(BandField field)
{
    return kBandFields[std::size_t(field)];
}

const BandFieldBinding* BindingOfControl(UINT id, int& band)
{
    return FindBandField(kBandFields, kBandCount, id, band);
}
