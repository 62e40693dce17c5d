#include "backend/sdl/crt_pass.h"

#include <cmath>

namespace vx::sdl {
namespace {

const char* kVertex = R"(
attribute vec2 aCorner;
varying vec2 vP;
void main() {
    vP = vec2(aCorner.x * 0.5 + 0.5, 0.5 - aCorner.y * 0.5);
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// p: the output point, 0..1 across the picture, y = 0 at the top.
const char* kFragment = R"(
precision highp float;
uniform sampler2D uPicture;
uniform float uTime;
uniform float uFlicker;
uniform float uOpacity;
uniform float uOpaque;
varying vec2 vP;

vec4 source(vec2 q) {
    return texture2D(uPicture, vec2(q.x, 1.0 - q.y));
}

void main() {
    vec2 centre = vec2(0.5, 0.5);
    float d = distance(vP, centre);
    vec2 q = vP + (-0.1 * (0.7 - d)) * (vP - centre);

    vec4 c;
    c.r = source(q + vec2(0.002, 0.0)).r;
    c.g = source(q + vec2(0.0, -0.001)).g;
    c.b = source(q + vec2(-0.002, 0.0)).b;
    c.a = 1.0;

    c = clamp(0.5 * c + 0.6 * c * c, 0.0, 1.0);
    c *= 1.2 - 2.0 * d * d;
    c *= vec4(1.10, 1.00, 0.90, 1.0);
    c += 0.1 * sin(10.0 * uTime + 1000.0 * q.y);
    c += 0.04 * sin(5.0 * uTime - 100.0 * q.y);
    c += uFlicker;
    c = clamp(c, 0.0, 1.0) * uOpacity;
    gl_FragColor = vec4(c.rgb, mix(c.a, 1.0, uOpaque));
}
)";

const float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
constexpr double kTimePeriod = 2 * 3.14159265358979323846 / 5;

}  // namespace

CrtPass::CrtPass() : program_(kVertex, kFragment, {"aCorner"}) {
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    time_ = program_.uniform("uTime");
    flicker_ = program_.uniform("uFlicker");
    opacity_ = program_.uniform("uOpacity");
    opaque_ = program_.uniform("uOpaque");
}

CrtPass::~CrtPass() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

double CrtPass::wrappedTime(double tSeconds) {
    const double t = std::fmod(tSeconds, kTimePeriod);
    return t < 0 ? t + kTimePeriod : t;
}

void CrtPass::draw(const GlTexture& picture, int width, int height, double tSeconds, float opacity,
                   CrtOutput output) {
    if (!program_.valid()) return;
    glViewport(0, 0, width, height);
    glUseProgram(program_.id());
    const double t = wrappedTime(tSeconds);
    glUniform1f(time_, float(t));
    glUniform1f(flicker_, float(0.01 * std::sin(100 * t)));  // the same for every pixel
    glUniform1f(opacity_, opacity);
    glUniform1f(opaque_, output == CrtOutput::OverBlack ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.id());
    if (output == CrtOutput::OverPicture) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace vx::sdl
