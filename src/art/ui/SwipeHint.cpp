/*
 * Moves and fades a hand picture through one swipe per period, each frame worked out from real
 * time alone, so there is no state to reset and hints with equal periods run in step.
 */
#include "art/ui/SwipeHint.h"

#include <algorithm>
#include <cmath>

#include "art/ui/KitLayers.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace hr {

void SwipeHint::OnFrame() {
    auto* rect = object().Get<UiRect>();
    if (!rect || period <= 0) return;
    const float phase = static_cast<float>(std::fmod(Time::RealNow(), static_cast<double>(period))) / period;
    // Fade in on the start, slide with a quick middle, hold a moment at the end, fade away.
    const float slide = std::clamp((phase - 0.15f) / 0.5f, 0.0f, 1.0f);
    const float eased = slide * slide * (3 - 2 * slide);
    // The offset starts at zero, so the hand's placed position is the start of the swipe. At a
    // period of 1.4 it slides from 0.21 to 0.91 seconds, then holds until the fade at 1.12.
    rect->drawOffset = travel * eased;
    float alpha = 1;
    if (phase < 0.15f) alpha = phase / 0.15f;
    if (phase > 0.8f) alpha = std::max(0.0f, 1 - (phase - 0.8f) / 0.2f);
    if (image) image->color.a = alpha;
}

namespace Widgets {

Ref<UiRect> SwipeHand(Object& parent, Vec2 travel, Vec2 offset, float height) {
    UiRect& rect = PlacedChild(parent, "Swipe Hand", {0.5f, 0.5f}, {height * 0.8f, height}, offset);
    auto& hint = rect.object().Add<SwipeHint>();
    hint.travel = travel;
    hint.image = PictureImage(rect, UiPictureNames::PointingHand);
    return rect;
}

} // namespace Widgets
} // namespace hr
