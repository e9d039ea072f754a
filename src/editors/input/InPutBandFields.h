#pragma once
// The input page's band field table: its band columns' edit and spin ids bound to the band's filter.
#include "controls/eq/EqBandColumn.h"

extern const BandFieldTable kInBandFields;

const BandFieldBinding& InBandBindingOf(BandField field);
// The binding and band of an edit or spin id; nullptr when the id is none of them.
const BandFieldBinding* InBandBindingOfControl(UINT id, int& band);
