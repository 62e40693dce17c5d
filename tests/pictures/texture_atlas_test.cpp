// The atlas texts and images share: small at first, larger when full, refusing
// only what could never fit.
#include "backend/sdl/texture_atlas.h"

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
    void SetUp() override {
        taker_ = test::makeTaker(reason_);
        if (!taker_) GTEST_SKIP() << reason_;
        atlas_.emplace([this] { ++restarts_; }, [this] { ++growths_; });
    }

    std::optional<sdl::Sprite> place(int width, int height) {
        const std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0xff00ff00u);
        return atlas_->place(width, height, pixels.data());
    }

    test::GlDriverAllocations driver_;
    std::string reason_;
    std::unique_ptr<sdl::PictureTaker> taker_;
    std::optional<TextureAtlas> atlas_;
    int restarts_ = 0, growths_ = 0;
};

// Nearly the whole first texture: one fits, white patch included; a second does not.
constexpr int kLarge = TextureAtlas::kFirstSize - 10;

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
    EXPECT_FLOAT_EQ(second->u1 - second->u0, float(kLarge) / TextureAtlas::kMaxSize);
    EXPECT_FLOAT_EQ(atlas_->whiteU(), firstWhiteU * TextureAtlas::kFirstSize / TextureAtlas::kMaxSize);
}

TEST_F(Atlas, AtItsLargestStartsOverInTheSameTexture) {
    ASSERT_TRUE(place(kLarge, kLarge));
    ASSERT_TRUE(place(kLarge, kLarge));  // grown to the largest
    const GLuint largest = atlas_->texture();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(place(kLarge, kLarge));  // four in all fill it
    EXPECT_EQ(restarts_, 1);
    ASSERT_TRUE(place(kLarge, kLarge));
    EXPECT_EQ(restarts_, 2);
    EXPECT_EQ(growths_, 1);
    EXPECT_EQ(atlas_->texture(), largest);
}

TEST_F(Atlas, RefusesWhatCanNeverFitAfterAtMostOneFreshStart) {
    EXPECT_FALSE(place(TextureAtlas::kMaxSize, 10));
    EXPECT_EQ(restarts_, 0);
    // As tall as the largest texture: the white patch above it leaves no room.
    EXPECT_FALSE(place(10, TextureAtlas::kMaxSize - 1));
    EXPECT_EQ(growths_, 1);
    EXPECT_LE(restarts_, 2);
    EXPECT_TRUE(place(10, 10));
}

}  // namespace
}  // namespace vx
