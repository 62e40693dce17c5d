// Replays a runner script on a floor from its start and tells how the floor
// ended: whether the progress was saved and the next floor entered with no
// life lost. The replay tests assert on it; the solver checks its own scripts
// with it before writing them.
#pragma once
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "backend/headless/script.h"
#include "game/LevelRecord.h"

namespace solver {

struct ReplayResult {
    std::string error;  // the script did not parse or run
    std::optional<int> savedProgress, expectedProgress;
    std::string scene, expectedScene;  // where the game is at the end, and where a win leads
    int lives = 0;
    int frames = 0;  // frames the script played

    bool won() const;
    std::string describe() const;
};

ReplayResult replayFloor(const game::LevelRecord& record, const std::filesystem::path& documents,
                         const std::vector<vx::headless::ScriptCommand>& script);
ReplayResult replayFloor(const game::LevelRecord& record, const std::filesystem::path& documents,
                         std::istream& script);

}  // namespace solver
