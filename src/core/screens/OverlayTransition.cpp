#include "core/screens/OverlayTransition.h"

#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace hr {

void OverlayTransition::OnEnabled() {
    if (!Overlay) Overlay = object().Get<Image>();
    ResetAnimation();
    Run(FadeAndHide());
}

void OverlayTransition::ResetAnimation() {
    if (!Overlay) return;
    Tween::KillAll(*Overlay);
    Overlay->color.a = 1;
}

Routine OverlayTransition::FadeAndHide() {
    co_await RealSeconds(holdSeconds);
    // The camera's move to the new view has been hidden so far; it is there as the cover lifts.
    if (auto* shots = world().Module<ShotDirector>()) shots->FinishBlend();
    if (Overlay) UiTween::Fade(Overlay, 0, fadeSeconds).SetEase(Ease::OutQuad).SetRealTime();
    co_await RealSeconds(fadeSeconds);
    object().Hide();
}

} // namespace hr
