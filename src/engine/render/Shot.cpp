/*
 * Keeps a stack of shown shots and poses the main camera from the newest one still alive. Enabling
 * or disabling a shot changes the stack and, when the live shot is affected, restarts the blend.
 * LateFrame then advances the blend clock and calls Apply, which works out a pose, writes it to
 * the camera while a shot is live, and remembers it. The next blend starts from that remembered
 * pose, so a change part way through a blend carries on without a jump.
 */
#include "engine/render/Shot.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

namespace {

float Ease(ShotBlend curve, float t) {
    t = Clamp01(t);
    switch (curve) {
    case ShotBlend::Cut: return 1;
    case ShotBlend::Linear: return t;
    case ShotBlend::EaseInOut: return t * t * (3 - 2 * t);
    }
    return t;
}

} // namespace

ViewPose Shot::Pose() const {
    ViewPose pose;
    pose.position = transform().Position();
    pose.rotation = transform().Rotation();
    if (lookAt) {
        Vec3 towards = lookAt->Position() - pose.position;
        // A target at almost the same spot gives no usable direction, so the shot's own rotation
        // stands.
        if (glm::length(towards) > 1e-4f) pose.rotation = LookRotation(towards);
    }
    pose.fieldOfView = fieldOfView;
    return pose;
}

bool Shot::IsLive() const {
    auto* director = world().Module<ShotDirector>();
    return director && director->Live() == this;
}

void Shot::OnEnabled() {
    ShotDirector::Of(world()).Shown(*this);
}

void Shot::OnDisabled() {
    // Looks the director up without creating one, unlike OnEnabled: with none there is no stack to
    // leave.
    if (auto* director = world().Module<ShotDirector>()) director->Hidden(*this);
}

ShotDirector& ShotDirector::Of(World& world) {
    if (auto* existing = world.Module<ShotDirector>()) return *existing;
    return world.AddModule<ShotDirector>(world);
}

Shot* ShotDirector::Live() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (Shot* shot = it->Get()) return shot;
    return nullptr;
}

Camera* ShotDirector::MainCamera() const {
    for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it)
        if (Camera* camera = it->Get()) return camera;
    return nullptr;
}

void ShotDirector::CameraShown(Camera& camera) {
    std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.Get() == &camera; });
    cameras_.emplace_back(&camera);
}

void ShotDirector::CameraHidden(Camera& camera) {
    std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.Get() == &camera; });
}

void ShotDirector::Shown(Shot& shot) {
    // Asked before the stack changes, since afterwards the new shot would itself be the live one.
    bool hadShot = Live() != nullptr;
    std::erase_if(stack_, [&](const Ref<Shot>& s) { return !s || s.Get() == &shot; });
    stack_.emplace_back(&shot);
    if (hadShot)
        StartBlendTo(&shot);
    else
        StartBlendTo(nullptr); // the first shot of a scene is cut to
}

void ShotDirector::Hidden(Shot& shot) {
    // Also asked before the erase. Hiding a shot below the live one leaves the view and any
    // running blend alone.
    bool wasLive = Live() == &shot;
    std::erase_if(stack_, [&](const Ref<Shot>& s) { return !s || s.Get() == &shot; });
    if (!wasLive) return;
    Shot* next = Live();
    StartBlendTo(next);
}

void ShotDirector::StartBlendTo(Shot* next) {
    from_ = lastPose_;
    blendElapsed_ = 0;
    // The length and curve are read from the shot as it goes, so a shot can be set up after it is shown.
    blendFromPose_ = next && havePose_;
}

bool ShotDirector::Blending() const {
    Shot* live = Live();
    if (!live || !blendFromPose_ || live->blend == ShotBlend::Cut) return false;
    // False for a blend length of zero, which keeps CurrentPose from dividing by it.
    return blendElapsed_ < live->blendSeconds;
}

ViewPose ShotDirector::CurrentPose(const Camera& camera) const {
    ViewPose own = camera.Pose();
    Shot* live = Live();
    if (!live) return own;
    ViewPose to = live->Pose();
    // A shot has no clip planes of its own, so these come from the camera.
    to.nearClip = own.nearClip;
    to.farClip = own.farClip;
    if (!Blending()) return to;
    // With EaseInOut, 0.2 s into a 0.8 s blend gives 0.25, eased to 0.0625 * 2.5, about 0.156 of
    // the way.
    float t = Ease(live->blend, blendElapsed_ / live->blendSeconds);
    ViewPose pose = to;
    pose.position = Lerp(from_.position, to.position, t);
    pose.rotation = glm::slerp(from_.rotation, to.rotation, t);
    pose.fieldOfView = Lerp(from_.fieldOfView, to.fieldOfView, t);
    return pose;
}

void ShotDirector::Apply() {
    Camera* camera = Camera::Main(world_);
    if (!camera) return;
    ViewPose pose = CurrentPose(*camera);
    if (Live()) {
        camera->transform().SetPosition(pose.position);
        camera->transform().SetRotation(pose.rotation);
        camera->fieldOfView = pose.fieldOfView;
    }
    lastPose_ = pose;
    havePose_ = true;
}

void ShotDirector::LateFrame(float) {
    if (Blending()) blendElapsed_ += world_.Time().unscaledDeltaTime;
    Apply();
}

} // namespace hr
