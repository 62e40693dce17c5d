// The search's memory: coarse states of the square, each with the shortest
// plan found that reaches it and how often the search has set out from it.
#pragma once
#include <cstdint>
#include <limits>
#include <random>
#include <unordered_map>
#include <vector>

#include "tools/solver/input_plan.h"

namespace solver {

// Where the square is and how it moves, in buckets coarse enough to merge
// states that play on alike, and how the floor's moving parts stand.
std::uint64_t stateKey(float x, float y, float vy, std::uint64_t mechanics);

struct ArchivedState {
    Segments plan;
    int frames = 0;
    float distance = 0;  // to the goal, around the solids
    int picked = 0;
};

class Archive {
public:
    // Whether offer() would keep a plan of that length for the state.
    bool wants(std::uint64_t key, int frames) const;
    // Keeps the plan if the state is new or reached sooner than before.
    // Returns true if the archive changed.
    bool offer(std::uint64_t key, const Segments& plan, int frames, float distance);

    // A state to set out from: mostly the least picked, much more often those
    // nearest the goal; none past `maxFrames`. -1 if there is none.
    int pick(std::mt19937_64& rng, int maxFrames);
    ArchivedState& state(int index) { return states_[std::size_t(index)]; }

    std::size_t size() const { return states_.size(); }
    float bestDistance() const { return bestDistance_; }

private:
    std::vector<ArchivedState> states_;
    std::unordered_map<std::uint64_t, int> byKey_;
    float bestDistance_ = std::numeric_limits<float>::infinity();
    std::vector<double> weights_;
};

}  // namespace solver
