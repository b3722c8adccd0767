#pragma once

// A face that is alive: it shows one expression at a time and blinks every few seconds, by scaling
// the face bones of its figure (see CastBone). Staging puts it on the figure's root and fills the bone
// references; rules and clips only say which expression to wear.
//
//     face.Show(Expression::Shocked);
//     face.animator = animator;   // or let clips choose, through their "Expression" value

#include <array>

#include "art/cast/Face.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;

class FaceRig : public Component {
public:
    // The name of the clip value that picks the expression when an animator is followed.
    static constexpr std::string_view ExpressionValue = "Expression";

    std::array<Ref<Transform>, ExpressionCount> expressionBones;
    std::array<Ref<Transform>, 2> eyes, pupils;
    // When set, the expression follows this animator's "Expression" value (0 neutral, 1 happy, 2 sad,
    // 3 angry, 4 shocked, 5 sly) instead of Show.
    Ref<Animator> animator;
    // Where the eyes look: -1 to 1 across (towards the figure's left is -x) and up; 0 is straight
    // ahead. `gazeReach` is how far the pupils travel at 1, in metres.
    Vec2 gaze{0};
    Vec2 gazeReach{0.01f, 0.01f};
    // Which way each eye's surface faces, so the pupils slide over the curve of the head and never
    // sink behind the eye whites; and how round the head is there, in metres.
    std::array<Vec3, 2> eyeFacing{Axis::Forward, Axis::Forward};
    float headRadius = 0.18f;
    bool blinks = true;
    float blinkSeconds = 0.16f;
    float minSecondsBetweenBlinks = 2.0f, maxSecondsBetweenBlinks = 5.0f;

    void Show(Expression expression);
    Expression Showing() const { return expression_; }
    // Closes and opens the eyes once, starting now.
    void Blink();
    // How open the eyes are now: 1 wide open, 0 shut.
    float EyeOpenness() const;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Expression expression_ = Expression::Neutral;
    float untilBlink_ = 3;
    float blinkClock_ = -1; // time into the running blink, or below 0 when none runs
    std::array<Vec3, 2> pupilRest_{};
    bool pupilRestKnown_ = false;
    // What the bones were last set from. Nothing else moves the face bones, so a frame that would set
    // them from the same leaves them be.
    struct Applied {
        Expression expression = Expression::Neutral;
        float openness = 1;
        Vec2 gaze{0};
        Vec2 gazeReach{0};
        std::array<Vec3, 2> eyeFacing{};
        float headRadius = 0;
        bool operator==(const Applied&) const = default;
    };
    Applied applied_;
    bool appliedKnown_ = false;

    Applied Inputs() const;
    void Apply();
};

} // namespace hr
