#include "engine/physics.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/expected_log.h"

namespace vx {
namespace {

constexpr float kGroundTop = 490;  // the tower frame's ground: 1070 x 200 at (60, 590)

BodyDef playerBody() {
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.density = 3, def.friction = 0, def.bounce = 0;
    def.fixedRotation = true;
    // Needed at high speed: at 1200 units a second the square moves 20 units in a frame, far more
    // than the 1 unit strip it has to hit in a later test.
    def.bullet = true;
    def.myName = "player";
    return def;
}

// Static unless told otherwise. Its friction is 1 while the player's is 0, so the tests with walls
// show whether a square pressed against one is still free to fall.
BodyDef solidBody(const std::string& name, BodyType type = BodyType::Static) {
    BodyDef def;
    def.type = type;
    def.friction = 1, def.bounce = 0;
    def.myName = name;
    return def;
}

BodyDef sensorBody(const std::string& name) {
    BodyDef def = solidBody(name, BodyType::Kinematic);
    // Kinematic, so gravity leaves it in place, and a sensor, so it reports contacts without
    // blocking.
    def.sensor = true;
    return def;
}

// Copies the fields of a CollisionEvent, name included, so a record can be read after the listener
// has returned.
struct Event {
    CollisionPhase phase;
    ObjectId self, other;
    std::string otherName;
};

// A running world with the game's gravity, stepped frame by frame.
struct World {
    // Must come before `physics`, which is built from it and is destroyed first.
    Display display;
    Physics physics{display};

    World() {
        // In metres: 20 m/s^2 is 600 units/s^2, which adds 10 units a second of falling speed in
        // each step of 1/60 s.
        physics.setGravity(0, 20);
        physics.start();
    }

    ObjectId body(float x, float y, float w, float h, const BodyDef& def, ObjectId parent = {}) {
        ObjectId id = display.newRect(parent, x, y, w, h);
        EXPECT_TRUE(physics.addBody(id, def));
        return id;
    }
    ObjectId player(float x, float y) { return body(x, y, 7, 7, playerBody()); }
    ObjectId ground() { return body(60, 590, 1070, 200, solidBody("ground")); }

    // Records every event the object's listeners are given.
    std::vector<Event>& record(ObjectId object) {
        // Each log has its own allocation because the listener keeps a plain pointer to it and the
        // caller a reference; both stay valid when `logs` grows for another object.
        logs.push_back(std::make_unique<std::vector<Event>>());
        std::vector<Event>* log = logs.back().get();
        physics.onCollision(object, [log](const CollisionEvent& e) {
            log->push_back({e.phase, e.self, e.other, e.otherName});
        });
        return *log;
    }
    // What the game's floors do: every event of `floor` throws the square upward.
    void autoBounce(ObjectId floor, ObjectId square) {
        // Does not look at the phase, so "began" and "ended" both set the speed, and the launch
        // that counts is the one from "ended".
        physics.onCollision(floor,
                            [this, square](const CollisionEvent&) { physics.setLinearVelocity(square, 0, -240); });
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) physics.step();
    }
    float x(ObjectId id) { return display.get(id)->x; }
    float y(ObjectId id) { return display.get(id)->y; }
    float vy(ObjectId id) { return physics.linearVelocity(id).y; }

    std::vector<std::unique_ptr<std::vector<Event>>> logs;
};

int countPhase(const std::vector<Event>& log, CollisionPhase phase) {
    return int(std::count_if(log.begin(), log.end(), [&](const Event& e) { return e.phase == phase; }));
}

TEST(Physics, SquareCreatedInsideTheGroundIsPushedOutOntoItAndReportsBegan) {
    // `depth` is how far the lower edge starts below the ground's top. For 13.5 the centre is at
    // 490 + 13.5 - 3.5 = 500 and the edge at 503.5.
    for (float depth : {13.5f, 3.5f}) {  // the start and respawn points of most floors
        SCOPED_TRACE(depth);
        World w;
        ObjectId ground = w.ground();
        ObjectId square = w.player(158, kGroundTop + depth - 3.5f);
        auto& squareLog = w.record(square);
        auto& groundLog = w.record(ground);

        w.frames(1);
        ASSERT_EQ(squareLog.size(), 1u);
        EXPECT_EQ(squareLog[0].phase, CollisionPhase::Began);
        EXPECT_EQ(squareLog[0].self, square);
        EXPECT_EQ(squareLog[0].other, ground);
        EXPECT_EQ(squareLog[0].otherName, "ground");
        ASSERT_EQ(groundLog.size(), 1u);
        EXPECT_EQ(groundLog[0].self, ground);
        EXPECT_EQ(groundLog[0].otherName, "player");

        w.frames(30);
        EXPECT_NEAR(w.y(square) + 3.5f, kGroundTop, 0.5f);
        w.frames(60);
        EXPECT_NEAR(w.y(square) + 3.5f, kGroundTop, 0.5f);  // rests on it, does not sink back
        EXPECT_NEAR(w.x(square), 158, 0.01f);
        // It was pushed out but stays in contact, so no "ended" may appear while it settles.
        EXPECT_EQ(countPhase(squareLog, CollisionPhase::Ended), 0);
    }
}

// The game's bounce: (0, -240) on "began" and again on "ended", gravity (0, 20).
// Measured: the square rises 46.0 units above the point where the "ended" event
// re-launches it, which is 2.2 to 2.5 units above the ground here, so the clear
// air under it at the apex is 48.2 to 48.5 units.
TEST(Physics, VelocitySetInABeganListenerActsInTheSameStep) {
    World w;
    ObjectId ground = w.ground();
    ObjectId square = w.player(158, 470);
    float launchY = 0, highest = 0;
    std::vector<float> rises, clearAir;
    int began = 0;
    w.physics.onCollision(ground, [&](const CollisionEvent& e) {
        // The first "began" has no flight before it and is just counted; from the second on, the
        // flight that has just ended is recorded.
        if (e.phase == CollisionPhase::Began && ++began > 1) {
            rises.push_back(launchY - highest);
            clearAir.push_back(kGroundTop - (highest + 3.5f));
        }
        w.physics.setLinearVelocity(square, 0, -240);
        // Runs on "ended" too, so the rise is measured from the last launch and not from the first
        // touch.
        launchY = highest = w.y(square);
    });

    int frame = 0;
    while (began == 0 && frame < 60) w.physics.step(), ++frame;
    ASSERT_EQ(began, 1);
    // Had the velocity waited for the end of the step, the contact would have
    // stopped the falling square.
    EXPECT_LT(w.vy(square), -220);

    for (int i = 0; i < 600 && rises.size() < 5; ++i) {
        w.physics.step();
        highest = std::min(highest, w.y(square));
    }
    ASSERT_EQ(rises.size(), 5u);
    for (std::size_t i = 0; i < rises.size(); ++i) {
        // Gravity acts on the speed before the move, so the steps after the launch run at 230,
        // 220, ... 10 units a second. These add up to 2760, and 2760 / 60 is 46 units.
        EXPECT_NEAR(rises[i], 46.0f, 0.05f);
        EXPECT_GT(clearAir[i], 46.0f);
        EXPECT_LT(clearAir[i], 50.0f);
    }
    EXPECT_NEAR(w.x(square), 158, 0.01f);
}

TEST(Physics, RemovingInsideItsOwnListenerIsSafeAndSilencesIt) {
    enum class How { RemoveBody, RemoveDisplayObject };
    for (How how : {How::RemoveBody, How::RemoveDisplayObject}) {
        SCOPED_TRACE(int(how));
        World w;
        ObjectId ground = w.ground();
        // The lower edge is at 490.5, half a unit inside the ground, so the first step already
        // reports the contact.
        ObjectId square = w.player(158, 487);  // touching the ground
        auto& groundLog = w.record(ground);
        int calls = 0;
        w.physics.onCollision(square, [&](const CollisionEvent&) {
            ++calls;
            if (how == How::RemoveBody)
                w.physics.removeBody(square);
            else
                w.display.remove(square);
            EXPECT_FALSE(w.physics.hasBody(square));
        });

        w.frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(w.physics.bodyCount(), 1u);
        // The ground's listener would have come after the square's: dropped with it.
        groundLog.clear();
        w.frames(60);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(groundLog.empty());
        EXPECT_EQ(w.display.exists(square), how == How::RemoveBody);
        if (how == How::RemoveBody) {
            // Compared exactly: the body was gone before the step could write a new position to
            // the object.
            EXPECT_EQ(w.y(square), 487);  // no body moves it any more
        }
        // Nothing of it is left in the world to stand on.
        ObjectId next = w.player(158, 470);
        w.frames(60);
        EXPECT_NEAR(w.y(next) + 3.5f, kGroundTop, 0.5f);
    }
}

TEST(Physics, EventsLaterInTheStepForARemovedSquareAreDropped) {
    // The square lands on two spikes at once; the first contact kills it.
    World w;
    ObjectId left = w.body(150, 480, 10, 10, solidBody("spike"));
    ObjectId right = w.body(160, 480, 10, 10, solidBody("spike"));
    // Spans x 151.5 to 158.5, across the seam at 155, with its lower edge half a unit above the
    // spikes, so it lands on both.
    ObjectId square = w.player(155, 471);
    int kills = 0, afterDeath = 0;
    bool dead = false;
    auto spikeHit = [&](const CollisionEvent&) {
        ++kills;
        w.display.remove(square);
        // Set after the removal, so `late` counts just those calls that come once the square is
        // gone. `late` is added to each spike behind spikeHit, which makes it the next in line for
        // the very event that kills.
        dead = true;
    };
    auto late = [&](const CollisionEvent&) { afterDeath += dead; };
    for (ObjectId spike : {left, right}) {
        w.physics.onCollision(spike, spikeHit);
        w.physics.onCollision(spike, late);  // the next listener of the same event
    }
    w.physics.onCollision(square, late);

    w.frames(30);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(afterDeath, 0);
    EXPECT_EQ(w.physics.bodyCount(), 2u);
}

TEST(Physics, BodyReplacedInsideAListenerHearsNothingOfTheOldOne) {
    World w;
    w.ground();
    ObjectId square = w.player(158, 487);
    std::vector<CollisionPhase> phases;
    // The listener belongs to the display object, not to the body, so it goes on working after the
    // body is replaced.
    w.physics.onCollision(square, [&](const CollisionEvent& e) {
        phases.push_back(e.phase);
        // Without this each new body's contact would replace the body again, frame after frame.
        if (phases.size() > 1) return;
        w.physics.removeBody(square);
        EXPECT_TRUE(w.physics.addBody(square, playerBody()));
    });
    w.frames(60);
    // The old body's contact ends with it, unreported; the new one begins its own.
    EXPECT_EQ(phases, (std::vector{CollisionPhase::Began, CollisionPhase::Began}));
    EXPECT_EQ(w.physics.bodyCount(), 2u);
}

// A body asked for inside a listener is accepted at once and hasBody already says true, but it
// joins the world when the step is over. The speed given to it in the meantime has to be kept
// until then, which the exact -240 after the first frame shows: gravity has not touched it.
TEST(Physics, BodiesAddedDuringAStepAreMadeRightAfterIt) {
    World w;
    ObjectId ground = w.ground();
    ObjectId square = w.player(100, 487);
    ObjectId second;
    w.physics.onCollision(square, [&](const CollisionEvent& e) {
        // `second` stays empty until the first "began", so just one body is added.
        if (e.phase != CollisionPhase::Began || second) return;
        second = w.display.newRect({}, 200, 480, 7, 7);
        EXPECT_TRUE(w.physics.addBody(second, playerBody()));
        w.physics.setLinearVelocity(second, 0, -240);
        EXPECT_TRUE(w.physics.hasBody(second));
    });
    auto& groundLog = w.record(ground);

    w.frames(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(w.physics.bodyCount(), 3u);
    EXPECT_EQ(w.y(second), 480);  // made after the step, so not moved by it
    EXPECT_EQ(w.vy(second), -240);
    w.frames(1);
    EXPECT_LT(w.y(second), 480);
    w.frames(120);
    EXPECT_NEAR(w.y(second) + 3.5f, kGroundTop, 0.5f);
    // One for the first square, which starts in contact with the ground, and one for the added
    // square when it lands.
    EXPECT_EQ(countPhase(groundLog, CollisionPhase::Began), 2);
}

TEST(Physics, SquarePushedIntoAWallByPositionKeepsFalling) {
    struct Case {
        float wallX, startX, step, restingX;
    };
    // The wall's face is at -35 + 50 = 15, so a square of half width 3.5 rests at 18.5; on the
    // other side 355 - 50 = 305 gives 301.5.
    for (Case c : {Case{-35, 30, -2.5f, 18.5f}, Case{355, 290, 2.5f, 301.5f}}) {
        SCOPED_TRACE(c.wallX);
        World w;
        w.body(c.wallX, 200, 100, 1000, solidBody("wall"));
        ObjectId square = w.player(c.startX, 0);
        for (int i = 0; i < 60; ++i) {
            // Keeps pushing after the wall is reached, so the step has to put the square back
            // outside in each frame without costing it falling speed.
            w.display.get(square)->x += c.step;  // the sideways mover
            w.physics.step();
        }
        EXPECT_NEAR(w.x(square), c.restingX, 1.5f);
        // Free fall for a second of 60 steps under 20 m/s^2 covers 305 units.
        EXPECT_GT(w.y(square), 0.97f * 305);
        EXPECT_GT(w.vy(square), 0.97f * 600);
    }
}

TEST(Physics, StripUnderAPlatformIsHitFromBelowWithoutTouchingThePlatform) {
    constexpr float kLowerEdge = 205;  // platform 60 x 10 at (160, 200)
    struct Case {
        float stripY, launchSpeed;
    };
    // The strip is 1 unit high: at 206 it leaves a gap of half a unit below the platform, at 205.5
    // it lies flush against it. The third case flies 20 units a frame, so it could pass the strip
    // between two steps if just the end positions were looked at.
    for (Case c : {Case{kLowerEdge + 1, 240}, Case{kLowerEdge + 0.5f, 240}, Case{kLowerEdge + 1, 1200}}) {
        SCOPED_TRACE(c.stripY);
        SCOPED_TRACE(c.launchSpeed);
        World w;
        ObjectId platform = w.body(160, 200, 60, 10, solidBody("platform1"));
        ObjectId strip = w.body(160, c.stripY, 60, 1, solidBody("platform1U"));
        auto& platformLog = w.record(platform);
        auto& stripLog = w.record(strip);
        ObjectId square = w.player(160, 240);
        w.physics.setLinearVelocity(square, 0, -c.launchSpeed);

        float highest = 240;
        for (int i = 0; i < 60; ++i) {
            w.physics.step();
            highest = std::min(highest, w.y(square));
        }
        EXPECT_TRUE(platformLog.empty());
        ASSERT_FALSE(stripLog.empty());
        EXPECT_EQ(stripLog[0].phase, CollisionPhase::Began);
        EXPECT_EQ(stripLog[0].otherName, "player");
        // Compares the square's upper edge with the strip's underside, stripY + 0.5, and allows
        // half a unit of overlap.
        EXPECT_GT(highest - 3.5f, c.stripY + 0.5f - 0.5f);  // stopped at the strip's underside
        EXPECT_GT(w.y(square), 240);                        // and fell back
    }
}

TEST(Physics, SensorsReportBeganAndEndedWithoutBlocking) {
    World w;
    ObjectId gate = w.body(160, 200, 10, 40, sensorBody("gate"));
    ObjectId square = w.player(160, 100);
    auto& gateLog = w.record(gate);
    auto& squareLog = w.record(square);

    // In a second the square falls from 100 to about 405, right past the gate at 180 to 220, so
    // exactly one "began" and one "ended" are due on either side.
    w.frames(60);
    ASSERT_EQ(gateLog.size(), 2u);
    EXPECT_EQ(gateLog[0].phase, CollisionPhase::Began);
    EXPECT_EQ(gateLog[1].phase, CollisionPhase::Ended);
    EXPECT_EQ(gateLog[0].otherName, "player");
    ASSERT_EQ(squareLog.size(), 2u);
    EXPECT_EQ(squareLog[0].otherName, "gate");
    EXPECT_GT(w.y(square), 100 + 0.97f * 305);  // fell freely through it
    EXPECT_EQ(w.y(gate), 200);                  // a kinematic sensor feels nothing
}

TEST(Physics, RemovedListenerIsNotCalledAndRemovingTwiceIsHarmless) {
    World w;
    ObjectId ground = w.ground();
    ObjectId square = w.player(158, 480);
    int calls = 0;
    ListenerId id = w.physics.onCollision(ground, [&](const CollisionEvent&) { ++calls; });
    w.physics.removeListener(id);
    w.physics.removeListener(id);
    // An empty id is accepted as well and does nothing.
    w.physics.removeListener({});
    w.frames(30);
    EXPECT_EQ(calls, 0);
    w.physics.removeBody(square);
    w.physics.removeBody(square);
    EXPECT_EQ(w.physics.bodyCount(), 1u);
    EXPECT_FALSE(w.physics.bodyDef(square));
    w.display.remove(ground);  // outside a step: its body goes at once
    EXPECT_EQ(w.physics.bodyCount(), 0u);
    EXPECT_FALSE(w.physics.hasBody(ground));
}

// Bodies follow an object's own x and y and ignore its parent's. The platform must catch the
// square at its new x of 220, and with its top at 300 - 5 = 295; had the group's offset of 10
// counted, the two would not agree with the numbers here.
TEST(Physics, MovingAStaticObjectMovesItsBodyButAGroupOffsetDoesNot) {
    World w;
    ObjectId picture = w.display.newGroup();  // the shaking content group
    ObjectId platform = w.body(100, 300, 40, 10, solidBody("platform1"), picture);
    ObjectId square = w.body(220, 250, 7, 7, playerBody(), picture);
    w.display.get(platform)->x = 220;  // moved under the square by code
    w.display.get(picture)->y = 10;    // the picture jolts down
    w.frames(90);
    EXPECT_NEAR(w.y(square) + 3.5f, 295, 0.5f);
    EXPECT_NEAR(w.x(square), 220, 0.01f);
}

// Only the objects handed out for change are looked at; several moved in one
// frame, newest first, all carry their bodies.
TEST(Physics, EveryStaticObjectMovedByCodeInAFrameMovesItsBody) {
    World w;
    std::vector<ObjectId> platforms, squares;
    for (int i = 0; i < 12; ++i) {
        // Platforms are 20 wide and 25 apart, so a square stays over its own and a platform
        // lowered by 50 cannot drop it onto a neighbour.
        platforms.push_back(w.body(20.f + i * 25, 300, 20, 10, solidBody("platform" + std::to_string(i))));
        squares.push_back(w.body(20.f + i * 25, 200, 7, 7, playerBody()));
    }
    w.frames(60);
    for (int i : {11, 7, 3}) w.display.get(platforms[std::size_t(i)])->y = 350;  // lowered from under their squares
    w.frames(90);
    for (int i = 0; i < 12; ++i) {
        const float standsOn = i == 11 || i == 7 || i == 3 ? 345 : 295;
        EXPECT_NEAR(w.y(squares[std::size_t(i)]) + 3.5f, standsOn, 0.5f) << "square " << i;
    }
}

// The display's rule, broken as a newcomer might: a body's object moved where
// the step never looks. A checked build stops at the next step and names it.
TEST(PhysicsDeathTest, ABodysObjectMovedWithoutANoteStopsACheckedBuildAtTheNextStep) {
    if (!kAssertsStop) GTEST_SKIP() << "a player's build looks only at the noted objects";
    struct Mistake {
        const char* what;
        BodyType type;
        void (*move)(Display&, ObjectId, DisplayObject* kept);
    };
    const Mistake mistakes[] = {
        {"a pointer kept from before the step", BodyType::Static,
         [](Display&, ObjectId, DisplayObject* kept) { kept->x += 40; }},
        {"a falling square's, kept", BodyType::Dynamic, [](Display&, ObjectId, DisplayObject* kept) { kept->y = 0; }},
        {"getUnnoted", BodyType::Static,
         [](Display& d, ObjectId id, DisplayObject*) { d.getUnnoted(id)->rotation = 45; }},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.what);
        World w;
        w.ground();
        const ObjectId block = w.body(100, 300, 40, 10, solidBody("block", mistake.type));
        w.display.get(block)->name = "block";
        DisplayObject* kept = w.display.get(block);
        w.frames(2);  // the note is taken at the first
        mistake.move(w.display, block, kept);
        EXPECT_DEATH(w.frames(1), "programming error: rect 'block' moved with no note from Display::get");
    }
}

// A square dropped into a corner, where the ground's bounce and the wall's
// walljump both set its speed: the order in which the contacts are found decides.
std::vector<std::pair<float, float>> cornerPath(World& w) {
    ObjectId ground = w.ground();
    ObjectId wall = w.body(-35, 200, 100, 1000, solidBody("wallLeft"));
    // Starts with its centre 1 unit below the ground's top and its left edge at 15.5, half a unit
    // from the wall's face at 15, so both contacts come up at once.
    ObjectId square = w.player(19, kGroundTop + 1);
    w.autoBounce(ground, square);
    // The floor sets -240 and the wall -200, and the later call wins, so a different contact order
    // gives a visibly different path.
    w.physics.onCollision(wall, [&w, square](const CollisionEvent&) { w.physics.setLinearVelocity(square, 0, -200); });
    std::vector<std::pair<float, float>> path;
    for (int frame = 0; frame < 240; ++frame) {
        w.display.get(square)->x -= 2.5f;  // held left, as the controls move it
        w.frames(1);
        path.emplace_back(w.x(square), w.y(square));
    }
    return path;
}

TEST(Physics, ARenewedWorldPlaysAsANewOneWhateverCameAndWentBefore) {
    World fresh;
    const auto reference = cornerPath(fresh);

    World used;
    std::vector<ObjectId> earlier;
    for (int i = 0; i < 12; ++i) earlier.push_back(used.body(20.f * i, 100, 10, 10, solidBody("platform")));
    used.frames(5);
    // Removed out of order, so that any reuse of freed places inside the world would differ from
    // that of a new one if renew() left traces.
    for (int i : {3, 7, 0, 11, 5, 1, 9, 2, 10, 4, 8, 6}) used.display.remove(earlier[i]);
    used.physics.renew();
    EXPECT_EQ(used.physics.renewals(), 1u);
    // Exact comparison of floats: the same steps in the same order give the same bits, and one
    // swapped contact would show.
    EXPECT_EQ(cornerPath(used), reference);
}

TEST(Physics, BodiesKeepTheirPlaceAndSpeedThroughARenewal) {
    World w;
    w.physics.setGravity(0, 0);
    ObjectId ball = w.body(100, 100, 7, 7, playerBody());
    w.physics.setLinearVelocity(ball, 60, 0);
    w.frames(30);
    // With no gravity, 60 units a second is 1 unit a frame, so 30 frames on each side of the
    // renewal lead from 100 to 160. A lost speed would leave the ball at 130.
    w.physics.renew();
    EXPECT_EQ(w.physics.bodyCount(), 1u);
    EXPECT_NEAR(w.physics.linearVelocity(ball).x, 60, 1e-3f);
    w.frames(30);
    EXPECT_NEAR(w.x(ball), 160, 0.5f);  // one unit a frame throughout
}

// How deep two boxes given by centre and size overlap: <= 0 while apart.
float overlapDepth(const DisplayObject& a, const DisplayObject& b) {
    const float ox = (a.width + b.width) / 2 - std::abs(a.x - b.x);
    const float oy = (a.height + b.height) / 2 - std::abs(a.y - b.y);
    // The smaller of the two axes is the shortest way out. A block 60 high and a square 7 high
    // with centres 33 apart overlap by 33.5 - 33 = 0.5 vertically, however much they share
    // sideways.
    return std::min(ox, oy);
}

TEST(Physics, SolidKinematicBodyMovedByCodePushesASquareInItsWayAndNeverTrapsIt) {
    struct Case {
        const char* what;
        float x, y, w, h;  // the block's start
        float dx, dy;      // moved by code every frame
        int frames;
        float squareX, squareY;
    };
    // The speeds of 11, 16 and 9 units a frame exceed the square's size of 7, so a block could
    // jump over or into it in one frame; 3 covers the slow push.
    const Case cases[] = {
        {"rising through the ground under a resting square", 160, 600, 60, 60, 0, -11, 40, 160, 486.5f},
        {"sweeping at 16 units a frame into a resting square", -40, 470, 60, 40, 16, 0, 20, 160, 486.5f},
        {"sweeping at 3 units a frame into a resting square", 80, 470, 60, 40, 3, 0, 60, 160, 486.5f},
        {"dropping at 9 units a frame onto a square in the air", 160, 100, 60, 20, 0, 9, 30, 160, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.ground();
        ObjectId block = w.body(c.x, c.y, c.w, c.h, solidBody("platform1", BodyType::Kinematic));
        ObjectId square = w.player(c.squareX, c.squareY);
        float deepest = 0;
        for (int i = 1; i <= c.frames; ++i) {
            // Computed from the start in every frame rather than added up, so the exact
            // comparisons below use the same arithmetic and see no rounding.
            w.display.get(block)->x = c.x + c.dx * i;
            w.display.get(block)->y = c.y + c.dy * i;
            w.physics.step();
            deepest = std::max(deepest, overlapDepth(*w.display.get(block), *w.display.get(square)));
        }
        EXPECT_LT(deepest, 1.0f);
        EXPECT_EQ(w.x(block), c.x + c.dx * c.frames);  // where the code put it
        EXPECT_EQ(w.y(block), c.y + c.dy * c.frames);
        // The block has been left alone by now and must not coast on with the speed it was moved
        // at.
        w.frames(30);
        EXPECT_EQ(w.x(block), c.x + c.dx * c.frames);  // and still once the code stops
        EXPECT_EQ(w.y(block), c.y + c.dy * c.frames);
        EXPECT_LT(overlapDepth(*w.display.get(block), *w.display.get(square)), 1.0f);
    }
}

TEST(Physics, ABodyMadeKinematicIsMovedByCodeAndRestsExactlyWhereItIsLeft) {
    World w;
    w.ground();
    ObjectId square = w.player(100, 200);
    ObjectId block = w.body(100, 300, 40, 10, solidBody("button"));
    // The block was made static; changing its type later has to show in bodyDef as well and give
    // the same behaviour as a body created kinematic.
    w.physics.setBodyType(block, BodyType::Kinematic);
    EXPECT_EQ(w.physics.bodyDef(block)->type, BodyType::Kinematic);
    // In 30 frames the square falls 77.5 units to 277.5, so it is still clear of the block's top
    // at 295 and meets it as the block rises 4 units a frame.
    w.frames(30);
    EXPECT_EQ(w.y(block), 300) << "at rest, not a rounding away";
    for (int frame = 1; frame <= 30; ++frame) {
        w.display.get(block)->y = 300 - 4 * float(frame);
        w.frames(1);
        ASSERT_EQ(w.y(block), 300 - 4 * float(frame));
        ASSERT_LT(w.y(square), w.y(block)) << "pushed up ahead of it";
    }
}

TEST(Physics, UnitsAreThirtyPerMetreAndNothingMovesUntilStarted) {
    // Built by hand instead of through World, which sets its own gravity and starts the world at
    // once.
    Display display;
    Physics physics(display);
    EXPECT_EQ(physics.gravity(), (Vec2{0, 9.8f}));

    ObjectId falling = display.newRect({}, 0, 0, 7, 7);
    ObjectId gliding = display.newRect({}, 0, 100, 7, 7);
    physics.addBody(falling, playerBody());
    physics.addBody(gliding, solidBody("shuttle", BodyType::Kinematic));
    physics.setLinearVelocity(gliding, 30, -15);
    // Not started yet, so this step must leave the objects where they are, but the speed given
    // above is kept for later.
    physics.step();
    EXPECT_EQ(display.get(falling)->y, 0);
    EXPECT_FALSE(physics.started());

    physics.start();
    for (int i = 0; i < 60; ++i) physics.step();
    // Free fall scales with gravity: 305 * 9.8 / 20 is about 149.5 units.
    EXPECT_NEAR(display.get(falling)->y, 305 * 9.8f / 20, 0.1f);  // 60 steps at 9.8 m/s^2
    // A speed of 30 units a second over 60 steps gives 30 units; -15 upward takes y from 100 to
    // 85. Gravity leaves this kinematic body alone.
    EXPECT_NEAR(display.get(gliding)->x, 30, 0.01f);
    EXPECT_NEAR(display.get(gliding)->y, 85, 0.01f);
    const Vec2 v = physics.linearVelocity(gliding);
    EXPECT_NEAR(v.x, 30, 1e-3f);
    EXPECT_NEAR(v.y, -15, 1e-3f);
}

// The rest height shows the shape that was used: 7 doubled by yScale gives a half height of 7, the
// radius 10 in the BodyDef replaces the 7 x 7 box, and the circle brings its own radius of 4.
// Using the wrong one would miss the ground's top by 3 units or more.
TEST(Physics, ShapesComeFromTheScaledBoxOrARadius) {
    World w;
    w.ground();
    ObjectId scaled = w.display.newRect({}, 50, 400, 7, 7);
    w.display.get(scaled)->yScale = 2;
    ObjectId ball = w.display.newRect({}, 150, 400, 7, 7);
    BodyDef round = playerBody();
    round.radius = 10;
    ObjectId circle = w.display.newCircle({}, 250, 400, 4);
    ASSERT_TRUE(w.physics.addBody(scaled, playerBody()));
    ASSERT_TRUE(w.physics.addBody(ball, round));
    ASSERT_TRUE(w.physics.addBody(circle, playerBody()));
    w.frames(120);
    EXPECT_NEAR(w.y(scaled) + 7, kGroundTop, 0.5f);
    EXPECT_NEAR(w.y(ball) + 10, kGroundTop, 0.5f);
    EXPECT_NEAR(w.y(circle) + 4, kGroundTop, 0.5f);
}

TEST(Physics, BadRequestsAreRefused) {
    // Announced ahead of the calls that log them, in the order in which they come up.
    for (const char* refusal : {"'player' already has a body", "'flat' is too small for a body",
                                "cannot give 'gone' a body", "density -1 of 'odd' is negative; using 0"})
        testsupport::expectLogLine(refusal);
    World w;
    ObjectId square = w.player(0, 0);
    EXPECT_FALSE(w.physics.addBody(square, playerBody()));  // already has one
    ObjectId flat = w.display.newRect({}, 0, 0, 10, 0);
    EXPECT_FALSE(w.physics.addBody(flat, solidBody("flat")));
    ObjectId gone = w.display.newRect({}, 0, 0, 10, 10);
    w.display.remove(gone);
    EXPECT_FALSE(w.physics.addBody(gone, solidBody("gone")));
    // A removed object takes no collision listener either; the id returned is empty.
    EXPECT_FALSE(w.physics.onCollision(gone, [](const CollisionEvent&) {}));
    BodyDef negative = solidBody("odd");
    negative.density = -1;
    ObjectId odd = w.display.newRect({}, 0, 0, 10, 10);
    // A negative density is corrected instead of refused, so this body is made and counted:
    // together with the player that makes two.
    EXPECT_TRUE(w.physics.addBody(odd, negative));
    EXPECT_EQ(w.physics.bodyDef(odd)->density, 0);
    EXPECT_EQ(w.physics.bodyCount(), 2u);
}

// engine/physics.cpp's b2Timer takes the place of the shared library's, so no
// step reads the clock. Should the library's timer come back (those lines gone,
// or a Box2D built so that they cannot take its place), the profile of a busy
// world's steps reads the time they took. A bare world, as the engine's own
// hides its profile: the replacement holds for the whole program or not at all.
TEST(Physics, Box2DsStepProfileNeverReadsTheClock) {
    b2World world(b2Vec2(0, 20));
    b2BodyDef groundDef;
    groundDef.position.Set(5, 16);
    b2PolygonShape groundBox;
    groundBox.SetAsBox(20, 1);
    world.CreateBody(&groundDef)->CreateFixture(&groundBox, 0);
    b2PolygonShape square;
    square.SetAsBox(0.12f, 0.12f);
    for (int i = 0; i < 200; ++i) {  // a heap to settle: each step takes many microseconds
        b2BodyDef squareDef;
        squareDef.type = b2_dynamicBody;
        squareDef.position.Set(float(i % 20) * 0.5f, 14 - float(i / 20) * 0.3f);
        world.CreateBody(&squareDef)->CreateFixture(&square, 1);
    }
    float profiled = 0;
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(1.f / 60, 8, 3);
        const b2Profile& p = world.GetProfile();
        profiled +=
            p.step + p.collide + p.solve + p.solveInit + p.solveVelocity + p.solvePosition + p.broadphase + p.solveTOI;
    }
    EXPECT_EQ(profiled, 0) << "Box2D's own timer read the clock: engine/physics.cpp's b2Timer did not take its place";
}

}  // namespace
}  // namespace vx
