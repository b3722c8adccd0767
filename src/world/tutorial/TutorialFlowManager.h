#pragma once

// The second stage of the tutorial: one play of each outdoor and corridor activity, in a fixed order
// (gym, graffiti, basketball, bully, football, bicycle, the principal's errand). Each step shows its
// guide line and its interaction object with everything else switched off; every class exit moves on
// a step, whether the step was played, skipped or quit. After the seventh the tutorial is finished.
//
// It lives on the tutorial's own object and goes with it: it switches the points and doors off at
// every activity start, which must not outlast the tutorial.

#include <array>
#include <memory>
#include <string_view>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class TutorialFlowManager : public Component {
public:
    static constexpr int StepCount = 7;
    // The step's activity, as its design events name it.
    static constexpr std::array<std::string_view, StepCount> StepNames = {
        "GymActivity",      "GraffitiActiviy", "PlayBasketBall", "BullyActivity",
        "FootballActivity", "Cycling",         "FindingActivity"};

    std::shared_ptr<DBInt> TutorialCount;
    std::shared_ptr<DBBool> IsIntroFTUE;
    std::shared_ptr<DBBool> IsTutorialFinish, IsLockTutorialComplete;
    Ref<Object> TutorialObject;
    std::array<Ref<Object>, StepCount> TutorialFootPrint;
    Ref<Object> HistoryFootPrint;
    std::array<Ref<Object>, StepCount> ActivityInteraction;
    Ref<Object> PrincipleActivity;

    // Handlers, public so the hubs can hold them.
    void DisableAllInteraction();
    void DisableCurrentInteraction();
    void UpdateTutorialCount();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    bool FirstStageDone() const;
    bool Guiding() const;
    int Count() const;
    void GetTutorialActivity();
    void AllTutorialComplete();
};

} // namespace hr
