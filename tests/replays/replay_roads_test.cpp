// A floor plays the same whichever road entered it: from the menu's gate of its
// mode with its progress stored, or from the dispatcher right after the floor before it
// was won. The square's path over a floor's first 600 frames is the same on
// both roads as on a floor entered straight, and every replay wins on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "backend/headless/runner.h"
#include "tests/replays/script_file.h"
#include "tools/solver/floor_session.h"
#include "tools/solver/replay_check.h"
#include "tools/solver/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using vx::headless::ScriptCommand;

const fs::path kReplays = VX_REPLAYS_DIR;
constexpr int kComparedFrames = 600;
constexpr int kMostFramesToAFloor = 60 * 20;

fs::path replayOf(const game::LevelRecord& floor) { return kReplays / (floor.sceneName + ".script"); }

// The square's centre after each frame; (-1, -1) while it is gone.
using Path = std::vector<std::pair<float, float>>;

// Plays the commands frame by frame from where the session stands, for
// `frames` frames in all (idle ones once the commands run out).
Path pathOf(solver::FloorSession& session, const std::vector<ScriptCommand>& commands, int frames) {
    Path path;
    auto frame = [&] {
        session.engine.advanceFrames(1);
        const vx::DisplayObject* square = session.square();
        path.push_back(square ? std::pair{square->x, square->y} : std::pair{-1.f, -1.f});
    };
    std::ostringstream err;
    for (const ScriptCommand& command : commands) {
        if (command.type != ScriptCommand::Type::Frames) {
            EXPECT_EQ(vx::headless::runScript(session.engine, {command}, {}, err), 0) << err.str();
            continue;
        }
        for (int i = 0; i < command.frames && int(path.size()) < frames; ++i) frame();
    }
    while (int(path.size()) < frames) frame();
    return path;
}

// The first frame where the two paths part, or -1.
int firstDifference(const Path& a, const Path& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return ia == a.end() && ib == b.end() ? -1 : int(ia - a.begin());
}

// The catalogue's floors that have a replay, each with the one before it in its mode's run.
struct Road {
    game::LevelRecord floor;
    std::optional<game::LevelRecord> before;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.floor.label.text; }

std::vector<Road> roads() {
    std::vector<Road> found;
    for (const game::LevelMode mode : {game::LevelMode::Climb, game::LevelMode::Descend}) {
        const std::vector<game::LevelRecord> floors = solver::runFloors(mode);
        for (std::size_t i = 0; i < floors.size(); ++i)
            if (fs::exists(replayOf(floors[i])))
                found.push_back({floors[i], i > 0 ? std::optional(floors[i - 1]) : std::nullopt});
    }
    return found;
}

std::string roadName(const testing::TestParamInfo<Road>& info) {
    std::string name = info.param.floor.label.text;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class FloorRoads : public testing::TestWithParam<Road> {
protected:
    const game::LevelRecord& floor() const { return GetParam().floor; }

    Path straight() {
        solver::FloorSession session(floor(), documents.path());
        return pathOf(session, replaytest::commandsOf(replayOf(floor())), kComparedFrames);
    }
    Path fromTheMenu() {
        solver::FloorSession session(floor(), documents.path(), solver::Entry::Menu);
        EXPECT_TRUE(solver::reachFloor(session, floor(), kMostFramesToAFloor))
            << "the menu's gate never led to the floor";
        return pathOf(session, replaytest::commandsOf(replayOf(floor())), kComparedFrames);
    }
    // The floor before won by its own replay, then this floor's replay from the
    // frame the dispatcher shows it; the first floor from its dispatcher.
    Path afterTheFloorBefore() {
        const std::optional<game::LevelRecord>& before = GetParam().before;
        solver::FloorSession session(before ? *before : floor(), documents.path(),
                                     before ? solver::Entry::Floor : solver::Entry::Dispatcher);
        if (before) {
            std::ifstream script(replayOf(*before));
            std::string why;
            const auto toWin = solver::commandsToWin(*before, documents.path() / "cut", script, why);
            EXPECT_TRUE(toWin) << before->label.text << "'s replay: " << why;
            std::ostringstream err;
            if (toWin) vx::headless::runScript(session.engine, *toWin, {}, err);
        }
        EXPECT_TRUE(solver::reachFloor(session, floor(), kMostFramesToAFloor))
            << "the dispatcher never showed the floor";
        return pathOf(session, replaytest::commandsOf(replayOf(floor())), kComparedFrames);
    }

    const solver::ScratchDir documents;
};

TEST_P(FloorRoads, TheSquareTakesTheSamePathFromTheMenuAndAfterTheFloorBefore) {
    const Path reference = straight();
    EXPECT_EQ(firstDifference(fromTheMenu(), reference), -1) << "from the menu the path parts at that frame";
    EXPECT_EQ(firstDifference(afterTheFloorBefore(), reference), -1)
        << "after the floor before it the path parts at that frame";
}

TEST_P(FloorRoads, ItsReplayWinsFromTheMenuAndFromTheDispatcher) {
    for (const solver::Entry entry : {solver::Entry::Menu, solver::Entry::Dispatcher}) {
        std::ifstream script(replayOf(floor()));
        const solver::ReplayResult result = solver::replayFloor(floor(), documents.path(), script, entry);
        EXPECT_TRUE(result.won()) << (entry == solver::Entry::Menu ? "from the menu: " : "from the dispatcher: ")
                                  << result.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorRoads, testing::ValuesIn(roads()), roadName);

}  // namespace
