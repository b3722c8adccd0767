/*
 * Plays a shared controller on one object through a Playback of its own. Enabling binds pose slots
 * to child transforms and writes a first pose; after that each update steps the playback, hands
 * its queued notices to behaviours and event handlers, then moves the object by root motion and
 * writes the pose. Those callbacks may hide the object, start another state or replace the
 * controller, so members are read afresh after them and replaced objects outlive the update.
 * Bindings, playback slots and pose share one index, and behaviours are indexed by state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/animation/AnimationModule.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace hr {

namespace {

// There is no default case, so a compiler can point out an enumerator added without a name here.
const char* TypeName(ParameterType type) {
    switch (type) {
    case ParameterType::Trigger: return "trigger";
    case ParameterType::Bool: return "bool";
    case ParameterType::Int: return "int";
    case ParameterType::Float: return "float";
    }
    return "parameter";
}

} // namespace

// --- Controller and binding ---

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Leave the old clips' transforms as they were first found, and their state.
    CloseOpenVisit();
    // Must run while the old playback and bindings still exist, since the rest values sit in the
    // playback's slots.
    RestoreRestPose();
    // Inside an update the caller may be one of these behaviours, with the old playback still
    // being stepped or drained. Both are moved aside rather than destroyed, and Update frees them
    // at its end.
    if (updating_ && playback_) {
        retiredPlaybacks_.push_back(std::move(playback_));
        retiredBehaviours_.push_back(std::move(behaviours_));
    }
    controller_ = std::move(controller);
    playback_.reset();
    // The remembered slot is an index into the old playback's pose, so it must be looked up again.
    valueName_.clear();
    valueSlot_ = -1;
    behaviours_.clear();
    bindings_.clear();
    if (!controller_) return;
    playback_ = std::make_unique<Playback>(controller_);
    // Adds one list per state, even an empty one, so a state's index also finds its behaviours.
    for (const AnimatorState& state : controller_->States()) {
        auto& list = behaviours_.emplace_back();
        for (const auto& make : state.behaviours) list.push_back(make());
    }
    // A hidden animator is left unbound here; OnEnabled binds and poses it when it is shown.
    if (active_) {
        Bind();
        playback_->Evaluate();
        WritePose();
    }
}

void Animator::RestoreRestPose() {
    if (!playback_) return;
    // Before the first binding the list is empty and nothing is written. Targets destroyed since
    // then are passed over.
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (Transform* t = bindings_[i].target.Get()) {
            Vec4 rest = playback_->Slots()[i].rest;
            switch (bindings_[i].channel) {
            case Channel::Position: t->localPosition = Vec3(rest); break;
            case Channel::Rotation: t->localRotation = UnpackRotation(rest); break;
            case Channel::Scale: t->localScale = Vec3(rest); break;
            case Channel::Value: break;
            }
        }
}

// May be called repeatedly: a slot that still has its target keeps it and its rest value, and only
// the gaps are searched for again. The rest value is read from the transform at the moment of
// binding, so binding must come before the first WritePose, or an animated pose would be recorded
// as the rest pose.
void Animator::Bind() {
    if (!playback_) return;
    const auto& slots = playback_->Slots();
    bindings_.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Binding& b = bindings_[i];
        b.channel = slots[i].channel;
        if (b.channel == Channel::Value || b.target) continue;
        // An empty path means the animator's own object.
        Object* target = slots[i].path.empty() ? &object() : object().Find(slots[i].path);
        if (!target) {
            WarnOnce("path:" + slots[i].path,
                     fmt::format("Animator on '{}' has clips that move '{}', which is not among its children; "
                                 "name the child path from the animator's object",
                                 object().name, slots[i].path));
            // The slot stays in the list with no target, which keeps the indexes aligned; the next
            // Bind tries it again.
            continue;
        }
        Transform& t = target->transform();
        b.target = Ref<Transform>(t);
        switch (b.channel) {
        case Channel::Position: playback_->SetRest(i, Vec4(t.localPosition, 0)); break;
        case Channel::Rotation: playback_->SetRest(i, PackRotation(t.localRotation)); break;
        case Channel::Scale: playback_->SetRest(i, Vec4(t.localScale, 0)); break;
        case Channel::Value: break;
        }
    }
}

void Animator::Rebind() {
    if (!playback_) return;
    // The transforms go back to rest before the bindings are dropped, because Bind then records
    // whatever it finds as the new rest pose.
    RestoreRestPose();
    bindings_.clear();
    Bind();
    playback_->ResetParameters();
    playback_->Restart();
    // The result is thrown away on purpose: travel gathered before the restart would otherwise
    // shift the object on the next update.
    playback_->TakeRootMotion();
}

void Animator::OnEnabled() {
    active_ = true;
    if (auto* module = world().Module<AnimationModule>())
        module->Add(*this);
    else
        WarnOnce("module", fmt::format("Animator on '{}' will not play until the world has an AnimationModule; "
                                       "add one with world.AddModule<AnimationModule>(world)",
                                       object().name));
    // The module has already been joined, so a controller set later plays without the object being
    // shown again.
    if (!playback_) return;
    // Binds on first showing, once the object's tree is built; later it finds any transform it lacked.
    Bind();
    // Showing an object starts its clips again.
    playback_->Restart();
    playback_->TakeRootMotion();
    playback_->applyRootMotion = applyRootMotion;
    // Poses the object at once rather than leaving it unposed until the module's next pass.
    playback_->Evaluate();
    WritePose();
}

void Animator::OnDisabled() {
    active_ = false;
    if (auto* module = world().Module<AnimationModule>()) module->Remove(*this);
    if (!playback_) return;
    // What was due is void: showing the object starts over.
    playback_->DropNotices();
    // The exit is called directly, not queued, so dropping the notices first does not lose it.
    CloseOpenVisit();
}

// --- Parameters ---

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    // Keys last as long as the animator, even across a change of controller. They leave out the
    // parameter type, so asking for one name as a bool and then as an int warns once.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    spdlog::warn("{}", message);
}

void Animator::SetParameter(std::string_view name, ParameterType type, float value) {
    if (!playback_) {
        WarnOnce("nocontroller", fmt::format("Animator on '{}' has no controller to set '{}' on; give it one with "
                                             "SetController",
                                             object().name, name));
        return;
    }
    if (!playback_->SetParameter(name, type, value))
        WarnOnce(fmt::format("param:{}", name),
                 fmt::format("Animator on '{}' has no {} parameter '{}'; declare it on its controller", object().name,
                             TypeName(type), name));
}

float Animator::GetParameter(std::string_view name, ParameterType type) const {
    float value = 0;
    // On a miss the value stays 0, which the getters turn into false or 0. With no controller that
    // happens without a warning.
    if (playback_ && !playback_->GetParameter(name, type, value))
        WarnOnce(fmt::format("param:{}", name),
                 fmt::format("Animator on '{}' has no {} parameter '{}'; declare it on its controller", object().name,
                             TypeName(type), name));
    return value;
}

void Animator::SetTrigger(std::string_view name) {
    SetParameter(name, ParameterType::Trigger, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    SetParameter(name, ParameterType::Trigger, 0);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, ParameterType::Bool, value ? 1 : 0);
}
void Animator::SetInteger(std::string_view name, int value) {
    // Values travel as floats, which hold whole numbers exactly up to 16777216; 16777217 would
    // read back as 16777216.
    SetParameter(name, ParameterType::Int, static_cast<float>(value));
}
void Animator::SetFloat(std::string_view name, float value) {
    SetParameter(name, ParameterType::Float, value);
}
bool Animator::GetBool(std::string_view name) const {
    return GetParameter(name, ParameterType::Bool) != 0;
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(GetParameter(name, ParameterType::Int)));
}
float Animator::GetFloat(std::string_view name) const {
    return GetParameter(name, ParameterType::Float);
}

// --- States ---

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!playback_) return;
    int index = controller_->FindState(state);
    if (index < 0) {
        WarnOnce(
            fmt::format("state:{}", state),
            fmt::format("Animator on '{}' has no state '{}' to play; add it to its controller", object().name, state));
        return;
    }
    playback_->Play(index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!playback_) return;
    int index = controller_->FindState(state);
    if (index < 0) {
        WarnOnce(fmt::format("state:{}", state),
                 fmt::format("Animator on '{}' has no state '{}' to fade to; add it to its controller", object().name,
                             state));
        return;
    }
    playback_->CrossFade(index, seconds);
}

AnimatorStateInfo Animator::CurrentState() const {
    return playback_ ? playback_->CurrentInfo(speed) : AnimatorStateInfo{};
}

float Animator::Value(std::string_view name) const {
    if (!playback_) return 0;
    // An empty remembered name means nothing is cached. A failed lookup is cached too, as slot -1,
    // so asking each frame for a value no clip has costs one search.
    if (valueName_.empty() || name != valueName_) {
        valueName_ = name;
        valueSlot_ = playback_->ValueSlot(name);
    }
    return valueSlot_ < 0 ? 0 : playback_->Pose()[static_cast<std::size_t>(valueSlot_)].x;
}

// --- Events ---

void Animator::AddHandler(std::string name, Referable* target, std::function<void(const AnimationEvent&)> call) {
    // Handlers whose target is gone are cleared here, so the list does not grow as listeners come
    // and go.
    std::erase_if(handlers_, [](const Handler& h) { return !h.target; });
    handlers_.push_back({std::move(name), Ref<Referable>(target), std::move(call)});
}

void Animator::DeliverEvent(const AnimationEvent& event) {
    bool received = EventFired.HasHandlers();
    // Handlers added or removed by a handler take effect from the next event.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& h : handlers) {
        // The target is tested just before its call, as an earlier handler may have destroyed it.
        if (h.name != event.name || !h.target) continue;
        received = true;
        h.call(event);
    }
    EventFired.Raise(event);
    if (!received)
        WarnOnce(fmt::format("event:{}", event.name),
                 fmt::format("Animator on '{}' reached the clip event '{}', which nothing receives; bind it with "
                             "OnEvent or listen to EventFired",
                             object().name, event.name));
}

std::vector<std::unique_ptr<StateBehaviour>>* Animator::BehavioursOf(int state) {
    // Also covers -1, the mark for no open state.
    if (state < 0 || state >= static_cast<int>(behaviours_.size())) return nullptr;
    return &behaviours_[state];
}

void Animator::CallBehaviours(StateNotice::Kind kind, int state, const AnimatorStateInfo& info) {
    auto* list = BehavioursOf(state);
    if (!list) return;
    // A behaviour may replace the controller; the retired ones live until the update ends.
    std::vector<StateBehaviour*> calls;
    for (auto& b : *list) calls.push_back(b.get());
    for (StateBehaviour* b : calls) {
        switch (kind) {
        case StateNotice::Kind::Enter: b->OnStateEnter(*this, info); break;
        case StateNotice::Kind::Update: b->OnStateUpdate(*this, info); break;
        case StateNotice::Kind::Exit: b->OnStateExit(*this, info); break;
        case StateNotice::Kind::Event: break;
        }
    }
}

void Animator::CloseOpenVisit() {
    if (!openVisit_ || !playback_) return;
    // The visit is cleared before the behaviours are called, so one that hides the object or
    // replaces the controller from its exit does not bring about a second exit.
    int state = std::exchange(openState_, -1);
    openVisit_ = 0;
    // If play has already moved to another state, the old state's progress is not at hand and its
    // info is given at time 0.
    AnimatorStateInfo info =
        playback_->CurrentState() == state ? playback_->CurrentInfo(speed) : playback_->StateInfo(state, 0, speed);
    CallBehaviours(StateNotice::Kind::Exit, state, info);
}

void Animator::Deliver() {
    StateNotice n;
    // The playback is read again on each turn because a callback may have replaced it; notices
    // left in the old one are then never delivered.
    while (playback_ && playback_->PopNotice(n)) {
        switch (n.kind) {
        case StateNotice::Kind::Event:
            // An event is dropped if its visit no longer plays by the time its turn comes, as an
            // earlier callback may have started another state.
            if (playback_->IsPlaying(n.visit)) DeliverEvent(*n.event);
            break;
        case StateNotice::Kind::Enter:
            // Recorded before the call, so a behaviour that hides the object while entering still
            // hears its exit.
            openVisit_ = n.visit;
            openState_ = n.state;
            CallBehaviours(n.kind, n.state, playback_->StateInfo(n.state, n.normalizedTime, speed));
            break;
        case StateNotice::Kind::Update:
            // Visits are compared rather than states, since one state can be entered again. A
            // notice for a visit already closed is ignored.
            if (n.visit == openVisit_)
                CallBehaviours(n.kind, n.state, playback_->StateInfo(n.state, n.normalizedTime, speed));
            break;
        case StateNotice::Kind::Exit:
            if (n.visit != openVisit_) break;
            openVisit_ = 0;
            openState_ = -1;
            CallBehaviours(n.kind, n.state, playback_->StateInfo(n.state, n.normalizedTime, speed));
            break;
        }
        // Something hid the object or stopped the animator: it starts over when shown.
        if (!IsLive()) return;
    }
}

// --- The frame ---

void Animator::Update(float seconds) {
    // The updating flag turns away a behaviour or handler that calls Update on the animator
    // running it.
    if (!playback_ || updating_ || !active_ || !IsLive()) return;
    updating_ = true;
    // Speed is read once per update, so a change made by a callback counts from the next one. At
    // speed 0.5, a frame of 0.1 seconds gives 0.05 seconds of play.
    float remaining = std::max(0.0f, seconds) * std::max(0.0f, speed);
    bool live = IsLive();
    // Runs at least once, so an update of 0 seconds still steps and delivers what is due. The last
    // step takes all that remains, which leaves exactly 0.
    do {
        float step = std::min(remaining, Playback::MaxStepSeconds);
        remaining -= step;
        // A callback may have removed the controller. If it set another, the rest of the frame's
        // time goes to the new one.
        if (!playback_) break;
        playback_->applyRootMotion = applyRootMotion;
        playback_->Step(step);
        Deliver();
        live = IsLive();
    } while (live && remaining > 0);

    if (live && playback_) {
        // Taken even when root motion is off, so that old travel is not applied in one jump when
        // it is turned on.
        Vec3 travel = playback_->TakeRootMotion();
        if (applyRootMotion) {
            Transform& t = transform();
            // Scale comes first, then the turn: travel of (0, 0, 1) at scale 2, turned 90 degrees
            // about y, moves the object by (2, 0, 0).
            t.localPosition += t.localRotation * (travel * t.localScale);
        }
        // Copied again because the last delivery may have changed the flag.
        playback_->applyRootMotion = applyRootMotion;
        playback_->Evaluate();
        WritePose();
    }
    // Reached on every path out of the loop. No behaviour called by this update is still running,
    // so the retired ones can go.
    updating_ = false;
    retiredPlaybacks_.clear();
    retiredBehaviours_.clear();
}

void Animator::WritePose() {
    if (!playback_) return;
    const auto& pose = playback_->Pose();
    for (std::size_t i = 0; i < bindings_.size() && i < pose.size(); ++i) {
        Transform* t = bindings_[i].target.Get();
        if (!t) continue;
        switch (bindings_[i].channel) {
        case Channel::Position: t->localPosition = Vec3(pose[i]); break;
        // Blended rotations may not have unit length, and the transform should receive a pure
        // turn.
        case Channel::Rotation: t->localRotation = glm::normalize(UnpackRotation(pose[i])); break;
        case Channel::Scale: t->localScale = Vec3(pose[i]); break;
        case Channel::Value: break;
        }
    }
}

} // namespace hr
