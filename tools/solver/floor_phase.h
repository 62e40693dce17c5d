// Where a floor's solids that may move stand, coarsely, as one number: two
// states of the square alike in all else but this (a bridge slid open, a
// pillar lowered) play on differently, so the search keeps them apart and
// measures each against the floor as it then stands. Deadly objects are left
// out: those that move never stop, and they change no way through.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/handle.h"
#include "tools/solver/floor_session.h"

namespace solver {

class FloorPhase {
public:
    // The solids of the floor the session shows.
    explicit FloorPhase(const FloorSession& session);
    std::uint16_t now(const FloorSession& session) const;

private:
    std::vector<vx::ObjectId> solids_;
};

}  // namespace solver
