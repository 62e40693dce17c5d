#include "backend/sdl/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "backend/sdl/asset_dir.h"
#include "backend/sdl/audio_assets.h"
#include "backend/sdl/audio_device.h"
#include "backend/sdl/display_renderer.h"
#include "backend/sdl/frame_clock.h"
#include "backend/sdl/gl_window.h"
#include "backend/sdl/input_bridge.h"

namespace vx::sdl {
namespace {

// Nine by sixteen, as tall as most of the screen allows.
GlWindowOptions phoneShapedWindow() {
    GlWindowOptions options;
    SDL_Rect usable{0, 0, 0, 0};
    const int height = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0
                           ? std::min(960, usable.h * 9 / 10)
                           : 800;
    options.height = height;
    options.width = height * 9 / 16;
    return options;
}

void reportNoDisplay(const char* why) {
    std::fprintf(stderr, "no display available (%s): run `vexabit-climb --headless --script FILE` instead\n", why);
}

class Session {
public:
    Session(Engine& engine, GlWindow& window)
        : engine_(engine), window_(window), renderer_(findAssetsDir()), input_(engine.input, engine.viewport) {
        engine_.platform.urlOpener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
        audio_ = AudioDevice::open();
        if (audio_) {
            audio_->loadAssets(findAssetsDir(), engine_.audio);
            engine_.audio.setSink(audio_.get());
        } else {
            registerAudioDurations(findAssetsDir(), engine_.audio);
        }
        SDL_GL_SetSwapInterval(1);
        updateSize();
    }
    ~Session() {
        engine_.audio.setSink(nullptr);
        engine_.platform.urlOpener = nullptr;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void run() {
        FrameClock clock;
        for (;;) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) return;
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
                input_.handle(event);
            }
            const Uint64 frameStart = SDL_GetTicks64();
            engine_.advanceFrames(clock.framesDue(double(SDL_GetPerformanceCounter()) * 1000.0 /
                                                  double(SDL_GetPerformanceFrequency())));
            renderer_.render(engine_, 0);
            window_.swap();
            // Without vertical sync, sleep off the rest of the frame.
            const Uint64 spent = SDL_GetTicks64() - frameStart;
            if (SDL_GL_GetSwapInterval() == 0 && spent < 16) SDL_Delay(Uint32(16 - spent));
        }
    }

private:
    void updateSize() {
        int pixelsW = 1, pixelsH = 1, pointsW = 1, pointsH = 1;
        window_.drawableSize(pixelsW, pixelsH);
        SDL_GetWindowSize(window_.window(), &pointsW, &pointsH);
        engine_.viewport.setWindowSize(pixelsW, pixelsH);
        input_.setPointScale(float(pixelsW) / float(std::max(pointsW, 1)), float(pixelsH) / float(std::max(pointsH, 1)));
    }

    Engine& engine_;
    GlWindow& window_;
    DisplayRenderer renderer_;
    InputBridge input_;
    std::unique_ptr<AudioDevice> audio_;
};

}  // namespace

int runWindow(Engine& engine, const std::function<void()>& startGame) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!startVideo()) {
        reportNoDisplay(SDL_GetError());
        return 1;
    }
    if (noRealDisplay()) {
        reportNoDisplay(("only SDL's " + currentVideoDriver() + " video driver is available").c_str());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    std::string error;
    auto window = GlWindow::create(phoneShapedWindow(), error);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the window holds its own reference
    if (!window) {
        reportNoDisplay(error.c_str());
        return 1;
    }
    {
        Session session(engine, *window);
        startGame();
        session.run();
    }
    window.reset();
    SDL_Quit();
    return 0;
}

}  // namespace vx::sdl
