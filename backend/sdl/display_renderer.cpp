#include "backend/sdl/display_renderer.h"

#include <algorithm>
#include <cmath>

namespace vx::sdl {
namespace {

constexpr int kMaxTextPixels = 1024;

Affine localOf(const DisplayObject& o) {
    return Affine::translate(o.x, o.y) * Affine::rotate(o.rotation) * Affine::scale(o.xScale, o.yScale);
}

bool paints(const Paint& p) { return p.alpha > 0 && (p.top.a > 0 || p.bottom.a > 0); }

}  // namespace

DisplayRenderer::DisplayRenderer(const std::filesystem::path& assetsDir)
    : fonts_(assetsDir), texts_(fonts_), images_(assetsDir) {}

void DisplayRenderer::render(const Engine& engine, GLuint framebuffer) {
    const Viewport& vp = engine.viewport;
    Frame frame{&engine.display, engine.timeMs() / 1000.0, vp.windowWidth(), vp.windowHeight(), {}, {}, {framebuffer}};
    for (const FilterInstance& filter : engine.display.filters()) {
        frame.filtersByEffect[filter.effect] = filter;
        frame.contentGroups[filter.content] = true;
    }
    letterbox_ = Affine::translate(vp.offsetX(), vp.offsetY()) * Affine::scale(vp.scale(), vp.scale());

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    batch_.begin(frame.width, frame.height);
    drawObject(frame, engine.display.stage(), letterbox_, 1, false);
    batch_.flush();
    texts_.endFrame();
}

void DisplayRenderer::drawObject(Frame& frame, ObjectId id, const Affine& parent, float parentAlpha,
                                 bool asContent) {
    const DisplayObject* o = frame.display->get(id);
    if (!o || !o->visible) return;
    if (!asContent && frame.contentGroups.count(id)) return;
    const float alpha = parentAlpha * o->alpha;
    if (alpha <= 0) return;
    const Affine m = parent * localOf(*o);
    switch (o->kind) {
    case Kind::Group:
        if (auto it = frame.filtersByEffect.find(id); it != frame.filtersByEffect.end())
            drawFilter(frame, it->second, alpha);
        for (ObjectId child : o->children) drawObject(frame, child, m, alpha, false);
        break;
    case Kind::Text:
        drawText(*o, m, alpha);
        break;
    case Kind::Image:
        drawImage(*o, m, alpha);
        break;
    default:
        drawShape(*o, m, alpha);
        break;
    }
}

void DisplayRenderer::drawShape(const DisplayObject& o, const Affine& m, float alpha) {
    const Paint fill = o.gradient ? Paint{o.gradient->top, o.gradient->bottom, alpha} : Paint::solid(o.fill, alpha);
    const Paint stroke = Paint::solid(o.stroke, alpha);
    ShapeMesh& mesh = batch_.shapes();
    float halfW = o.width / 2, halfH = o.height / 2, radius = 0;
    switch (o.kind) {
    case Kind::Line:
        // A line with no width set is a hairline of one unit.
        if (paints(stroke)) mesh.line(m, o.lineDx, o.lineDy, o.strokeWidth > 0 ? o.strokeWidth : 1, stroke);
        return;
    case Kind::RoundedRect:
        radius = o.cornerRadius;
        break;
    case Kind::Circle:
        halfW = halfH = radius = o.radius;
        break;
    default:
        break;
    }
    if (paints(fill)) mesh.fillRoundedRect(m, halfW, halfH, radius, fill);
    if (o.strokeWidth > 0 && paints(stroke)) mesh.strokeRoundedRect(m, halfW, halfH, radius, o.strokeWidth, stroke);
}

void DisplayRenderer::drawText(const DisplayObject& o, const Affine& m, float alpha) {
    const Paint paint = Paint::solid(o.fill, alpha);
    if (o.fontSize <= 0 || o.text.empty() || !paints(paint)) return;
    const int pixelSize = std::clamp(int(std::lround(o.fontSize * m.linearScale())), 1, kMaxTextPixels);
    const GlTexture* texture = texts_.get(o.text, o.font, pixelSize);
    if (!texture) return;
    const float unitsPerPixel = o.fontSize / float(pixelSize);
    batch_.textured(texture->id())
        .texturedQuad(m, texture->width() * unitsPerPixel / 2, texture->height() * unitsPerPixel / 2, paint);
}

void DisplayRenderer::drawImage(const DisplayObject& o, const Affine& m, float alpha) {
    const Paint paint = Paint::solid(o.fill, alpha);
    const GlTexture* texture = paints(paint) ? images_.get(o.imageFile) : nullptr;
    if (!texture) return;
    const float w = o.width > 0 ? o.width : float(texture->width());
    const float h = o.height > 0 ? o.height : float(texture->height());
    batch_.textured(texture->id()).texturedQuad(m, w / 2, h / 2, paint);
}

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
    const std::size_t depth = frame.framebuffers.size() - 1;
    while (filterTargets_.size() <= depth) filterTargets_.push_back(std::make_unique<RenderTarget>());
    RenderTarget& target = *filterTargets_[depth];
    batch_.flush();
    if (!target.ensureSize(frame.width, frame.height)) {
        glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffers.back());
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    batch_.begin(frame.width, frame.height);
    frame.framebuffers.push_back(target.framebuffer());
    float contentAlpha = 1;
    const Affine m = worldOf(*frame.display, filter.content, letterbox_, contentAlpha);
    drawObject(frame, filter.content, m, contentAlpha, true);
    batch_.flush();
    frame.framebuffers.pop_back();

    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffers.back());
    crt_.draw(target.texture(), frame.width, frame.height, frame.tSeconds, opacity);
    batch_.begin(frame.width, frame.height);
}

}  // namespace vx::sdl
