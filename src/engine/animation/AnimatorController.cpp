/*
 * Builds the parameters, states and transitions that animators play. Names are resolved to indexes
 * while building, by linear search, and those indexes stay valid because entries are only ever
 * appended. Mistakes are logged and building goes on: each adder that returns a reference returns
 * a usable one, so chained calls still work. That is why states and parameters must come before
 * the transitions that name them.
 */
#include "engine/animation/AnimatorController.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace hr {

// All the condition builders end here.
AnimatorTransition& AnimatorTransition::Add(std::string_view parameter, ConditionMode mode, float threshold) {
    int index = owner_ ? owner_->FindParameter(parameter) : -1;
    if (index < 0 && owner_)
        spdlog::error("Animator transition names the parameter '{}', which its controller does not have; add it "
                      "with AddTrigger, AddBool, AddInt or AddFloat before the transition",
                      parameter);
    // An unknown parameter is still stored, as index -1, which never holds. Leaving the condition
    // out would make the transition easier to take than was asked.
    conditions.push_back({index, mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::If(std::string_view parameter) {
    return Add(parameter, ConditionMode::If, 0);
}
AnimatorTransition& AnimatorTransition::IfNot(std::string_view parameter) {
    return Add(parameter, ConditionMode::IfNot, 0);
}
AnimatorTransition& AnimatorTransition::Greater(std::string_view parameter, float threshold) {
    return Add(parameter, ConditionMode::Greater, threshold);
}
AnimatorTransition& AnimatorTransition::Less(std::string_view parameter, float threshold) {
    return Add(parameter, ConditionMode::Less, threshold);
}
AnimatorTransition& AnimatorTransition::Equals(std::string_view parameter, int value) {
    // Whole numbers are kept as floats, like the parameter values they are compared with.
    return Add(parameter, ConditionMode::Equals, static_cast<float>(value));
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string_view parameter, int value) {
    return Add(parameter, ConditionMode::NotEqual, static_cast<float>(value));
}
AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

void AnimatorController::AddParameter(std::string name, ParameterType type, float value) {
    if (FindParameter(name) >= 0) {
        spdlog::error("Animator controller declares the parameter '{}' twice; the first one is kept", name);
        // Returning before the append keeps the first type and value.
        return;
    }
    parameters_.push_back({std::move(name), type, value});
}

void AnimatorController::AddTrigger(std::string name) {
    AddParameter(std::move(name), ParameterType::Trigger, 0);
}
void AnimatorController::AddBool(std::string name, bool value) {
    AddParameter(std::move(name), ParameterType::Bool, value ? 1.0f : 0.0f);
}
void AnimatorController::AddInt(std::string name, int value) {
    AddParameter(std::move(name), ParameterType::Int, static_cast<float>(value));
}
void AnimatorController::AddFloat(std::string name, float value) {
    AddParameter(std::move(name), ParameterType::Float, value);
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const Clip> clip) {
    // Only the clip changes: the state keeps its index, speed and behaviours, so transitions
    // already made to it still hold.
    if (int existing = FindState(name); existing >= 0) {
        spdlog::error("Animator controller adds the state '{}' twice; the second replaces the first's clip", name);
        states_[existing].clip = std::move(clip);
        return states_[existing];
    }
    AnimatorState& state = states_.emplace_back();
    state.name = std::move(name);
    state.clip = std::move(clip);
    // Set by the first state alone; later ones find it already 0 or more.
    if (defaultState_ < 0) defaultState_ = 0;
    return state;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) {
        spdlog::error("Animator controller has no state '{}' to start in; add the state first", name);
        // The earlier default stays in force.
        return;
    }
    defaultState_ = index;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to, float fadeSeconds) {
    int fromIndex = FindState(from);
    int toIndex = FindState(to);
    if (fromIndex < 0 || toIndex < 0) {
        spdlog::error("Animator transition from '{}' to '{}' names a state its controller does not have; add the "
                      "states before the transition",
                      from, to);
        // Cleared each time so that conditions chained onto one failed transition do not pile up
        // on the next. The caller's reference is therefore good only until another failure.
        discarded_ = AnimatorTransition{};
        return discarded_;
    }
    AnimatorTransition& t = transitions_.emplace_back();
    // A plain pointer is enough because a controller can be neither copied nor moved, so its
    // address is fixed for life.
    t.owner_ = this;
    t.from = fromIndex;
    t.to = toIndex;
    t.fadeSeconds = fadeSeconds;
    return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to, float fadeSeconds) {
    int toIndex = FindState(to);
    if (toIndex < 0) {
        spdlog::error("Animator transition from any state to '{}' names a state its controller does not have; add "
                      "the state before the transition",
                      to);
        discarded_ = AnimatorTransition{};
        return discarded_;
    }
    AnimatorTransition& t = transitions_.emplace_back();
    t.owner_ = this;
    // Here -1 stands for any state, whereas a failed lookup also gives -1; AddTransition must
    // therefore reject an unknown source before storing it.
    t.from = -1;
    t.to = toIndex;
    t.fadeSeconds = fadeSeconds;
    return t;
}

// Names must match exactly, including case. The result is the position in the list, or -1 for
// none.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace hr
