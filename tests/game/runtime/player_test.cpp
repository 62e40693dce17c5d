/*
 * Steers the square with queued touches and keys and measures how far it moved over whole frames.
 * The steering tests make the square, its body and the controls in that order, then queue input
 * and advance the engine, since queued input acts only once a frame runs. Touches and keys feed
 * the same left and right motions in the game state, so a key can stop what a touch started. The
 * later tests take the controls off, with or without the square, and show and remove the
 * tap-to-play card.
 */
#include "game/runtime/player.h"

#include "game/runtime/insertInto.h"
#include "tests/game/runtime/game_fixture.h"

namespace {

using vx::TouchPhase;

// The start x lies in the strip between the two zones, which runs from 150 to 175.
constexpr float kStartX = 158, kStartY = 390;

class PlayerTest : public gametest::GameTest {
protected:
    // The tests with two fingers down at once depend on this being set before their touches are
    // queued.
    PlayerTest() { engine.input.setMultitouch(true); }  // as the launch does
    game::Player& player() { return game->startPlayer(); }
    // The body is looked up by the square's id, so the square has to exist before
    // createPhysicsObject runs.
    void createWithControls() {
        player().createPlayer(kStartX, kStartY);
        player().createPhysicsObject();
        player().createControlls();
    }
    // Reads through the id in the state each time, so it follows a square that a test makes anew.
    float squareX() { return object(state().player).x; }
    // The default y of 240 is inside both zones, which span -200 to 600, so x alone decides which
    // zone is hit.
    void touch(TouchPhase phase, int id, float x, float y = 240) { engine.input.queueTouch(phase, id, x, y); }
    void key(bool down, const std::string& name) { engine.input.queueKey(down, name); }
    // Frames advanced after input; the input of the first frame acts in that frame.
    float movedAfter(int frames) {
        // The difference is signed: positive to the right, negative to the left.
        float x = squareX();
        engine.advanceFrames(frames);
        return squareX() - x;
    }
    // A count rather than a yes or no, so a duplicate shows up as 2 and a removed object as 0.
    int stageChildrenNamed(const std::string& name) {
        return static_cast<int>(namedIn(engine.display.stage(), name).size());
    }
};

TEST_F(PlayerTest, SquareIsASevenUnitRectangleOnTopOfTheContentWithItsBody) {
    // Something must already be in the content; otherwise the square would be last merely by being
    // the only child.
    vx::ObjectId earlier = engine.display.newRect({}, 0, 0, 1, 1);
    game->startGroupInserting().Insert(earlier);
    createWithControls();
    const vx::DisplayObject& square = object(state().player);
    EXPECT_EQ(square.kind, vx::Kind::Rect);
    EXPECT_EQ(square.width, 7);
    EXPECT_EQ(square.height, 7);
    EXPECT_EQ(square.x, kStartX);
    EXPECT_EQ(square.y, kStartY);
    EXPECT_EQ(square.fill, vx::grey(0.3f));
    EXPECT_EQ(engine.display.children(content()).back(), state().player);

    const vx::BodyDef* body = engine.physics.bodyDef(state().player);
    // ASSERT ends the test here, so the lines below never read through a null pointer.
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->type, vx::BodyType::Dynamic);
    EXPECT_EQ(body->friction, 0);
    EXPECT_EQ(body->density, 3);
    EXPECT_EQ(body->bounce, 0);
    EXPECT_TRUE(body->fixedRotation);
    EXPECT_TRUE(body->bullet);
    EXPECT_EQ(body->myName, "player");
    EXPECT_EQ(state().motionxL, 0);
    EXPECT_EQ(state().motionxR, 0);
    EXPECT_EQ(state().speed, 2.5);
}

// One content of colorCheck.json and the grey it must give. Only 1 gives the lighter 0.9; a
// missing, empty or invalid file ends at 0.3, the same as 2.
struct ColourCase {
    const char* file;  // nullptr: no file
    float grey;
};

// Streaming a null char pointer is undefined, so the case without a file needs words of its own.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << (c.file ? c.file : "no file"); }

class PlayerColour : public PlayerTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(PlayerColour, FollowsTheColourVariant) {
    if (GetParam().file) writeFile("colorCheck.json", GetParam().file);
    // Contents such as 7 or an open brace make the loader log a line. It is caught and dropped,
    // because only the colour counts here.
    captureStderr();
    player().createPlayer(kStartX, kStartY);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(object(state().player).fill, vx::grey(GetParam().grey));
}

INSTANTIATE_TEST_SUITE_P(Variants, PlayerColour,
                         testing::Values(ColourCase{"1", 0.9f}, ColourCase{"2", 0.3f}, ColourCase{nullptr, 0.3f},
                                         ColourCase{"[]", 0.3f}, ColourCase{"7", 0.3f}, ColourCase{"\"red\"", 0.3f},
                                         ColourCase{"{", 0.3f}),
                         [](const testing::TestParamInfo<ColourCase>& info) {
                             // googletest wants unique names of letters, digits and underscores,
                             // so raw contents such as [] cannot serve as they are.
                             return gametest::testName(info.param.file ? info.param.file : "noFile", info.index);
                         });

TEST_F(PlayerTest, ZonesAreInvisibleHitTestableAndLeaveTheMiddleStrip) {
    createWithControls();
    const vx::DisplayObject& right = object(state().buttonRights);
    const vx::DisplayObject& left = object(state().buttonLefts);
    // Positions are centres. A width of 350 about 350 covers 175 to 525, and about -25 it covers
    // -200 to 150, which leaves 150 to 175 free.
    EXPECT_EQ(right.x, 350);
    EXPECT_EQ(left.x, -25);
    for (const vx::DisplayObject* zone : {&right, &left}) {
        EXPECT_EQ(zone->y, 200);
        EXPECT_EQ(zone->width, 350);
        EXPECT_EQ(zone->height, 800);
        // With an alpha of 0 nothing is seen, so the zone depends on hitTestable to go on
        // receiving touches.
        EXPECT_EQ(zone->fill.a, 0);
        EXPECT_TRUE(zone->hitTestable);
        EXPECT_EQ(zone->parent, engine.display.stage());
    }
    const auto& stage = engine.display.children(engine.display.stage());
    EXPECT_LT(std::find(stage.begin(), stage.end(), state().buttonRights),
              std::find(stage.begin(), stage.end(), state().buttonLefts))
        << "the right zone is made first";
}

TEST_F(PlayerTest, ZonesSteerByTwoAndAHalfUnitsPerFrame) {
    createWithControls();
    touch(TouchPhase::Began, 1, 300);
    // Ten frames at 2.5 make 25, so the frame that takes in the touch already moves the square.
    // One frame of delay would give 22.5.
    EXPECT_FLOAT_EQ(movedAfter(10), 25);
    touch(TouchPhase::Ended, 1, 300);
    EXPECT_FLOAT_EQ(movedAfter(10), 0);
    touch(TouchPhase::Began, 2, 50);
    EXPECT_FLOAT_EQ(movedAfter(4), -10);
    touch(TouchPhase::Ended, 2, 50);
    EXPECT_FLOAT_EQ(movedAfter(4), 0);
}

TEST_F(PlayerTest, ZonesReachIntoTheMarginsButNotTheMiddleStrip) {
    createWithControls();
    struct Case {
        float x, y, perFrame;
    };
    // The first four points sit one unit inside the outer or inner edges of the zones, and the
    // last three lie in the strip, where a touch starts nothing.
    for (Case c : {Case{524, -199, 2.5f}, Case{176, 599, 2.5f}, Case{-199, 0, -2.5f}, Case{149, 599, -2.5f},
                   Case{150.5f, 240, 0}, Case{162, 240, 0}, Case{174.5f, 240, 0}}) {
        touch(TouchPhase::Began, 1, c.x, c.y);
        EXPECT_FLOAT_EQ(movedAfter(1), c.perFrame) << c.x << ", " << c.y;
        touch(TouchPhase::Ended, 1, c.x, c.y);
        // Lets the end of the touch take effect, so that no motion leaks into the next case.
        engine.advanceFrames(1);
    }
}

TEST_F(PlayerTest, BothZonesHeldKeepTheSquareStillUntilOneLifts) {
    createWithControls();
    touch(TouchPhase::Began, 1, 300);
    touch(TouchPhase::Began, 2, 40);
    // Both motions run, and +2.5 and -2.5 cancel in each frame. Neither replaces the other, so
    // lifting one finger leaves the other motion working.
    EXPECT_FLOAT_EQ(movedAfter(10), 0);
    touch(TouchPhase::Ended, 2, 40);
    EXPECT_FLOAT_EQ(movedAfter(1), 2.5f) << "moves right at once";
}

TEST_F(PlayerTest, SlidingTowardsTheMiddleStopsAtTheSlideStops) {
    createWithControls();
    touch(TouchPhase::Began, 1, 300);
    // The stops lie inside the zones, not at their edges: the right motion survives 206 and ends
    // by 204, though its zone reaches down to 175. The left one survives 119 and ends at 120,
    // though its zone reaches 150.
    touch(TouchPhase::Moved, 1, 206);
    EXPECT_FLOAT_EQ(movedAfter(1), 2.5f);
    touch(TouchPhase::Moved, 1, 204);
    EXPECT_FLOAT_EQ(movedAfter(1), 0);
    // Once a slide has ended the motion, only a new Began starts it; moving back within the same
    // touch does not.
    touch(TouchPhase::Moved, 1, 300);
    EXPECT_FLOAT_EQ(movedAfter(3), 0) << "sliding back out does not start it again";
    touch(TouchPhase::Ended, 1, 300);

    touch(TouchPhase::Began, 2, 50);
    touch(TouchPhase::Moved, 2, 119);
    EXPECT_FLOAT_EQ(movedAfter(1), -2.5f);
    touch(TouchPhase::Moved, 2, 120);
    EXPECT_FLOAT_EQ(movedAfter(1), 0);
}

TEST_F(PlayerTest, AMotionStopsWhereverItsTouchEnds) {
    createWithControls();
    struct Case {
        float beganX, endedX;
        TouchPhase end;
    };
    // The touch ends in the strip, in the opposite zone or in the zone where it began. A zone that
    // listened only for ends inside itself would leave the square running in the first two
    // situations.
    for (Case c :
         {Case{300, 160, TouchPhase::Ended}, Case{300, 160, TouchPhase::Cancelled}, Case{300, 50, TouchPhase::Ended},
          Case{50, 300, TouchPhase::Ended}, Case{50, 165, TouchPhase::Cancelled}, Case{300, 300, TouchPhase::Cancelled},
          Case{50, 50, TouchPhase::Cancelled}}) {
        touch(TouchPhase::Began, 7, c.beganX);
        // The motion has to be running before the end arrives. The end then acts in the first
        // measured frame, so the total is exactly 0.
        engine.advanceFrames(1);
        touch(c.end, 7, c.endedX);
        EXPECT_FLOAT_EQ(movedAfter(3), 0) << c.beganX << " -> " << c.endedX;
    }
}

TEST_F(PlayerTest, LosingFocusStopsTheHeldMotions) {
    createWithControls();
    touch(TouchPhase::Began, 1, 300);
    touch(TouchPhase::Began, 2, 50);
    touch(TouchPhase::Ended, 2, 50);
    engine.advanceFrames(1);
    // Finger 1 is still down and finger 2 has already lifted, so the cancel has just the right
    // motion to stop.
    engine.input.queueCancelAll();
    EXPECT_FLOAT_EQ(movedAfter(3), 0);
}

TEST_F(PlayerTest, AnotherFingerEndingElsewhereLeavesTheMotion) {
    createWithControls();
    touch(TouchPhase::Began, 1, 300);
    // Finger 2 starts and ends at 162, in the strip, so it owns no motion and its end must not
    // stop finger 1's.
    touch(TouchPhase::Began, 2, 162);
    touch(TouchPhase::Ended, 2, 162);
    EXPECT_FLOAT_EQ(movedAfter(2), 5);
}

TEST_F(PlayerTest, KeysSteerAndAnyKeyUpStopsEveryMotion) {
    createWithControls();
    key(true, "right");
    EXPECT_FLOAT_EQ(movedAfter(2), 5);
    key(true, "a");
    EXPECT_FLOAT_EQ(movedAfter(2), 0) << "both held";
    // A key that steers nothing leaves both motions held, so they still cancel.
    key(true, "space");
    EXPECT_FLOAT_EQ(movedAfter(1), 0);
    // This release clears right and a together. Were right still held, the left key below would
    // give 0 instead of -5.
    key(false, "space");
    key(true, "left");
    EXPECT_FLOAT_EQ(movedAfter(2), -5);
    key(false, "left");
    key(true, "d");
    EXPECT_FLOAT_EQ(movedAfter(1), 2.5f);
    // Escape was never pressed, yet its release stops the motion that d started.
    key(false, "escape");
    EXPECT_FLOAT_EQ(movedAfter(2), 0);
}

TEST_F(PlayerTest, KeyUpStopsAMotionATouchStarted) {
    createWithControls();
    touch(TouchPhase::Began, 1, 300);
    EXPECT_FLOAT_EQ(movedAfter(2), 5);
    key(true, "x");
    // Finger 1 is still down, but the release clears the motion and the held touch does not start
    // it again.
    key(false, "x");
    EXPECT_FLOAT_EQ(movedAfter(2), 0);
}

TEST_F(PlayerTest, SteeringNeitherClaimsTouchesNorKeys) {
    createWithControls();
    int below = 0, keys = 0;
    vx::ObjectId under = engine.display.newRect({}, 300, 240, 50, 50);
    engine.display.get(under)->hitTestable = true;
    // Inserting the zone again puts it above the new rectangle, so the touch meets the zone first
    // and reaches the rectangle only if the zone lets it pass.
    engine.display.insert(engine.display.stage(), state().buttonRights);
    // The comma expression counts the event and then returns true. A count of 1 shows that the
    // steering handlers did not keep the event to themselves.
    engine.input.onTouch(under, [&](const vx::TouchEvent&) { return ++below, true; });
    engine.input.onKey([&](const vx::KeyEvent&) { return ++keys, true; });
    touch(TouchPhase::Began, 1, 300);
    key(true, "back");
    engine.advanceFrames(1);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(keys, 1);
}

TEST_F(PlayerTest, ControlsTwiceLeaveOnePairAndOneSetOfMovers) {
    createWithControls();
    player().createControlls();
    EXPECT_EQ(stageChildrenNamed("buttonRights"), 1);
    EXPECT_EQ(stageChildrenNamed("buttonLefts"), 1);
    key(true, "right");
    // A second set of movers would add its own 2.5 and give 5.
    EXPECT_FLOAT_EQ(movedAfter(1), 2.5f);
}

TEST_F(PlayerTest, RemovingTakesEverythingOffAndASecondCallDoesNothing) {
    createWithControls();
    std::size_t bodies = engine.physics.bodyCount();
    player().removeEventListeners();
    EXPECT_FALSE(state().player);
    EXPECT_EQ(stageChildrenNamed("buttonRights"), 0);
    EXPECT_EQ(stageChildrenNamed("buttonLefts"), 0);
    // Exactly one body goes, the square's; other bodies in the world stay.
    EXPECT_EQ(engine.physics.bodyCount(), bodies - 1);
    std::size_t objects = engine.display.objectCount();
    player().removeEventListeners();
    EXPECT_EQ(engine.display.objectCount(), objects);
    key(true, "left");
    touch(TouchPhase::Began, 1, 300);
    engine.advanceFrames(2);  // no square, no movers: nothing to trip over

    player().createPlayer(100, 100);
    // The new square has no controls yet, so this key must find no mover left over from the first
    // one.
    key(true, "left");
    engine.advanceFrames(2);
    EXPECT_EQ(squareX(), 100) << "no controls until createControlls";
}

TEST_F(PlayerTest, JustRemovingKeepsTheSquareButNoLongerSteersIt) {
    createWithControls();
    key(true, "right");
    engine.advanceFrames(1);
    player().JustremoveEventListeners();
    EXPECT_TRUE(engine.display.exists(state().player));
    // The right key is still down, so the removal itself has to clear the motion.
    EXPECT_EQ(state().motionxR, 0);
    EXPECT_EQ(stageChildrenNamed("buttonRights"), 0);
    key(true, "right");
    touch(TouchPhase::Began, 1, 300);
    EXPECT_FLOAT_EQ(movedAfter(3), 0);
    player().createControlls();
    key(true, "left");
    // A full -2.5 shows that no earlier right motion came back with the new controls.
    EXPECT_FLOAT_EQ(movedAfter(1), -2.5f);
}

TEST_F(PlayerTest, TapToPlayCardShowsOnceAndGoes) {
    // The argument selects the action: 0 makes no card, 16 shows it and 3 takes it away.
    player().TextBubbles(0);
    EXPECT_FALSE(state().bubble);
    player().TextBubbles(16);
    // A repeated 16 must add nothing, so the content holds two children and not four.
    player().TextBubbles(16);
    const auto& children = engine.display.children(content());
    ASSERT_EQ(children.size(), 2u);
    // The text comes after the bubble in the content, which keeps it in front.
    EXPECT_EQ(children[0], state().bubble);
    EXPECT_EQ(children[1], state().text1);
    const vx::DisplayObject& bubble = object(state().bubble);
    EXPECT_EQ(bubble.kind, vx::Kind::RoundedRect);
    EXPECT_EQ(bubble.x, 160);
    EXPECT_EQ(bubble.y, 220);
    EXPECT_EQ(bubble.width, 254);
    EXPECT_EQ(bubble.height, 140);
    EXPECT_EQ(bubble.cornerRadius, 20);
    EXPECT_EQ(bubble.fill, vx::Color{});
    const vx::DisplayObject& text = object(state().text1);
    EXPECT_EQ(text.text,
              "Press the left or right \n \nside of the screen to move. \n \nJump onto walls to walljump. \n\n\n"
              "              Tap to play!");
    EXPECT_EQ(text.font, "vornelfont.ttf");
    EXPECT_EQ(text.fontSize, 15);
    EXPECT_EQ(text.fill, vx::grey(0.3f));
    EXPECT_EQ(text.align, vx::TextAlign::Left);
    EXPECT_EQ(text.x, 160);
    EXPECT_EQ(text.y, 220);

    player().TextBubbles(3);
    EXPECT_TRUE(engine.display.children(content()).empty());
}

}  // namespace
