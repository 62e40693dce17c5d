#include "backend/sdl/window_app.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "tests/support/expected_log.h"

namespace vx::sdl {
namespace {

// A video driver with no screen and no GL stands for "no display": the window
// says so and returns, and the game is never started.
TEST(WindowApp, WithoutADisplayItReturnsAnErrorInsteadOfCrashing) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine engine;
    bool started = false;
    testsupport::expectLogLine("no display available");
    EXPECT_EQ(runWindow(engine, [&] { started = true; }, {}), 1);
    EXPECT_FALSE(started);
    SDL_setenv("SDL_VIDEODRIVER", "", 1);
}

}  // namespace
}  // namespace vx::sdl
