// The floor as the search sees it: its solid bodies and its goal (the exit
// gate's parts, a finale level's finale button, or a push button to press
// first), read from a floor just built, and for every place the square could
// be, how far it is from the goal going around the solids.
#pragma once
#include <limits>
#include <string>
#include <vector>

#include "tools/solver/floor_session.h"

namespace solver {

struct Box {
    float left, top, right, bottom;
};

inline constexpr float kSquareHalf = 3.5f;
inline constexpr float kUnreachable = std::numeric_limits<float>::infinity();

// The label of the bodies whose touch wins the floor: the exit gate's, or on
// a finale level its finale button's name.
std::string floorGoal(const game::LevelRecord& record);

class FloorMap {
public:
    // `goal` is the label of the goal's bodies, a button's name; "" for the
    // floor's own goal (see floorGoal).
    explicit FloorMap(const FloorSession& session, const std::string& goal = "");

    bool hasGoal() const { return !goals_.empty(); }
    // Shortest way for the square's centre to a place where it touches the goal,
    // around the solids; kUnreachable where there is none.
    float distanceToGoal(float x, float y) const;
    // Straight gap between the square's edge and the nearest goal part.
    float gapToGoal(float x, float y) const;

    const std::vector<Box>& solids() const { return solids_; }
    const std::vector<Box>& goals() const { return goals_; }

private:
    static constexpr float kCell = 4;
    static constexpr float kLeft = -40, kTop = -80, kRight = 360, kBottom = 560;

    int index(int col, int row) const { return row * cols_ + col; }
    bool overlapsAny(const std::vector<Box>& boxes, float x, float y) const;
    void spreadFromGoal();

    std::vector<Box> solids_, goals_;
    int cols_, rows_;
    std::vector<float> distance_;
};

}  // namespace solver
