// The CRT filter as a GL fragment shader: draws a picture through the filter's
// stages over the whole bound framebuffer. Its output counts as premultiplied,
// so over the black clear colour it shows exactly the filtered colours.
#pragma once
#include <memory>

#include "backend/sdl/full_window_quad.h"
#include "backend/sdl/gl_program.h"
#include "backend/sdl/gl_texture.h"

namespace vx::sdl {

// How the filtered picture meets what is under it.
enum class CrtOutput {
    OverPicture,  // premultiplied blend over what the target holds
    OverBlack,    // the same result as over black, written without blending (no clear needed)
    Raw,          // the filter's own RGBA, for tests
};

class CrtPass {
public:
    CrtPass() = default;
    CrtPass(const CrtPass&) = delete;
    CrtPass& operator=(const CrtPass&) = delete;

    // `picture` holds the content as drawn by GlBatch (so its rows run bottom-up).
    // `opacity` scales the output (the effect group's alpha).
    void draw(const GlTexture& picture, int width, int height, double tSeconds, float opacity, CrtOutput output);

    // The filter's time terms repeat every 2π/5 s; the shader gets t within one period
    // so that float precision does not decay in a long session.
    static double wrappedTime(double tSeconds);

private:
    // The shader as built for opaque output over black, or for every other case. Each is
    // built when first drawn, so a start pays only for the one it uses.
    struct Variant {
        explicit Variant(bool opaqueOverBlack);
        GlProgram program;
        GLint phases, flicker, opacity, opaque;  // uniforms; -1 where the build has none
    };

    std::unique_ptr<Variant> opaqueOverBlack_, general_;
    FullWindowQuad quad_;
};

}  // namespace vx::sdl
