#include "backend/sdl/picture.h"

#include <png.h>

#include "engine/log.h"
#include "engine/quoted.h"
#include "engine/replace_file.h"

namespace vx::sdl {
namespace {

// The game's pictures are a few hundred pixels a side; a file claiming far more is
// broken or hostile, and is refused before its pixels are given memory.
constexpr png_uint_32 kMaxSide = 8192;

}  // namespace

bool savePng(const Picture& picture, const std::string& path) {
    const auto fail = [&](const std::string& why) {
        vx::logf(vx::unprefixed("video"), "picture %s not written: %s", printable(path).c_str(), why.c_str());
        return false;
    };
    if (picture.empty()) return fail("the picture is empty");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // Encoded in memory, then written beside the file and renamed over it: libpng's own file writer
    // removes its file when a write fails, whatever was there before.
    std::string png(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = png.size();
    const bool encoded = png_image_write_to_memory(&image, png.data(), &size, 0, picture.rgba.data(), 0, nullptr) != 0;
    const std::string why = encoded ? std::string() : image.message;
    png_image_free(&image);
    if (!encoded) return fail(why);
    png.resize(size);
    if (const std::string problem = replaceFile(path, png); !problem.empty()) return fail(problem);
    return true;
}

Picture loadPng(const std::string& path) {
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    auto fail = [&](const char* why) {
        vx::logf(vx::unprefixed("video"), "picture %s not read: %s", printable(path).c_str(), why);
        png_image_free(&image);
        return Picture{};
    };
    if (!png_image_begin_read_from_file(&image, path.c_str())) return fail(image.message);
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide)
        return fail("larger than the game's pictures can be");
    image.format = PNG_FORMAT_RGBA;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return fail(image.message);
    return picture;
}

}  // namespace vx::sdl
