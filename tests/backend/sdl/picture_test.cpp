/*
 * Checks that pictures survive being saved as PNG and loaded again, and that failures give an
 * empty picture or false along with one log line each. Broken files are written by hand, including
 * PNG files with correct checksums but no pixel data, so that a refusal comes from the contents
 * and not from a bad header. Every file lives in the fixture's temporary folder.
 */
#include "backend/sdl/picture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/expected_log.h"
#include "tests/support/temp_dir.h"

namespace vx::sdl {
namespace {

namespace fs = std::filesystem;

class PictureFile : public ::testing::Test {
protected:
    std::string path(const char* name) const { return (dir_.path / name).string(); }
    void write(const char* name, const std::string& bytes) const {
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // can be read at once.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    testsupport::TempDir dir_;
};

TEST_F(PictureFile, RoundTripsEveryChannelIncludingAlpha) {
    Picture picture{3, 2, {}};
    // The largest value is 23 * 11 = 253, so all 24 bytes differ. The alphas are partial too, so
    // colours altered by their alpha on the way would show up.
    for (int i = 0; i < 3 * 2 * 4; ++i) picture.rgba.push_back(std::uint8_t(i * 11));
    ASSERT_TRUE(savePng(picture, path("p.png")));
    const Picture read = loadPng(path("p.png"));
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgba, picture.rgba);
}

// The CRC-32 that PNG uses, computed bit by bit.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
std::string bigEndian(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers type and data.
    return bigEndian(std::uint32_t(data.size())) + type + data + bigEndian(crc32(type + data));
}
// A PNG signature, a well-formed header claiming `width` x `height`, and no pixels.
std::string headerClaiming(std::uint32_t width, std::uint32_t height) {
    // The lengths are given because a zero byte would end a plain literal early.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5)) +
           chunk("IDAT", "") + chunk("IEND", "");
}

TEST_F(PictureFile, AMissingBrokenOrOutsizedFileReadsAsNothingWithOneLine) {
    write("garbage.png", "not a picture at all");
    // A size of 4 x 4 is acceptable, so this file can only fail for its lack of pixels.
    write("cut.png", headerClaiming(4, 4));
    write("huge.png", headerClaiming(100000, 100000));
    for (const char* name : {"missing.png", "garbage.png", "cut.png", "huge.png"}) {
        SCOPED_TRACE(name);
        const auto lines = testsupport::linesLoggedBy([&] { EXPECT_TRUE(loadPng(path(name)).empty()); });
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("not read"), std::string::npos);
        if (name == std::string("huge.png")) {
            EXPECT_NE(lines[0].find("larger than"), std::string::npos) << "refused before its pixels";
        }
    }
}

TEST_F(PictureFile, AnEmptyPictureOrAnUnwritablePathIsNotWritten) {
    const auto lines = testsupport::linesLoggedBy([&] {
        EXPECT_FALSE(savePng(Picture{}, path("empty.png")));
        // The picture itself is valid here; the missing folder is what stops it.
        EXPECT_FALSE(savePng(Picture{1, 1, {1, 2, 3, 4}}, path("no/such/folder.png")));
    });
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_NE(line.find("not written"), std::string::npos) << line;
    EXPECT_FALSE(fs::exists(path("empty.png")));
}

}  // namespace
}  // namespace vx::sdl
