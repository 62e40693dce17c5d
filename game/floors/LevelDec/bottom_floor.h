// The Bottom floor's room, which its copy "Bottom" repeats whole: a zig-zag of
// nine platforms, a lava square swinging on each of the middle seven, three
// spikes on the lowest, and on the ground the finale button, which raises the
// closing words; and the mechanics that run them. Each scene's file sets its
// own label and points.
#pragma once
#include <vector>

#include "game/floors/level_record.h"

namespace game {

std::vector<LevelObject> bottomFloorObjects();
std::vector<MechanicFactory> bottomFloorMechanics();

}  // namespace game
