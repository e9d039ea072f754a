#include "res/skins/GraphSkins.h"

#include <vector>

namespace res {

std::span<const SkinEntry> GraphSkins()
{
    // One line per image: {id, width, height, kind, state, caption}.
    static const std::vector<SkinEntry> rows = {
        // The picture under the output page's curves: a faint plate with the model name.
        {1268, 565, 74, SkinKind::DarkField, SkinState::Normal, "VRQA730"},
        // The curve toggle panel's background.
        {968, 40, 360, SkinKind::DarkField, SkinState::Normal, ""},
    };
    return rows;
}

} // namespace res
