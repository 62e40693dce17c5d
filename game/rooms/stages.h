// The fifteen stages of the stage room as data: each stage's platforms in
// creation order (which is drawing order), where they slide from and to, their
// underside strips, whether they bounce the square, and the four diamond spots.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/vec2.h"
#include "game/rooms/stage_room.h"

namespace game {

inline constexpr int kStageCount = 15;

// A strip under its platform: the platform's width and x, one unit high.
struct StageStrip {
    float startY, endY;
};

struct StagePlatform {
    int slot;  // 1 .. 4: the platform1 .. platform4 it is
    vx::Vec2 size;
    vx::Vec2 start, end;  // centres; the start lies outside the play field
    std::optional<StageStrip> strip = std::nullopt;
    bool groundBounce = true;
};

struct Stage {
    std::vector<StagePlatform> platforms;
    std::array<vx::Vec2, kStageCoinSpots> coinSpots;  // spot k makes coin k
};

inline constexpr bool isStageNumber(int number) { return number >= 1 && number <= kStageCount; }
// Only for a stage number: callers check it first.
const Stage& stage(int number);

}  // namespace game
