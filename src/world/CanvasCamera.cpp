/*
 * Finds its own rectangle at start and lifts it 1.15 above its anchor.
 */
#include "world/CanvasCamera.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

namespace hr {

void CanvasCamera::OnStarted() {
    rectTransform = object().Get<UiRect>();
    if (rectTransform) rectTransform->SetAnchoredPosition({0, LabelHeight});
}

} // namespace hr
