// A linked GL shader program; compile or link failures print the GL log once
// and leave the program invalid (draws with it are skipped).
#pragma once
#include <string>
#include <vector>

#include "backend/sdl/gl.h"

namespace vx::sdl {

class GlProgram {
public:
    // Attribute names are bound to locations 0, 1, 2, ... in order.
    GlProgram(const char* vertexSource, const char* fragmentSource, const std::vector<std::string>& attributes);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace vx::sdl
