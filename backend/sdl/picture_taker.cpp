/*
 * Renders an engine frame into an offscreen framebuffer and copies its pixels into memory, or on
 * into a PNG file. A small hidden window is there to supply the GL context, so it is made before
 * the renderer. The picture's size comes from the engine's viewport, not from that window.
 */
#include "backend/sdl/picture_taker.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "backend/sdl/asset_dir.h"
#include "engine/log.h"
#include "engine/quoted.h"

namespace vx::sdl {

std::unique_ptr<PictureTaker> PictureTaker::create(const std::filesystem::path& assetsDir, std::string& error) {
    // Pictures never need a screen: without an explicit choice, start on the offscreen driver.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<PictureTaker> taker(new PictureTaker);
    GlWindowOptions options;
    options.title = "picture";
    options.width = 16;
    options.height = 16;
    options.visible = false;
    options.resizable = false;
    taker->window_ = GlWindow::create(options, error);
    if (!taker->window_) return nullptr;
    taker->renderer_ = std::make_unique<DisplayRenderer>(assetsDir);
    return taker;
}

Picture PictureTaker::take(const Engine& engine) {
    // An empty picture stands for failure here; savePng refuses it and logs, so writePicture
    // returns false.
    if (!frame_.ensureSize(engine.viewport.windowWidth(), engine.viewport.windowHeight())) return {};
    renderer_->render(engine, frame_.framebuffer());
    return readBack(frame_);
}

Picture PictureTaker::readBack(const RenderTarget& target) {
    Picture picture;
    picture.width = target.texture().width();
    picture.height = target.texture().height();
    const std::size_t row = std::size_t(picture.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * std::size_t(picture.height));
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    // Rows must arrive without padding, since the copy below steps by exactly width * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    picture.rgba.resize(bottomUp.size());
    // GL's first row is the bottom one: with height 3, picture row 0 copies GL row 2 and row 2
    // copies GL row 0.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(&picture.rgba[std::size_t(y) * row], &bottomUp[std::size_t(picture.height - 1 - y) * row], row);
    return picture;
}

bool writePicture(const Engine& engine, const std::string& path) {
    std::string error;
    auto taker = PictureTaker::create(findAssetsDir(), error);
    if (!taker) {
        vx::logf(vx::unprefixed("video"), "picture %s not taken: no GL context (%s)", printable(path).c_str(),
                 error.c_str());
        return false;
    }
    return savePng(taker->take(engine), path);
}

}  // namespace vx::sdl
