#pragma once

// The game's name and its loading pictures. The logo is the emblem (an apple on a stack of books)
// over the word HOMEROOM in chunky letters of the house colours, each tipped a little, as if cut
// from card. The splash pictures are full-screen scenes of the school shown while the game loads.

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace hr::Widgets {

// The logo, `width` across, centred in its parent.
Ref<UiRect> Logo(Object& parent, float width = 900);

// The splash pictures, in the order they are shown.
inline constexpr int SplashPictureCount = 3;
// The splash picture `index` (0 .. SplashPictureCount - 1, wrapping), filling its parent.
Ref<Image> SplashPicture(Object& parent, int index);

} // namespace hr::Widgets
