// Draws triangles from ShapeMesh in as few GL calls as possible: vertices are
// gathered until the texture changes. Plain shapes read a white texel of the
// "flat" texture (the atlas), so they batch together with texts and images;
// runs of opaque plain triangles are drawn without blending.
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

private:
    ShapeMesh& meshFor(GLuint texture);
    bool opaqueFlat(const Vertex* triangle) const;

    GlProgram program_;
    GlTexture white_;
    GLuint buffer_ = 0;
    GLint viewSize_ = -1;
    GLuint flat_ = 0, texture_ = 0;
    float flatU_ = 0, flatV_ = 0;
    int width_ = 1, height_ = 1;
    ShapeMesh mesh_;
};

}  // namespace vx::sdl
