#pragma once

// What the sports' templates share: their screen layer over the heads-up display, the trail behind
// the finger, big stamped banners ("GOAL!"), a row of result slots, and the swipe hint with its line.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace hr {

class World;

inline constexpr const char* SwipeTrailTemplate = "SwipeTrail";

// The trail's line template, registered by the first sport that needs it.
void RegisterSwipeTrailTemplate(World& world);

// The activity's own screen layer, drawn over the heads-up display and under its popups.
Object& SportCanvas(Object& root, std::string name);
// The trail behind the finger, drawn through the live camera.
void StageSwipeTrail(Object& parent);

// A big word stamped over the play ("GOAL!"), hidden until shown.
Ref<Object> Banner(Object& canvas, std::string name, std::string text, Color colour, Vec2 offset, float size = 120);

// The swipe hint: a hand sliding upwards and a short caption (under the hand unless placed), hidden
// until shown.
Ref<Object> SwipeHintLayer(Object& canvas, std::string caption, Vec2 handAt, Vec2 travel);
Ref<Object> SwipeHintLayer(Object& canvas, std::string caption, Vec2 handAt, Vec2 travel, Vec2 captionAt);

// One slot of a result row: an empty ring with a faint emoji, and the tick and cross stamps that
// fill it (both hidden).
struct ResultSlot {
    Ref<Object> tick;
    Ref<Object> cross;
    Ref<Object> filled; // a marker shown with a basket (the slot's picture in full colour), hidden
};
std::vector<ResultSlot> ResultSlots(Object& canvas, std::string name, int count, const std::string& picture, float top);

} // namespace hr
