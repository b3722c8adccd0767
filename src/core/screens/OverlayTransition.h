#pragma once

// A full-screen overlay that covers a cut: each time its object is switched on it shows at full
// opacity, holds a moment, fades out and hides itself again, in real time so a paused game does not
// leave the screen black. Anything may switch it on; nothing needs to switch it off.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Image;

class OverlayTransition : public Component {
public:
    // Long enough to hide the cut and the new view's first frames, short enough to read as a blink
    // rather than a dark frame; the fade lifts fastest at first.
    float holdSeconds = 0.1f;
    float fadeSeconds = 0.45f;

    // Back to full opacity at once.
    void ResetAnimation();

protected:
    void OnEnabled() override;

private:
    Routine FadeAndHide();

    Ref<Image> Overlay;
};

} // namespace hr
