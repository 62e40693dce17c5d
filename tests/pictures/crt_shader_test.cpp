// The CRT shader against the engine's reference math, pixel by pixel.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "backend/sdl/crt_pass.h"
#include "backend/sdl/render_target.h"
#include "engine/crt.h"
#include "tests/pictures/picture_env.h"

namespace vx {
namespace {

constexpr int kW = 160, kH = 240;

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

// GL's linear filtering with clamped edges, over the same 8-bit texels.
Rgba bilinear(const std::vector<std::uint8_t>& rgba, float u, float v) {
    const float fx = std::clamp(u * kW - 0.5f, 0.0f, float(kW - 1)), fy = std::clamp(v * kH - 0.5f, 0.0f, float(kH - 1));
    const int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, kW - 1), y1 = std::min(y0 + 1, kH - 1);
    const float ax = fx - float(x0), ay = fy - float(y0);
    auto texel = [&](int x, int y, int c) { return rgba[(std::size_t(y) * kW + std::size_t(x)) * 4 + std::size_t(c)] / 255.0f; };
    auto channel = [&](int c) {
        const float top = texel(x0, y0, c) * (1 - ax) + texel(x1, y0, c) * ax;
        const float bottom = texel(x0, y1, c) * (1 - ax) + texel(x1, y1, c) * ax;
        return top * (1 - ay) + bottom * ay;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

class CrtShader : public ::testing::TestWithParam<double> {};

TEST_P(CrtShader, FollowsTheReferenceAtEveryPixel) {
    std::string reason;
    auto taker = test::makeTaker(reason);
    if (!taker) GTEST_SKIP() << reason;

    const auto source = testPicture();
    // Stored bottom-up, the way pictures drawn by the renderer are.
    std::vector<std::uint8_t> bottomUp(source.size());
    for (int y = 0; y < kH; ++y)
        std::copy_n(&source[std::size_t(kH - 1 - y) * kW * 4], kW * 4, &bottomUp[std::size_t(y) * kW * 4]);
    sdl::GlTexture picture(kW, kH, bottomUp.data());
    sdl::RenderTarget target;
    ASSERT_TRUE(target.ensureSize(kW, kH));
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    sdl::CrtPass crt;
    const double t = GetParam();
    crt.draw(picture, kW, kH, t, 1, false);
    const sdl::Picture out = sdl::PictureTaker::readBack(target);

    const PictureSampler sampler = [&](float u, float v) { return bilinear(source, u, v); };
    float worst = 0;
    int bad = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgba want = crtPixel(sampler, (x + 0.5f) / kW, (y + 0.5f) / kH, float(t));
            const std::uint8_t* got = out.at(x, y);
            const float wanted[4] = {want.r, want.g, want.b, want.a};
            for (int c = 0; c < 4; ++c) {
                const float error = std::fabs(got[c] / 255.0f - wanted[c]);
                worst = std::max(worst, error);
                if (error > 4.0f / 255) ++bad;
            }
        }
    EXPECT_EQ(bad, 0) << "worst channel error " << worst * 255 << "/255 at t = " << t;
}

// Start, a moment later, and a long session (the shader gets t within one period).
INSTANTIATE_TEST_SUITE_P(Times, CrtShader, ::testing::Values(0.0, 0.37, 7.25, 1000.3));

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
