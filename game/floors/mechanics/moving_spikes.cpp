/*
 * Turns each spike into a shuttle mover along y, in the given order, and passes the timing on
 * unchanged.
 */
#include "game/floors/mechanics/moving_spikes.h"

namespace game {

MechanicFactory movingSpikes(const std::vector<MovingSpike>& spikes, ShuttleTiming timing) {
    std::vector<ShuttleMover> movers;
    for (const MovingSpike& spike : spikes) movers.push_back({spike.name, Axis::Y, spike.outY, spike.homeY});
    return shuttle(std::move(movers), timing);
}

}  // namespace game
