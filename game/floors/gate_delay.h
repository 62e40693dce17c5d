// How long from the square's touch of a gate to the change of scene: every
// floor's exit gate (unless its record says otherwise), and the menu's and the
// Unlocks room's gates, which are the floors' gate shape.
#pragma once

namespace game {

inline constexpr double kGateDelayMs = 1000;

}  // namespace game
