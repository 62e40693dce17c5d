// Where two recordings of the same pass can draw different pixels: the
// triangles they share at the start and at the end draw alike, so only the
// box around the triangles in between (of either) needs drawing again.
#pragma once
#include <optional>

#include "backend/sdl/gl_batch.h"

namespace vx::sdl {

// Window pixels, y down, [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// An empty box when both draw the same; nullopt when the whole picture may differ
// (another size or another clear).
std::optional<PixelBox> changedArea(const BatchRecording& before, const BatchRecording& after);

// The same pass with only the triangles that may draw inside `box` (drawing them clipped
// to it gives the same pixels there, and GL need not set up the others).
BatchRecording clippedTo(const BatchRecording& recording, const PixelBox& box);

}  // namespace vx::sdl
