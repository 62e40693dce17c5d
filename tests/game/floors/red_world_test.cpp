// "Floor -11" to "Floor -21", the floors with an exit gate, as they are built, played and left: drawing
// order, label, reveal and palette, a death and the respawn, the exit gate
// with its delay, and the game over that sends the descent back to "Floor 0".
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/floors/descentFloors.h"
#include "tests/game/floors/shownFloorFixture.h"
#include "tests/game/floors/floorNames.h"

namespace {

using floortest::concat;
using floortest::FloorTest;
using floortest::ShownFloorTest;
using floortest::Names;

struct FloorCase {
    game::LevelRecord record;
    std::string deadly;  // something to die on
};
void PrintTo(const FloorCase& c, std::ostream* os) { *os << c.record.sceneName; }

const vx::Color kRedBackground{0.83f, 0.24f, 0.26f, 1};
const vx::Color kRedStructure{0.7f, 0.24f, 0.26f, 1};
const vx::Color kOrangeBackground{0.843f, 0.45f, 0.06f, 1};
const vx::Color kOrangeStructure{0.713f, 0.298f, 0.054f, 1};

std::vector<FloorCase> floorCases() {
    const std::vector<std::string> deadly{"spike6",  "spike16", "spike5", "spike9",  "spike20", "spike9",
                                          "spike13", "spike17", "spike20", "spike19", "spike10"};
    std::vector<FloorCase> cases;
    std::vector<game::LevelRecord> records = floortest::descentRecordsFromMinus11();
    for (std::size_t i = 0; i < deadly.size(); ++i) cases.push_back({std::move(records[i]), deadly[i]});
    return cases;
}

void expectColour(const vx::Color& shown, const vx::Color& expected, const std::string& what) {
    EXPECT_NEAR(shown.r, expected.r, 0.01) << what;
    EXPECT_NEAR(shown.g, expected.g, 0.01) << what;
    EXPECT_NEAR(shown.b, expected.b, 0.01) << what;
}

class RedWorld : public ShownFloorTest, public ::testing::WithParamInterface<FloorCase> {
protected:
    RedWorld() : ShownFloorTest("levelChanger2") {
        setSaved(game::savedFiles::UnlockedLevelsDec, state().UnlockedLevelsDec, record().levelNumber - 1);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
    }
    const game::LevelRecord& record() { return GetParam().record; }
    bool orange() { return record().levelNumber >= 22; }
    // Lands the square on the object, or beside it, and runs until it is gone.
    bool dies(const std::string& name) {
        teleportOnto(name);
        for (int frame = 0; frame < 3; ++frame) {
            engine.advanceFrames(1);
            if (!square()) return true;
        }
        return false;
    }
};

TEST_P(RedWorld, BuildsInDrawingOrderWithTheSquareFirstAndItsLabelAbove) {
    enter(record().sceneName);
    Names objects;
    for (const game::LevelObject& o : record().objects) objects.push_back(o.name);
    const Names diamond = record().diamond ? Names{"coin1"} : Names{};
    EXPECT_EQ(drawingOrder(), concat({{"BackGround", "wallLeft", "roof", "wallRight", "ground", "player", "box"},
                                      objects, diamond, {"FloorText", "lifeCounter", "whiteBox", "quit"}}));
    const vx::DisplayObject& label = *named("FloorText");
    EXPECT_EQ(label.text, record().label.text);
    EXPECT_EQ(label.fontSize, record().label.size);
    EXPECT_EQ(label.x, 160);
    EXPECT_EQ(label.y, -25);
    EXPECT_EQ(square()->x, record().start.x);
    EXPECT_EQ(square()->y, record().start.y);
}

TEST_P(RedWorld, UncoversTowardItsSideWhileItsPaletteTweensIn) {
    enter(record().sceneName);
    engine.advanceMs(500);
    EXPECT_NEAR(named("whiteBox")->y, orange() ? 375 : 125, 3) << "halfway to y " << (orange() ? 500 : 0);
    engine.advanceMs(1500);
    expectColour(named("BackGround")->fill, orange() ? kOrangeBackground : kRedBackground, "background");
    expectColour(named("box")->fill, orange() ? kOrangeBackground : kRedBackground, "box");
    for (const char* tinted : {"ground", "wallLeft", "platform1", "platform1U"})
        expectColour(named(tinted)->fill, orange() ? kOrangeStructure : kRedStructure, tinted);
    EXPECT_EQ(named("spike")->fill, (vx::Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(named("gate")->fill, (vx::Color{0.3f, 0.3f, 0.3f, 1}));
}

TEST_P(RedWorld, ADeathTakesOneLifeAndTheSquareComesBackAtTheRespawnPointAndBounces) {
    enter(record().sceneName);
    engine.advanceMs(300);
    ASSERT_TRUE(dies(GetParam().deadly)) << GetParam().deadly << " kills";
    EXPECT_EQ(state().numberOfLifes, 4);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, record().respawn->x);
    float highest = 1000, lowestSpeed = 0;
    for (int frame = 0; frame < 20; ++frame) {
        engine.advanceFrames(1);
        ASSERT_NE(square(), nullptr);
        highest = std::min(highest, square()->y);
        lowestSpeed = std::min(lowestSpeed, engine.physics.linearVelocity(state().player).y);
    }
    EXPECT_LT(highest, record().start.y) << "out on top of the platform it was made in";
    EXPECT_LT(lowestSpeed, -200) << "and bouncing";
    EXPECT_EQ(state().numberOfLifes, 4);
}

TEST_P(RedWorld, TheGateStoresItsNumberAndAfterItsDelaySavesItAndOpensTheDispatcher) {
    enter(record().sceneName);
    engine.advanceMs(300);
    visit().CollisionGate2();
    EXPECT_EQ(state().UnlockedLevelsDec, record().levelNumber);
    engine.advanceMs(record().gateDelayMs - 20);
    EXPECT_EQ(engine.scenes.current(), record().sceneName);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), std::to_string(record().levelNumber - 1));
    engine.advanceMs(40);
    EXPECT_EQ(engine.scenes.current(), "levelChanger2");
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), std::to_string(record().levelNumber));
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_P(RedWorld, AGameOverSendsTheDescentBackToFloorZeroAndLeavesNoTimer) {
    setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 1);
    enter(record().sceneName);
    engine.advanceMs(300);
    ASSERT_TRUE(dies(GetParam().deadly));
    engine.advanceMs(200);
    EXPECT_EQ(state().UnlockedLevelsDec, 0);
    EXPECT_EQ(readFile("UnlockedLevelsDec.json"), "0");
    EXPECT_EQ(square(), nullptr);
    engine.advanceMs(4000);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

TEST_P(RedWorld, QuittingLeavesNoTimer) {
    enter(record().sceneName);
    engine.advanceMs(2500);
    tap(300, -20);
    EXPECT_EQ(engine.scenes.current(), "menuLoad");
    EXPECT_EQ(engine.timers.pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Records, RedWorld, ::testing::ValuesIn(floorCases()), [](const auto& info) {
    std::string name = info.param.record.sceneName;
    std::erase(name, '.');
    return name;
});

}  // namespace

TEST_F(FloorTest, FloorMinus20sTwoSpikesOnOneSpotCostOneLifeAndOneBurst) {
    enter("LevelDec.Level21Dec");
    teleport(130, 120);
    engine.advanceFrames(3);
    EXPECT_EQ(square(), nullptr);
    EXPECT_EQ(state().numberOfLifes, 4);
    const Names order = drawingOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), "debris"), 3);
    engine.advanceMs(200);
    ASSERT_NE(square(), nullptr);
    EXPECT_EQ(square()->x, 205);
}
