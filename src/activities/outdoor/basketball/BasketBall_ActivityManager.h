#pragma once

// The basketball court. Once play begins the teacher throws at a hoop that moves to a new place after
// each basket; a marker lights for each basket, and the set number of baskets wins: the controls go,
// the celebration comes and the outdoor completion panel is asked for with the result score 3. There
// is no losing; the player may leave without payout. Baskets that land once the game is won (a ball
// still in flight) count for nothing.

#include <memory>

#include "activities/outdoor/basketball/AnswerHook.h"
#include "core/ActivityManager.h"
#include "core/Variables.h"
#include "engine/scene/Object.h"

namespace hr {

class BasketballPointsSystem;

class BasketBall_ActivityManager : public ActivityManager {
public:
    static constexpr float ProgressBarDelay = 0.01f;
    static constexpr float CelebrationDelay = 1.0f;
    static constexpr float PopupDelay = 0.25f;
    static constexpr int WinningScore = 3;

    // The basket count: answers whether the win count has been reached.
    static inline AnswerHook<bool> UpdateNoOfDunks;

    int noOfDunks = 0;
    int noOfDunksToWin = 3;
    Ref<Object> onActivityComplete;
    Ref<Object> teacherModel;
    Ref<Object> swipeControls;
    Ref<BasketballPointsSystem> _basketballPointsSystem;
    std::shared_ptr<Int> activityScore;

    bool OnUpdateNoOfDunks();
    void ToggleControls();
    bool Won() const { return won_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine HideProgressBar();
    Routine WinSequence();

    bool won_ = false;
};

} // namespace hr
