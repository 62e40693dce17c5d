#include "backend/sdl/crt_pass.h"

#include <cmath>

namespace vx::sdl {
namespace {

// Worked in GL's orientation (y up), the picture's own, so the reads need no flip;
// the time terms come in as phases (see draw()).
const char* kFragment = R"(
precision highp float;
uniform sampler2D uPicture;
uniform float uScanPhase;
uniform float uWobblePhase;
uniform float uFlicker;
uniform float uOpacity;
uniform float uOpaque;
varying vec2 vUv;

void main() {
    vec2 fromCentre = vUv - vec2(0.5, 0.5);
    float d = length(fromCentre);
    vec2 q = vUv + (-0.1 * (0.7 - d)) * fromCentre;

    vec4 c;
    c.r = texture2D(uPicture, q + vec2(0.002, 0.0)).r;
    c.g = texture2D(uPicture, q + vec2(0.0, 0.001)).g;
    c.b = texture2D(uPicture, q + vec2(-0.002, 0.0)).b;
    c.a = 1.0;

    c = clamp(0.5 * c + 0.6 * c * c, 0.0, 1.0);
    c *= 1.2 - 2.0 * d * d;
    c *= vec4(1.10, 1.00, 0.90, 1.0);
    c += 0.1 * sin(uScanPhase - 1000.0 * q.y);
    c += 0.04 * sin(uWobblePhase + 100.0 * q.y);
    c += uFlicker;
    c = clamp(c, 0.0, 1.0) * uOpacity;
    gl_FragColor = vec4(c.rgb, mix(c.a, 1.0, uOpaque));
}
)";

constexpr double kTwoPi = 2 * 3.14159265358979323846;
constexpr double kTimePeriod = kTwoPi / 5;

}  // namespace

CrtPass::CrtPass() : program_(FullWindowQuad::kVertexShader, kFragment, {"aCorner"}) {
    scanPhase_ = program_.uniform("uScanPhase");
    wobblePhase_ = program_.uniform("uWobblePhase");
    flicker_ = program_.uniform("uFlicker");
    opacity_ = program_.uniform("uOpacity");
    opaque_ = program_.uniform("uOpaque");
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
    // The scan lines are sin(10 t + 1000 y) and the wobble sin(5 t - 100 y), y from the top;
    // the shader's y runs up (1 - y), and the phases, whole but for its y, stay small.
    glUniform1f(scanPhase_, float(std::fmod(10 * t + 1000, kTwoPi)));
    glUniform1f(wobblePhase_, float(std::fmod(5 * t - 100, kTwoPi)));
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
    quad_.draw();
}

}  // namespace vx::sdl
