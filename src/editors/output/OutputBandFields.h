#pragma once
// The output page's band field table: its band columns' edit and spin ids bound to the band's filter.
#include "controls/eq/EqBandColumn.h"

extern const BandFieldTable kBandFields;

// The binding of a field, and the field and band of an edit or spin id (nullptr when the id is none of them).
const BandFieldBinding& BindingOf(BandField field);
const BandFieldBinding* BindingOfControl(UINT id, int& band);
