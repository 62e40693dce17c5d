#include "backend/sdl/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "backend/sdl/asset_dir.h"
#include "backend/sdl/audio_device.h"
#include "backend/sdl/display_renderer.h"
#include "backend/sdl/frame_clock.h"
#include "backend/sdl/gl_window.h"
#include "backend/sdl/input_bridge.h"
#include "backend/sdl/present_log.h"
#include "backend/sdl/steady_time.h"
#include "engine/log.h"

namespace vx::sdl {
namespace {

void reportNoDisplay(const char* why) {
    // `./play` passes its arguments to the game, and runs from the checkout's top as it is cloned.
    vx::logf(vx::unprefixed("video"),
             "no display available (%s): run `./play --headless --script FILE` from the checkout's top instead", why);
}

// Ties the engine to the window while the loop runs. It holds both by reference, so they must
// outlive it.
class Session {
public:
    Session(Engine& engine, GlWindow& window, std::future<AudioAssets> sounds, TtfLoading ttf)
        : engine_(engine),
          window_(window),
          renderer_(findAssetsDir(), std::move(ttf)),
          input_(engine.input, engine.viewport),
          sounds_(std::move(sounds)) {
        engine_.platform.urlOpener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
        SDL_GL_SetSwapInterval(1);
        updateSize();
    }
    // The engine lives on after the session. The sink is cleared here, before audio_ is destroyed
    // with the other members, or the engine would keep a pointer to a dead device.
    ~Session() {
        engine_.audio.setSink(nullptr);
        engine_.platform.urlOpener = nullptr;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void run() {
        FrameClock clock;
        bool needsPresent = true;  // the first frame, and after the window changed
        for (;;) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) return;
                if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                      event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
                    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
                    needsPresent = true;
                }
                input_.handle(event);
            }
            // Paced by the clock, not by the swap: some drivers return from it at once
            // while claiming to wait for the display.
            const int frames = clock.framesDue(steadyMs());
            if (frames > 0 || needsPresent) {
                // Can be 0 frames, when only a window change called for a new picture.
                engine_.advanceFrames(frames);
                renderer_.render(engine_, 0);
                window_.swap();
                presents_.presented(steadyMs(), static_cast<long long>(engine_.frame()));
                needsPresent = false;
                // get() leaves the future invalid, so this happens once, right after the first
                // present. If the sounds are still loading, the loop waits here for them.
                if (sounds_.valid()) takeUpSounds();
            }
            sleepUntilMs(clock.nextDueMs());
        }
    }

private:
    // Before the first frame is advanced: every length known, the device playing.
    void takeUpSounds() {
        AudioAssets assets = sounds_.get();
        // The engine times sounds by itself, so it is told their lengths even if no device opens.
        tellDurations(assets, engine_.audio);
        audio_ = AudioDevice::open();
        if (!audio_) return;
        // The device has its sounds before it becomes the sink, so no started() call reaches it
        // without them.
        audio_->useAssets(findAssetsDir(), std::move(assets));
        engine_.audio.setSink(audio_.get());
    }

    void updateSize() {
        int pixelsW = 1, pixelsH = 1, pointsW = 1, pointsH = 1;
        window_.drawableSize(pixelsW, pixelsH);
        SDL_GetWindowSize(window_.window(), &pointsW, &pointsH);
        engine_.viewport.setWindowSize(pixelsW, pixelsH);
        // On a high-density display the drawable has more pixels than the window has points: 1600
        // pixels over 800 points give a scale of 2. The max keeps a zero-sized window from causing
        // a division by zero.
        input_.setPointScale(float(pixelsW) / float(std::max(pointsW, 1)),
                             float(pixelsH) / float(std::max(pointsH, 1)));
    }

    Engine& engine_;
    GlWindow& window_;
    DisplayRenderer renderer_;
    InputBridge input_;
    std::future<AudioAssets> sounds_;
    // Empty until takeUpSounds() runs, and for good if no device opens.
    std::unique_ptr<AudioDevice> audio_;
    PresentLog presents_;
};

}  // namespace

int runWindow(Engine& engine, const std::function<void()>& startGame, std::future<AudioAssets> sounds, TtfLoading ttf) {
    // Stops SDL from making touch events out of mouse events, which would report one click twice.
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
    // A save made durable on the spot can take a busy disk hundreds of milliseconds: frames must not wait.
    engine.storage.writeBehind();
    {
        // The block ends the session, with its renderer and audio device, while the window and SDL
        // are still up. The game starts after the session is built, so it finds the viewport
        // already sized to the window.
        Session session(engine, *window, std::move(sounds), std::move(ttf));
        startGame();
        session.run();
    }
    window.reset();
    SDL_Quit();
    return 0;
}

}  // namespace vx::sdl
