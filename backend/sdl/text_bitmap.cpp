#include "backend/sdl/text_bitmap.h"

#include <algorithm>
#include <cmath>

#include "engine/text_metrics.h"

#include "backend/sdl/utf8.h"

namespace vx::sdl {
namespace {

struct Run {
    TTF_Font* font;
    std::string utf8;
    int x, width;
};

struct Line {
    std::vector<Run> runs;
    int width = 0;
};

Line layoutLine(FontChain& fontChain, const std::vector<TTF_Font*>& fonts, const std::u32string& codepoints) {
    Line line;
    for (char32_t cp : codepoints) {
        TTF_Font* font = fonts[fontChain.pick(fonts, cp)];
        if (line.runs.empty() || line.runs.back().font != font) line.runs.push_back({font, "", 0, 0});
        appendUtf8(line.runs.back().utf8, cp);
    }
    for (Run& run : line.runs) {
        int w = 0, h = 0;
        fontChain.ttf()->sizeUtf8(run.font, run.utf8.c_str(), &w, &h);
        run.x = line.width;
        run.width = w;
        line.width += w;
    }
    return line;
}

// Copies a glyph run's coverage into the block, keeping the stronger of overlapping edges.
void stamp(TextBitmap& out, SDL_Surface* run, int left, int top) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const int oy = top + y;
        if (oy < 0 || oy >= out.height) continue;
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const int ox = left + x;
            if (ox < 0 || ox >= out.width) continue;
            const std::uint32_t alpha = row[x] >> 24;
            std::uint32_t& dst = out.pixels[std::size_t(oy) * std::size_t(out.width) + std::size_t(ox)];
            dst = std::max(dst >> 24, alpha) << 24 | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

}  // namespace

TextBitmap renderText(FontChain& fontChain, const std::string& text, const std::string& fontFile, int pixelSize) {
    TextBitmap out;
    const auto fonts = fontChain.chain(fontFile, pixelSize);
    if (fonts.empty() || pixelSize <= 0) return out;
    const TtfLibrary& ttf = *fontChain.ttf();  // there when the chain has a font

    std::vector<Line> lines;
    std::u32string current;
    for (char32_t cp : decodeUtf8(text) + U'\n') {
        if (cp == U'\n') {
            lines.push_back(layoutLine(fontChain, fonts, current));
            current.clear();
        } else if (cp != U'\r') {
            current.push_back(cp);
        }
    }
    // Lines follow the engine's advance, not the font's own (much wider) line gap,
    // so the block is as tall as the text's box. Each line sits in a slot one size
    // high, its baseline where the font's ascent and descent, fitted to that
    // size, put it; the margin keeps any glyph that reaches past its slot, and
    // being even on both sides it leaves the block's centre alone.
    const float advance = lineAdvance(float(pixelSize));
    const int ascent = ttf.fontAscent(fonts[0]), descent = ttf.fontDescent(fonts[0]);
    const int baselineInSlot =
        ascent - descent > 0 ? int(std::lround(float(pixelSize) * float(ascent) / float(ascent - descent))) : pixelSize;
    const int margin = std::max({0, ascent - baselineInSlot, baselineInSlot - descent - pixelSize});
    const int block = pixelSize + int(std::lround(advance * float(lines.size() - 1)));
    for (const Line& line : lines) out.width = std::max(out.width, line.width);
    out.height = block + 2 * margin;
    if (out.empty()) return out;
    out.pixels.assign(std::size_t(out.width) * std::size_t(out.height), 0x00FFFFFFu);

    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int slotTop = margin + int(std::lround(advance * float(i)));
        const int baseline = slotTop + baselineInSlot;
        for (const Run& run : lines[i].runs) {
            if (run.width == 0) continue;
            SDL_Surface* surface = ttf.renderUtf8Blended(run.font, run.utf8.c_str(), white);
            if (!surface) continue;
            stamp(out, surface, run.x, baseline - ttf.fontAscent(run.font));
            SDL_FreeSurface(surface);
        }
    }
    return out;
}

}  // namespace vx::sdl
