#include "backend/sdl/gl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "backend/sdl/gl.h"
#include "backend/sdl/gl_driver_residency.h"
#include "backend/sdl/quiet_stderr.h"

namespace vx::sdl {

std::unique_ptr<GlWindow> GlWindow::create(const GlWindowOptions& options, std::string& error) {
    std::unique_ptr<GlWindow> w(new GlWindow);
    if (!startVideo()) {
        error = SDL_GetError();
        return nullptr;
    }
    w->videoStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = SDL_GetError();
        return nullptr;
    }
    keepGlDriverLoaded();
    return w;
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
    // Some drivers' swaps (SDL's offscreen one on Mesa) send nothing to be drawn: the frames
    // then pile up unrendered until something waits on them (a texture upload, a read-back)
    // and pays for them all at once, a long frame; memory grows meanwhile. Sent now, each
    // frame is drawn while the next is made.
    glFlush();
}

GlWindowOptions phoneShapedWindow() {
    GlWindowOptions options;
    SDL_Rect usable{0, 0, 0, 0};
    const int height =
        SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 ? std::min(960, usable.h * 9 / 10) : 800;
    options.height = height;
    options.width = height * 9 / 16;
    return options;
}

bool startVideo() {
    QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

std::string currentVideoDriver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

bool noRealDisplay() {
    const std::string driver = currentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

}  // namespace vx::sdl
