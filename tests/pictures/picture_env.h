// What the picture tests share: the build's asset folder, a GL picture taker
// (or a clean skip when no GL context can be made), and tolerant comparison
// with golden pictures that leaves the actual and expected side by side on failure.
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/sdl/picture.h"
#include "backend/sdl/picture_taker.h"

namespace vx::test {

std::string assetsDir();
// Golden pictures live in the source tree; failures go to the build tree.
std::string goldenPath(const std::string& name);
std::string failurePath(const std::string& name);

// nullptr when GL is unavailable; callers GTEST_SKIP with `reason`.
std::unique_ptr<sdl::PictureTaker> makeTaker(std::string& reason);

struct PictureDiff {
    double meanAbs = 0;      // per channel, 0..255
    double farFraction = 0;  // share of pixels with a channel off by more than 32
    bool sameSize = false;
};
PictureDiff comparePictures(const sdl::Picture& actual, const sdl::Picture& expected);

// Passes when `actual` matches the golden picture `name` within tolerance. With
// VX_UPDATE_GOLDEN=1 it writes `actual` as the new golden picture instead.
::testing::AssertionResult matchesGolden(const sdl::Picture& actual, const std::string& name);

}  // namespace vx::test
