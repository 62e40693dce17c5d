#include "backend/sdl/gl_batch.h"

#include <cstddef>
#include <cstdint>

namespace vx::sdl {
namespace {

const char* kVertex = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec4 aShape;
uniform vec2 uViewSize;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = vec4(aPosition.x / uViewSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewSize.y * 2.0, 0.0, 1.0);
}
)";

// A round fill's pixels further than one corner radius from the box its arcs' centres span
// come out wholly transparent, which blending leaves as they were (cheaper on a software
// rasteriser than discarding them). A long box with small corners runs to large shape
// values, hence high precision where there is one.
const char* kTexturedFragment = R"(
precision mediump float;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec4 vShape;
#else
varying vec4 vShape;
#endif
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vec2 past = max(abs(vShape.xy) - vShape.zw, 0.0);
    gl_FragColor = texture2D(uTexture, vUv) * vColor * step(dot(past, past), 1.0);
}
)";

const std::uint32_t kWhiteTexel = 0xffffffffu;

}  // namespace

GlBatch::GlBatch()
    : program_(kVertex, kTexturedFragment, {"aPosition", "aUv", "aColor", "aShape"}), white_(1, 1, &kWhiteTexel) {
    glGenBuffers(1, &buffer_);
    viewSize_ = program_.uniform("uViewSize");
    setFlat(white_.id(), 0.5f, 0.5f);
}

void GlBatch::setFlat(GLuint texture, float u, float v) {
    flush();
    flat_ = texture;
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
    if (recording_) {
        kept_.runs.push_back({texture_, kept_.vertices.size(), vertices.size()});
        kept_.vertices.insert(kept_.vertices.end(), vertices.begin(), vertices.end());
    } else {
        upload(vertices, width_, height_);
        draw(texture_, 0, vertices.size());
    }
    mesh_.clear();
}

void GlBatch::clear(const Color& c) {
    // A recorded pass starts with its clear; a clear anywhere else is sent as it comes.
    if (recording_ && !kept_.clear && kept_.runs.empty()) {
        kept_.clear = c;
        return;
    }
    stopRecording();
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlBatch::startRecording() {
    flush();
    recording_ = true;
    kept_ = BatchRecording{width_, height_, std::nullopt, {}, {}};
}

void GlBatch::stopRecording() {
    if (!recording_) return;
    recording_ = false;
    send(kept_);
}

std::optional<BatchRecording> GlBatch::finishRecording() {
    flush();
    const bool whole = recording_;
    recording_ = false;
    if (!whole) return std::nullopt;
    return std::move(kept_);
}

void GlBatch::send(const BatchRecording& recording) {
    if (recording.clear) {
        const Color& c = *recording.clear;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (recording.vertices.empty() || !program_.valid()) return;
    // One upload for the whole pass, then one draw per texture run.
    upload(recording.vertices, recording.width, recording.height);
    for (const BatchRecording::Run& run : recording.runs) draw(run.texture, run.first, run.count);
}

void GlBatch::send(const BatchRecording& recording, int x, int y, int w, int h) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    send(recording);
    glDisable(GL_SCISSOR_TEST);
}

void GlBatch::upload(const std::vector<Vertex>& vertices, int width, int height) {
    glUseProgram(program_.id());
    glUniform2f(viewSize_, float(width), float(height));
    glActiveTexture(GL_TEXTURE0);
    // Everything blends: toggling it per run of opaque shapes cost a software rasteriser more
    // than the blending it saved, now that a fill covering the whole target is a clear.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, shapeX)));
}

void GlBatch::draw(GLuint texture, std::size_t first, std::size_t count) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

}  // namespace vx::sdl
