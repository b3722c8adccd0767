#pragma once

// The cash counter in the top left corner, where paid coins fly. The display keeps one there; a
// screen that pays or charges over its own dimming (the shop, the completion and failure panels, a
// door's unlock panel) lays a copy in the same place above it, so the player watches the cash change
// instead of a greyed number, or none.
//
//     Widgets::CashParts cash = StageCashCorner(screen); // over the screen's overlay
//     burst.landing = cash.root;                         // the coins land on it

#include "art/ui/Meters.h"
#include "engine/math/Math.h"

namespace hr {

class Object;

namespace CashCorner {
inline constexpr Vec2 Size{380, 120};
// Its top left corner, from the screen's top left.
inline constexpr Vec2 Corner{60, -55};
} // namespace CashCorner

// A counter in the corner that follows the player's cash while it is shown.
Widgets::CashParts StageCashCorner(Object& parent);

} // namespace hr
