// minimal_gles: the yardstick for bench_window. An SDL2 window of the game's
// size drawing one full-window quad per frame, paced by the same clock as the
// game, logging its presents the same way. Nothing else. The quad is coloured
// by its shader alone, or with --textured shows a picture of the window's size
// (read nearest, the way the game's filter reads its picture).
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "backend/sdl/frame_clock.h"
#include "backend/sdl/full_window_quad.h"
#include "backend/sdl/gl.h"
#include "backend/sdl/gl_program.h"
#include "backend/sdl/gl_texture.h"
#include "backend/sdl/gl_window.h"
#include "backend/sdl/present_log.h"
#include "backend/sdl/steady_time.h"
#include "tools/command_line.h"

namespace {

const char* const kShaderColoured = R"(
precision mediump float;
uniform float uT;
varying vec2 vUv;
void main() {
    gl_FragColor = vec4(vUv, 0.5 + 0.5 * sin(uT), 1.0);
}
)";

const char* const kTextured = R"(
precision mediump float;
uniform float uT;
uniform sampler2D uPicture;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(uPicture, vUv) * (0.5 + 0.5 * sin(uT));
}
)";

}  // namespace

int main(int argc, char** argv) {
    bool textured = false;
    vx::tools::CommandLine line("minimal_gles", "usage: minimal_gles [--textured]\n");
    if (const std::optional<int> status = line.flag("--textured", textured).read(argc, argv)) return *status;
    if (!vx::sdl::startVideo()) {
        SDL_Log("minimal_gles: %s", SDL_GetError());
        return 1;
    }
    const vx::sdl::GlWindowOptions options = vx::sdl::phoneShapedWindow();
    std::string error;
    auto window = vx::sdl::GlWindow::create(options, error);
    if (!window) {
        SDL_Log("minimal_gles: %s", error.c_str());
        return 1;
    }
    const vx::sdl::GlProgram program(vx::sdl::FullWindowQuad::kVertexShader, textured ? kTextured : kShaderColoured,
                                     {"aCorner"});
    const vx::sdl::FullWindowQuad quad;
    glUseProgram(program.id());
    const GLint t = program.uniform("uT");
    vx::sdl::GlTexture picture;
    if (textured) {
        int w = 1, h = 1;
        window->drawableSize(w, h);
        const std::vector<std::uint32_t> texels(std::size_t(w) * std::size_t(h), 0xff3366aau);
        picture = vx::sdl::GlTexture(w, h, texels.data(), vx::sdl::Filtering::Nearest);
        glBindTexture(GL_TEXTURE_2D, picture.id());
    }
    SDL_GL_SetSwapInterval(1);

    vx::sdl::FrameClock clock;
    vx::sdl::PresentLog presents;
    long long frame = 0;
    bool first = true;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return 0;
        const int due = clock.framesDue(vx::sdl::steadyMs());
        if (due > 0 || first) {
            frame += due;
            int w = 1, h = 1;
            window->drawableSize(w, h);
            glViewport(0, 0, w, h);
            glUniform1f(t, float(frame) / 60.0f);
            quad.draw();
            window->swap();
            presents.presented(vx::sdl::steadyMs(), frame);
            first = false;
        }
        vx::sdl::sleepUntilMs(clock.nextDueMs());
    }
}
