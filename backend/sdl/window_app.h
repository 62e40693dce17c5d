// The desktop game window: opens a phone-shaped resizable window, starts the
// game, then steps the engine at a fixed 60 frames per second, feeding it
// input and drawing every frame through the CRT filter, with sound on the
// default audio device. The sounds, loading on a thread of their own meanwhile,
// are taken up once the first frame is shown (the splash is silent); SDL_ttf,
// loading likewise, is waited for at the first text. Returns the process exit
// code; with no display it says so in one line (pointing at the headless
// runner) and returns 1.
#pragma once
#include <functional>
#include <future>

#include "backend/sdl/audio_assets.h"
#include "backend/sdl/ttf_library.h"

#include "engine/engine.h"

namespace vx::sdl {

int runWindow(Engine& engine, const std::function<void()>& startGame, std::future<AudioAssets> sounds,
              TtfLoading ttf = loadTtfWhenNeeded());

}  // namespace vx::sdl
