// A fresh game for the front-end scenes: objects found by the names the game
// gives them, taps and held keys as a player makes them, time in frames.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/runtime/game_fixture.h"
#include "tests/game/runtime/world_palettes.h"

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
        if (found.size() != 1) throw std::runtime_error(std::to_string(found.size()) + " objects named " + name);
        return object(found[0]);
    }
    // Position in the drawing order of the root content group; -1 if not there.
    int drawIndex(const std::string& name) {
        const std::vector<std::string> order = drawingOrder();
        const auto at = std::find(order.begin(), order.end(), name);
        return at == order.end() ? -1 : static_cast<int>(at - order.begin());
    }

    // `name` drawn above the object at draw index `below`, w x h at (x, y), in
    // `fill`; its draw index.
    int expectDrawnAbove(int below, const std::string& name, float w, float h, float x, float y, vx::Color fill) {
        const vx::DisplayObject& o = named(name);
        EXPECT_GT(drawIndex(name), below);
        EXPECT_EQ(o.width, w);
        EXPECT_EQ(o.height, h);
        EXPECT_EQ(o.x, x);
        EXPECT_EQ(o.y, y);
        EXPECT_EQ(o.fill, fill);
        return drawIndex(name);
    }
    // A body the square stands on without sliding or bouncing off, by the name
    // the collision listeners know it by.
    void expectFirmBody(const vx::BodyDef& body, const std::string& label) {
        EXPECT_EQ(body.friction, 1);
        EXPECT_EQ(body.bounce, 0);
        EXPECT_EQ(body.myName, label);
    }

    // A part of a room's tower frame: its box, and whether it has a body, by
    // the name the collision listeners know it by.
    struct RoomPart {
        const char* name;
        float w, h, x, y;
        bool body;
        const char* myName;
    };
    // The parts drawn one right above the other, each a rectangle in the
    // background or the structure colour, the bodies static and firm.
    void expectRoomFrame(const std::vector<RoomPart>& parts, vx::Color background, vx::Color structure) {
        int previous = drawIndex(parts.front().name) - 1;
        for (const RoomPart& p : parts) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(named(p.name).kind, vx::Kind::Rect);
            const vx::Color fill = std::string_view(p.name) == "BackGround" ? background : structure;
            const int at = expectDrawnAbove(previous, p.name, p.w, p.h, p.x, p.y, fill);
            EXPECT_EQ(at, previous + 1) << "right above the part before";
            previous = at;
            const vx::BodyDef* body = engine.physics.bodyDef(allNamed(p.name)[0]);
            ASSERT_EQ(body != nullptr, p.body);
            if (!body) continue;
            EXPECT_EQ(body->type, vx::BodyType::Static);
            EXPECT_FALSE(body->sensor);
            expectFirmBody(*body, p.myName);
        }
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
        advanceUntil([&] { return squareVy() < 0 && named("player").y > 470; });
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

    // The menu room's own palette until its first cycling step.
    static inline const vx::Color kOrangeBackground = palettes::kOrange.background;
    static inline const vx::Color kOrangeStructure = palettes::kOrange.structure;
};

}  // namespace gametest
