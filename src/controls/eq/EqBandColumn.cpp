/*
 * Finds which field binding and which band an edit or spin control id belongs to. Each field's
 * edit id range is tried before its spin range, in table order.
 */
#include "controls/eq/EqBandColumn.h"

#include "platform/ui/ControlId.h"

const BandFieldBinding* FindBandField(const BandFieldTable& table, int bandCount, UINT id, int& band)
{
    for (const BandFieldBinding& binding : table)
        for (UINT base : {binding.editBase, binding.spinBase})
            if (platform::ui::IdInRange(id, base, bandCount, band))
                return &binding;
    return nullptr;
}
