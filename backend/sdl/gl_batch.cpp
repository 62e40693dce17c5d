#include "backend/sdl/gl_batch.h"

#include <algorithm>
#include <cstddef>

namespace vx::sdl {
namespace {

const char* kVertex = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uViewSize;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uViewSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewSize.y * 2.0, 0.0, 1.0);
}
)";

const char* kTexturedFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

const char* kFlatFragment = R"(
precision mediump float;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

}  // namespace

GlBatch::GlBatch()
    : textured_(kVertex, kTexturedFragment, {"aPosition", "aUv", "aColor"}),
      flat_(kVertex, kFlatFragment, {"aPosition", "aUv", "aColor"}) {
    glGenBuffers(1, &buffer_);
    texturedViewSize_ = textured_.uniform("uViewSize");
    flatViewSize_ = flat_.uniform("uViewSize");
}

GlBatch::~GlBatch() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void GlBatch::begin(int width, int height) {
    mesh_.clear();
    width_ = width;
    height_ = height;
    texture_ = kFlat;
    glViewport(0, 0, width, height);
}

ShapeMesh& GlBatch::shapes() { return meshFor(kFlat); }
ShapeMesh& GlBatch::textured(GLuint texture) { return meshFor(texture); }

ShapeMesh& GlBatch::meshFor(GLuint texture) {
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    return mesh_;
}

void GlBatch::flush() {
    const auto& vertices = mesh_.vertices();
    const GlProgram& program = texture_ == kFlat ? flat_ : textured_;
    if (vertices.empty() || !program.valid()) {
        mesh_.clear();
        return;
    }
    glUseProgram(program.id());
    glUniform2f(texture_ == kFlat ? flatViewSize_ : texturedViewSize_, float(width_), float(height_));
    if (texture_ != kFlat) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
    }
    const bool opaque = texture_ == kFlat &&
                        std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.a >= 1; });
    if (opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    mesh_.clear();
}

}  // namespace vx::sdl
