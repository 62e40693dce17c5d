/*
 * Feeds hand-made SDL events to an InputBridge wired to a real Engine and checks the touches and
 * keys that come out. The bridge tests follow one path: build the engine, attach a Recorder, hand
 * events to the bridge, advance one frame, then compare what was recorded. Where coordinates are
 * checked the window size is set first, because the viewport turns window pixels into logical
 * units.
 */
#include "backend/sdl/input_bridge.h"

#include <gtest/gtest.h>

#include "backend/sdl/key_names.h"
#include "engine/engine.h"

namespace vx::sdl {
namespace {

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL marks a mouse event it made from a finger with SDL_TOUCH_MOUSEID here; 0 stands for a
    // real mouse.
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// Records every touch and key the engine dispatches.
struct Recorder {
    explicit Recorder(Engine& e) {
        // Centred on (160, 240), the zone spans x -840 to 1160 and y -760 to 1240, so touches in
        // the letterbox margins hit it too.
        const ObjectId zone = e.display.newRect({}, 160, 240, 2000, 2000);
        e.display.get(zone)->hitTestable = true;
        // Both handlers capture this, so a Recorder must stay where it was built while the engine
        // still dispatches.
        e.input.onTouch(zone, [this](const TouchEvent& t) {
            touches.push_back(t);
            return true;
        });
        e.input.onKey([this](const KeyEvent& k) {
            keys.push_back((k.down ? "down " : "up ") + k.name);
            return true;
        });
    }
    std::vector<TouchEvent> touches;
    std::vector<std::string> keys;
};

TEST(KeyNames, GameKeysHaveTheEngineNames) {
    EXPECT_EQ(keyName(SDLK_LEFT), "left");
    EXPECT_EQ(keyName(SDLK_RIGHT), "right");
    EXPECT_EQ(keyName(SDLK_UP), "up");
    EXPECT_EQ(keyName(SDLK_DOWN), "down");
    EXPECT_EQ(keyName(SDLK_a), "a");
    EXPECT_EQ(keyName(SDLK_d), "d");
    EXPECT_EQ(keyName(SDLK_ESCAPE), "escape");
    EXPECT_EQ(keyName(SDLK_AC_BACK), "back");
}

TEST(InputBridge, MouseIsOneTouchInLogicalUnitsThroughTheLetterbox) {
    Engine e;
    e.viewport.setWindowSize(640, 1280);  // scale 2, 160 px margins above and below
    e.input.setMultitouch(true);
    Recorder r(e);
    InputBridge bridge(e.input, e.viewport);
    // Pixel (320, 160), less the 160 px top margin and divided by 2, is logical (160, 0).
    bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 160));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 330;
    move.motion.y = 200;
    bridge.handle(move);
    bridge.handle(mouseButton(SDL_MOUSEBUTTONUP, 340, 1200));
    e.advanceFrames(1);
    ASSERT_EQ(r.touches.size(), 3u);
    EXPECT_EQ(r.touches[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(r.touches[0].x, 160);
    EXPECT_FLOAT_EQ(r.touches[0].y, 0);
    EXPECT_EQ(r.touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(r.touches[2].phase, TouchPhase::Ended);
    // (1200 - 160) / 2 = 520, past the 480 units of screen height: a touch in the margin is passed
    // on, not clamped.
    EXPECT_FLOAT_EQ(r.touches[2].y, 520);
    for (const TouchEvent& t : r.touches) EXPECT_EQ(t.id, InputBridge::kMouseTouchId);
}

TEST(InputBridge, MotionWithoutAButtonIsNoTouch) {
    Engine e;
    Recorder r(e);
    InputBridge bridge(e.input, e.viewport);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(bridge.handle(move));
    e.advanceFrames(1);
    EXPECT_TRUE(r.touches.empty());
}

TEST(InputBridge, FingersAreTouchesWithTheirOwnIds) {
    Engine e;
    e.viewport.setWindowSize(1080, 2160);  // the screen across the whole width, 3.375 px a unit
    e.input.setMultitouch(true);
    Recorder r(e);
    InputBridge bridge(e.input, e.viewport);
    auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, not as pixels.
        ev.tfinger.x = x;
        ev.tfinger.y = 0.5f;
        bridge.handle(ev);
    };
    finger(SDL_FINGERDOWN, 9001, 0.1f);
    finger(SDL_FINGERDOWN, 42, 0.9f);
    finger(SDL_FINGERUP, 9001, 0.1f);
    e.advanceFrames(1);
    ASSERT_EQ(r.touches.size(), 3u);
    // The id values themselves are left open: two fingers must differ, and a lift must carry the
    // id its own press got.
    EXPECT_NE(r.touches[0].id, r.touches[1].id);
    EXPECT_EQ(r.touches[2].id, r.touches[0].id);
    EXPECT_EQ(r.touches[2].phase, TouchPhase::Ended);
    // 0.9 * 1080 px / 3.375 = 288 units.
    EXPECT_FLOAT_EQ(r.touches[1].x, 288);
}

TEST(InputBridge, KeysGoByNameAndRepeatsAreDropped) {
    Engine e;
    Recorder r(e);
    InputBridge bridge(e.input, e.viewport);
    bridge.handle(key(SDL_KEYDOWN, SDLK_LEFT));
    // SDL reports a held key as further key-downs with repeat set; passed on, they would look like
    // new presses.
    bridge.handle(key(SDL_KEYDOWN, SDLK_LEFT, true));
    bridge.handle(key(SDL_KEYUP, SDLK_LEFT));
    bridge.handle(key(SDL_KEYDOWN, SDLK_d));
    e.advanceFrames(1);
    EXPECT_EQ(r.keys, (std::vector<std::string>{"down left", "up left", "down d"}));
}

TEST(InputBridge, LosingFocusCancelsTheHeldTouch) {
    Engine e;
    Recorder r(e);
    InputBridge bridge(e.input, e.viewport);
    bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    bridge.handle(focus);
    e.advanceFrames(1);
    ASSERT_EQ(r.touches.size(), 2u);
    // Without the cancel, a touch whose release goes to another window would stay held.
    EXPECT_EQ(r.touches[1].phase, TouchPhase::Cancelled);
    EXPECT_FALSE(bridge.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 100)));  // that touch is over
}

}  // namespace
}  // namespace vx::sdl
