#pragma once
// Which face each source of the mixing page shows for the input source selected on the device: editable (level
// edit, fader, on/off button), display only (lamp, value label, level bar) or neither.
#include "editors/input/MixSources.h"

#include <array>
#include <optional>

enum class SourceFace { Editable, Display, Hidden };

using MixLayout = std::array<SourceFace, kMixSourceCount>;

// The faces of sources 1-16 for an input-source code (system byte 0) on a device variant; nothing for a code
// without a layout of its own (the page then stays as it is).
std::optional<MixLayout> MixLayoutForSource(int code, int deviceVariant);
