#pragma once
// The faces of the output strips and of their phase panel: the strip backgrounds, the speaker-position button,
// the link button's group faces, the routing toggles, and the panel's background, sliders and polarity button.
#include "res/SkinTable.h"

#include <array>
#include <span>

namespace res {

std::span<const SkinEntry> OutputStripSkins();

// Routing toggle k (1-16) of a strip: its control and its four faces. Off it rests on offNormal and lights
// offHover under the pointer; on it rests on on and lights onHover.
struct RouteToggleFaces {
    UINT id;
    UINT offHover;  // A
    UINT offNormal; // B
    UINT on;        // C
    UINT onHover;   // H
};
extern const std::array<RouteToggleFaces, 16> kRouteToggleFaces;

// The link button's checked face per link-group number 1-12, Chinese and English.
extern const std::array<UINT, 12> kLinkGroupFacesZh;
extern const std::array<UINT, 12> kLinkGroupFacesEn;

} // namespace res
