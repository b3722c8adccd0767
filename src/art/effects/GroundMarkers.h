#pragma once

// Marks on the ground that say "come here": the glowing ring at a classroom door or interaction point,
// with a bobbing arrow and an icon badge above it, and the dwell ring whose coloured arc fills while the
// teacher stands in it (or a cooldown runs). Both are sized to read from the follow camera, about 8 m
// behind and 7 m above.
//
//     auto& door = effects::AddEntranceMarker(corridor, doorSpot, effects::EmojiIcon("🎨"), Palette::ClothPink);
//     auto& dwell = effects::AddDwellRing(desk, {0, 0, -1});
//     dwell.SetProgress(heldSeconds / needSeconds);

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace hr {
class Object;
class Mesh;
class Material;
class Transform;
} // namespace hr

namespace hr::effects {

// A flat ring on the ground (the xz plane, facing up) between two radii, covering `fraction` of a full
// turn (held in 0..1; not-a-number reads as 0). The arc starts straight ahead (+z, away from a camera
// behind) and runs clockwise seen from above.
MeshData GroundRing(float innerRadius, float outerRadius, float fraction, Color color, int segments = 64);

// An icon (an emoji or drawing) on a round paper badge with an ink rim, for marker signs.
std::shared_ptr<const Picture> IconBadge(const Picture& icon, Color rim);

// Breathes the marker's ring and glow and bobs its arrow, so it draws the eye without flashing.
// While someone stands in the ring (SetOccupied), the arrow and the badge shrink away off their
// head, and both come back once the ring is free.
class EntranceMarker : public Component {
public:
    float pulseSeconds = 1.4f;
    float pulseScale = 0.07f; // the ring grows by this share at the top of a breath
    float bobMetres = 0.12f;
    float arrowHeight = 1.0f; // metres above the floor at the bottom of a bob
    float arrowScale = 1.3f;
    Vec3 badgeAt{0, 2.3f, 0}; // the badge's middle, in the marker's frame
    float badgeScale = 1;     // the badge's size, against a marker's usual one
    float makeWaySeconds = 0.25f;
    Color color{};

    Ref<Transform> ring;
    Ref<Transform> arrow;
    Ref<Transform> glow;
    Ref<Transform> badge;
    std::shared_ptr<Material> glowMaterial;

    void SetOccupied(bool occupied) { occupied_ = occupied; }
    // 0 with the ring free, 1 once the marker has made way.
    float MadeWay() const { return madeWay_; }

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void Pose();
    float age_ = 0;
    float madeWay_ = 0;
    bool occupied_ = false;
};

// A marker at `at` on `parent`'s floor in `color`; `icon` (may be null) shows on a badge over the arrow.
EntranceMarker& AddEntranceMarker(Object& parent, Vec3 at, std::shared_ptr<const Picture> icon,
                                  Color color = Color::Hex(0xFFC93C));
// An emoji drawn as a marker's icon ("🎨" at the art room).
std::shared_ptr<const Picture> EmojiIcon(const std::string& emoji);
// That emoji on its badge with a `rim` of colour, drawn once a run for each emoji and rim.
std::shared_ptr<const Picture> EmojiBadge(const std::string& emoji, Color rim);

// A ring on the ground whose arc shows progress from 0 to 1: a bright fill running round a darker
// groove set in a pale band, so it reads on grass and on cream tiles alike. Colours and sizes set after
// it is made show from the next SetProgress.
class DwellRing : public Component {
public:
    float innerRadius = 0.6f;
    float outerRadius = 0.86f;
    Color fillColor = Color::Hex(0xFFC93C);
    Color grooveColor = Color::Hex(0x2B2D5C, 0.3f);
    Color bandColor = Color::Hex(0xFFF8E7, 0.92f);

    // Held in 0..1; not-a-number reads as 0.
    void SetProgress(float progress);
    float Progress() const { return progress_; }
    // The mesh of the filled arc, rebuilt when the progress changes.
    const std::shared_ptr<Mesh>& FillMesh() const { return fill_; }

protected:
    void OnCreated() override;

private:
    void Build();
    float progress_ = 0;
    std::shared_ptr<Mesh> band_;
    std::shared_ptr<Mesh> groove_;
    std::shared_ptr<Mesh> fill_;
};

DwellRing& AddDwellRing(Object& parent, Vec3 at = Vec3(0));

} // namespace hr::effects
