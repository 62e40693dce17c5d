/*
 * Keeps a framebuffer and swaps its colour texture for a new one when another size is asked for.
 */
#include "backend/sdl/render_target.h"

#include <cstdio>

#include "engine/log.h"

namespace vx::sdl {

RenderTarget::~RenderTarget() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTarget::ensureSize(int width, int height) {
    if (framebuffer_ && texture_.width() == width && texture_.height() == height) return true;
    texture_ = GlTexture(width, height, nullptr, Filtering::Nearest);
    // The framebuffer is generated once and survives resizing. The texture is a new object each
    // time, so it has to be attached again below, which leaves this framebuffer bound.
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete)
        vx::logf(vx::unprefixed("video"), "offscreen picture of %d x %d is not supported by GL", width, height);
    return complete;
}

}  // namespace vx::sdl
