// The fire world's moving lava, both on the shuttle: the lava shuttle (lava
// squares swinging along their platforms) and the lava sweep (rows of bars
// that slide in from both walls, meet across the play field and slide back).
// The lava itself is plain lava of the object list; a floor names its movers.
#pragma once
#include <string>
#include <vector>

#include "game/floors/level_record.h"
#include "game/floors/mechanics/shuttle.h"

namespace game {

// Every leg takes 1000 ms and the return comes 1000 ms after its step.
inline constexpr double kLavaLegMs = 1000;

// Lava squares along x, a step every `periodMs` (MoveThem on movetimer).
MechanicFactory lavaShuttle(std::vector<ShuttleMover> squares, double periodMs = 2000);

// A sweep row: two bars at one height, waiting beyond the left and the right
// wall, both sent to the middle of the play field.
struct SweepRow {
    std::string leftBar, rightBar;
};
inline constexpr float kSweepLeftWait = -160;
inline constexpr float kSweepRightWait = 460;
inline constexpr float kSweepMeet = 160;

// The bars of every row, a sweep every `periodMs` (MoveLava on moveTimer).
MechanicFactory lavaSweep(const std::vector<SweepRow>& rows, double periodMs);

}  // namespace game
