#pragma once

// An offscreen picture to draw into at any size, multisampled if asked, read back as a Picture: saved
// screenshots, portraits and the render tests draw into one. Needs a drawing context.

#include "engine/render/Picture.h"

namespace hr {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height, int samples);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Ready() const { return ready_; }
    void Bind();
    // Resolves the samples and reads the picture, top row first; then binds the window again. With
    // `keepAlpha` see-through pixels stay see-through, else the picture is opaque.
    Picture Read(bool keepAlpha = false);

private:
    int width_, height_, samples_;
    unsigned drawBuffer_ = 0, colour_ = 0, depth_ = 0;
    unsigned resolveBuffer_ = 0, resolveColour_ = 0;
    bool ready_ = false;
};

} // namespace hr
