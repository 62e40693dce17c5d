// A fresh engine and game with floor play's scenes, over a temporary
// documents directory, with the physics running as the menu leaves it. The
// front end's scenes are stood in for by empty scenes, so a floor's roads end
// where the floor hands over.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/floors/level_visit.h"
#include "game/runtime/game.h"
#include "game/runtime/saved_value.h"
#include "tests/game/floors/shown_visit.h"
#include "tests/game/runtime/game_fixture.h"

namespace floortest {

class FloorTest : public gametest::GameTest {
protected:
    FloorTest() {
        // Stand-ins for the front end, so a floor's roads end where they lead.
        for (const char* name : {"menu", "menuLoad", "splashScreen"}) standIn(name);
        // The runtime modules come up with the menu, before any floor.
        game->startRuntime();
        engine.physics.start();
        engine.physics.setGravity(0, 20);
        setSaved(game::savedFiles::numberOfLifes, state().numberOfLifes, 5);
        setSaved(game::savedFiles::numberOfCoins, state().numberOfCoins, 0);
    }

    void setSaved(const game::SavedFile& file, std::optional<int>& global, std::optional<int> value) {
        global = value;
        game::saveSavedValue(engine.storage, file, value);
    }
    // Enters the climb through its dispatcher at the given progress, as a run
    // does, then lets `waitMs` pass.
    void enterByProgress(int progress, double waitMs) {
        setSaved(game::savedFiles::UnlockedLevels, state().UnlockedLevels, progress);
        setSaved(game::savedFiles::firstPlay, state().firstPlay, 22);
        engine.scenes.gotoScene("levelChanger");
        engine.advanceMs(waitMs);
    }
    // Whether `channel` was faded out by a request logged at or after `since`.
    bool fadedOut(std::size_t since, int channel) {
        for (auto it = engine.audio.log().begin() + std::ptrdiff_t(since); it != engine.audio.log().end(); ++it)
            if (it->op == "fadeOut" && it->channel == channel) return true;
        return false;
    }

    // Enters a level scene straight, as its dispatcher would.
    void enter(const std::string& scene) {
        engine.scenes.gotoScene(scene);
        ASSERT_EQ(engine.scenes.current(), scene);
    }
    game::LevelVisit& visit() { return floortest::shownVisit(engine); }

    // The topmost object of that name, in the root content group or on the stage.
    vx::DisplayObject* named(const std::string& name) {
        for (vx::ObjectId group : {content(), engine.display.stage()}) {
            const std::vector<vx::ObjectId> found = namedIn(group, name);
            if (!found.empty()) return engine.display.get(found.back());
        }
        return nullptr;
    }
    vx::DisplayObject* square() { return engine.display.get(state().player); }

    // Puts the square somewhere by hand; its body follows before the next step.
    void teleport(float x, float y) {
        vx::DisplayObject* s = square();
        ASSERT_NE(s, nullptr);
        s->x = x;
        s->y = y;
        engine.physics.setLinearVelocity(state().player, 0, 0);
    }
    void teleportOnto(const std::string& name) {
        vx::DisplayObject* o = named(name);
        ASSERT_NE(o, nullptr) << name;
        teleport(o->x, o->y);
    }

    // From here on the time of every contact with `object` is added to touches.
    void watchTouches(const std::string& object) {
        engine.physics.onCollision(visit().objects()[object],
                                   [this](const vx::CollisionEvent&) { touches.push_back(engine.timeMs()); });
    }
    // Drops the square at (x, y) and runs until the watched object is touched,
    // dropping it once more should a bounce carry it off; the time of the
    // drop's first touch.
    double touchFrom(float x, float y) {
        const std::size_t before = touches.size();
        for (int drop = 0; drop < 2 && touches.size() == before; ++drop) {
            teleport(x, y);
            for (int frame = 0; frame < 30 && touches.size() == before; ++frame) engine.advanceFrames(1);
        }
        if (touches.size() == before) throw std::runtime_error("the square never reached the watched object");
        return touches[before];
    }
    std::vector<double> touches;

    // The square stands at the shown floor's start; dying on `deadly` costs a
    // life and brings it back at the floor's respawn point.
    void expectStartThenRespawnAfterDyingOn(const std::string& deadly) {
        const game::LevelRecord& r = visit().record();
        ASSERT_NE(square(), nullptr);
        EXPECT_EQ(square()->x, r.start.x);
        EXPECT_EQ(square()->y, r.start.y);
        teleportOnto(deadly);
        engine.advanceFrames(2);
        ASSERT_EQ(square(), nullptr) << deadly << " kills";
        EXPECT_EQ(state().numberOfLifes, 4);
        engine.advanceMs(200);
        ASSERT_NE(square(), nullptr);
        ASSERT_TRUE(r.respawn);
        EXPECT_EQ(square()->x, r.respawn->x);
        EXPECT_NEAR(square()->y, r.respawn->y, 10);
    }
};

}  // namespace floortest
