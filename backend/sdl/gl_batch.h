// Draws triangles from ShapeMesh in as few GL calls as possible: vertices are
// gathered until the texture changes. Plain shapes read a white texel of the
// "flat" texture (the atlas), so they batch together with texts and images,
// all blended alike. A pass can be recorded instead of sent, so that a picture
// that has not changed since it was last drawn need not be drawn again, or
// only where it changed.
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "backend/sdl/gl_program.h"
#include "backend/sdl/gl_texture.h"
#include "backend/sdl/shape_mesh.h"

namespace vx::sdl {

// Everything one pass into a framebuffer drew: its clear, then its triangles by texture.
struct BatchRecording {
    struct Run {
        GLuint texture;
        std::size_t first, count;  // vertices
    };
    int width = 0, height = 0;
    std::optional<Color> clear;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

class GlBatch {
public:
    GlBatch();
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    // The texture plain shapes are drawn with, and where its white texel is.
    void setFlat(GLuint texture, float u, float v);
    // Starts drawing into the bound framebuffer, `width` x `height` pixels, y down.
    void begin(int width, int height);
    // The mesh to add plain shapes to.
    ShapeMesh& shapes();
    // The mesh to add quads with this texture to.
    ShapeMesh& textured(GLuint texture);
    // Sends what has been gathered.
    void flush();
    // Clears the bound framebuffer to `c` (alpha included).
    void clear(const Color& c);

    // From now on, clears and flushes are kept instead of sent.
    void startRecording();
    // Sends what was kept and goes back to sending at once (nothing if not recording).
    void stopRecording();
    // The recording, ending it; nullopt if it was stopped (so part of it is already sent).
    std::optional<BatchRecording> finishRecording();
    // Sends a recording into the bound framebuffer; with `x, y, w, h` (GL's scissor box,
    // y up) only the pixels inside it are drawn.
    void send(const BatchRecording& recording);
    void send(const BatchRecording& recording, int x, int y, int w, int h);

private:
    ShapeMesh& meshFor(GLuint texture);
    void upload(const std::vector<Vertex>& vertices, int width, int height);
    void draw(GLuint texture, std::size_t first, std::size_t count);

    GlProgram program_;
    GlTexture white_;
    GLuint buffer_ = 0;
    GLint viewSize_ = -1;
    GLuint flat_ = 0, texture_ = 0;
    int width_ = 1, height_ = 1;
    ShapeMesh mesh_;
    bool recording_ = false;
    BatchRecording kept_;
};

}  // namespace vx::sdl
