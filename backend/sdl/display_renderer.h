// Draws the engine's display list into a framebuffer the size of the window:
// the letterbox transform, every object kind, alpha, rotation, scale and
// groups in drawing order. A filter's content group is drawn only through the
// CRT filter, whose picture appears at the effect group's place in the order.
// That content picture is drawn again only when what it shows has changed.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/sdl/affine.h"
#include "backend/sdl/crt_pass.h"
#include "backend/sdl/font_chain.h"
#include "backend/sdl/gl_batch.h"
#include "backend/sdl/image_textures.h"
#include "backend/sdl/render_target.h"
#include "backend/sdl/text_textures.h"
#include "backend/sdl/texture_atlas.h"
#include "engine/engine.h"

namespace vx::sdl {

class DisplayRenderer {
public:
    // Needs a current GL context; assets are read from `assetsDir`, SDL_ttf from `ttf`.
    explicit DisplayRenderer(const std::filesystem::path& assetsDir, TtfLoading ttf = loadTtfWhenNeeded());

    // A filter's content is drawn at a fraction of the output's resolution, whole
    // divisions only, keeping at least this many picture pixels per logical unit:
    // the flat shapes lose nothing the filter's bulge and scan lines would show,
    // and the frame where everything changes costs far less on a large window.
    static constexpr float kMinContentPixelsPerUnit = 1.5f;
    static int contentDivisor(float outputPixelsPerUnit);

    // Clears to black and draws the frame into `framebuffer` (0 = the window),
    // sized as the engine's viewport says.
    void render(const Engine& engine, GLuint framebuffer);

    FontChain& fonts() { return fonts_; }

private:
    void drawFlatFromTheAtlas();
    // A filter's content picture, and what was last drawn into it, to skip drawing it again.
    struct FilterTarget {
        RenderTarget picture;
        std::optional<BatchRecording> holds;
        std::uint64_t atlasGeneration = 0;
    };
    struct Frame {
        const Display* display;
        double tSeconds;
        int width, height;
        std::unordered_map<ObjectId, FilterInstance> filtersByEffect;
        std::unordered_set<ObjectId> contentGroups;
        struct Target {
            GLuint framebuffer;
            int width, height;
            bool clearPending;  // cleared only once something is drawn that does not cover it all
            Color clearColor;
        };
        std::vector<Target> targets;  // the current one last
    };

    void drawObject(Frame& frame, ObjectId id, const Affine& parent, float parentAlpha, bool asContent);
    void drawShape(Frame& frame, const DisplayObject& object, const Affine& m, float alpha);
    void drawText(Frame& frame, const DisplayObject& object, const Affine& m, float alpha);
    void drawImage(Frame& frame, const DisplayObject& object, const Affine& m, float alpha);
    void drawFilter(Frame& frame, const FilterInstance& filter, float opacity);
    // Before drawing into the current target: clears it if nothing has been drawn yet.
    // `cover`, an opaque colour the drawing fills the whole target with, is then the
    // clear colour (and the caller skips the fill); returns whether it was used.
    bool prepareTarget(Frame& frame, const Color* cover = nullptr);
    // Sends a filter's content pass unless its picture already holds exactly that.
    void updatePicture(FilterTarget& target, std::optional<BatchRecording> drawn);
    bool coversTarget(const Frame& frame, const DisplayObject& rect, const Affine& m, const Paint& fill) const;
    Affine worldOf(const Display& display, ObjectId id, const Affine& base, float& alpha) const;

    GlBatch batch_;  // before the atlas, which flushes it when it starts over
    TextureAtlas atlas_;
    FontChain fonts_;
    TextTextures texts_;
    ImageTextures images_;
    CrtPass crt_;
    std::vector<std::unique_ptr<FilterTarget>> filterTargets_;  // one per nesting depth
    Affine letterbox_;
    int contentDivisor_ = 1;
};

}  // namespace vx::sdl
