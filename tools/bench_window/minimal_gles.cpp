// minimal_gles: the yardstick for bench_window. An SDL2 window of the game's
// size drawing one full-window shader quad per frame, paced by the same clock
// as the game, logging its presents the same way. Nothing else.
#include <SDL.h>

#include "backend/sdl/frame_clock.h"
#include "backend/sdl/gl.h"
#include "backend/sdl/gl_program.h"
#include "backend/sdl/gl_window.h"
#include "backend/sdl/present_log.h"
#include "backend/sdl/steady_time.h"

int main() {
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
    vx::sdl::GlProgram program(R"(
attribute vec2 aCorner;
varying vec2 vUv;
void main() {
    vUv = aCorner * 0.5 + 0.5;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)",
                               R"(
precision mediump float;
uniform float uT;
varying vec2 vUv;
void main() {
    gl_FragColor = vec4(vUv, 0.5 + 0.5 * sin(uT), 1.0);
}
)",
                               {"aCorner"});
    static constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    glUseProgram(program.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    const GLint t = glGetUniformLocation(program.id(), "uT");
    SDL_GL_SetSwapInterval(1);

    vx::sdl::FrameClock clock;
    vx::sdl::PresentLog presents;
    long long frame = 0;
    bool first = true;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) {
                glDeleteBuffers(1, &buffer);
                return 0;
            }
        const int due = clock.framesDue(vx::sdl::steadyMs());
        if (due > 0 || first) {
            frame += due;
            int w = 1, h = 1;
            window->drawableSize(w, h);
            glViewport(0, 0, w, h);
            glUniform1f(t, float(frame) / 60.0f);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            window->swap();
            presents.presented(vx::sdl::steadyMs(), frame);
            first = false;
        }
        vx::sdl::sleepUntilMs(clock.nextDueMs());
    }
}
