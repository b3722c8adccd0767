#pragma once

// The interface kit's pictures, by name. They are the SVG drawings in the asset folder's "ui" folder,
// drawn once at the width they are shown (so edges stay sharp) and kept while anything shows them.
// Widgets ask for them here; rules load them from the world under "ui/<name>" once the kit is
// registered there, for a picture a rule swaps in (a tick or a cross on a result row).
//
//   Widgets::RegisterPictures(world);
//   auto tick = world.Load<Picture>("ui/tick");

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Picture.h"

namespace hr {

class World;

namespace Widgets {
// Makes the catalogue loadable from the world as "ui/<name>".
void RegisterPictures(World& world);
} // namespace Widgets

namespace UiPictureNames {
inline constexpr const char* Disc = "disc";          // white, sliced through its centre into any round box
inline constexpr const char* DiscFace = "disc_face"; // the same with top light and a gloss band
inline constexpr const char* Shine = "shine";        // a fading white band over a glossy face
inline constexpr const char* SoftShadow = "soft_shadow";
inline constexpr const char* Groove = "groove";
inline constexpr const char* BarFill = "bar_fill";
inline constexpr const char* RingTrack = "ring_track";
inline constexpr const char* RingFill = "ring_fill";
inline constexpr const char* BubbleTail = "bubble_tail";
inline constexpr const char* Coin = "coin";
inline constexpr const char* Rays = "rays"; // white light fanning from the middle, to tint
inline constexpr const char* AdBadge = "ad_badge";
inline constexpr const char* Tick = "tick";
inline constexpr const char* Cross = "cross";
inline constexpr const char* Star = "star";
inline constexpr const char* StarSlot = "star_slot";
inline constexpr const char* Lock = "lock";
inline constexpr const char* PointingHand = "pointing_hand";
inline constexpr const char* Emblem = "emblem";
inline constexpr const char* WindowIcon = "window_icon";
// White glyphs with an ink rim, for round icon buttons.
inline constexpr const char* Close = "glyph_close";
inline constexpr const char* Back = "glyph_back";
inline constexpr const char* Plus = "glyph_plus";
inline constexpr const char* Pause = "glyph_pause";
inline constexpr const char* Settings = "glyph_gear";
inline constexpr const char* Home = "glyph_home";
inline constexpr const char* Sound = "glyph_sound";
inline constexpr const char* Mute = "glyph_mute";
inline constexpr const char* Shop = "glyph_shop";
inline constexpr const char* NoSignal = "glyph_no_signal";
// Full-screen pictures shown while the game loads.
inline constexpr const char* SplashSchool = "splash_school";
inline constexpr const char* SplashClassroom = "splash_classroom";
inline constexpr const char* SplashPlayground = "splash_playground";
} // namespace UiPictureNames

class UiPictures {
public:
    static UiPictures& Shared();

    // The folder holding the SVGs; when empty (at first), the "ui" folder beside the fonts' folder.
    void SetFolder(std::string folder);

    // The picture drawn `width` pixels wide (0: the drawing's own size), its height in proportion.
    // Null, with one logged error, when there is no such drawing.
    std::shared_ptr<const Picture> Get(std::string_view name, int width = 0);

    // Every kit picture a rule may show, at the width the kit shows it.
    static const std::map<std::string, int>& Catalogue();

private:
    friend void Widgets::RegisterPictures(World& world);
    UiPictures();
    std::shared_ptr<Picture> Load(std::string_view name, int width);

    std::string folder_;
    std::map<std::pair<std::string, int>, std::weak_ptr<Picture>> cache_;
};

} // namespace hr
