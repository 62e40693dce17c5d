// The desktop game window: opens a phone-shaped resizable window, starts the
// game, then steps the engine at a fixed 60 frames per second, feeding it
// input and drawing every frame through the CRT filter, with sound on the
// default audio device. Returns the process exit code; with no display it
// says so in one line (pointing at the headless runner) and returns 1.
#pragma once
#include <functional>

#include "engine/engine.h"

namespace vx::sdl {

int runWindow(Engine& engine, const std::function<void()>& startGame);

}  // namespace vx::sdl
