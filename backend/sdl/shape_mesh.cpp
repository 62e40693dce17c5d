/*
 * Builds fills, strokes, lines and textured quads as triangles in one growing vertex list. Each
 * shape works out its points in local units, and push() transforms them and adds texture
 * coordinates and colour. Fills are a single quad, while strokes join two outlines into a ring.
 * The flat texel is copied into vertices as they are made, so it must be set before plain shapes
 * are added.
 */
#include "backend/sdl/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace vx::sdl {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kMaxSagittaPx = 0.25f;  // how far a segment may cut inside the true arc, on screen
constexpr int kMaxCornerSegments = 64;

float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

Color Paint::at(float t) const {
    // Positions beyond the box take the nearer end colour. Halfway from alpha 1 to 0 with an
    // object alpha of 0.5, the result is 0.25.
    t = std::clamp(t, 0.0f, 1.0f);
    return {lerp(top.r, bottom.r, t), lerp(top.g, bottom.g, t), lerp(top.b, bottom.b, t),
            lerp(top.a, bottom.a, t) * alpha};
}

int ShapeMesh::cornerSegments(const Affine& m, float radius) const {
    const float radiusPx = radius * m.linearScale();
    // This also keeps the acos argument below between 0 and 1; a tiny radius would push it out of
    // range.
    if (radiusPx <= kMaxSagittaPx) return 1;
    // A chord spanning angle s cuts r * (1 - cos(s / 2)) inside the arc, and this solves for s. At
    // 10 px, s is about 0.448, a quarter turn holds 3.5 of them, and 4 segments are used.
    const float step = 2 * std::acos(1 - kMaxSagittaPx / radiusPx);
    return std::clamp(int(std::ceil(kPi / 2 / step)), 1, kMaxCornerSegments);
}

// Goes clockwise on screen from the top-right corner. The point count depends on `segments` alone,
// 4 for sharp corners and 4 * (segments + 1) otherwise, so a radius of 0 gives repeated points,
// not fewer.
void ShapeMesh::outline(std::vector<Vec2>& out, float halfW, float halfH, float radius, int segments) const {
    out.clear();
    // Negative half sizes occur when a stroke is wider than its box; the inner outline then
    // collapses onto the centre line or point.
    halfW = std::max(halfW, 0.0f);
    halfH = std::max(halfH, 0.0f);
    radius = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    const Vec2 centres[4] = {{halfW - radius, -halfH + radius},
                             {halfW - radius, halfH - radius},
                             {-halfW + radius, halfH - radius},
                             {-halfW + radius, -halfH + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -kPi / 2 + corner * kPi / 2;  // top-right arc starts pointing up
        if (segments == 0) {                              // a sharp corner
            out.push_back(centres[corner]);
            continue;
        }
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + (kPi / 2) * float(i) / float(segments);
            out.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
}

void ShapeMesh::push(const Affine& m, Vec2 p, float u, float v, const Paint& paint, float top, float height) {
    Vertex out{};
    m.apply(p.x, p.y, out.x, out.y);
    out.u = u;
    out.v = v;
    // Runs on the local y, so a gradient turns with its shape. Callers that pass a height of 0 get
    // the top colour throughout.
    const Color c = paint.at(height > 0 ? (p.y - top) / height : 0.0f);
    out.r = c.r;
    out.g = c.g;
    out.b = c.b;
    out.a = c.a;
    vertices_.push_back(out);
}

// The radius is limited to the shorter half side: a box with halves 10 and 5 gets at most 5, which
// makes its ends round.
void ShapeMesh::fillRoundedRect(const Affine& m, float halfW, float halfH, float radius, const Paint& paint) {
    if (halfW <= 0 || halfH <= 0) return;
    // Two triangles whatever the radius: a software rasteriser pays far more for the many
    // slivers of a tessellated arc than for testing each pixel against the true one.
    quad(m, halfW, halfH, paint, flatU_, flatV_, flatU_, flatV_, std::clamp(radius, 0.0f, std::min(halfW, halfH)));
}

void ShapeMesh::strokeRoundedRect(const Affine& m, float halfW, float halfH, float radius, float width,
                                  const Paint& paint) {
    if (width <= 0 || halfW < 0 || halfH < 0) return;
    const float half = width / 2;
    // The band lies half outside and half inside the box edge. With radius 6 and width 4 the outer
    // arc has radius 8 and the inner 4, while a sharp corner stays sharp.
    const float outerRadius = radius > 0 ? radius + half : 0;
    // One count, taken from the larger outer arc, serves both outlines. The loop below pairs
    // outer_[i] with inner_[i] and would read past the end if the counts differed.
    const int segments = outerRadius > 0 ? cornerSegments(m, outerRadius) : 0;
    outline(outer_, halfW + half, halfH + half, outerRadius, segments);
    outline(inner_, halfW - half, halfH - half, std::max(radius - half, 0.0f), segments);
    const std::size_t n = outer_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Wraps to 0 at the last point to close the ring.
        const std::size_t j = (i + 1) % n;
        push(m, outer_[i], flatU_, flatV_, paint, 0, 0);
        push(m, outer_[j], flatU_, flatV_, paint, 0, 0);
        push(m, inner_[i], flatU_, flatV_, paint, 0, 0);
        push(m, inner_[i], flatU_, flatV_, paint, 0, 0);
        push(m, outer_[j], flatU_, flatV_, paint, 0, 0);
        push(m, inner_[j], flatU_, flatV_, paint, 0, 0);
    }
}

void ShapeMesh::line(const Affine& m, float dx, float dy, float width, const Paint& paint) {
    const float length = std::hypot(dx, dy);
    if (length <= 0 || width <= 0) return;
    // The line's normal, scaled to half the width: for (3, 4) and width 2 it is (-0.8, 0.6). The
    // zero length refused above would divide by zero here.
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    const Vec2 a{nx, ny}, b{-nx, -ny}, c{dx + nx, dy + ny}, d{dx - nx, dy - ny};
    for (Vec2 p : {a, b, c, c, b, d}) push(m, p, flatU_, flatV_, paint, 0, 0);
}

void ShapeMesh::texturedQuad(const Affine& m, float halfW, float halfH, const Paint& paint, float u0, float v0,
                             float u1, float v1) {
    quad(m, halfW, halfH, paint, u0, v0, u1, v1, 0);
}

void ShapeMesh::quad(const Affine& m, float halfW, float halfH, const Paint& paint, float u0, float v0, float u1,
                     float v1, float radius) {
    struct Corner {
        Vec2 at;
        float u, v;
    };
    const Corner tl{{-halfW, -halfH}, u0, v0}, tr{{halfW, -halfH}, u1, v0}, bl{{-halfW, halfH}, u0, v1},
        br{{halfW, halfH}, u1, v1};
    for (const Corner& c : {tl, tr, bl, bl, tr, br}) {
        push(m, c.at, c.u, c.v, paint, -halfH, 2 * halfH);
        if (radius <= 0) continue;
        Vertex& v = vertices_.back();
        // With halves 20 and 10 and a radius of 5, the corners lie at 4 and 2 from the centre and
        // the arc centres at 3 and 1.
        v.shapeX = c.at.x / radius;
        v.shapeY = c.at.y / radius;
        v.cornerX = (halfW - radius) / radius;
        v.cornerY = (halfH - radius) / radius;
    }
}

}  // namespace vx::sdl
