/*
 * Finds how little of a picture must be drawn again when a pass is recorded anew. changedArea
 * lines up the triangles of both recordings in drawing order, strips the equal ones from either
 * end and boxes the rest; clippedTo then thins the new recording to what that box needs. Nothing
 * here calls GL, and the triangles compared are only pointers into the recordings.
 */
#include "backend/sdl/changed_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx::sdl {
namespace {

// Each triangle with the texture it is drawn with.
struct Triangle {
    GLuint texture;
    // The first of three consecutive vertices inside the recording, which must stay alive and
    // unchanged meanwhile.
    const Vertex* v;
    bool operator==(const Triangle& o) const {
        return texture == o.texture && v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2];
    }
};

// Flattens the runs, so the same triangles still match when they were split into runs differently.
std::vector<Triangle> trianglesOf(const BatchRecording& r) {
    std::vector<Triangle> out;
    out.reserve(r.vertices.size() / 3);
    for (const BatchRecording::Run& run : r.runs)
        for (std::size_t i = run.first; i + 3 <= run.first + run.count; i += 3)
            out.push_back({run.texture, &r.vertices[i]});
    return out;
}

// Bounds of vertex positions, in window pixels.
struct Bounds {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool finite = true;
    void include(const Triangle& t) {
        for (int i = 0; i < 3; ++i) {
            // Noted separately because std::min and std::max below pass over a NaN, which would
            // leave a box that looks valid but is too small.
            finite = finite && std::isfinite(t.v[i].x) && std::isfinite(t.v[i].y);
            x0 = std::min(x0, t.v[i].x);
            y0 = std::min(y0, t.v[i].y);
            x1 = std::max(x1, t.v[i].x);
            y1 = std::max(y1, t.v[i].y);
        }
    }
};

// Compares bounding boxes, with a pixel to spare, so it may keep a triangle that misses the box.
bool mayDrawInside(const Vertex* v, const PixelBox& box) {
    const auto [left, right] = std::minmax({v[0].x, v[1].x, v[2].x});
    const auto [top, bottom] = std::minmax({v[0].y, v[1].y, v[2].y});
    // Written so that a coordinate that is not a number keeps the triangle.
    return !(right + 1 < float(box.x0) || left - 1 > float(box.x1) || bottom + 1 < float(box.y0) ||
             top - 1 > float(box.y1));
}

}  // namespace

std::optional<PixelBox> changedArea(const BatchRecording& before, const BatchRecording& after) {
    if (before.width != after.width || before.height != after.height || before.clear != after.clear)
        return std::nullopt;
    const std::vector<Triangle> a = trianglesOf(before), b = trianglesOf(after);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    // Stops short of the head so that no triangle counts twice. For A B C D against A X C D the
    // head is 1 and the tail 2, leaving B and X to be boxed.
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    if (head + tail == a.size() && head + tail == b.size()) return PixelBox{};
    Bounds bounds;
    for (std::size_t i = head; i < a.size() - tail; ++i) bounds.include(a[i]);
    for (std::size_t i = head; i < b.size() - tail; ++i) bounds.include(b[i]);
    if (!bounds.finite) return std::nullopt;
    // A pixel is drawn when its centre is inside a triangle; one more pixel on each side is to spare.
    const auto w = float(after.width), h = float(after.height);
    // Changes from x 10.4 to 20.2 give the columns 9 up to but not including 22. A change wholly
    // outside the window clamps to an empty box.
    return PixelBox{
        int(std::clamp(std::floor(bounds.x0) - 1, 0.0f, w)), int(std::clamp(std::floor(bounds.y0) - 1, 0.0f, h)),
        int(std::clamp(std::ceil(bounds.x1) + 1, 0.0f, w)), int(std::clamp(std::ceil(bounds.y1) + 1, 0.0f, h))};
}

BatchRecording clippedTo(const BatchRecording& recording, const PixelBox& box) {
    BatchRecording out{recording.width, recording.height, recording.clear, {}, {}};
    for (const BatchRecording::Run& run : recording.runs) {
        const std::size_t first = out.vertices.size();
        for (std::size_t i = run.first; i + 3 <= run.first + run.count; i += 3)
            if (mayDrawInside(&recording.vertices[i], box))
                out.vertices.insert(out.vertices.end(), &recording.vertices[i], &recording.vertices[i + 3]);
        // Runs keep their order, since later triangles blend over earlier ones; a run left with no
        // triangles is dropped.
        if (out.vertices.size() > first) out.runs.push_back({run.texture, first, out.vertices.size() - first});
    }
    return out;
}

}  // namespace vx::sdl
