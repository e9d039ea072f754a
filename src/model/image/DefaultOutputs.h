#pragma once
// The factory output blocks: what start-up and the lock feature's reset copy into the image's twelve outputs.
#include "model/image/PresetImage.h"

#include <array>
#include <cstdint>

using OutputBlockBytes = std::array<std::uint8_t, kOutputBlockSize>;

extern const std::array<OutputBlockBytes, kOutputCount> g_DefaultOutRecords;
