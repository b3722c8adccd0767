/*
 * Builds the ink-coloured image that covers the screen in a transition, on a stretched canvas of
 * its own sort order.
 */
#include "art/Palette.h"
#include "art/ui/KitLayers.h"
#include "core/screens/OverlayTransition.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/screens/ScreenStage.h"

namespace hr {

Ref<Image> StageBlackScreen(Object& parent) {
    Object& canvas = parent.AddChild("TransitionCanvas");
    canvas.Add<UiRect>().Stretch();
    canvas.Add<Canvas>().sortOrder = CanvasOrder::Transition;
    UiRect& rect = Widgets::FillChild(canvas, "BlackScreen");
    Image& black = rect.object().Add<Image>();
    black.color = Palette::Ink;
    rect.object().Add<OverlayTransition>();
    // Just the image starts hidden; its canvas stays shown, so showing the returned image's object
    // is enough.
    rect.object().Hide();
    return black;
}

} // namespace hr
