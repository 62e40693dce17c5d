// Turns display-list shapes into coloured triangles in window pixels, ready
// for one batched draw. Pure CPU work, so it is tested without a GPU.
#pragma once
#include <vector>

#include "backend/sdl/affine.h"
#include "engine/color.h"
#include "engine/display.h"
#include "engine/vec2.h"

namespace vx::sdl {

struct Vertex {
    float x, y;  // window pixels
    float u, v;  // texture coordinates
    float r, g, b, a;
    // Round fills are one quad cut to shape per pixel: where the vertex lies from the
    // shape's centre and where its corner arcs' centres are, both in corner radii.
    // All zero for everything else, which is never cut.
    float shapeX = 0, shapeY = 0, cornerX = 0, cornerY = 0;
    bool operator==(const Vertex&) const = default;
};

// A fill: one colour, or a vertical gradient over the shape's local box.
struct Paint {
    Color top, bottom;
    float alpha = 1;  // the object's effective alpha, times each stop's own
    static Paint solid(Color c, float alpha) { return {c, c, alpha}; }
    Color at(float t) const;  // t: 0 at the top of the box, 1 at its bottom
};

class ShapeMesh {
public:
    // Closed outlines centred on the local origin; halfW/halfH are the box half sizes.
    void fillRoundedRect(const Affine& m, float halfW, float halfH, float radius, const Paint& paint);
    void strokeRoundedRect(const Affine& m, float halfW, float halfH, float radius, float width, const Paint& paint);
    // A straight line from the local origin to (dx, dy), as wide as `width`.
    void line(const Affine& m, float dx, float dy, float width, const Paint& paint);
    // A quad of the local box [-halfW, halfW] x [-halfH, halfH] showing the texture area u0,v0 .. u1,v1.
    void texturedQuad(const Affine& m, float halfW, float halfH, const Paint& paint, float u0 = 0, float v0 = 0,
                      float u1 = 1, float v1 = 1);
    // The texture coordinates plain shapes use (a white texel of the texture they are drawn with).
    void setFlatTexel(float u, float v) {
        flatU_ = u;
        flatV_ = v;
    }

    std::vector<Vertex>& vertices() { return vertices_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    void clear() { vertices_.clear(); }

private:
    void outline(std::vector<Vec2>& out, float halfW, float halfH, float radius, int segments) const;
    int cornerSegments(const Affine& m, float radius) const;
    // The local box as two triangles; `radius` > 0 rounds its corners per pixel.
    void quad(const Affine& m, float halfW, float halfH, const Paint& paint, float u0, float v0, float u1, float v1,
              float radius);
    void push(const Affine& m, Vec2 p, float u, float v, const Paint& paint, float top, float height);

    std::vector<Vertex> vertices_;
    std::vector<Vec2> outer_, inner_;
    float flatU_ = 0, flatV_ = 0;
};

}  // namespace vx::sdl
