#pragma once

// The penalty shoot-out. The ball waits on a row of spots and the teacher takes one shot from each at a
// goal guarded by a patrolling keeper. After each shot, goal or miss, the ball is put on the next spot
// with its own camera and marker; once every spot has been used the goals are the result score (0 to 3
// with three spots) and the outdoor completion panel is asked for.

#include <memory>
#include <vector>

#include "core/ActivityManager.h"
#include "core/Variables.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

class BallController;
class BallTriggerHandler;
class GoalKeeper;
class ParticleSystem;
class Rigidbody;

class FootballActivityManager : public ActivityManager {
public:
    static constexpr float FirstSpotSeconds = 0.4f;
    static constexpr float PlaceBallSeconds = 0.35f;
    static constexpr float CompletePanelSeconds = 1.0f;

    std::vector<Ref<Transform>> ballTransformPoints;
    std::vector<Ref<Object>> cameras;
    std::vector<Ref<Object>> particles;
    Ref<Transform> ball;
    Ref<ParticleSystem> confettiParticle;
    float delayTimeToResetBall = 2;
    Ref<Object> activityComplete;
    int ballTransformIndex = 0;
    Ref<Rigidbody> ballRb;
    Ref<BallTriggerHandler> ballTriggerHandler;
    Ref<GoalKeeper> goalKeeper;
    std::shared_ptr<Int> v_ActivityResultScore;
    int score = 0;

    int TotalGoalCount() const { return totalGoalCount_; }
    void TotalGoalCount(int count) { totalGoalCount_ = count; }

    // Starts the first spot's sequence again; nothing in the shoot-out calls it.
    void InitialBallPosition();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine FirstSpot();
    Routine ResetBall();
    void ShowSpot(int index);
    void BallPositionHandling();

    void EnableBallControls();
    void SetScore();
    void DelayedResetBallPosition();
    void PlayConfettiParticle();
    void PlaySound();
    void CallActivityCompleted();
    void ActivityCompletePanelWithDelay();

    int totalGoalCount_ = 3;
    Ref<BallController> ballController_;
};

} // namespace hr
