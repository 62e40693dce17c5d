/*
 * Checks rendered pictures against stored PNG files within a tolerance and supplies the GL picture
 * taker that renders them. matchesGolden runs the whole check: it either overwrites the stored
 * picture and passes, or loads it, has comparePictures measure the difference and applies the
 * limits. On a mismatch it saves a picture to look at, with both sides pasted together when a
 * golden picture could be loaded.
 */
#include "tests/pictures/picture_env.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace vx::test {

std::string assetsDir() { return VX_TEST_ASSETS_DIR; }
std::string goldenPath(const std::string& name) { return std::string(VX_TEST_GOLDEN_DIR) + "/" + name + ".png"; }
std::string failurePath(const std::string& name) {
    std::filesystem::create_directories(VX_TEST_FAILURE_DIR);
    return std::string(VX_TEST_FAILURE_DIR) + "/" + name + "-actual-vs-expected.png";
}

std::unique_ptr<sdl::PictureTaker> makeTaker(std::string& reason) {
    std::string error;
    auto taker = sdl::PictureTaker::create(assetsDir(), error);
    if (!taker) reason = "no GL context for pictures: " + error;
    return taker;
}

PictureDiff comparePictures(const sdl::Picture& actual, const sdl::Picture& expected) {
    PictureDiff diff;
    // Empty pictures never count as the same size, so a pair of them cannot pass. On this early
    // return the two measures stay 0, so callers must look at sameSize first.
    diff.sameSize = actual.width == expected.width && actual.height == expected.height && !actual.empty();
    if (!diff.sameSize) return diff;
    double total = 0;
    std::size_t far = 0;
    const std::size_t pixels = actual.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            const int d =
                std::abs(int(actual.rgba[i * 4 + std::size_t(c)]) - int(expected.rgba[i * 4 + std::size_t(c)]));
            total += d;
            worst = std::max(worst, d);
        }
        // A pixel counts once however many channels are off: differences of 40 and 50 in one pixel
        // add one, and a difference of exactly 32 adds none.
        if (worst > 32) ++far;
    }
    diff.meanAbs = total / double(actual.rgba.size());
    diff.farFraction = double(far) / double(pixels);
    return diff;
}

namespace {

sdl::Picture sideBySide(const sdl::Picture& a, const sdl::Picture& b) {
    sdl::Picture out;
    out.width = a.width + b.width;
    out.height = std::max(a.height, b.height);
    // Zero is transparent black, which stays visible below the shorter picture when the heights
    // differ.
    out.rgba.assign(std::size_t(out.width) * std::size_t(out.height) * 4, 0);
    auto paste = [&](const sdl::Picture& p, int left) {
        // Copied row by row because the output's rows are wider: with two pictures 100 wide, row y
        // of the right one starts at pixel y * 200 + 100.
        for (int y = 0; y < p.height; ++y)
            std::copy_n(p.at(0, y), std::size_t(p.width) * 4,
                        &out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(left)) * 4]);
    };
    paste(a, 0);
    paste(b, a.width);
    return out;
}

}  // namespace

::testing::AssertionResult matchesGolden(const sdl::Picture& actual, const std::string& name) {
    const char* update = std::getenv("VX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        sdl::savePng(actual, goldenPath(name));
        return ::testing::AssertionSuccess() << "golden picture " << name << " written";
    }
    const sdl::Picture expected = sdl::loadPng(goldenPath(name));
    const PictureDiff diff = comparePictures(actual, expected);
    // The mean catches a slight change over the whole picture, the far fraction a strong one in a
    // small spot. Both limits are strict: in a 100 x 100 picture 19 far pixels (0.0019) pass and
    // 20 (0.002) fail.
    if (diff.sameSize && diff.meanAbs < 1.5 && diff.farFraction < 0.002) return ::testing::AssertionSuccess();
    const std::string failure = failurePath(name);
    sdl::savePng(expected.empty() ? actual : sideBySide(actual, expected), failure);
    return ::testing::AssertionFailure() << "picture " << name << " differs from its golden picture (mean "
                                         << diff.meanAbs << ", far pixels " << diff.farFraction * 100
                                         << " %, same size " << diff.sameSize << "); actual | expected: " << failure;
}

}  // namespace vx::test
