// A fresh game for the front-end scenes: objects found by the names the game
// gives them, taps and held keys as a player makes them, time in frames.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/runtime/gameFixture.h"

namespace gametest {

class MenuTest : public GameTest {
protected:
    // The menu as the splash leaves it: shown at once, its white reveal starting.
    void showMenu() { engine.scenes.gotoScene("menu"); }

    // Every live object of that name, in the root content group or on the display stage.
    std::vector<vx::ObjectId> allNamed(const std::string& name) {
        std::vector<vx::ObjectId> found = namedIn(content(), name);
        for (vx::ObjectId id : namedIn(engine.display.stage(), name)) found.push_back(id);
        return found;
    }
    bool exists(const std::string& name) { return !allNamed(name).empty(); }
    // The one object of that name; fails the test if there is none or more than one.
    vx::DisplayObject& named(const std::string& name) {
        std::vector<vx::ObjectId> found = allNamed(name);
        if (found.size() != 1)
            throw std::runtime_error(std::to_string(found.size()) + " objects named " + name);
        return object(found[0]);
    }
    // Position in the drawing order of the root content group; -1 if not there.
    int drawIndex(const std::string& name) {
        const std::vector<std::string> order = drawingOrder();
        const auto at = std::find(order.begin(), order.end(), name);
        return at == order.end() ? -1 : static_cast<int>(at - order.begin());
    }

    void pressKey(const std::string& name) { engine.input.queueKey(true, name); }
    void releaseKey(const std::string& name) { engine.input.queueKey(false, name); }
    // Frames until `done` holds, at most `limit`; the frames it took.
    template <class Done>
    int advanceUntil(Done done, int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            engine.advanceFrames(1);
            if (done()) return frames;
        }
        return -1;
    }

    // Holds a direction from the square's next bounce off the ground until it
    // reaches a gate: the frames it took. A walk that starts high in a bounce
    // can carry the square over a gate, as a player soon finds out.
    int walkIntoGate(const std::string& key) {
        advanceUntil([&] { return engine.physics.linearVelocity(state().player).y < 0 && named("player").y > 470; });
        pressKey(key);
        return advanceUntil([&] { return exists("exitWipe"); }, 60 * 10);
    }

    // The audio request log's plays of one file.
    std::vector<vx::AudioRequest> plays(const std::string& file) {
        std::vector<vx::AudioRequest> found;
        for (const vx::AudioRequest& r : engine.audio.log())
            if (r.op == "play" && r.file == file) found.push_back(r);
        return found;
    }
    int requests(const std::string& op) {
        int n = 0;
        for (const vx::AudioRequest& r : engine.audio.log()) n += r.op == op;
        return n;
    }

    static constexpr vx::Color kOrangeBackground{0.843f, 0.45f, 0.06f, 1};
    static constexpr vx::Color kOrangeStructure{0.713f, 0.298f, 0.054f, 1};
};

}  // namespace gametest
