#pragma once

// Sets up a label's world canvas: its rectangle sits just above its anchor. World canvases here are
// drawn with the scene through whichever camera is live, so no camera needs to be handed to them.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Canvas;
class UiRect;

class CanvasCamera : public Component {
public:
    static constexpr float LabelHeight = 1.15f;

    Ref<hr::Canvas> Canvas;
    Ref<UiRect> rectTransform; // its own rectangle, taken when it starts

protected:
    void OnStarted() override;
};

} // namespace hr
