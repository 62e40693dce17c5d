// One floor started afresh, as a run that reached it: a new engine and game
// over a documents directory whose saved values put the run at this floor with
// five lives, entered straight or through its level dispatcher. The solver's
// attempts and the replay tests both start here, so a replay sees exactly
// what the search saw.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "game/floors/level_record.h"
#include "game/floors/level_visit.h"
#include "game/runtime/game.h"

namespace solver {

inline constexpr int kStartLives = 5;

// Where a session keeps the game's saves: a documents directory on the disk,
// each save made durable, or memory alone, which the search's attempts use:
// they start by the thousand and their saves need outlive nothing.
struct Documents {
    Documents(std::filesystem::path folder) : dir(std::move(folder)) {}  // a folder on the disk
    static Documents inMemory() {
        Documents memory{{}};
        memory.memoryOnly = true;
        return memory;
    }

    std::filesystem::path dir;
    bool memoryOnly = false;
};

enum class Entry {
    Floor,       // the floor's scene at once
    Dispatcher,  // its level dispatcher, which opens the floor after its wait
    Menu,        // the menu, whose gate leads to the floor's dispatcher
};

// What winning and dying change: the progress, a finale that saves nothing,
// and the lives.
struct Standing {
    std::optional<int> climb, descend, climbDone;
    bool finale = false;
    int lives = 0;

    bool progressedFrom(const Standing& before) const {
        return climb != before.climb || descend != before.descend || climbDone != before.climbDone ||
               finale != before.finale;
    }
};

class FloorSession {
public:
    // `record` is a catalogue floor or one made up by a test; the scene of a
    // record the game does not define is defined for this session.
    FloorSession(const game::LevelRecord& record, const Documents& documents, Entry entry = Entry::Floor);
    ~FloorSession();
    FloorSession(const FloorSession&) = delete;
    FloorSession& operator=(const FloorSession&) = delete;

    vx::Engine engine;
    std::unique_ptr<game::Game> game;

    const game::LevelRecord& record() const { return record_; }
    Standing standing() const;
    // The square, or nullptr while it is gone (after a death or the gate).
    const vx::DisplayObject* square() const;
    // The visit of the level scene shown, or nullptr between floors.
    const game::LevelVisit* visit() const;
    // The shown floor's level object of that name, or nullptr.
    const vx::DisplayObject* levelObject(const std::string& name) const;

private:
    void saveStartValues();

    game::LevelRecord record_;
};

// The scene the dispatcher goes to once the floor is won and its progress
// saved; "" for a finale floor.
std::string nextScene(const game::LevelRecord& record);
const char* dispatcherScene(const game::LevelRecord& record);

// The catalogue's record of a scene, or nullopt (one stderr line) if none.
std::optional<game::LevelRecord> catalogueFloor(const std::string& sceneName);
// The catalogue's floors of one mode in the order its dispatcher opens them,
// up to the first that is not built: a run stops where the floors stop. A
// floor that no road reaches is left out.
std::vector<game::LevelRecord> runFloors(game::LevelMode mode);

// How a mode is named: in a run's header ("climb", "descent"), on the
// solver's command line after --run ("climb", "descend"), and the file its
// run's replay is written to ("climb.run", "descend.run").
const char* modeName(game::LevelMode mode);
const char* modeArgument(game::LevelMode mode);
std::string runFileName(game::LevelMode mode);
std::optional<game::LevelMode> modeOfArgument(const std::string& argument);

}  // namespace solver
