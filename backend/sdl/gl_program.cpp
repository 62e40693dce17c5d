/*
 * Compiles two shaders and links them into a program whose id stays 0 unless every step succeeds.
 */
#include "backend/sdl/gl_program.h"

#include <cstdio>

#include "engine/log.h"

namespace vx::sdl {
namespace {

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        vx::logf(vx::unprefixed("video"), "shader compile failed: %s", log);
        glDeleteShader(shader);
        // 0 is never a shader's name, so the constructor can test for it and skip linking.
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const std::vector<std::string>& attributes) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        // Bindings take effect only at the next link, so they must be made before glLinkProgram.
        for (std::size_t i = 0; i < attributes.size(); ++i) glBindAttribLocation(id_, GLuint(i), attributes[i].c_str());
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            vx::logf(vx::unprefixed("video"), "shader link failed: %s", log);
            glDeleteProgram(id_);
            // valid() tests for 0, and the destructor then has nothing left to delete.
            id_ = 0;
        }
    }
    // Reached on success and failure alike, so one good shader does not leak when the other fails.
    // A shader still attached is only marked, and goes when the program does.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

}  // namespace vx::sdl
