/*
 * Keeps one entry per coarse state and draws, by weight, the entry the search sets out from next.
 * The 64-bit key finds an entry's index in byKey_, and the entry itself sits in states_. Nothing
 * here erases or reorders entries, so an index stays good as the archive grows. Offers also lower
 * bestDistance_, against which the draw measures closeness.
 */
#include "tools/solver/archive.h"

#include <cmath>

namespace solver {
namespace {

constexpr float kCellSize = 8;
constexpr float kSpeedBucket = 80;   // units per second
constexpr float kFastestRise = 240;  // a bounce's launch speed
constexpr double kNearBoost = 12;    // how much more often the states nearest the goal go
constexpr double kNearScale = 24;    // units of distance over which that favour fades

// Floors rather than truncates, so -3 and 3 land in different cells of 8 (0xffff and 0). The mask
// keeps a negative bucket from spilling into the key's other fields.
std::uint64_t bucket(float v, float size) { return std::uint64_t(std::int64_t(std::floor(v / size)) & 0xffff); }

}  // namespace

std::uint64_t stateKey(float x, float y, float vy, std::uint64_t mechanics) {
    const std::uint64_t folded = (mechanics ^ mechanics >> 16 ^ mechanics >> 32 ^ mechanics >> 48) & 0xffff;
    return bucket(x, kCellSize) | bucket(y, kCellSize) << 16 | bucket(vy + kFastestRise, kSpeedBucket) << 32 |
           folded << 48;
}

bool Archive::wants(std::uint64_t key, int frames) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() || frames < states_[std::size_t(it->second)].frames;
}

bool Archive::offer(std::uint64_t key, const Segments& plan, int frames, float distance) {
    // The size before the push is the new state's index; a known key keeps its old one.
    auto [it, isNew] = byKey_.try_emplace(key, int(states_.size()));
    if (isNew) {
        states_.push_back({plan, frames, distance, 0});
    } else {
        ArchivedState& known = states_[std::size_t(it->second)];
        if (frames >= known.frames) return false;
        known.plan = plan;
        known.frames = frames;
        known.distance = distance;
    }
    bestDistance_ = std::min(bestDistance_, distance);
    return true;
}

int Archive::pick(std::mt19937_64& rng, int maxFrames) {
    weights_.resize(states_.size());
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const ArchivedState& s = states_[i];
        if (s.frames >= maxFrames) {
            weights_[i] = 0;
            continue;
        }
        // An infinite distance earns no favour, which also avoids infinity minus infinity while no
        // finite distance is known. At 24 units behind the best, near is about 0.37 and the weight
        // 5.4 against 13.
        const double near = std::isfinite(s.distance) ? std::exp(-(s.distance - bestDistance_) / kNearScale) : 0;
        weights_[i] = (1 + kNearBoost * near) / std::sqrt(1.0 + s.picked);
    }
    double total = 0;
    for (double w : weights_) total += w;
    // Covers an empty archive and one whose states are all too long; the distribution needs a
    // positive sum.
    if (total <= 0) return -1;
    std::discrete_distribution<int> choose(weights_.begin(), weights_.end());
    const int index = choose(rng);
    ++states_[std::size_t(index)].picked;
    return index;
}

}  // namespace solver
