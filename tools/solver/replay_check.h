// Replays a runner script and tells how it ended. A floor's replay starts at
// the floor; it wins if the progress was saved and the next floor entered with
// no life lost; on a finale level, if the finale ran with no life lost and the
// floor still shown, its progress as it was. A run's replay starts at the first floor's dispatcher and
// plays floor after floor. The replay tests assert on these; the solver checks
// its own scripts with them before writing them.
#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "backend/headless/script.h"
#include "game/floors/level_record.h"
#include "tools/solver/floor_session.h"

namespace solver {

struct ReplayResult {
    std::string error;  // the script did not parse or run
    std::optional<int> savedProgress, expectedProgress;
    std::string scene, expectedScene;  // where the game is at the end, and where a win leads
    bool finale = false, expectedFinale = false;
    int lives = 0;
    int frames = 0;  // frames the script played

    bool won() const;
    std::string describe() const;
};

// `entry` is the road into the floor; the script starts at the frame the
// floor is shown. From the menu, the menu's square is walked into the gate of
// the floor's mode first.
ReplayResult replayFloor(const game::LevelRecord& record, const Documents& documents, std::istream& script,
                         Entry entry = Entry::Floor);

// Advances the session until `floor` is shown, walking the menu's square into
// the gate of its mode while the menu is shown; false if that takes more than
// `mostFrames`.
bool reachFloor(FloorSession& session, const game::LevelRecord& floor, int mostFrames);

struct RunResult {
    std::string error;
    std::vector<std::string> scenesShown;  // in order, each once per visit
    std::optional<int> savedProgress;
    bool finale = false;  // the last floor's finale ran
    int lowestLives = 0;
    int frames = 0;
};

// `first` is the floor the run starts at, entered through its dispatcher.
RunResult replayRun(const game::LevelRecord& first, const Documents& documents, std::istream& script);

// A floor's replay cut at the frame that wins it: its commands up to that
// frame, or nullopt (with the reason on `why`) if it does not win without a
// death. A floor plays the same whichever road enters it, so the cut wins it
// wherever a run reaches it.
std::optional<std::vector<vx::headless::ScriptCommand>> commandsToWin(const game::LevelRecord& record,
                                                                      const Documents& documents, std::istream& script,
                                                                      std::string& why);

// The scenes a run shows that wins `floors` in their order: each floor's
// dispatcher, then the floor, and at the end the dispatcher and the floor
// after, unless the run ends at a finale level, where it stays.
std::vector<std::string> scenesOfAWonRun(const std::vector<game::LevelRecord>& floors);

// The progress saved once a run has won `last`: its unlock number, or on a
// finale level the progress that opened it.
std::optional<int> progressAfterWinning(const game::LevelRecord& last);

}  // namespace solver
