// Draws the engine's display list into a framebuffer the size of the window:
// the letterbox transform, every object kind, alpha, rotation, scale and
// groups in drawing order. A filter's content group is drawn only through the
// CRT filter, whose picture appears at the effect group's place in the order.
#pragma once
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backend/sdl/affine.h"
#include "backend/sdl/crt_pass.h"
#include "backend/sdl/font_chain.h"
#include "backend/sdl/gl_batch.h"
#include "backend/sdl/image_textures.h"
#include "backend/sdl/render_target.h"
#include "backend/sdl/text_textures.h"
#include "engine/engine.h"

namespace vx::sdl {

class DisplayRenderer {
public:
    // Needs a current GL context; assets are read from `assetsDir`.
    explicit DisplayRenderer(const std::filesystem::path& assetsDir);

    // Clears to black and draws the frame into `framebuffer` (0 = the window),
    // sized as the engine's viewport says.
    void render(const Engine& engine, GLuint framebuffer);

    FontChain& fonts() { return fonts_; }

private:
    struct Frame {
        const Display* display;
        double tSeconds;
        int width, height;
        std::unordered_map<ObjectId, FilterInstance> filtersByEffect;
        std::unordered_map<ObjectId, bool> contentGroups;
        std::vector<GLuint> framebuffers;  // the current target on top
    };

    void drawObject(Frame& frame, ObjectId id, const Affine& parent, float parentAlpha, bool asContent);
    void drawShape(const DisplayObject& object, const Affine& m, float alpha);
    void drawText(const DisplayObject& object, const Affine& m, float alpha);
    void drawImage(const DisplayObject& object, const Affine& m, float alpha);
    void drawFilter(Frame& frame, const FilterInstance& filter, float opacity);
    Affine worldOf(const Display& display, ObjectId id, const Affine& base, float& alpha) const;

    FontChain fonts_;
    TextTextures texts_;
    ImageTextures images_;
    GlBatch batch_;
    CrtPass crt_;
    std::vector<std::unique_ptr<RenderTarget>> filterTargets_;  // one per nesting depth
    Affine letterbox_;
};

}  // namespace vx::sdl
