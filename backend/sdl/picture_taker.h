// Renders engine frames (through the CRT filter) offscreen and reads them
// back: the runner's `picture` command and the golden-picture tests. With no
// display it uses SDL's offscreen video driver (GL on Mesa, no X server).
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "backend/sdl/display_renderer.h"
#include "backend/sdl/gl_window.h"
#include "backend/sdl/picture.h"
#include "backend/sdl/render_target.h"
#include "engine/engine.h"

namespace vx::sdl {

class PictureTaker {
public:
    // nullptr (and `error` says why) when no GL context can be made.
    static std::unique_ptr<PictureTaker> create(const std::filesystem::path& assetsDir, std::string& error);

    // The frame as the window would show it, at the viewport's window size.
    Picture take(const Engine& engine);
    // Reads back whatever GL drew into `target` (rows turned top-down).
    static Picture readBack(const RenderTarget& target);

    DisplayRenderer& renderer() { return *renderer_; }

private:
    PictureTaker() = default;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<DisplayRenderer> renderer_;
    RenderTarget frame_;
};

// One picture of the current frame into a PNG file, assets from findAssetsDir().
bool writePicture(const Engine& engine, const std::string& path);

}  // namespace vx::sdl
