#pragma once

// One student of the cheating lesson. It writes its test; when picked it leans over to its
// neighbour's paper with a call-out over its head for a while, then goes back to writing and hands
// over to the next cheater. Caught, it stands, turns and walks out of the room, sadly.
//
// Seated, a student faces local yaw -90 in its parent, and leaves along the parent's +z. Its animator
// plays the cast's controller: "Write" at the desk, "Sit" cleared to stand, "SadWalk" to go.

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Routine.h"
#include "engine/timing/Tween.h"

namespace hr {

class Animator;

class StudentCheatingHandler : public Component {
public:
    // How far the lean goes: sideways, metres, and turned towards the neighbour, degrees.
    static constexpr float LeanMetres = 0.28f;
    static constexpr float LeanDegrees = 38;
    static constexpr float LeanSeconds = 0.5f;
    static constexpr float SeatedYaw = -90;
    // The walk out: this far along the parent's +z, in this long.
    static constexpr float WalkOutMetres = 5;
    static constexpr float WalkOutSeconds = 10;
    static constexpr float WalkOutTurnSeconds = 0.3f; // at each corner of a way out

    // The way out of the room, as points in the world, from where the student stands: the room knows
    // its aisles and its door. Walked at the walk-out pace; when unset, the student walks WalkOutMetres
    // straight along the parent's +z.
    std::function<std::vector<Vec3>(Vec3 from)> WalkOutRoute;

    Ref<hr::Animator> Animator;
    bool IsCheating = false;
    bool IsStudentGoOutTheClass = false;
    float CheatingDuration = 5;
    TweenHandle Sequence;
    bool RightSideCheating = false;
    Ref<Object> CallOut;
    Ref<Object> SadEmoji, HappyEmoji;
    Vec3 _initialPos{0};

    // The student's own animator (the worn figure's) when not set.
    void StartDelayWriting();
    void CheatingStart();
    void StudentOutTheClass();
    // While the teacher's close-up is on it the call-out steps aside, so the face shows; it comes back
    // when the close-up leaves a student still cheating.
    void SetInCloseUp(bool inCloseUp);
    std::shared_ptr<const Picture> GetIcon() const;
    void SetFinalPos();

protected:
    void OnStarted() override;

private:
    Routine StopCheating();
    void BackToSeat();
    void Write(bool writing);
    // Local points of the walk out, from the route or straight ahead.
    std::vector<Vec3> WalkOutPoints() const;
    void WalkOut(const std::vector<Vec3>& points);
};

} // namespace hr
