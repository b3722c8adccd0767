#pragma once

// The state machine a character (or a door, a key, a padlock) plays: its parameters, its states and
// the transitions between them. One controller is built once and shared by every animator that plays
// it; each animator keeps its own parameter values, time and behaviours. Build it whole, clips
// included, before an animator takes it: the animator lays out what it animates when it does.
//
//   auto kid = std::make_shared<AnimatorController>();
//   kid->AddTrigger("Happy");
//   kid->AddBool("Walk");
//   kid->AddState("Idle", clips.idle);                       // the first state is the default
//   kid->AddState("Walk", clips.walk).speedParameter = "WalkSpeed";
//   kid->AddState("Happy", clips.cheer);
//   kid->AddTransition("Idle", "Walk", 0.2f).If("Walk");
//   kid->AddTransition("Walk", "Idle", 0.2f).IfNot("Walk");
//   kid->AddAnyStateTransition("Happy", 0.1f).If("Happy");
//   kid->AddTransition("Happy", "Idle", 0.25f).AtExitTime(0.9f);

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace hr {

class StateBehaviour;

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0; // bools and triggers as 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = -1; // index into the controller's parameters; -1 (unknown) never holds
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const Clip> clip; // may be empty: a state that only waits for a transition
    float speed = 1;
    // A float parameter that multiplies the speed; empty for none.
    std::string speedParameter;
    // Overrides the clip's own looping when set.
    enum class Looping { AsClip, Loop, Once } looping = Looping::AsClip;
    // Makes one behaviour per animator that plays this state.
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;

    bool Loops() const { return looping == Looping::AsClip ? (clip && clip->Loops()) : looping == Looping::Loop; }
    float ClipLength() const { return clip ? clip->Length() : 0; }

    // Attaches a behaviour type; each animator makes its own instance, so behaviours may keep state.
    template <typename T, typename... Args>
    AnimatorState& AddBehaviour(Args... args) {
        behaviours.push_back([args...] { return std::unique_ptr<StateBehaviour>(new T(args...)); });
        return *this;
    }
};

// A transition from one state (or from any state) to another. It is taken when all its conditions
// hold and, with an exit time, once the state has played that far (in laps of its clip: 0.9 is near
// the end of the first lap, and of every later lap for a looping clip). Triggers in its conditions are
// used up when it is taken.
class AnimatorTransition {
public:
    int from = -1; // -1: any state
    int to = -1;
    float fadeSeconds = 0.25f;
    bool hasExitTime = false;
    float exitTime = 1;
    // A transition from any state does not restart the state it leads to unless allowed.
    bool canTransitionToSelf = false;
    std::vector<TransitionCondition> conditions;

    // A trigger that is set, or a bool that is true.
    AnimatorTransition& If(std::string_view parameter);
    AnimatorTransition& IfNot(std::string_view parameter);
    AnimatorTransition& Greater(std::string_view parameter, float threshold);
    AnimatorTransition& Less(std::string_view parameter, float threshold);
    AnimatorTransition& Equals(std::string_view parameter, int value);
    AnimatorTransition& NotEqual(std::string_view parameter, int value);
    AnimatorTransition& AtExitTime(float normalizedTime);

private:
    friend class AnimatorController;
    AnimatorTransition& Add(std::string_view parameter, ConditionMode mode, float threshold);
    const class AnimatorController* owner_ = nullptr;
};

class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    // Parameters, with the values every animator starts from.
    void AddTrigger(std::string name);
    void AddBool(std::string name, bool value = false);
    void AddInt(std::string name, int value = 0);
    void AddFloat(std::string name, float value = 0);

    // The first state added is the default unless SetDefaultState names another.
    AnimatorState& AddState(std::string name, std::shared_ptr<const Clip> clip);
    void SetDefaultState(std::string_view name);

    // States and parameters must be added before the transitions that name them. A transition to or
    // from an unknown state is reported and left out; one with an unknown parameter is reported and
    // never taken.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to, float fadeSeconds = 0.25f);
    AnimatorTransition& AddAnyStateTransition(std::string_view to, float fadeSeconds = 0.25f);

    // The bone whose horizontal travel becomes the object's own when an animator applies root motion.
    std::string rootBone;

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::deque<AnimatorState>& States() const { return states_; }
    // In the order they were added; an animator weighs those from any state before the current
    // state's own.
    const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }
    int DefaultState() const { return defaultState_; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    void AddParameter(std::string name, ParameterType type, float value);

    std::vector<AnimatorParameter> parameters_;
    // Deques, so the references handed out while building stay valid.
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    AnimatorTransition discarded_; // what a transition with an unknown state is written into
    int defaultState_ = -1;
};

} // namespace hr
