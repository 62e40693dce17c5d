// The CRT shader against the engine's reference math, pixel by pixel.
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "backend/sdl/crt_pass.h"
#include "backend/sdl/render_target.h"
#include "engine/crt.h"
#include "tests/pictures/picture_env.h"

namespace vx {
namespace {

constexpr int kW = 160, kH = 240;
// Every channel of every pixel within 4 steps of 8 bits of the reference: room for the
// texels' and the output's rounding and the shader's cheaper sines, none for a misplaced read.
constexpr float kTolerance = 4.0f / 255;

// A picture whose red varies fast across, green fast down and blue both ways,
// so a flipped axis, a wrong fringe direction or a misplaced bulge shows.
std::vector<std::uint8_t> testPicture() {
    std::vector<std::uint8_t> rgba(std::size_t(kW) * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double u = (x + 0.5) / kW, v = (y + 0.5) / kH;
            std::uint8_t* p = &rgba[(std::size_t(y) * kW + std::size_t(x)) * 4];
            p[0] = std::uint8_t(std::lround(255 * (0.5 + 0.5 * std::sin(2 * M_PI * 6 * u))));
            p[1] = std::uint8_t(std::lround(255 * (0.5 + 0.5 * std::cos(2 * M_PI * 4 * v))));
            p[2] = std::uint8_t(std::lround(255 * u * (1 - v)));
            p[3] = 255;
        }
    return rgba;
}

// GL's nearest-texel reads with clamped edges, over the same 8-bit texels. `nudge`
// moves the read by a hair, to accept either texel where a read falls on a boundary.
Rgba nearest(const std::vector<std::uint8_t>& rgba, float u, float v, float nudge) {
    const int x = std::clamp(int(std::floor(u * kW + nudge)), 0, kW - 1);
    const int y = std::clamp(int(std::floor(v * kH + nudge)), 0, kH - 1);
    const std::uint8_t* p = &rgba[(std::size_t(y) * kW + std::size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// How the pass is drawn: straight out (the filter's own alpha), or over black at full or
// half opacity, where the output is opaque and its colours scale with the opacity.
struct Output {
    const char* name;
    sdl::CrtOutput output;
    float opacity;
};
const Output kOutputs[] = {{"Raw", sdl::CrtOutput::Raw, 1},
                           {"OverBlack", sdl::CrtOutput::OverBlack, 1},
                           {"HalfOverBlack", sdl::CrtOutput::OverBlack, 0.5f}};

void PrintTo(const Output& how, std::ostream* out) { *out << how.name; }

class CrtShader : public ::testing::TestWithParam<std::tuple<double, Output>> {};

TEST_P(CrtShader, FollowsTheReferenceAtEveryPixel) {
    std::string reason;
    auto taker = test::makeTaker(reason);
    if (!taker) GTEST_SKIP() << reason;

    const auto source = testPicture();
    // Stored bottom-up, the way pictures drawn by the renderer are.
    std::vector<std::uint8_t> bottomUp(source.size());
    for (int y = 0; y < kH; ++y)
        std::copy_n(&source[std::size_t(kH - 1 - y) * kW * 4], kW * 4, &bottomUp[std::size_t(y) * kW * 4]);
    sdl::GlTexture picture(kW, kH, bottomUp.data(), sdl::Filtering::Nearest);
    sdl::RenderTarget target;
    ASSERT_TRUE(target.ensureSize(kW, kH));
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    sdl::CrtPass crt;
    const auto [t, how] = GetParam();
    crt.draw(picture, kW, kH, t, how.opacity, how.output);
    const sdl::Picture out = sdl::PictureTaker::readBack(target);

    const PictureSampler early = [&](float u, float v) { return nearest(source, u, v, -0.01f); };
    const PictureSampler late = [&](float u, float v) { return nearest(source, u, v, 0.01f); };
    // The reference is the raw output: over black it comes out opaque, its colours scaled by the opacity.
    const auto want = [&how = how](const Rgba& p) {
        const float k = how.opacity;
        const bool opaque = how.output == sdl::CrtOutput::OverBlack;
        return std::array<float, 4>{p.r * k, p.g * k, p.b * k, opaque ? 1 : p.a * k};
    };
    float worst = 0;
    int bad = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float px = (x + 0.5f) / kW, py = (y + 0.5f) / kH;
            const std::array<float, 4> wantA = want(crtPixel(early, px, py, float(t)));
            const std::array<float, 4> wantB = want(crtPixel(late, px, py, float(t)));
            const std::uint8_t* got = out.at(x, y);
            for (int c = 0; c < 4; ++c) {
                const float error =
                    std::min(std::fabs(got[c] / 255.0f - wantA[c]), std::fabs(got[c] / 255.0f - wantB[c]));
                worst = std::max(worst, error);
                if (error > kTolerance) ++bad;
            }
        }
    EXPECT_EQ(bad, 0) << "worst channel error " << worst * 255 << "/255 at t = " << t << ", " << how.name;
}

// Start, a moment later, and a long session (the shader gets t within one period).
INSTANTIATE_TEST_SUITE_P(TimesAndOutputs, CrtShader,
                         ::testing::Combine(::testing::Values(0.0, 0.37, 7.25, 1000.3), ::testing::ValuesIn(kOutputs)),
                         [](const ::testing::TestParamInfo<std::tuple<double, Output>>& info) {
                             std::string name = std::get<1>(info.param).name + std::string("At") +
                                                ::testing::PrintToString(std::get<0>(info.param)) + "s";
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(CrtTime, WrapsByTheCommonPeriodOfAllTimeTerms) {
    for (double t : {0.0, 1.0, 123.456, 98765.4321}) {
        const double w = sdl::CrtPass::wrappedTime(t);
        EXPECT_GE(w, 0);
        EXPECT_LT(w, 2 * M_PI / 5);
        for (double k : {5.0, 10.0, 100.0}) EXPECT_NEAR(std::sin(k * w), std::sin(k * t), 1e-6) << t;
    }
}

}  // namespace
}  // namespace vx
