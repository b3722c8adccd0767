/*
 * Looks up the object's rectangle on every call and multiplies colour by tint channel by channel,
 * alpha included.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

namespace hr {

UiRect* Graphic::Rectangle() const {
    return object().Get<UiRect>();
}

Color Graphic::DrawColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
}

} // namespace hr
