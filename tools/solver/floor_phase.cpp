/*
 * Folds the coarse positions of a floor's solids into 16 bits. The constructor fixes the list of
 * ids in record order, and now() hashes in that order, so equal layouts give equal numbers.
 */
#include "tools/solver/floor_phase.h"

#include <cmath>

namespace solver {
namespace {

constexpr float kBucket = 16;

// floor() keeps the buckets even across zero: -1 falls in bucket -1, not with 1 in bucket 0.
std::uint64_t bucket(float v) { return std::uint64_t(std::int64_t(std::floor(v / kBucket))); }

}  // namespace

FloorPhase::FloorPhase(const FloorSession& session) {
    const game::LevelVisit* visit = session.visit();
    if (!visit) return;
    for (const game::LevelObject& o : session.record().objects)
        if (o.kind->body != game::KindBody::None && o.kind->handler != game::KindHandler::Death)
            if (const vx::ObjectId id = visit->objects()[o.name]) solids_.push_back(id);
}

std::uint16_t FloorPhase::now(const FloorSession& session) const {
    std::uint64_t hash = 1469598103934665603ull;
    for (vx::ObjectId id : solids_) {
        const vx::DisplayObject* o = session.engine.display.get(id);
        if (!o) continue;
        for (std::uint64_t part : {bucket(o->x), bucket(o->y)}) hash = (hash ^ part) * 1099511628211ull;
    }
    return std::uint16_t(hash ^ hash >> 16 ^ hash >> 32 ^ hash >> 48);
}

}  // namespace solver
