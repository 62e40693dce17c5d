// One floor started afresh, as its dispatcher would start it: a new engine and
// game over a documents directory whose saved values put the run at this floor
// with five lives. The solver's attempts and the replay tests both start here,
// so a replay sees exactly what the search saw.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/Game.h"
#include "game/LevelRecord.h"

namespace solver {

inline constexpr int kStartLives = 5;

class FloorSession {
public:
    // `record` is a catalogue floor or one made up by a test; the scene of a
    // record the game does not define is defined for this session.
    FloorSession(const game::LevelRecord& record, const std::filesystem::path& documents);
    ~FloorSession();
    FloorSession(const FloorSession&) = delete;
    FloorSession& operator=(const FloorSession&) = delete;

    vx::Engine engine;
    std::unique_ptr<game::Game> game;

    const game::LevelRecord& record() const { return record_; }

    // The progress moved on: the exit gate (or a finale button) was reached.
    bool won() const;
    bool lostLife() const;
    // The square, or nullptr while it is gone (after a death or the gate).
    const vx::DisplayObject* square() const;
    // The scene the dispatcher goes to once a won floor has saved its progress.
    std::string nextScene() const;

private:
    void saveStartValues();
    void standInForMissingScenes();

    game::LevelRecord record_;
    std::optional<int> startClimb_, startDescend_, startClimbDone_;
};

// The catalogue's record of a scene, or nullopt (one stderr line) if none.
std::optional<game::LevelRecord> catalogueFloor(const std::string& sceneName);

}  // namespace solver
