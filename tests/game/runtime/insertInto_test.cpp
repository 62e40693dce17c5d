/*
 * Checks the single content group that scene objects are inserted into, the filter laid over it,
 * and the shake that moves it. The group, the effect layer and the filter are made once, when the
 * module starts, and serve the whole run. Being filter content also decides input: objects in the
 * group are drawn but receive no touches. Shake tests follow the group's y through time, with the
 * sound on and off.
 */
#include "game/runtime/insertInto.h"

#include "tests/game/runtime/game_fixture.h"

namespace {

class InsertIntoTest : public gametest::GameTest {
protected:
    game::InsertInto& groupInserting() { return game->startGroupInserting(); }
    float contentY() { return object(groupInserting().content()).y; }
};

TEST_F(InsertIntoTest, OneContentGroupAndOneFilterOverItForTheRun) {
    game::InsertInto& g = groupInserting();
    const auto& stage = engine.display.children(engine.display.stage());
    ASSERT_EQ(stage.size(), 2u);
    // The effect group has to follow the content on the stage, so that it lies above it in drawing
    // order.
    EXPECT_EQ(stage[0], g.content());
    EXPECT_EQ(stage[1], g.effect());
    ASSERT_EQ(engine.display.filters().size(), 1u);
    const vx::FilterInstance* filter = engine.display.filter(g.filter());
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->content, g.content());
    EXPECT_EQ(filter->effect, g.effect());
    EXPECT_EQ(filter->startTimeMs, 0) << "the filter's clock runs from launch";
    EXPECT_TRUE(engine.display.isFilterContent(g.content()));
    // A second start call must return the same object and add no second filter.
    EXPECT_EQ(&groupInserting(), &g);
    EXPECT_EQ(engine.display.filters().size(), 1u);
}

TEST_F(InsertIntoTest, LaterInsertsDrawOnTopAndLeaveTheirOldGroup) {
    vx::ObjectId other = engine.display.newGroup();
    vx::ObjectId first = engine.display.newRect(other, 10, 10, 5, 5);
    vx::ObjectId second = engine.display.newRect({}, 20, 20, 5, 5);
    groupInserting().Insert(second);
    groupInserting().Insert(first);
    EXPECT_EQ(engine.display.children(groupInserting().content()), (std::vector<vx::ObjectId>{second, first}));
    EXPECT_TRUE(engine.display.children(other).empty());
    // Inserting an object that is already in the group moves it to the end, which brings it to the
    // top.
    groupInserting().Insert(second);
    EXPECT_EQ(engine.display.children(groupInserting().content()).back(), second);
}

TEST_F(InsertIntoTest, ContentIsNeverHitTested) {
    vx::ObjectId control = engine.display.newRect({}, 100, 100, 40, 40);
    // Hit testing is switched on for the object itself, so only its place in the content group can
    // keep the touch away.
    engine.display.get(control)->hitTestable = true;
    groupInserting().Insert(control);
    int taps = 0;
    engine.input.onTouch(control, [&](const vx::TouchEvent&) { return ++taps, true; });
    engine.input.queueTouch(vx::TouchPhase::Began, 1, 100, 100);
    engine.advanceFrames(1);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(engine.input.hitTest(100, 100));
}

TEST_F(InsertIntoTest, ShakeJoltsThePictureTenDownAndBackInAHundredAndTenMilliseconds) {
    groupInserting();
    double calledAt = engine.timeMs();
    groupInserting().shake();
    // Time moves in whole frames, so 10 ms takes one frame of 16.7 ms. The sound is therefore
    // allowed up to one frame after its 10 ms delay.
    engine.advanceMs(10);
    const vx::AudioRequest& play = engine.audio.log().back();
    EXPECT_EQ(play.op, "play");
    EXPECT_EQ(play.channel, 22);
    EXPECT_EQ(play.file, "dedSounds.wav");
    EXPECT_GE(play.timeMs, calledAt + 10);
    EXPECT_LT(play.timeMs, calledAt + 10 + 1000.0 / 60);
    EXPECT_GT(contentY(), 0);

    // One frame and two more make 50 ms, when the picture is fully down at 10 and has not yet
    // started back.
    engine.advanceFrames(2);  // 50 ms
    EXPECT_FLOAT_EQ(contentY(), 10);
    engine.advanceFrames(3);  // 100 ms: on its way back since 60 ms
    EXPECT_GT(contentY(), 0);
    EXPECT_LT(contentY(), 10);
    // About 10 ms remain from the 100 ms mark, which again takes a whole frame and ends near 117
    // ms.
    engine.advanceMs(110 - (engine.timeMs() - calledAt));  // the first frame at or past 110 ms
    EXPECT_EQ(contentY(), 0);
    engine.advanceMs(500);
    EXPECT_EQ(contentY(), 0);
}

TEST_F(InsertIntoTest, ShakeWithTheSoundOffStopsAllAudio) {
    // With this choice saved, the last audio request is stopAll in place of a play, while the
    // picture must still come back to 0.
    writeFile("soundChoice.json", "2");
    groupInserting().shake();
    EXPECT_EQ(engine.audio.log().back().op, "stopAll");
    engine.advanceMs(110);
    EXPECT_EQ(contentY(), 0);
}

}  // namespace
