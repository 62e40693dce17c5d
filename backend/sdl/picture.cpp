/*
 * Writes and reads PNG files through libpng's simplified API, with four bytes per pixel in memory
 * and no padding between rows. Failures are logged here, so callers need only look at the result.
 */
#include "backend/sdl/picture.h"

#include <png.h>

#include "engine/log.h"

namespace vx::sdl {
namespace {

// The game's pictures are a few hundred pixels a side; a file claiming far more is
// broken or hostile, and is refused before its pixels are given memory.
constexpr png_uint_32 kMaxSide = 8192;

}  // namespace

bool savePng(const Picture& picture, const std::string& path) {
    if (picture.empty()) {
        vx::logf(vx::unprefixed("video"), "picture %s not written: the picture is empty", path.c_str());
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr) != 0;
    if (!ok) vx::logf(vx::unprefixed("video"), "picture %s not written: %s", path.c_str(), image.message);
    png_image_free(&image);
    return ok;
}

Picture loadPng(const std::string& path) {
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Returns a fresh empty picture, so the width and height already set when the pixel read fails
    // do not reach the caller.
    auto fail = [&](const char* why) {
        vx::logf(vx::unprefixed("video"), "picture %s not read: %s", path.c_str(), why);
        png_image_free(&image);
        return Picture{};
    };
    if (!png_image_begin_read_from_file(&image, path.c_str())) return fail(image.message);
    // Only the header has been read at this point. At the limit the pixels take 8192 x 8192 x 4
    // bytes, or 256 MiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide)
        return fail("larger than the game's pictures can be");
    // Set before PNG_IMAGE_SIZE, which works out the byte count from it: a 3 x 2 picture needs 24.
    // libpng converts grey or palette files to this layout too.
    image.format = PNG_FORMAT_RGBA;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return fail(image.message);
    return picture;
}

}  // namespace vx::sdl
