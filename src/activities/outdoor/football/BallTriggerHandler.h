#pragma once

// The judge of each shot. The ball entering a goal volume scores, entering a miss volume misses, and
// touching the keeper opens an extra miss volume behind the keeper's hands. Each kicked shot is judged
// exactly once: whatever the ball touches after its verdict changes nothing, and a ball that comes to
// rest, or is still unjudged a few seconds after the kick, has missed.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class Rigidbody;

class BallTriggerHandler : public Component {
public:
    static constexpr const char* GoalPointTag = "GoalPoint";
    static constexpr const char* MissedGoalTag = "MissedGoal";
    static constexpr const char* GoalKeeperTag = "GoalKeeper";
    static constexpr const char* MetalTag = "Metal";
    // A shot still unjudged this long after its kick has missed.
    static constexpr float ShotSeconds = 4.0f;
    // A kicked ball slower than this, after the first half second, has stopped short.
    static constexpr float StoppedSpeed = 0.25f;
    static constexpr float StopCheckAfterSeconds = 0.5f;

    bool isGoalMissed = false;
    Ref<Object> missedTrigger;
    Ref<Rigidbody> rb;

    // A new shot from a spot: nothing judged yet.
    void ResetShot();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    void Kicked();
    void JudgeGoal();
    void JudgeMiss();

    bool inFlight_ = false;
    bool judged_ = false;
    float flightSeconds_ = 0;
};

} // namespace hr
