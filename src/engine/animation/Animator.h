#pragma once

// Plays a controller on an object: it poses the child transforms the clips name (the bones a skinned
// mesh reads, a door's leaf, a key), holds the parameter values the rules set, reports clip events to
// the game and runs the states' behaviours. The AnimationModule advances it once a frame.
//
// Clip events drive the game, so they fire whether or not anything is drawn, in order, and a long
// frame skips none: play is cut into short steps, with transitions and events kept in sequence.
// Hiding the object (or disabling the animator) ends the visit of the state it was in, and that
// state's behaviours hear the exit; showing it starts again from the default state at time 0.
// Parameter values are kept.
//
//   auto& animator = kid.Add<Animator>();
//   animator.SetController(cast.kidController);
//   animator.OnEvent("OnHandNearBottle", this, &Student::OnHandNearBottle);
//   animator.SetTrigger("Happy");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Playback.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/scene/Transform.h"

namespace hr {

enum class AnimatorUpdateMode { Scaled, Unscaled };

class Animator : public Component {
public:
    // Multiplies the speed of every state and of fades; 0 holds the pose. Play runs forwards only.
    float speed = 1;
    // The controller's root bone's horizontal travel moves this object instead of the bone. The travel
    // is turned and scaled by this object's own pose, so the root bone should hang under it with no
    // turned object between.
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;

    // The state machine to play; several animators may share one. Setting it starts from the
    // controller's default state with its default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // Parameters. A name the controller does not declare (or of another type) is reported once and
    // otherwise ignored; reading it gives false or 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Starts a state at once from `normalizedTime` (0 is its start), even the one already playing.
    void Play(std::string_view state, float normalizedTime = 0);
    // Fades to a state over `seconds` of animator time. The state already playing carries on.
    void CrossFade(std::string_view state, float seconds);

    // The state playing (the one faded to, during a fade); an empty name with no controller.
    AnimatorStateInfo CurrentState() const;
    // A named value that the playing clips animate (a face's expression, a blend); 0 if none does.
    float Value(std::string_view name) const;

    // Puts the animated transforms back in the pose they had when first bound, finds them again by
    // name and starts over from the default state with the default parameter values.
    void Rebind();
    // Advances by `seconds` of game time (before `speed`), delivering events and behaviours and
    // writing the pose; it does nothing while the animator is not live. The module calls it each
    // frame; 0 evaluates the pose where play stands (and fires what is due at that moment).
    void Update(float seconds);

    // Every clip event, with its arguments.
    Event<const AnimationEvent&> EventFired;

    // Calls a method of `target` for each event of that name. The method may take nothing, the
    // event's int (or a flag: the int is not 0), float or string argument, or the whole event. The handler ends with
    // its target.
    template <typename T>
    void OnEvent(std::string name, T* target, void (T::*method)()) {
        AddHandler(std::move(name), target, [target, method](const AnimationEvent&) { (target->*method)(); });
    }
    template <typename T>
    void OnEvent(std::string name, T* target, void (T::*method)(int)) {
        AddHandler(std::move(name), target,
                   [target, method](const AnimationEvent& e) { (target->*method)(e.intParameter); });
    }
    template <typename T>
    void OnEvent(std::string name, T* target, void (T::*method)(bool)) {
        AddHandler(std::move(name), target,
                   [target, method](const AnimationEvent& e) { (target->*method)(e.intParameter != 0); });
    }
    template <typename T>
    void OnEvent(std::string name, T* target, void (T::*method)(float)) {
        AddHandler(std::move(name), target,
                   [target, method](const AnimationEvent& e) { (target->*method)(e.floatParameter); });
    }
    template <typename T>
    void OnEvent(std::string name, T* target, void (T::*method)(const std::string&)) {
        AddHandler(std::move(name), target,
                   [target, method](const AnimationEvent& e) { (target->*method)(e.stringParameter); });
    }
    template <typename T>
    void OnEvent(std::string name, T* target, void (T::*method)(const AnimationEvent&)) {
        AddHandler(std::move(name), target, [target, method](const AnimationEvent& e) { (target->*method)(e); });
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Handler {
        std::string name;
        Ref<Referable> target;
        std::function<void(const AnimationEvent&)> call;
    };
    struct Binding {
        Ref<Transform> target;
        Channel channel = Channel::Position;
    };

    void AddHandler(std::string name, Referable* target, std::function<void(const AnimationEvent&)> call);
    void Bind();
    void RestoreRestPose();
    void Deliver();
    void CallBehaviours(StateNotice::Kind kind, int state, const AnimatorStateInfo& info);
    // Tells the behaviours of the state entered last that it is left, if they have not heard so.
    void CloseOpenVisit();
    void DeliverEvent(const AnimationEvent& event);
    void WritePose();
    void SetParameter(std::string_view name, ParameterType type, float value);
    float GetParameter(std::string_view name, ParameterType type) const;
    void WarnOnce(const std::string& key, const std::string& message) const;
    std::vector<std::unique_ptr<StateBehaviour>>* BehavioursOf(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::unique_ptr<Playback> playback_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;
    std::vector<Binding> bindings_; // one per pose slot
    bool active_ = false;           // between its enabled and disabled hooks
    // The visit whose entry the behaviours heard and whose exit they have not.
    std::uint64_t openVisit_ = 0;
    int openState_ = -1;
    bool updating_ = false;
    // A controller replaced from inside an update is kept until the update ends.
    std::vector<std::unique_ptr<Playback>> retiredPlaybacks_;
    std::vector<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>> retiredBehaviours_;
    std::vector<Handler> handlers_;
    mutable std::vector<std::string> warned_;
    // The value read last and its pose slot, since a face asks for the same one every frame.
    mutable std::string valueName_;
    mutable int valueSlot_ = -1;
};

} // namespace hr
