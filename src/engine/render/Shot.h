#pragma once

// A virtual camera: a framing the real camera can take. Its own transform gives the position and, unless
// it looks at a target, the rotation; its lens gives the field of view. The most recently shown shot is
// live and the camera blends (or cuts) to it over the shot's own blend time; hiding the live shot returns
// to the one shown before it. With no shot at all the camera stays where it was put.
//
//     auto& closeUp = student.AddChild("CloseUp").Add<Shot>();
//     closeUp.lookAt = head;
//     closeUp.fieldOfView = 30;
//     closeUp.blendSeconds = 0.6f;
//     closeUp.object().Hide();  // later: Show() to cut in, Hide() to go back

#include <cstdint>
#include <vector>

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace hr {

class Camera;
class Transform;

enum class ShotBlend {
    Cut,
    EaseInOut,
    Linear,
};

class Shot : public Component {
public:
    Ref<Transform> lookAt;
    float fieldOfView = 50; // vertical, degrees
    float blendSeconds = 0.8f;
    ShotBlend blend = ShotBlend::EaseInOut;

    // Where this shot would put the camera now.
    ViewPose Pose() const;
    bool IsLive() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Keeps the order shots were shown in and moves the main camera to the live one, blending in unscaled
// time (a blend finishes while the game is paused).
class ShotDirector : public WorldModule {
public:
    explicit ShotDirector(World& world) : world_(world) {}
    static ShotDirector& Of(World& world);

    Shot* Live() const;
    // The camera shots move: the most recently shown live one.
    Camera* MainCamera() const;
    bool Blending() const;
    // Ends a blend at once, the camera taking the live shot's pose: for a move begun under a cover
    // that hides a cut, which would otherwise be seen swinging as the cover lifts.
    void FinishBlend() { blendFromPose_ = false; }
    // The pose the camera takes this frame (the live shot's, part way through a blend, or the camera's
    // own when there is no shot).
    ViewPose CurrentPose(const Camera& camera) const;
    // Places the main camera. The renderer calls this before drawing.
    void Apply();

    void LateFrame(float) override;

private:
    friend class Shot;
    friend class Camera;
    void CameraShown(Camera& camera);
    void CameraHidden(Camera& camera);
    void Shown(Shot& shot);
    void Hidden(Shot& shot);
    void StartBlendTo(Shot* next);

    World& world_;
    std::vector<Ref<Shot>> stack_;     // oldest first
    std::vector<Ref<Camera>> cameras_; // oldest first
    ViewPose from_;
    float blendElapsed_ = 0;
    bool blendFromPose_ = false;
    bool havePose_ = false;
    ViewPose lastPose_;
};

} // namespace hr
