/*
 * Builds the menu's tower frame in a fresh game and checks its parts, its palette changes and its
 * removal, then drops the square onto it to check the collision listeners. The tests call
 * CreateLevelBase themselves, so each starts from a frame in orange. ChangeColors draws a palette
 * from the platform's random numbers, so the colour tests seed that source first. The collision
 * tests build the frame before their listeners are added, then step the engine and read the
 * square's vertical speed, where negative is up.
 */
#include "game/frontend/MenuLevel.h"

#include "game/rooms/colision.h"
#include "game/runtime/player.h"
#include "tests/game/frontend/menu_fixture.h"

namespace {

class MenuLevelTest : public gametest::MenuTest {
protected:
    MenuLevelTest() {
        game->startPlayer();
        engine.physics.start();
        engine.physics.setGravity(0, 20);
    }
    // Built before the constructor's body runs, so before the player and physics are started; the
    // frame itself waits for CreateLevelBase.
    game::MenuLevel level{*game};
    const game::TowerFrame& frame() { return level.frame(); }
};

TEST_F(MenuLevelTest, FrameIsTheStandardTowerFrameInOrangeInDrawingOrder) {
    level.CreateLevelBase();
    EXPECT_EQ(drawIndex("BackGround"), 0) << "drawn first";
    expectRoomFrame({{"BackGround", 2000, 2000, 0, 0, false, ""},
                     {"wallLeft", 100, 1000, -35, 200, true, "wallLeft"},
                     {"roof", 1200, 100, 12, -55, true, ""},
                     {"wallRight", 100, 1000, 355, 250, true, "wallRight"},
                     {"ground", 1070, 200, 60, 590, true, "ground"}},
                    kOrangeBackground, kOrangeStructure);
    // The play field lies between the wall faces and above the ground's top face.
    EXPECT_EQ(named("wallLeft").x + 50, 15);
    // Half a part's size leads from its centre to its face: 355 - 50 = 305 here, and 590 - 100 =
    // 490 for the ground.
    EXPECT_EQ(named("wallRight").x - 50, 305);
    EXPECT_EQ(named("ground").y - 100, 490);
    EXPECT_EQ(named("roof").y + 50, -5);
}

TEST_F(MenuLevelTest, PaletteTableHoldsTheFivePalettes) {
    const vx::Color backgrounds[] = {{0.0627f, 0.58f, 0.843f, 1},
                                     kOrangeBackground,
                                     {0.83f, 0.24f, 0.26f, 1},
                                     {0.9f, 0.3f, 0.086f, 1},
                                     {0.63f, 0.84f, 0.06f, 1}};
    const vx::Color structures[] = {{0.058f, 0.43f, 0.71f, 1},
                                    kOrangeStructure,
                                    {0.7f, 0.24f, 0.26f, 1},
                                    {0.74f, 0.25f, 0.07f, 1},
                                    {0.54f, 0.71f, 0.058f, 1}};
    // Palettes count from 1 and the arrays from 0, so both arrays need an entry for each of
    // kCyclingPalettes.
    for (int k = 1; k <= game::kCyclingPalettes; ++k) {
        EXPECT_EQ(game::cyclingPalette(k).background, backgrounds[k - 1]) << k;
        EXPECT_EQ(game::cyclingPalette(k).structure, structures[k - 1]) << k;
    }
}

TEST_F(MenuLevelTest, CyclingStepTweensTheDrawnPaletteInCubicOver2000Ms) {
    level.CreateLevelBase();
    engine.platform.seed(7);
    // A second generator with the same seed foretells the draw. This holds only while the palette
    // is the first number ChangeColors takes, drawn from 1 to 5.
    vx::Platform twin;
    twin.seed(7);
    const game::WorldPalette& target = game::cyclingPalette(twin.random(1, 5));

    level.ChangeColors();
    engine.advanceMs(1000);  // half way: an in-cubic tween has covered an eighth
    // Half the time cubed is 0.5 * 0.5 * 0.5 = 0.125. Towards palette 1 the background's red would
    // go from 0.843 to 0.843 - 0.7803 * 0.125, about 0.745.
    auto expected = [](vx::Color from, vx::Color to, float f) {
        return vx::Color{from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f, 1};
    };
    vx::Color half = named("BackGround").fill, wall = named("ground").fill;
    vx::Color wantHalf = expected(kOrangeBackground, target.background, 0.125f);
    vx::Color wantWall = expected(kOrangeStructure, target.structure, 0.125f);
    EXPECT_NEAR(half.r, wantHalf.r, 1e-3);
    EXPECT_NEAR(half.b, wantHalf.b, 1e-3);
    EXPECT_NEAR(wall.g, wantWall.g, 1e-3);
    engine.advanceMs(1000);
    // Compared exactly, unlike the half-way colours: the tween must land on the target itself.
    for (const char* part : {"wallLeft", "roof", "wallRight", "ground"}) EXPECT_EQ(named(part).fill, target.structure);
    EXPECT_EQ(named("BackGround").fill, target.background);
    EXPECT_EQ(named("BackGround").fill.a, 1);
}

TEST_F(MenuLevelTest, DrawingThePaletteShownChangesNothing) {
    level.CreateLevelBase();
    // Find a seed whose first draw is orange, the palette the frame is built in.
    std::uint64_t seed = 0;
    // The break skips the increment, so seed keeps the value that drew 2, the orange entry of the
    // palette table.
    for (vx::Platform probe;; ++seed) {
        probe.seed(seed);
        if (probe.random(1, 5) == 2) break;
    }
    engine.platform.seed(seed);
    level.ChangeColors();
    engine.advanceMs(1000);
    EXPECT_EQ(named("BackGround").fill, kOrangeBackground);
    EXPECT_EQ(named("roof").fill, kOrangeStructure);
}

TEST_F(MenuLevelTest, DestroyAllRemovesTheFrameAndClearsItsHandlesTwiceSafely) {
    level.CreateLevelBase();
    // Leaves a colour tween under way, so the frame is removed in the middle of it.
    level.ChangeColors();
    std::size_t bodies = engine.physics.bodyCount();
    level.destroyAll();
    for (const char* part : {"BackGround", "wallLeft", "roof", "wallRight", "ground"}) EXPECT_FALSE(exists(part));
    EXPECT_FALSE(frame().BackGround);
    EXPECT_FALSE(frame().ground);
    // Four, not five: BackGround has no body.
    EXPECT_EQ(engine.physics.bodyCount(), bodies - 4);
    level.destroyAll();
    level.ChangeColors();  // a step with no frame does nothing
    engine.advanceMs(2000);
    EXPECT_TRUE(engine.display.children(content()).empty());
}

class ColisionTest : public MenuLevelTest {
protected:
    // AddListeners takes the frame's handles, so the frame has to be built first.
    ColisionTest() {
        level.CreateLevelBase();
        colision.AddListeners(frame());
    }
    void dropSquare(float x, float y) {
        game->player().createPlayer(x, y);
        game->player().createPhysicsObject();
    }
    game::Colision colision{*game};
};

TEST_F(ColisionTest, GroundThrowsTheSquareUpAt240) {
    dropSquare(158, 480);
    int frames = advanceUntil([&] { return squareVy() < 0; }, 60);
    // advanceUntil gives -1 if the square never turns upward within 60 frames, which fails here
    // before the speed is read.
    ASSERT_GT(frames, 0);
    // The throw acts in the step of the contact; gravity then takes a step's worth.
    EXPECT_NEAR(squareVy(), -240, 600.0 / 60 + 0.01);
}

TEST_F(ColisionTest, SideWallsGiveTheWalljumpOf200) {
    dropSquare(303, 300);  // 1.5 units into the right wall
    engine.advanceFrames(1);
    // The margin is 10.01, so a speed from -210.01 to -189.99 passes.
    EXPECT_NEAR(squareVy(), -200, 600.0 / 60 + 0.01);
}

TEST_F(ColisionTest, ListenersDoNothingWithoutTheSquare) {
    dropSquare(158, 480);
    // The id is kept before the square goes, so the hand-made events below can still name it.
    vx::ObjectId gone = state().player;
    game->player().removeEventListeners();
    game::Colision::CollisionGround(*game, {vx::CollisionPhase::Began, frame().ground, gone, "player"});
    game::Colision::CollisionWalls(*game, {vx::CollisionPhase::Ended, frame().wallLeft, gone, "player"});
    // The frame's four bodies are all that remain.
    EXPECT_EQ(engine.physics.bodyCount(), 4u);
}

TEST_F(ColisionTest, RoofGetsNoListener) {
    dropSquare(158, 0);  // 1.5 units into the roof's lower face
    engine.advanceFrames(1);
    // Gravity only adds downward speed, so a negative value would mean the roof had thrown the
    // square.
    EXPECT_GE(squareVy(), 0);
}

}  // namespace
