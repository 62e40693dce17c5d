// Draws triangles from ShapeMesh in as few GL calls as possible: vertices are
// gathered until the texture changes. Untextured shapes use a program without
// texture reads, and a draw with nothing translucent in it skips blending.
#pragma once
#include "backend/sdl/gl_program.h"
#include "backend/sdl/gl_texture.h"
#include "backend/sdl/shape_mesh.h"

namespace vx::sdl {

class GlBatch {
public:
    GlBatch();
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    // Starts drawing into the bound framebuffer, `width` x `height` pixels, y down.
    void begin(int width, int height);
    // The mesh to add untextured shapes to.
    ShapeMesh& shapes();
    // The mesh to add quads with this texture to.
    ShapeMesh& textured(GLuint texture);
    // Sends what has been gathered.
    void flush();

private:
    static constexpr GLuint kFlat = 0;
    ShapeMesh& meshFor(GLuint texture);

    GlProgram textured_, flat_;
    GLuint buffer_ = 0;
    GLint texturedViewSize_ = -1, flatViewSize_ = -1;
    GLuint texture_ = kFlat;
    int width_ = 1, height_ = 1;
    ShapeMesh mesh_;
};

}  // namespace vx::sdl
