// The quit road around an exit gate, played through the real menu: a quit
// while the gate's delay runs leaves the floor unfinished, so the menu's gate
// opens the same floor again; a save that fails at the gate still lets the
// player on to the next floor.
#include "tests/game/frontend/menu_fixture.h"

namespace {

struct GateCase {
    const char* floor;  // its label
    const char* progressFile;
    int progress;     // the progress that opens the floor
    const char* key;  // the way to the menu's gate: "right" climbs, "left" descends
    const char *scene, *nextScene;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.floor; }

class QuitRoad : public gametest::MenuTest, public testing::WithParamInterface<GateCase> {
protected:
    QuitRoad() {
        writeFile("firstPlay.json", "22");
        writeFile("numberOfLifes.json", "5");
        writeFile("numberOfCoins.json", "0");
        writeFile("Climbdone.json", "1");
        writeFile("UnlockedLevels.json", "1");
        writeFile(GetParam().progressFile, std::to_string(GetParam().progress));
    }

    // From the menu through its gate and the dispatcher to the floor it opens.
    std::string throughTheMenusGate() {
        const GateCase& c = GetParam();
        if (advanceUntil([&] { return engine.scenes.current() == "menu"; }, 60 * 3) < 0) return "no menu";
        if (walkIntoGate(c.key) < 0) return "no gate reached";
        releaseKey(c.key);
        return floorAfter("menu");
    }
    // The level scene shown next after `left`.
    std::string floorAfter(const std::string& left) {
        advanceUntil([&] { return engine.scenes.current() != left && engine.scenes.current().rfind("Level", 0) == 0; },
                     60 * 5);
        return engine.scenes.current();
    }

    // Puts the square on the floor's exit gate lintel and runs until it is touched.
    void touchTheGate() {
        engine.advanceMs(500);  // the floor's white reveal
        const vx::DisplayObject& lintel = named("gate3");
        vx::DisplayObject& square = named("player");
        square.x = lintel.x;
        square.y = lintel.y;
        engine.physics.setLinearVelocity(state().player, 0, 0);
        ASSERT_GT(advanceUntil([&] { return exists("exitWipe"); }, 10), 0);
    }
};

TEST_P(QuitRoad, AQuitDuringTheGatesDelayOpensTheSameFloorAgain) {
    const GateCase& c = GetParam();
    showMenu();
    ASSERT_EQ(throughTheMenusGate(), c.scene);
    touchTheGate();
    engine.advanceMs(200);
    tap(300, -20);
    EXPECT_EQ(readFile(c.progressFile), std::to_string(c.progress)) << "a quit saves nothing";
    EXPECT_EQ(throughTheMenusGate(), c.scene);
}

TEST_P(QuitRoad, ASaveThatFailsAtTheGateCostsNoProgress) {
    const GateCase& c = GetParam();
    showMenu();
    ASSERT_EQ(throughTheMenusGate(), c.scene);
    touchTheGate();
    kills.interruptNextSaveBeforeRename();  // the gate's save, the first one from here
    EXPECT_EQ(floorAfter(c.scene), c.nextScene);
    EXPECT_EQ(readFile(c.progressFile), std::to_string(c.progress)) << "the save did fail";
}

// A documents directory the game cannot use: the values live in memory only,
// and a quit there must not count as a passed gate either. (In memory the
// menu starts a new climb at every visit, so only the descent keeps a floor.)
class QuitRoadInMemoryOnly : public QuitRoad {};

TEST_P(QuitRoadInMemoryOnly, AQuitDuringTheGatesDelayOpensTheSameFloorAgain) {
    const GateCase& c = GetParam();
    expectLogLine("in memory only");
    engine.storage.setDocumentsDir(documents.path / std::string(300, 'd'));
    ASSERT_TRUE(engine.storage.inMemoryOnly());
    game->startRuntime();
    state().Climbdone = 1;
    state().UnlockedLevelsDec = c.progress;
    showMenu();
    ASSERT_EQ(throughTheMenusGate(), c.scene);
    touchTheGate();
    engine.advanceMs(200);
    tap(300, -20);
    EXPECT_EQ(throughTheMenusGate(), c.scene);
}

const GateCase kFloor2{"Floor 2", "UnlockedLevels.json", 1, "right", "Levels.Level1", "Levels.Level2"};
const GateCase kFloor0{"Floor 0", "UnlockedLevelsDec.json", 0, "left", "LevelDec.Level1Dec", "LevelDec.Level2Dec"};
const GateCase kFloorMinus12{"Floor -12", "UnlockedLevelsDec.json", 12,
                             "left",      "LevelDec.Level13Dec",    "LevelDec.Level14Dec"};
const GateCase kFloorMinus20{"Floor -20", "UnlockedLevelsDec.json", 20,
                             "left",      "LevelDec.Level21Dec",    "LevelDec.Level22Dec"};

INSTANTIATE_TEST_SUITE_P(ClimbAndDescent, QuitRoad, testing::Values(kFloor2, kFloor0, kFloorMinus12, kFloorMinus20),
                         gametest::NamedAsPrinted{});
INSTANTIATE_TEST_SUITE_P(Descent, QuitRoadInMemoryOnly, testing::Values(kFloor0, kFloorMinus12, kFloorMinus20),
                         gametest::NamedAsPrinted{});

}  // namespace
