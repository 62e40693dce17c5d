// One quad over the whole viewport, for passes that shade every pixel of the
// target once: the CRT filter, and the yardsticks the benchmarks hold it to.
// Programs drawn with it take the corners (-1..1) as attribute 0, `aCorner`.
#pragma once
#include "backend/sdl/gl.h"

namespace vx::sdl {

class FullWindowQuad {
public:
    // The vertex shader of such a pass: `vUv` runs 0..1 across the target, y up as in GL.
    static const char* const kVertexShader;

    FullWindowQuad();
    ~FullWindowQuad();
    FullWindowQuad(const FullWindowQuad&) = delete;
    FullWindowQuad& operator=(const FullWindowQuad&) = delete;

    // Draws the quad with the program in use over the current viewport.
    void draw() const;

private:
    GLuint buffer_ = 0;
    GLint attributes_ = 0;  // vertex attribute arrays the GL has
};

}  // namespace vx::sdl
