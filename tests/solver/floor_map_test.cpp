// The floor map: solids and goal read from the built floor, and the distance
// to the goal around the solids.
#include "tools/solver/floor_map.h"

#include <gtest/gtest.h>

#include "game/floors/floor_table.h"
#include "tests/solver/tiny_floors.h"
#include "tools/solver/scratch_dir.h"

namespace solver {
namespace {

TEST(FloorMap, ReadsTheGateAsGoalAndTheFrameAndPlatformsAsSolids) {
    const ScratchDir documents;
    const FloorMap map(FloorSession(solvertest::stepFloor(), documents.path()));
    EXPECT_EQ(map.goals().size(), 3u);
    // Walls, roof, ground, the platform and the spike; not the diamond or the player.
    EXPECT_EQ(map.solids().size(), 6u);
}

TEST(FloorMap, DistanceIsZeroAtTheGateAndGoesAroundSolids) {
    const ScratchDir documents;
    const FloorMap map(FloorSession(solvertest::stepFloor(), documents.path()));
    EXPECT_EQ(map.distanceToGoal(80, 430), 0);  // beside the left post
    const float start = map.distanceToGoal(160, 480);
    EXPECT_GT(start, map.gapToGoal(160, 480));
    EXPECT_LT(start, 120);
    // Under the platform the way leads round its end: much longer than the gap.
    EXPECT_GT(map.distanceToGoal(100, 470), map.gapToGoal(100, 470) + 40);
    EXPECT_EQ(map.gapToGoal(100, 430), 1.5f);  // between the posts, under the lintel
    EXPECT_EQ(map.gapToGoal(85, 430), 0);
}

TEST(FloorMap, AShutGateCannotBeReached) {
    const ScratchDir documents;
    const FloorMap map(FloorSession(solvertest::sealedFloor(), documents.path()));
    ASSERT_TRUE(map.hasGoal());
    EXPECT_EQ(map.distanceToGoal(160, 480), kUnreachable);
    EXPECT_EQ(map.distanceToGoal(160, 200), 0);
}

TEST(FloorMap, AFinaleLevelAimsAtItsFinaleButton) {
    const ScratchDir documents;
    const FloorMap map(FloorSession(game::Level23DecRecord(), documents.path()));
    ASSERT_TRUE(map.hasGoal());
    EXPECT_EQ(map.goals().size(), 1u);
    EXPECT_LT(map.distanceToGoal(265, 30), kUnreachable);
    EXPECT_EQ(map.gapToGoal(270, 476.5f), 0);
}

}  // namespace
}  // namespace solver
