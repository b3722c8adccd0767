#pragma once

// The clips of a child at the colour-mixing table: reaching down to the table for a bottle and lifting
// it, and pouring it into the bowl in front and putting it away. The right hand does the work; staging
// hangs the bottle on the right hand's grip.
//
// Their events drive the turn: "OnHandNearBottle" when the fingers close on the bottle (PickUpBottle),
// "OnChangeColor" when the liquid starts to run and "OnColorDrop" when the emptied bottle is set down
// (PourBottle).

#include <memory>

#include "art/clips/ClipBody.h"
#include "engine/animation/Clip.h"

namespace hr::clips {

inline constexpr float HandNearBottleSeconds = 0.55f;
inline constexpr float ChangeColorSeconds = 0.9f;
inline constexpr float ColorDropSeconds = 3.6f;

std::shared_ptr<const Clip> MakePickUpBottle(const ClipBody& body);
std::shared_ptr<const Clip> MakePourBottle(const ClipBody& body);

} // namespace hr::clips
