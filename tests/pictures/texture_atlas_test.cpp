// The atlas texts and images share: small at first, larger when full, refusing
// only what could never fit.
#include "backend/sdl/texture_atlas.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/pictures/picture_env.h"

namespace vx {
namespace {

using sdl::TextureAtlas;

class Atlas : public ::testing::Test {
protected:
    // How many times the atlas doubles from its first size to its largest.
    static constexpr int kGrowthsToTheLargest = [] {
        int n = 0;
        for (int size = TextureAtlas::kFirstSize; size < TextureAtlas::kMaxSize; size *= 2) ++n;
        return n;
    }();

    void SetUp() override {
        taker_ = test::makeTaker(reason_);
        if (!taker_) GTEST_SKIP() << reason_;
        atlas_.emplace([this] { ++restarts_; }, [this] { ++growths_; });
    }

    std::optional<sdl::Sprite> place(int width, int height, std::uint32_t rgba = 0xff00ff00u) {
        const std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), rgba);
        return atlas_->place(width, height, pixels.data());
    }

    // The atlas's pixels in the box from (x, y), w x h, rows as placed.
    std::vector<std::uint32_t> read(int x, int y, int w, int h) const {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas_->texture(), 0);
        std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        return pixels;
    }

    std::string reason_;
    std::unique_ptr<sdl::PictureTaker> taker_;
    std::optional<TextureAtlas> atlas_;
    int restarts_ = 0, growths_ = 0;
};

// Nearly the whole first texture: one fits, white patch included; a second does not.
constexpr int kLarge = TextureAtlas::kFirstSize - 10;
// Nearly half the largest texture: four of them fill it.
constexpr int kQuarter = TextureAtlas::kMaxSize / 2 - 10;

TEST_F(Atlas, GrowsWhenFullAndMovesItsWhitePatchWithIt) {
    ASSERT_TRUE(place(kLarge, kLarge));
    const GLuint firstTexture = atlas_->texture();
    const std::uint64_t firstGeneration = atlas_->generation();
    const float firstWhiteU = atlas_->whiteU();
    EXPECT_EQ(restarts_, 0);

    const std::optional<sdl::Sprite> second = place(kLarge, kLarge);
    ASSERT_TRUE(second);
    EXPECT_EQ(restarts_, 1);
    EXPECT_EQ(growths_, 1);
    EXPECT_EQ(atlas_->generation(), firstGeneration + 1);
    EXPECT_NE(atlas_->texture(), firstTexture);
    EXPECT_EQ(second->texture, atlas_->texture());
    EXPECT_FLOAT_EQ(second->u1 - second->u0, float(kLarge) / (2 * TextureAtlas::kFirstSize));
    EXPECT_FLOAT_EQ(atlas_->whiteU(), firstWhiteU / 2);
}

TEST_F(Atlas, AtItsLargestStartsOverInTheSameTexture) {
    while (growths_ < kGrowthsToTheLargest) ASSERT_TRUE(place(kQuarter, kQuarter));
    const GLuint largest = atlas_->texture();
    const int restartsThen = restarts_;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(place(kQuarter, kQuarter));  // four in all fill it
    EXPECT_EQ(restarts_, restartsThen);
    ASSERT_TRUE(place(kQuarter, kQuarter));
    EXPECT_EQ(restarts_, restartsThen + 1);
    EXPECT_EQ(growths_, kGrowthsToTheLargest);
    EXPECT_EQ(atlas_->texture(), largest);
}

// Linear reads at a picture's edge take in the ring of pixels around it: that ring is
// transparent, also where an earlier fill of the same texture had drawn.
TEST_F(Atlas, EveryPictureHasATransparentRingEvenAfterStartingOver) {
    while (growths_ < kGrowthsToTheLargest) ASSERT_TRUE(place(kQuarter, kQuarter));
    const int restartsThen = restarts_;
    while (restarts_ == restartsThen) ASSERT_TRUE(place(kQuarter, kQuarter));  // full: started over in the same texture
    const std::optional<sdl::Sprite> fresh = place(kQuarter, kQuarter - 20, 0xff0000ffu);  // over the old pictures
    ASSERT_TRUE(fresh);
    const int size = TextureAtlas::kMaxSize;
    const int x0 = int(std::lround(fresh->u0 * size)), y0 = int(std::lround(fresh->v0 * size));
    const int x1 = int(std::lround(fresh->u1 * size)), y1 = int(std::lround(fresh->v1 * size));
    ASSERT_GE(x0, 1);
    ASSERT_GE(y0, 1);
    const std::vector<std::uint32_t> box = read(x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
    const int w = x1 - x0 + 2, h = y1 - y0 + 2;
    int ringNotClear = 0, insideNotRed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool ring = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const std::uint32_t p = box[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (ring && p != 0) ++ringNotClear;
            if (!ring && p != 0xff0000ffu) ++insideNotRed;
        }
    EXPECT_EQ(ringNotClear, 0);
    EXPECT_EQ(insideNotRed, 0);
}

TEST_F(Atlas, RefusesWhatCanNeverFitAfterAtMostOneFreshStart) {
    EXPECT_FALSE(place(TextureAtlas::kMaxSize, 10));
    EXPECT_EQ(restarts_, 0);
    // With its border as tall as the largest texture: the white patch above it leaves no room.
    EXPECT_FALSE(place(10, TextureAtlas::kMaxSize - 2));
    EXPECT_EQ(growths_, kGrowthsToTheLargest);
    EXPECT_LE(restarts_, kGrowthsToTheLargest + 1);  // one fresh start at the largest at most
    EXPECT_TRUE(place(10, 10));
}

}  // namespace
}  // namespace vx
