// An SDL window with an OpenGL ES 2 context. Hidden windows serve offscreen
// pictures (with SDL's offscreen video driver no display is needed).
#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace vx::sdl {

struct GlWindowOptions {
    std::string title = "Vexabit Climb";
    int width = 360, height = 640;
    bool visible = true;
    bool resizable = true;
};

// Nine by sixteen, as tall as most of the screen allows (video must be started).
GlWindowOptions phoneShapedWindow();

class GlWindow {
public:
    // nullptr when no window or context could be made; `error` says why.
    static std::unique_ptr<GlWindow> create(const GlWindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    void drawableSize(int& width, int& height) const;
    void swap();

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

// Starts SDL's video (reference-counted; SDL_GetError says why it failed).
bool startVideo();
// The video driver SDL is using, or "" before video starts.
std::string currentVideoDriver();
// True when SDL fell back to a driver without a screen although none was asked for.
bool noRealDisplay();

}  // namespace vx::sdl
