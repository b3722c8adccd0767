/*
 * Builds hidden, camera-facing emoji sprites under an over-head anchor and gives each one a
 * motion. The motions write their object's local position and scale outright every frame, so an
 * offset has to sit on a parent object, as the badge's does.
 */
#include "scenes/activities/classroom/common/ClassroomEffects.h"

#include <cmath>

#include "art/effects/GroundMarkers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

constexpr float Tau = 6.2831853f;

// Back-out easing: past 1 and back.
float OutBack(float t) {
    // Runs from 0 at t = 0 to 1 at t = 1, peaking near 1.1 at about t = 0.58, where u = -0.42.
    const float c = 1.7f, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

Object& AddFacingPicture(Object& overHead, std::string name, const std::string& emoji, float size) {
    Object& o = overHead.AddChild(std::move(name));
    auto& sprite = o.Add<SpriteRenderer>(effects::EmojiIcon(emoji), size);
    sprite.faceCamera = true;
    o.Hide();
    return o;
}

} // namespace

void EmojiPop::OnEnabled() {
    age_ = 0;
    transform().localPosition = Vec3(0);
    transform().localScale = Vec3(0.01f);
}

void EmojiPop::OnFrame() {
    age_ += Time::DeltaTime();
    const float pop = std::min(age_ / 0.3f, 1.0f);
    // The pop takes 0.3 s whatever `seconds` is, and the floor of 0.01 keeps the scale from
    // reaching zero at its start.
    transform().localScale = Vec3(std::max(OutBack(pop), 0.01f));
    transform().localPosition = Vec3(0, rise * std::min(age_ / seconds, 1.0f), 0);
    if (age_ >= seconds) object().Hide();
}

void Bob::OnEnabled() {
    age_ = 0;
}

void Bob::OnFrame() {
    age_ += Time::DeltaTime();
    // The phase swings from -1 to 1, so the height stays between 0 and `height` and the scale
    // between 0.94 and 1.06.
    const float phase = std::sin(age_ / period * Tau);
    transform().localPosition = Vec3(0, height * (0.5f + 0.5f * phase), 0);
    transform().localScale = Vec3(1 + 0.06f * phase);
}

Object& AddOverHeadEmoji(Object& overHead, std::string name, const std::string& emoji, float size) {
    Object& o = AddFacingPicture(overHead, std::move(name), emoji, size);
    o.Add<EmojiPop>();
    return o;
}

Object& AddOverHeadMarker(Object& overHead, std::string name, const std::string& emoji, float size) {
    Object& o = AddFacingPicture(overHead, std::move(name), emoji, size);
    o.Add<Bob>();
    return o;
}

Object& AddOverHeadBadge(Object& overHead, std::string name, const std::string& emoji, Color rim, float size,
                         float lift) {
    // Bob would overwrite a lift set on the badge itself. This line copies `name` before the move
    // below empties it.
    Object& raised = overHead.AddChild(name + "Lift");
    raised.transform().localPosition = {0, lift, 0};
    Object& o = raised.AddChild(std::move(name));
    auto& sprite = o.Add<SpriteRenderer>(effects::EmojiBadge(emoji, rim), size);
    sprite.faceCamera = true;
    o.Hide();
    o.Add<Bob>();
    return o;
}

} // namespace hr
