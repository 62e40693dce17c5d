/*
 * Expresses both forms of moving lava as shuttles; a sweep becomes a lava shuttle with two movers
 * per row.
 */
#include "game/floors/mechanics/lava_shuttle.h"

namespace game {

MechanicFactory lavaShuttle(std::vector<ShuttleMover> squares, double periodMs) {
    return shuttle(std::move(squares), {periodMs, kLavaLegMs, kLavaLegMs});
}

MechanicFactory lavaSweep(const std::vector<SweepRow>& rows, double periodMs) {
    std::vector<ShuttleMover> bars;
    for (const SweepRow& row : rows) {
        bars.push_back({row.leftBar, Axis::X, kSweepMeet, kSweepLeftWait});
        // The right bar travels 300, from 460 to 160, while the left one covers 320 in the same
        // time.
        bars.push_back({row.rightBar, Axis::X, kSweepMeet, kSweepRightWait});
    }
    return lavaShuttle(std::move(bars), periodMs);
}

}  // namespace game
