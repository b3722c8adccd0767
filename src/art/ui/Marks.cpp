/*
 * Builds the stamped marks, star rows, turning rays and tapping hand, and moves them. Motion is
 * worked out from Time::RealNow() on each frame instead of being added up, so a slow frame costs
 * smoothness but not timing. TickCross and StarGrade hold what is shown and start a StampPop,
 * which sets its object's local scale and rotation while it plays. The Widgets functions wire up
 * the references first and call Show or SetStars last, because those calls act on them at once.
 */
#include "art/ui/Marks.h"

#include <algorithm>
#include <cmath>

#include "art/ui/KitLayers.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace hr {

namespace {

// Eases from 0 to 1 past the end and back, for a stamp that lands with a little bounce.
float BackOut(float t) {
    // With s at 1.8 the curve peaks near 1.11 at t = 0.57 and ends at exactly 1. A stamp starting
    // at scale 1.7 therefore dips to about 1.7 - 0.7 * 1.11 = 0.92 before settling at 1.
    constexpr float s = 1.8f;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

void SetScale(Object& o, float scale) {
    o.transform().localScale = {scale, scale, 1};
}

} // namespace

// Restarts the pop even if one is running. Calling OnFrame directly sets the starting scale and
// tilt now, without waiting a frame at the old size.
void StampPop::Play() {
    start_ = Time::RealNow();
    playing_ = true;
    OnFrame();
}

void StampPop::OnFrame() {
    if (!playing_) return;
    float t = std::clamp(static_cast<float>(Time::RealNow() - start_) / seconds, 0.0f, 1.0f);
    float eased = BackOut(t);
    SetScale(object(), fromScale + (1 - fromScale) * eased);
    // Three tenths of the tilt stays for good: -10 degrees passes -6.5 halfway and rests at -3.
    object().transform().SetLocalEulerAngles({0, 0, tiltDegrees * (1 - t) + tiltDegrees * 0.3f * t});
    if (t >= 1) playing_ = false;
}

void TickCross::Show(bool right) {
    right_ = right;
    if (Image* i = image.Get()) i->picture = right ? tick : cross;
    if (StampPop* p = pop.Get()) p->Play();
}

void StarGrade::SetStars(int count) {
    // Held to the stars that exist: with three of them, 5 becomes 3 and -1 becomes 0.
    count_ = std::clamp(count, 0, static_cast<int>(stars.size()));
    start_ = Time::RealNow();
    popped_ = 0;
    for (auto& star : stars)
        if (Image* s = star.Get()) s->object().Hide();
    OnFrame();
}

void StarGrade::OnFrame() {
    // A loop, so a long frame catches up: 0.5 seconds in, the stars due at 0, 0.22 and 0.44 have
    // all been started. The index moves on even past an empty reference, or the loop would not
    // end.
    while (popped_ < count_ && Time::RealNow() - start_ >= popped_ * stagger) {
        if (Image* s = stars[popped_].Get()) {
            s->object().Show();
            if (auto* pop = s->object().Get<StampPop>()) pop->Play();
        }
        ++popped_;
    }
}

void Spin::OnFrame() {
    // Whole turns are dropped in double before narrowing to float, which keeps the angle
    // fine-grained after a long run. At 16 degrees a second, 30 seconds is 1.333 turns, leaving
    // 120 degrees.
    const double turns = std::fmod(Time::RealNow() * degreesPerSecond / 360.0, 1.0);
    object().transform().localRotation = AngleAxis(static_cast<float>(turns) * 360.0f, Axis::Forward);
}

void TapHint::OnFrame() {
    auto* rect = object().Get<UiRect>();
    if (!rect || period <= 0) return;
    float phase = static_cast<float>(std::fmod(Time::RealNow(), static_cast<double>(period))) / period;
    // Down quickly onto the target, a short hold, then back up slowly.
    float press = phase < 0.25f ? phase / 0.25f : phase < 0.4f ? 1.0f : 1 - (phase - 0.4f) / 0.6f;
    press = press * press * (3 - 2 * press);
    float along = travel * (1 - press);
    // The fingertip is the rectangle's top, so a press moves it along the rectangle's up.
    Vec3 up = object().transform().localRotation * Vec3(0, 1, 0);
    // Fully pressed, the offset is zero, so the hand's placed position is the touching one; at
    // rest it is drawn `travel` back from there.
    rect->drawOffset = Vec2(up.x, up.y) * -along;
    SetScale(object(), 1 - 0.06f * press);
}

namespace Widgets {

Ref<TickCross> TickCrossStamp(Object& parent, bool right, float size) {
    UiRect& rect = PlacedChild(parent, "Mark", {0.5f, 0.5f}, Vec2(size));
    auto& mark = rect.object().Add<TickCross>();
    mark.image = PictureImage(rect, right ? UiPictureNames::Tick : UiPictureNames::Cross);
    int width = static_cast<int>(std::ceil(size));
    // Both pictures are held whichever one shows, so Show can swap them without loading.
    mark.tick = UiPictures::Shared().Get(UiPictureNames::Tick, width);
    mark.cross = UiPictures::Shared().Get(UiPictureNames::Cross, width);
    mark.pop = rect.object().Add<StampPop>();
    mark.Show(right);
    return mark;
}

Ref<StarGrade> StarRow(Object& parent, int stars, float starSize) {
    // The middle star stands larger and higher, as on a podium.
    const float spacing = starSize * 0.92f;
    const Vec2 offsets[3] = {{-spacing, -starSize * 0.12f}, {0, starSize * 0.1f}, {spacing, -starSize * 0.12f}};
    const float sizes[3] = {starSize * 0.86f, starSize * 1.08f, starSize * 0.86f};
    const float tilts[3] = {14, 0, -14};
    UiRect& row = PlacedChild(parent, "Stars", {0.5f, 0.5f}, {spacing * 2 + starSize, starSize * 1.3f});
    auto& component = row.object().Add<StarGrade>();
    for (int i = 0; i < 3; ++i) {
        UiRect& slot = PlacedChild(row.object(), "Slot", {0.5f, 0.5f}, Vec2(sizes[i]), offsets[i]);
        // The tilt belongs to the slot because the star's own StampPop overwrites the star's
        // rotation.
        slot.object().transform().SetLocalEulerAngles({0, 0, tilts[i]});
        PictureImage(slot, UiPictureNames::StarSlot);
        UiRect& star = FillChild(slot.object(), "Star");
        Image& gold = PictureImage(star, UiPictureNames::Star);
        auto& pop = star.object().Add<StampPop>();
        pop.fromScale = 2.0f;
        pop.tiltDegrees = 0;
        component.stars.push_back(gold);
    }
    // Only after the loop: SetStars clamps to stars.size(), which is 0 until the stars are added.
    component.SetStars(stars);
    return component;
}

ResultParts ResultRow(Object& parent, std::shared_ptr<const Picture> portrait, bool right, float size) {
    UiRect& root = PlacedChild(parent, "Result", {0.5f, 0.5f}, Vec2(size));
    Image& face = root.object().Add<Image>();
    face.picture = std::move(portrait);
    face.preserveAspect = true;
    face.raycastTarget = false;
    Ref<TickCross> mark = TickCrossStamp(root.object(), right, size * 0.5f);
    UiRect* markRect = mark->object().Get<UiRect>();
    markRect->anchorMin = markRect->anchorMax = {1, 0};
    markRect->SetAnchoredPosition({-size * 0.1f, size * 0.1f});
    // This is the mark's image, not its TickCross: a picture set through it appears without a pop
    // and leaves Right() as it was.
    return {root, face, mark->image};
}

Ref<UiRect> Rays(Object& parent, Vec2 anchor, Vec2 offset, float size, Color color) {
    UiRect& rect = PlacedChild(parent, "Rays", anchor, Vec2(size), offset);
    Image& image = PictureImage(rect, UiPictureNames::Rays);
    image.color = color;
    image.raycastTarget = false;
    rect.object().Add<Spin>();
    return rect;
}

Ref<UiRect> PointingHand(Object& parent, float height) {
    UiRect& rect = PlacedChild(parent, "Pointing Hand", {0.5f, 0.5f}, {height * 0.8f, height});
    PictureImage(rect, UiPictureNames::PointingHand);
    rect.object().Add<TapHint>();
    return rect;
}

std::vector<std::shared_ptr<const Picture>> PicturesIn(Object& root) {
    std::vector<std::shared_ptr<const Picture>> pictures;
    auto note = [&](const std::shared_ptr<const Picture>& picture) {
        if (picture && std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
            pictures.push_back(picture);
    };
    for (const Image* image : root.GetAllInChildren<Image>(true)) note(image->picture);
    // A mark's image holds only one of its two pictures, so the other has to be collected from the
    // TickCross.
    for (const TickCross* mark : root.GetAllInChildren<TickCross>(true)) {
        note(mark->tick);
        note(mark->cross);
    }
    return pictures;
}

} // namespace Widgets
} // namespace hr
