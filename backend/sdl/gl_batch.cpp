#include "backend/sdl/gl_batch.h"

#include <cstddef>
#include <cstdint>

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

const std::uint32_t kWhiteTexel = 0xffffffffu;

}  // namespace

GlBatch::GlBatch()
    : program_(kVertex, kTexturedFragment, {"aPosition", "aUv", "aColor"}), white_(1, 1, &kWhiteTexel) {
    glGenBuffers(1, &buffer_);
    viewSize_ = program_.uniform("uViewSize");
    setFlat(white_.id(), 0.5f, 0.5f);
}

void GlBatch::setFlat(GLuint texture, float u, float v) {
    flush();
    flat_ = texture;
    flatU_ = u;
    flatV_ = v;
    mesh_.setFlatTexel(u, v);
}

GlBatch::~GlBatch() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void GlBatch::begin(int width, int height) {
    mesh_.clear();
    width_ = width;
    height_ = height;
    texture_ = flat_;
    glViewport(0, 0, width, height);
}

bool GlBatch::opaqueFlat(const Vertex* triangle) const {
    if (texture_ != flat_) return false;
    for (int i = 0; i < 3; ++i)
        if (triangle[i].a < 1 || triangle[i].u != flatU_ || triangle[i].v != flatV_) return false;
    return true;
}

ShapeMesh& GlBatch::shapes() { return meshFor(flat_); }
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
    if (vertices.empty() || !program_.valid()) {
        mesh_.clear();
        return;
    }
    glUseProgram(program_.id());
    glUniform2f(viewSize_, float(width_), float(height_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    // Runs of opaque plain triangles skip blending, which saves reading back every pixel they cover.
    const std::size_t triangles = vertices.size() / 3;
    std::size_t start = 0;
    while (start < triangles) {
        const bool opaque = opaqueFlat(&vertices[start * 3]);
        std::size_t end = start + 1;
        while (end < triangles && opaqueFlat(&vertices[end * 3]) == opaque) ++end;
        if (opaque) glDisable(GL_BLEND);
        else glEnable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, GLint(start * 3), GLsizei((end - start) * 3));
        start = end;
    }
    mesh_.clear();
}

}  // namespace vx::sdl
