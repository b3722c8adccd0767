/*
 * Draws into renderbuffers of its own and copies the result back to memory. The constructor makes
 * the buffers, Bind directs drawing into them, and Read fetches the pixels and returns to the
 * window's framebuffer. With multisampling there is a second, single-sample framebuffer, which
 * Read fills from the first before fetching. Without a context or with an empty size nothing is
 * made and `ready_` stays false.
 */
#include "engine/render/OffscreenTarget.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/render/Gl.h"
#include "engine/render/GpuContext.h"

namespace hr {

OffscreenTarget::OffscreenTarget(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples) {
    if (!GpuContext::Available() || width <= 0 || height <= 0) return;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where the driver allows 4 gives 4, and a negative count gives 0, which
    // means plain storage and no resolve buffer.
    samples_ = std::clamp(samples_, 0, static_cast<int>(maxSamples));

    glGenFramebuffers(1, &drawBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawBuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Depth must have the same sample count as colour, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    GpuContext::Held().framebuffers += 1;
    GpuContext::Held().renderbuffers += 2;

    // glReadPixels cannot read a multisampled framebuffer, so the samples need a plain one to be
    // resolved into.
    if (samples_ > 0) {
        glGenFramebuffers(1, &resolveBuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveBuffer_);
        glGenRenderbuffers(1, &resolveColour_);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour_);
        GpuContext::Held().framebuffers += 1;
        GpuContext::Held().renderbuffers += 1;
        ready_ = ready_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ready_) spdlog::error("An offscreen picture of {}x{} could not be made", width, height);
}

OffscreenTarget::~OffscreenTarget() {
    if (!GpuContext::Available()) return;
    GLuint buffers[] = {drawBuffer_, resolveBuffer_};
    // GL ignores the name 0, so buffers that were never made can stay in these arrays; the counts
    // below drop by one just for nonzero names.
    glDeleteFramebuffers(2, buffers);
    GLuint renderbuffers[] = {colour_, depth_, resolveColour_};
    glDeleteRenderbuffers(3, renderbuffers);
    for (GLuint name : buffers) GpuContext::Held().framebuffers -= name != 0;
    for (GLuint name : renderbuffers) GpuContext::Held().renderbuffers -= name != 0;
}

// Sets the framebuffer alone; the viewport is left to the caller.
void OffscreenTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, drawBuffer_);
}

Picture OffscreenTarget::Read(bool keepAlpha) {
    Picture picture(width_, height_);
    if (!ready_) return picture;
    GLuint source = drawBuffer_;
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawBuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveBuffer_);
        // A multisample resolve needs source and target rectangles of equal size, so this blit
        // cannot also scale.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveBuffer_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rows(picture.pixels.size());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; pictures keep the top row first.
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    // At a height of 3, row 0 of the picture comes from row 2 of the data read.
    for (int y = 0; y < height_; ++y)
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y) * stride,
                    rows.data() + static_cast<std::size_t>(height_ - 1 - y) * stride, stride);
    for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
        std::uint8_t& a = picture.pixels[i + 3];
        if (!keepAlpha) {
            a = 255;
        } else if (a > 0 && a < 255) {
            // Drawn premultiplied; pictures keep straight colour.
            for (int c = 0; c < 3; ++c)
                picture.pixels[i + c] = static_cast<std::uint8_t>(std::min(255, picture.pixels[i + c] * 255 / a));
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

} // namespace hr
