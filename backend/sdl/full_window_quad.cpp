/*
 * Keeps the corners of clip space in a vertex buffer and draws them as one strip, leaving program,
 * uniforms and viewport to the caller.
 */
#include "backend/sdl/full_window_quad.h"

namespace vx::sdl {
namespace {

// In strip order: the first three corners make the lower left triangle, the last three the upper
// right.
const float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};

}  // namespace

const char* const FullWindowQuad::kVertexShader = R"(
attribute vec2 aCorner;
varying vec2 vUv;
void main() {
    vUv = aCorner * 0.5 + 0.5;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

FullWindowQuad::FullWindowQuad() {
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &attributes_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
}

FullWindowQuad::~FullWindowQuad() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void FullWindowQuad::draw() const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    // Arrays another program left on (the batch's) would be read past this buffer's end.
    for (GLint i = 1; i < attributes_; ++i) glDisableVertexAttribArray(GLuint(i));
    // The null pointer means offset 0 in the bound buffer, so the bind above must come first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace vx::sdl
