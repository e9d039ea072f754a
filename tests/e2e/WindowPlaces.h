#pragma once
// Where the controls the steps use are, in main-window coordinates (the window is laid out in fixed pixels).
// Add a place here when a step needs one, named after the control.
#include <QPoint>
#include <QRect>

namespace e2e::places {

// Top bar.
inline constexpr QRect kConnectButton{1195, 42, 70, 14}; // filled blue while connected
inline constexpr QRect kOptionButton{158, 6, 46, 22};
// Title bar.
inline constexpr QPoint kCloseButton{1260, 14};

} // namespace e2e::places
