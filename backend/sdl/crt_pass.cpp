#include "backend/sdl/crt_pass.h"

#include <cmath>
#include <string>

namespace vx::sdl {
namespace {

// Worked in GL's orientation (y up), the picture's own, so the reads need no flip;
// the time terms come in as phases (see draw()), in turns. High precision throughout:
// the reads address a picture a thousand texels across, and on Mesa's software
// rasteriser medium precision is emulated and costs several times as much.
//
// The scan lines and the interference are sines of the read's height, a fifth of
// the pass's cost as sin(): they are a parabola refined once, within 0.001 of the
// sine, which at their amplitudes (0.1 and 0.04) is under a twentieth of an 8-bit step.
//
// Most frames draw the filter at full opacity over black. For them the shader is built
// with OPAQUE_OVER_BLACK, which leaves out the opacity, the vignette's own alpha and the
// choice of alpha, and clamps to constants the compiler can fold into the write.
const char* kFragment = R"(
precision highp float;
uniform sampler2D uPicture;
uniform vec2 uPhases;
uniform float uFlicker;
uniform float uOpacity;
uniform float uOpaque;
varying vec2 vUv;

vec2 sinesOfTurns(vec2 turns) {
    vec2 u = fract(turns + 0.5) - 0.5;
    vec2 s = 8.0 * u - 16.0 * u * abs(u);
    return s + 0.225 * (s * abs(s) - s);
}

void main() {
    vec2 fromCentre = vUv - vec2(0.5, 0.5);
    float d2 = dot(fromCentre, fromCentre);
    vec2 q = vUv + (-0.1 * (0.7 - sqrt(d2))) * fromCentre;

    vec3 c;
    c.r = texture2D(uPicture, q + vec2(0.002, 0.0)).r;
    c.g = texture2D(uPicture, q + vec2(0.0, 0.001)).g;
    c.b = texture2D(uPicture, q + vec2(-0.002, 0.0)).b;
    c = min(0.5 * c + 0.6 * c * c, 1.0);  // c is never below 0

    float vignette = 1.2 - 2.0 * d2;
    vec2 waves = sinesOfTurns(uPhases + vec2(-1000.0, 100.0) / 6.2831853 * q.y);
    float lift = 0.1 * waves.x + 0.04 * waves.y + uFlicker;
#ifdef OPAQUE_OVER_BLACK
    gl_FragColor = vec4(clamp(c * (vignette * vec3(1.10, 1.00, 0.90)) + lift, 0.0, 1.0), 1.0);
#else
    vec4 o = clamp(vec4(c * (vignette * vec3(1.10, 1.00, 0.90)), vignette) + lift, 0.0, 1.0) * uOpacity;
    gl_FragColor = vec4(o.rgb, mix(o.a, 1.0, uOpaque));
#endif
}
)";

constexpr double kTwoPi = 2 * 3.14159265358979323846;
constexpr double kTimePeriod = kTwoPi / 5;

}  // namespace

CrtPass::Variant::Variant(bool opaqueOverBlack)
    : program(FullWindowQuad::kVertexShader,
              (std::string(opaqueOverBlack ? "#define OPAQUE_OVER_BLACK\n" : "") + kFragment).c_str(), {"aCorner"}),
      phases(program.uniform("uPhases")),
      flicker(program.uniform("uFlicker")),
      opacity(program.uniform("uOpacity")),
      opaque(program.uniform("uOpaque")) {}

double CrtPass::wrappedTime(double tSeconds) {
    const double t = std::fmod(tSeconds, kTimePeriod);
    return t < 0 ? t + kTimePeriod : t;
}

void CrtPass::draw(const GlTexture& picture, int width, int height, double tSeconds, float opacity, CrtOutput output) {
    const bool opaqueOverBlack = output == CrtOutput::OverBlack && opacity >= 1;
    std::unique_ptr<Variant>& built = opaqueOverBlack ? opaqueOverBlack_ : general_;
    if (!built) built = std::make_unique<Variant>(opaqueOverBlack);
    const Variant& v = *built;
    if (!v.program.valid()) return;
    glViewport(0, 0, width, height);
    glUseProgram(v.program.id());
    const double t = wrappedTime(tSeconds);
    // The scan lines are sin(10 t + 1000 y) and the wobble sin(5 t - 100 y), y from the top;
    // the shader's y runs up (1 - y), and the phases, whole but for its y, stay small.
    glUniform2f(v.phases, float(std::fmod(10 * t + 1000, kTwoPi) / kTwoPi),
                float(std::fmod(5 * t - 100, kTwoPi) / kTwoPi));
    glUniform1f(v.flicker, float(0.01 * std::sin(100 * t)));  // the same for every pixel
    glUniform1f(v.opacity, opacity);
    glUniform1f(v.opaque, output == CrtOutput::OverBlack ? 1.0f : 0.0f);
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
