/*
 * Draws one frame of the engine's display tree into a framebuffer, back to front. The walk starts
 * at the stage and multiplies transforms and alpha down each branch, while shapes, texts and
 * images gather as triangles in one batch. Where it meets a filter's effect group, it pushes an
 * off-screen target, draws the filter's content there by the same walk, pops it and lays the
 * picture through the CRT pass onto the target below. Each target's clear waits until something is
 * to be drawn. The pictures outlive the frame, so an unchanged one need not be drawn again.
 */
#include "backend/sdl/display_renderer.h"

#include <algorithm>
#include <cmath>

#include "backend/sdl/changed_area.h"

namespace vx::sdl {
namespace {

// Text that would be larger on screen is rasterised at this size and stretched by its quad.
constexpr int kMaxTextPixels = 1024;

// The rightmost transform applies first. With xScale 2, rotation 90, x 10 and y 0, the local point
// (1, 0) goes to (2, 0), then (0, 2), then (10, 2).
Affine localOf(const DisplayObject& o) {
    return Affine::translate(o.x, o.y) * Affine::rotate(o.rotation) * Affine::scale(o.xScale, o.yScale);
}

bool paints(const Paint& p) { return p.alpha > 0 && (p.top.a > 0 || p.bottom.a > 0); }

}  // namespace

DisplayRenderer::DisplayRenderer(const std::filesystem::path& assetsDir, TtfLoading ttf)
    : atlas_(
          [this] {
              // Sending the queue in the middle of a recording means the recording is no longer
              // whole, so it is ended first; updatePicture then forgets what the picture held.
              batch_.stopRecording();
              batch_.flush();
          },
          [this] { drawFlatFromTheAtlas(); }),
      fonts_(assetsDir, std::move(ttf)),
      texts_(fonts_, atlas_),
      images_(assetsDir, atlas_) {
    drawFlatFromTheAtlas();
}

// Plain shapes read the atlas's white patch, so they batch with texts and images.
void DisplayRenderer::drawFlatFromTheAtlas() { batch_.setFlat(atlas_.texture(), atlas_.whiteU(), atlas_.whiteV()); }

int DisplayRenderer::contentDivisor(float outputPixelsPerUnit) {
    // The cast rounds down, so dividing does not take the picture below the minimum density: 2.9
    // times the minimum gives 2, and anything under twice the minimum gives 1.
    return std::max(1, int(outputPixelsPerUnit / kMinContentPixelsPerUnit));
}

void DisplayRenderer::render(const Engine& engine, GLuint framebuffer) {
    const Viewport& vp = engine.viewport;
    Frame frame{&engine.display,
                engine.timeMs() / 1000.0,
                vp.windowWidth(),
                vp.windowHeight(),
                {},
                {},
                {{framebuffer, vp.windowWidth(), vp.windowHeight(), true, {0, 0, 0, 1}}}};
    contentDivisor_ = contentDivisor(vp.scale());
    // Content groups are noted so that the ordinary walk skips them and they appear only through
    // their filter. If two filters name the same effect group the later one is used, but both
    // contents are skipped.
    for (const FilterInstance& filter : engine.display.filters()) {
        frame.filtersByEffect[filter.effect] = filter;
        frame.contentGroups.insert(filter.content);
    }
    letterbox_ = Affine::translate(vp.offsetX(), vp.offsetY()) * Affine::scale(vp.scale(), vp.scale());

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    batch_.begin(frame.width, frame.height);
    drawObject(frame, engine.display.stage(), letterbox_, 1, false);
    // Does the clear now if nothing was drawn, or the previous frame would stay in the
    // framebuffer.
    prepareTarget(frame);
    batch_.flush();
    texts_.endFrame();
}

// Does the target's clear if it is still due. A cover is an opaque colour that would hide the
// whole target, so it is used as the clear colour; true tells the caller that its fill is thereby
// done.
bool DisplayRenderer::prepareTarget(Frame& frame, const Color* cover) {
    Frame::Target& target = frame.targets.back();
    if (!target.clearPending) return false;
    target.clearPending = false;
    const Color& c = cover ? *cover : target.clearColor;
    batch_.clear({c.r, c.g, c.b, cover ? 1.0f : c.a});
    return cover != nullptr;
}

// A clear can replace the fill only if that is one opaque colour reaching every edge, without
// rotation or rounded corners. In an 800 by 600 target, a rectangle from (-10, 0) to (810, 600)
// qualifies; one whose left edge is at 0.5 does not.
bool DisplayRenderer::coversTarget(const Frame& frame, const DisplayObject& rect, const Affine& m,
                                   const Paint& fill) const {
    if (rect.kind != Kind::Rect || m.b != 0 || m.c != 0) return false;
    if (fill.alpha < 1 || fill.top.a < 1 || !(fill.top == fill.bottom)) return false;
    float left, top, right, bottom;
    m.apply(-rect.width / 2, -rect.height / 2, left, top);
    m.apply(rect.width / 2, rect.height / 2, right, bottom);
    const Frame::Target& target = frame.targets.back();
    // A negative scale swaps the corners, hence the min and max.
    return std::min(left, right) <= 0 && std::min(top, bottom) <= 0 && std::max(left, right) >= float(target.width) &&
           std::max(top, bottom) >= float(target.height);
}

void DisplayRenderer::drawObject(Frame& frame, ObjectId id, const Affine& parent, float parentAlpha, bool asContent) {
    const DisplayObject* o = frame.display->get(id);
    if (!o || !o->visible) return;
    // Only drawFilter passes asContent, and only for the content group itself; its children get
    // false, so another filter's content nested in it is still skipped.
    if (!asContent && frame.contentGroups.count(id)) return;
    const float alpha = parentAlpha * o->alpha;
    if (alpha <= 0) return;
    const Affine m = parent * localOf(*o);
    switch (o->kind) {
        case Kind::Group:
            // The filtered picture goes down before the effect group's own children, which
            // therefore lie on top of it.
            if (auto it = frame.filtersByEffect.find(id); it != frame.filtersByEffect.end())
                drawFilter(frame, it->second, alpha);
            for (ObjectId child : o->children) drawObject(frame, child, m, alpha, false);
            break;
        case Kind::Text: drawText(frame, *o, m, alpha); break;
        case Kind::Image: drawImage(frame, *o, m, alpha); break;
        default: drawShape(frame, *o, m, alpha); break;
    }
}

void DisplayRenderer::drawShape(Frame& frame, const DisplayObject& o, const Affine& m, float alpha) {
    const Paint fill = o.gradient ? Paint{o.gradient->top, o.gradient->bottom, alpha} : Paint::solid(o.fill, alpha);
    const Paint stroke = Paint::solid(o.stroke, alpha);
    const bool isLine = o.kind == Kind::Line;
    const bool drawsFill = !isLine && paints(fill);
    const bool drawsStroke = paints(stroke) && (isLine || o.strokeWidth > 0);
    if (!drawsFill && !drawsStroke) return;
    const bool cleared = prepareTarget(frame, drawsFill && coversTarget(frame, o, m, fill) ? &fill.top : nullptr);
    ShapeMesh& mesh = batch_.shapes();
    if (isLine) {
        // A line with no width set is a hairline of one unit.
        mesh.line(m, o.lineDx, o.lineDy, o.strokeWidth > 0 ? o.strokeWidth : 1, stroke);
        return;
    }
    const bool circle = o.kind == Kind::Circle;
    const float halfW = circle ? o.radius : o.width / 2, halfH = circle ? o.radius : o.height / 2;
    // A circle is drawn as a rounded rectangle whose half sides equal its corner radius.
    const float radius = circle ? o.radius : o.kind == Kind::RoundedRect ? o.cornerRadius : 0;
    if (drawsFill && !cleared) mesh.fillRoundedRect(m, halfW, halfH, radius, fill);
    if (drawsStroke) mesh.strokeRoundedRect(m, halfW, halfH, radius, o.strokeWidth, stroke);
}

void DisplayRenderer::drawText(Frame& frame, const DisplayObject& o, const Affine& m, float alpha) {
    const Paint paint = Paint::solid(o.fill, alpha);
    if (o.fontSize <= 0 || o.text.empty() || !paints(paint)) return;
    // Rasterised at its size on screen to stay sharp. Font size 20 at scale 1.5 gives 30 pixels,
    // so a pixel is 2/3 of a unit, and a sprite 90 pixels wide spans 60 units, which are 90 pixels
    // again on screen.
    const int pixelSize = std::clamp(int(std::lround(o.fontSize * m.linearScale())), 1, kMaxTextPixels);
    const Sprite* sprite = texts_.get(o.text, o.font, pixelSize);
    if (!sprite) return;
    // Comes after the early returns, so a text that draws nothing leaves the clear open for a
    // covering rectangle to take over.
    prepareTarget(frame);
    const float unitsPerPixel = o.fontSize / float(pixelSize);
    batch_.textured(sprite->texture)
        .texturedQuad(m, float(sprite->width) * unitsPerPixel / 2, float(sprite->height) * unitsPerPixel / 2, paint,
                      sprite->u0, sprite->v0, sprite->u1, sprite->v1);
}

void DisplayRenderer::drawImage(Frame& frame, const DisplayObject& o, const Affine& m, float alpha) {
    const Paint paint = Paint::solid(o.fill, alpha);
    const Sprite* sprite = paints(paint) ? images_.get(o.imageFile) : nullptr;
    if (!sprite) return;
    prepareTarget(frame);
    // Without a size of its own the image takes its sprite's pixel size as units.
    const float w = o.width > 0 ? o.width : float(sprite->width);
    const float h = o.height > 0 ? o.height : float(sprite->height);
    batch_.textured(sprite->texture)
        .texturedQuad(m, w / 2, h / 2, paint, sprite->u0, sprite->v0, sprite->u1, sprite->v1);
}

// Gives the transform and alpha an object inherits from its ancestors, leaving out its own, which
// drawObject applies. Filter content needs this because the walk does not come to it through its
// parents. A hidden ancestor makes alpha 0, so nothing of the content is drawn.
Affine DisplayRenderer::worldOf(const Display& display, ObjectId id, const Affine& base, float& alpha) const {
    std::vector<const DisplayObject*> ancestors;
    const DisplayObject* o = display.get(id);
    for (const DisplayObject* a = o ? display.get(o->parent) : nullptr; a; a = display.get(a->parent))
        ancestors.push_back(a);
    Affine m = base;
    alpha = 1;
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        m = m * localOf(**it);
        alpha *= (*it)->visible ? (*it)->alpha : 0;
    }
    return m;
}

void DisplayRenderer::drawFilter(Frame& frame, const FilterInstance& filter, float opacity) {
    // One picture for each nesting depth keeps an inner filter from drawing over the outer one's
    // unfinished picture. Filters at the same depth share one in turn, each being laid down before
    // the next begins.
    const std::size_t depth = frame.targets.size() - 1;
    while (filterTargets_.size() <= depth) filterTargets_.push_back(std::make_unique<FilterTarget>());
    FilterTarget& target = *filterTargets_[depth];
    // Inside another filter's recorded content: what that drew so far goes out first.
    batch_.stopRecording();
    batch_.flush();
    // A copy, since the push below may move the stored targets.
    const Frame::Target under = frame.targets.back();
    // At least one pixel each way, however small the window is. At 1280 by 720 a divisor of 2
    // gives 640 by 360.
    const int width = std::max(1, frame.width / contentDivisor_), height = std::max(1, frame.height / contentDivisor_);
    // With no picture to draw into, the filter is left out and drawing goes on in the target
    // below.
    if (!target.picture.ensureSize(width, height)) {
        target.holds.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, under.framebuffer);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.picture.framebuffer());
    batch_.begin(width, height);
    frame.targets.push_back({target.picture.framebuffer(), width, height, true, {0, 0, 0, 0}});
    float contentAlpha = 1;
    const Affine toPicture = Affine::scale(float(width) / float(frame.width), float(height) / float(frame.height));
    // Content is placed in window pixels by the letterbox first and then shrunk to the picture's
    // size.
    const Affine m = worldOf(*frame.display, filter.content, toPicture * letterbox_, contentAlpha);
    batch_.startRecording();
    drawObject(frame, filter.content, m, contentAlpha, true);
    // Empty content still has to record its clear, or the picture would keep showing what it held
    // before.
    prepareTarget(frame);
    updatePicture(target, batch_.finishRecording());
    frame.targets.pop_back();

    glBindFramebuffer(GL_FRAMEBUFFER, under.framebuffer);
    // Nothing drawn under the filter yet: its picture may replace the target instead of blending.
    const bool first = frame.targets.back().clearPending;
    frame.targets.back().clearPending = false;
    crt_.draw(target.picture.texture(), under.width, under.height, frame.tSeconds, opacity,
              first ? CrtOutput::OverBlack : CrtOutput::OverPicture);
    batch_.begin(under.width, under.height);
}

void DisplayRenderer::updatePicture(FilterTarget& target, std::optional<BatchRecording> drawn) {
    if (!drawn) {  // already sent, at least in part
        target.holds.reset();
        return;
    }
    // Where the picture already holds an earlier drawing of this pass, only what changed is drawn.
    const std::optional<PixelBox> changed = target.holds && target.atlasGeneration == atlas_.generation()
                                                ? changedArea(*target.holds, *drawn)
                                                : std::nullopt;
    // Three cases: nothing to compare with sends the whole pass, an empty box sends nothing, and
    // otherwise only the box is redrawn. The box counts y downwards and GL upwards: rows 100 to
    // 150 of a picture 360 high start at 360 - 150 = 210.
    if (!changed)
        batch_.send(*drawn);
    else if (!changed->empty())
        batch_.send(clippedTo(*drawn, *changed), changed->x0, drawn->height - changed->y1, changed->x1 - changed->x0,
                    changed->y1 - changed->y0);
    // Only the atlas is known to keep what a sprite shows (until it starts over); a texture of
    // its own may be deleted and its name given to another picture.
    const bool atlasOnly = std::all_of(drawn->runs.begin(), drawn->runs.end(),
                                       [&](const BatchRecording::Run& run) { return run.texture == atlas_.texture(); });
    if (atlasOnly) {
        target.holds = std::move(drawn);
        target.atlasGeneration = atlas_.generation();
    } else {
        target.holds.reset();
    }
}

}  // namespace vx::sdl
