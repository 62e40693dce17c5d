// The whole game in one run, as a player meets it: from launch through the
// menu's Climb gate, every climb floor up to the Top Floor's finale, "X" back
// to the menu, the Descend gate, and every descend floor to the Bottom floor's
// finale. Its script is made of the replays a player's road is made of
// (from_launch.launch, climb.run, descend.run) and the steps between them,
// and it is played from launch with what a player would notice checked on the
// way. As long as the game stops short of a finale, so does the run.
#pragma once
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "game/floors/level_record.h"

namespace solver {

inline constexpr const char* kGameRunFile = "game.run";

struct GameRunReport {
    std::string error;                      // the script did not parse or run
    std::vector<std::string> floorsShown;   // the label of every floor shown, in order
    std::vector<std::string> problems;      // what went wrong on the way, in words
    std::vector<std::string> finalesShown;  // labels of the finale floors whose texts rose
    int diamondsTaken = 0;
    int lives = 0;
    int frames = 0;

    bool sound() const { return error.empty() && problems.empty(); }
    std::string describe() const;
};

// The floors the run plays in order: the climb's, then, once the climb ends in
// its finale, the descent's.
std::vector<game::LevelRecord> gameFloors();

// The labels of the finale floors the run reaches.
std::vector<std::string> gameFinales();

// Plays `script` on a fresh game from launch, saving into `documents`.
GameRunReport playGameRun(const std::filesystem::path& documents, std::istream& script);

struct GameRunScript {
    std::string script;   // set when it was made
    std::string problem;  // why it was not
};

// Composes the run from the replays in `replays`; `workDir` is scratch space.
GameRunScript composeGameRun(const std::filesystem::path& replays, const std::filesystem::path& workDir);

}  // namespace solver
