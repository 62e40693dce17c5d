// vx-badge FONT.ttf OUT.png: draws the store badge the info screen shows
// (646 x 250: a black rounded plate, a four-colour play sign, two lines of text).
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "backend/sdl/picture.h"
#include "tools/command_line.h"

namespace {

constexpr int kWidth = 646, kHeight = 250;
constexpr int kTextLeft = 225;

struct Rgb {
    float r, g, b;
};

// Holds RGBA bytes row by row, with colour not multiplied by alpha. It starts fully transparent,
// so whatever no shape covers, such as the plate's outer corners, stays see-through. Later shapes
// paint over earlier ones.
class Canvas {
public:
    Canvas() : pixels_(std::size_t(kWidth) * kHeight * 4, 0) {}

    // Paints `colour` where `inside(x, y)` holds, with 4 x 4 samples per pixel for smooth edges.
    template <class Inside>
    void fill(Inside inside, Rgb colour) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                int hits = 0;
                // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel in each direction; 8
                // hits of 16 give a coverage of 0.5.
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
                if (hits) blend(x, y, colour, hits / 16.0f);
            }
    }

    // Source-over blending, with colour parts from 0 to 1. White at coverage 0.5 over opaque black
    // gives 128 and stays opaque; over an empty pixel it stays full white with alpha 128, because
    // the sum is divided by the resulting alpha. The lower bound on the divisor avoids dividing by
    // zero.
    void blend(int x, int y, Rgb c, float coverage) {
        std::uint8_t* p = &pixels_[(std::size_t(y) * kWidth + std::size_t(x)) * 4];
        const float a = p[3] / 255.0f, outA = coverage + a * (1 - coverage);
        auto mix = [&](std::uint8_t& dst, float src) {
            dst = std::uint8_t(std::lround((src * 255 * coverage + dst * a * (1 - coverage)) / std::max(outA, 1e-6f)));
        };
        mix(p[0], c.r);
        mix(p[1], c.g);
        mix(p[2], c.b);
        p[3] = std::uint8_t(std::lround(outA * 255));
    }

    void text(TTF_Font* font, const char* line, int left, int top) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line, SDL_Color{255, 255, 255, 255});
        // ARGB8888 puts alpha in the top byte, which is read below as the glyph's coverage. If
        // rendering or conversion fails, nothing is drawn.
        SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        for (int y = 0; argb && y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x) {
                // The pitch is in bytes and may include row padding, so it is divided by 4 to step
                // in pixels.
                const auto px = static_cast<const std::uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
                // Only the right and bottom edges are clipped; left and top must not be negative.
                if (left + x < kWidth && top + y < kHeight && (px >> 24))
                    blend(left + x, top + y, {1, 1, 1}, float(px >> 24) / 255.0f);
            }
        if (argb) SDL_FreeSurface(argb);
        if (s) SDL_FreeSurface(s);
    }

    bool save(const char* path) const { return vx::sdl::savePng({kWidth, kHeight, pixels_}, path); }

private:
    std::vector<std::uint8_t> pixels_;
};

// Measures the distance to the nearest point of the rectangle shrunk by r, which only cuts
// anything at the corners. With r = 36 on the plate, (0, 0) is about 51 from (36, 36) and falls
// outside, while (0, 125) is exactly 36 away and is inside. The sides must be at least 2r long for
// the clamp ranges to be valid.
bool inRoundedRect(float x, float y, float left, float top, float right, float bottom, float r) {
    const float cx = std::clamp(x, left + r, right - r), cy = std::clamp(y, top + r, bottom - r);
    return x >= left && x <= right && y >= top && y <= bottom && std::hypot(x - cx, y - cy) <= r;
}

// The play sign: a triangle pointing right, split into four bands that meet at its middle.
int playBand(float x, float y) {
    const float left = 60, top = 55, right = 190, bottom = 195, midY = (top + bottom) / 2;
    if (x < left || x > right) return -1;
    // Half the triangle's height shrinks linearly from 70 at the left edge to 0 at the tip: 35 at
    // x = 125.
    const float halfHeight = (bottom - top) / 2 * (1 - (x - left) / (right - left));
    if (std::fabs(y - midY) > halfHeight) return -1;
    // The split falls at x = 118.5. Bands 0 and 1 are upper and lower left, 2 and 3 upper and
    // lower right; main's colour array follows this order.
    const float cut = left + (right - left) * 0.45f;
    if (x < cut) return y < midY ? 0 : 1;
    return y < midY ? 2 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    vx::tools::CommandLine line("vx-badge", "usage: vx-badge FONT.ttf OUT.png\n");
    if (const std::optional<int> status = line.arguments(args, 2, 2).read(argc, argv)) return *status;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "vx-badge: SDL_ttf failed: %s\n", TTF_GetError());
        return 1;
    }
    Canvas canvas;
    canvas.fill([](float x, float y) { return inRoundedRect(x, y, 0, 0, kWidth, kHeight, 36); }, {0.65f, 0.65f, 0.65f});
    // Inset by 4 with a radius smaller by 4, so both plates share corner centres and the grey rim
    // is equally wide all round.
    canvas.fill([](float x, float y) { return inRoundedRect(x, y, 4, 4, kWidth - 4, kHeight - 4, 32); }, {0, 0, 0});
    const Rgb bands[] = {{0.0f, 0.8f, 0.55f}, {0.95f, 0.25f, 0.3f}, {0.1f, 0.6f, 0.95f}, {1.0f, 0.8f, 0.1f}};
    for (int band = 0; band < 4; ++band)
        canvas.fill([band](float x, float y) { return playBand(x, y) == band; }, bands[band]);

    TTF_Font* font = TTF_OpenFont(args[0].c_str(), 40);
    if (!font) {
        std::fprintf(stderr, "vx-badge: font %s not loaded: %s\n", args[0].c_str(), TTF_GetError());
        return 1;
    }
    // Drawn at the size the font was opened with, so it has to come before the loop that resizes
    // the font.
    canvas.text(font, "GET IT ON", kTextLeft, 45);
    // The store name as large as the plate's text column allows.
    int size = 90, width = kWidth;
    // Tries 90, 88 and so on down to 12, stopping at the first width of at most 646 - 225 - 30 =
    // 391. The font keeps the last size set, and text() below draws with it.
    for (; size > 10; size -= 2) {
        TTF_SetFontSize(font, size);
        TTF_SizeUTF8(font, "Google Play", &width, nullptr);
        if (width <= kWidth - kTextLeft - 30) break;
    }
    canvas.text(font, "Google Play", kTextLeft, 100);
    TTF_CloseFont(font);
    TTF_Quit();
    return canvas.save(args[1].c_str()) ? 0 : 1;  // a failure has said why
}
