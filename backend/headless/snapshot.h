// A JSON picture of the running game for end-to-end checks: time, scenes, the
// game's shared values, the player square, the display lists, audio and the
// game's saved files.
#pragma once
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace vx::headless {

// What the runner needs to know of the game it runs.
struct GameView {
    std::function<nlohmann::json()> globals;  // every shared value by its game name
    std::function<ObjectId()> rootGroup;      // the root content group
    std::function<ObjectId()> player;         // the player square, or {}
    std::function<nlohmann::json()> files;    // the game's own saved files by name, as they may be shown
};

nlohmann::json describeObject(const Engine& engine, ObjectId id);
nlohmann::json takeSnapshot(const Engine& engine, const GameView& view);

}  // namespace vx::headless
