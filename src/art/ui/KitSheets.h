#pragma once

// The kit laid out as the game stages it, sheet by sheet, for looking at the kit as a whole: in the
// gallery pictures and in the kit's own tests.

#include "art/ui/Buttons.h"
#include "art/ui/Panels.h"

namespace hr::Widgets {

// A plain colour filling the canvas, so a sheet is seen on a game-like ground.
void SheetBackdrop(Object& canvas, Color colour);
// Puts a widget's centre at a point of the screen (origin bottom left).
void PlaceAt(UiRect& rect, Vec2 centre);

// A completion board over the dimmed sky: stars, the pay, the judged children, two ways to collect.
PanelParts CompletionSheet(Object& canvas);
// Every heads-up control on the grass: cash, icons, meters, bubbles, stamps, stars, a toast and the
// pill buttons, one of them locked.
void ControlsSheet(Object& canvas);
// The class quit popup over the school's splash picture.
PopupParts PopupSheet(Object& canvas);

} // namespace hr::Widgets
