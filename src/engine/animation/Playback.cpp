/*
 * Plays an animator controller: it moves time through states, fades between them and works out the
 * resulting pose. The constructor gives each path and channel pair one slot shared by all states,
 * so poses of different states can be blended index by index. Step advances the clocks, queues
 * notices and takes at most one transition; Evaluate then turns the clocks into a pose, so it
 * should follow Step. Each entry into a state is a visit with its own serial, which tells two
 * visits to the same state apart. Root motion adds up across steps until it is taken.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hr {

namespace {

// What a slot holds when a state does not key it: no turn, full size, or zero.
Vec4 DefaultRest(Channel channel) {
    switch (channel) {
    case Channel::Rotation: return {0, 0, 0, 1};
    case Channel::Scale: return {1, 1, 1, 0};
    default: return Vec4(0);
    }
}

Vec4 Blend(Channel channel, Vec4 from, Vec4 to, float weight) {
    if (channel == Channel::Rotation) return PackRotation(glm::slerp(UnpackRotation(from), UnpackRotation(to), weight));
    return from + (to - from) * weight;
}

} // namespace

Playback::Playback(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    const auto& states = controller_->States();
    trackSlots_.resize(states.size());
    // -1 marks a state with no track for the root bone, and below, one with no speed parameter.
    rootTracks_.assign(states.size(), -1);
    speedParameters_.assign(states.size(), -1);
    cursors_.resize(states.size());
    for (std::size_t s = 0; s < states.size(); ++s) {
        if (!states[s].speedParameter.empty()) {
            // A speed parameter that is missing or not a float is ignored, and the state plays at
            // its plain speed.
            int p = controller_->FindParameter(states[s].speedParameter);
            if (p >= 0 && controller_->Parameters()[p].type == ParameterType::Float) speedParameters_[s] = p;
        }
        if (!states[s].clip) continue;
        const auto& tracks = states[s].clip->Tracks();
        cursors_[s].assign(tracks.size(), 0);
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            const Clip::Track& track = tracks[t];
            int slot = -1;
            for (std::size_t i = 0; i < slots_.size() && slot < 0; ++i)
                if (slots_[i].channel == track.channel && slots_[i].path == track.path) slot = static_cast<int>(i);
            if (slot < 0) {
                slot = static_cast<int>(slots_.size());
                // The first track to name a slot decides whether it is stepped, for every state
                // that shares it.
                slots_.push_back({track.path, track.channel, DefaultRest(track.channel), track.stepped});
            }
            trackSlots_[s].push_back(slot);
            if (track.channel == Channel::Position && !controller_->rootBone.empty() &&
                track.path == controller_->rootBone) {
                // The track index belongs to this state's clip, for measuring travel; the slot is
                // the same for all states, for pinning the bone in the pose.
                rootTracks_[s] = static_cast<int>(t);
                rootSlot_ = slot;
            }
        }
    }
    // A second pass, because a state's unkeyed slots are known only once every clip has added its
    // own.
    restSlots_.resize(states.size());
    for (std::size_t s = 0; s < states.size(); ++s) {
        std::vector<bool> keyed(slots_.size(), false);
        for (int slot : trackSlots_[s]) keyed[static_cast<std::size_t>(slot)] = true;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (!keyed[i]) restSlots_[s].push_back(static_cast<int>(i));
    }
    // The pose needs its size before Evaluate, which writes by index when there is no state to
    // play.
    pose_.resize(slots_.size());
    ResetParameters();
    Restart();
    Evaluate();
}

// --- Parameters ---

bool Playback::SetParameter(std::string_view name, ParameterType type, float value) {
    int index = controller_->FindParameter(name);
    // Parameters of all types are stored as floats, so the type is checked here; a wrong name or
    // type changes nothing.
    if (index < 0 || controller_->Parameters()[index].type != type) return false;
    values_[index] = value;
    return true;
}

bool Playback::GetParameter(std::string_view name, ParameterType type, float& value) const {
    // On failure the caller's value is left as it was.
    int index = controller_->FindParameter(name);
    if (index < 0 || controller_->Parameters()[index].type != type) return false;
    value = values_[index];
    return true;
}

void Playback::ResetParameters() {
    // Values keep the controller's parameter order, so one index serves both lists.
    values_.clear();
    for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.defaultValue);
}

// --- Switching states ---

void Playback::Enter(int state, double seconds) {
    // A fresh visit has not been advanced yet, so its first step also fires events at its very
    // start. Enter overwrites the current visit without reporting it, so callers call Exit first.
    current_ = Visit{state, nextSerial_++, seconds, true};
    notices_.push_back({StateNotice::Kind::Enter, state, current_.serial});
}

// Only reports the end of the visit, with the time it reached; the caller replaces or clears it.
void Playback::Exit() {
    if (current_.state >= 0)
        notices_.push_back({StateNotice::Kind::Exit, current_.state, current_.serial, NormalizedTime(current_)});
}

void Playback::Restart() {
    // Already waiting at the start of the default state: nothing to leave or enter again.
    if (current_.state >= 0 && current_.state == controller_->DefaultState() && current_.fresh &&
        current_.seconds == 0 && !InTransition())
        return;
    // Exit reads the current visit, so it has to come before the reset.
    Exit();
    outgoing_ = Visit{};
    fadingFromSnapshot_ = false;
    rootMotion_ = Vec3(0);
    current_ = Visit{};
    if (controller_->DefaultState() >= 0) Enter(controller_->DefaultState(), 0);
}

// Cuts to a state at once, dropping any fade. The state already playing may be named, and starts a
// new visit. A normalized time of 0.5 in a clip of 1.2 s starts at 0.6 s.
void Playback::Play(int state, float normalizedTime) {
    if (state < 0 || state >= static_cast<int>(controller_->States().size())) return;
    Exit();
    outgoing_ = Visit{};
    fadingFromSnapshot_ = false;
    Enter(state, static_cast<double>(normalizedTime) * controller_->States()[state].ClipLength());
}

void Playback::CrossFade(int state, float seconds) {
    if (state < 0 || state >= static_cast<int>(controller_->States().size())) return;
    // Asking for the state already playing does nothing here, while a transition may lead back
    // into its own state through StartTransition.
    if (state == current_.state) return;
    StartTransition(state, seconds);
}

void Playback::StartTransition(int state, float fadeSeconds) {
    // A fade without length becomes a cut, so the fade weight is never divided by zero.
    if (fadeSeconds <= 0) {
        Play(state);
        return;
    }
    if (InTransition()) {
        // Interrupted mid-fade: fade out of the pose as it stands rather than jump.
        Evaluate();
        snapshot_ = pose_;
        fadingFromSnapshot_ = true;
        outgoing_ = Visit{};
    } else {
        // The old visit keeps its serial and goes on advancing during the fade, though its exit is
        // reported now.
        outgoing_ = current_;
    }
    Exit();
    Enter(state, 0);
    fadeElapsed_ = 0;
    fadeSeconds_ = fadeSeconds;
}

// --- Time ---

float Playback::StateRate(int state) const {
    const AnimatorState& s = controller_->States()[state];
    float rate = s.speed;
    // A speed of 1.5 with a parameter of 0.5 plays at 0.75; a negative product holds the state
    // still.
    if (int p = speedParameters_[state]; p >= 0) rate *= values_[p];
    // Play runs forwards only.
    return std::max(0.0f, rate);
}

// Not wrapped: 1.5 is half way through the second lap. A state without length counts as finished,
// at 1.
float Playback::NormalizedTime(const Visit& visit) const {
    if (visit.state < 0) return 0;
    float length = controller_->States()[visit.state].ClipLength();
    if (length <= 0) return 1;
    return static_cast<float>(visit.seconds / length);
}

Vec3 Playback::Travel(const Visit& visit, double from, double to) const {
    int track = rootTracks_[visit.state];
    if (track < 0) return Vec3(0);
    const AnimatorState& state = controller_->States()[visit.state];
    const Clip& clip = *state.clip;
    const Clip::Track& t = clip.Tracks()[track];
    auto at = [&](double seconds) { return Vec3(clip.Sample(t, clip.LocalTime(seconds, state.Loops()))); };
    Vec3 travel = at(to) - at(from);
    // Wrapped positions jump back at the end of a lap, so the clip's whole travel is added for
    // each lap crossed. If a 1 s clip moves evenly from 0 to 2, going from 0.9 to 1.1 s reads 0.2
    // - 1.8 = -1.6, and one lap adds 2 to give 0.4.
    if (state.Loops() && clip.Length() > 0) {
        double laps = std::floor(to / clip.Length()) - std::floor(from / clip.Length());
        travel += static_cast<float>(laps) * (Vec3(clip.Sample(t, clip.Length())) - Vec3(clip.Sample(t, 0)));
    }
    // Height is left out and stays in the bone's pose.
    return {travel.x, 0, travel.z};
}

void Playback::Advance(Visit& visit, float seconds, float weight) {
    const AnimatorState& state = controller_->States()[visit.state];
    double from = visit.seconds;
    double to = from + static_cast<double>(seconds) * StateRate(visit.state);
    if (state.clip) {
        state.clip->ForEachEvent(from, to, visit.fresh, state.Loops(), [&](const AnimationEvent& e) {
            // Events report the time at the end of the step, not their own.
            float at = state.ClipLength() > 0 ? static_cast<float>(to / state.ClipLength()) : 1.0f;
            // The notice is given the address of the event inside the clip, so the clip's events
            // must stay put until it has been read.
            notices_.push_back({StateNotice::Kind::Event, visit.state, visit.serial, at, &e});
        });
        if (applyRootMotion) rootMotion_ += Travel(visit, from, to) * weight;
    }
    visit.seconds = to;
    visit.fresh = false;
}

void Playback::Step(float seconds) {
    if (current_.state < 0) return;
    seconds = std::max(0.0f, seconds);
    // Just below zero, so that a loop's exit time of 0 counts as passed on the first step.
    float before = current_.fresh ? -1e-6f : NormalizedTime(current_);

    bool fading = InTransition();
    if (fading) fadeElapsed_ += seconds;
    // The two visits share the travel by weights that add up to 1. A fade from a snapshot has no
    // outgoing visit, so only the new state's share is added.
    float weight = fading ? std::clamp(fadeElapsed_ / fadeSeconds_, 0.0f, 1.0f) : 1.0f;
    Advance(current_, seconds, weight);
    if (outgoing_.state >= 0) Advance(outgoing_, seconds, 1 - weight);
    // Ended only after the outgoing visit has advanced, so its events in this last step still
    // fire.
    if (fading && fadeElapsed_ >= fadeSeconds_) {
        outgoing_ = Visit{};
        fadingFromSnapshot_ = false;
    }
    notices_.push_back({StateNotice::Kind::Update, current_.state, current_.serial, NormalizedTime(current_)});
    // Comes last, so this step's events and update are queued before the exit and enter of a
    // transition.
    TakeTransition(before);
}

// All conditions must hold, and a transition without conditions passes.
bool Playback::ConditionsHold(const AnimatorTransition& transition) const {
    for (const TransitionCondition& c : transition.conditions) {
        // A negative index means no parameter. Refusing it here also lets TakeTransition index the
        // chosen transition's parameters directly.
        if (c.parameter < 0) return false;
        float v = values_[c.parameter];
        bool holds = false;
        switch (c.mode) {
        case ConditionMode::If: holds = v != 0; break;
        case ConditionMode::IfNot: holds = v == 0; break;
        case ConditionMode::Greater: holds = v > c.threshold; break;
        case ConditionMode::Less: holds = v < c.threshold; break;
        // Compared as whole numbers: 2.4 equals 2, while 2.6 equals 3.
        case ConditionMode::Equals: holds = std::lround(v) == std::lround(c.threshold); break;
        case ConditionMode::NotEqual: holds = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Playback::ExitTimeReached(const AnimatorTransition& transition, float before, float after) const {
    if (!transition.hasExitTime) return true;
    float exit = transition.exitTime;
    // Keeps a later lap's exit from opening early: with an exit at 1.5, a step from 0.4 to 0.6
    // would pass the lap test below, as -1 is above -2.
    if (after < exit) return false;
    // Without a loop the exit stays open once reached, so conditions may come true later. In a
    // loop with an exit at 0.75, a step from 1.7 to 1.8 passes (1 above 0), and the next, to 1.9,
    // does not.
    if (!controller_->States()[current_.state].Loops()) return true;
    // A loop offers its exit once a lap, at the moment it passes that point.
    return std::floor(after - exit) > std::floor(before - exit);
}

void Playback::SortTransitions() {
    // A controller may gain transitions after play began; they join in their place.
    const auto& transitions = controller_->Transitions();
    // The lists point into the controller's own transitions, which can move when one is added, so
    // they are rebuilt whole. They keep the controller's order, which sets who is offered first.
    fromAnyState_.clear();
    fromState_.assign(controller_->States().size(), {});
    for (const AnimatorTransition& t : transitions) {
        if (t.from < 0)
            fromAnyState_.push_back(&t);
        else if (t.from < static_cast<int>(fromState_.size()))
            fromState_[t.from].push_back(&t);
    }
    transitionsSeen_ = transitions.size();
}

void Playback::TakeTransition(float normalizedBefore) {
    if (transitionsSeen_ != controller_->Transitions().size() || fromState_.size() != controller_->States().size())
        SortTransitions();
    float after = NormalizedTime(current_);
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state are offered first, then those from the current one.
    for (const AnimatorTransition* t : fromAnyState_) {
        // Otherwise a condition that stays true would restart the same state at every step.
        if (t->to == current_.state && !t->canTransitionToSelf) continue;
        if (!ExitTimeReached(*t, normalizedBefore, after) || !ConditionsHold(*t)) continue;
        chosen = t;
        break;
    }
    if (!chosen && current_.state < static_cast<int>(fromState_.size()))
        for (const AnimatorTransition* t : fromState_[current_.state]) {
            if (!ExitTimeReached(*t, normalizedBefore, after) || !ConditionsHold(*t)) continue;
            chosen = t;
            break;
        }
    if (!chosen) return;
    // Only the chosen transition spends its triggers; one that was set but not used waits for a
    // later step.
    for (const TransitionCondition& c : chosen->conditions)
        if (controller_->Parameters()[c.parameter].type == ParameterType::Trigger) values_[c.parameter] = 0;
    StartTransition(chosen->to, chosen->fadeSeconds);
}

// --- Pose ---

void Playback::PoseOf(const Visit& visit, std::vector<Vec4>& out) {
    out.resize(slots_.size());
    const AnimatorState& state = controller_->States()[visit.state];
    if (!state.clip) {
        for (std::size_t i = 0; i < slots_.size(); ++i) out[i] = slots_[i].rest;
        return;
    }
    // The clip's tracks set their slots below; only the others take their rest value.
    for (int slot : restSlots_[visit.state])
        out[static_cast<std::size_t>(slot)] = slots_[static_cast<std::size_t>(slot)].rest;
    const Clip& clip = *state.clip;
    float local = clip.LocalTime(visit.seconds, state.Loops());
    const auto& tracks = clip.Tracks();
    const auto& slots = trackSlots_[visit.state];
    // Cursors belong to the state, not the visit. When a state fades into itself both visits share
    // them, which costs a search but does not change the result.
    auto& cursors = cursors_[visit.state];
    // A track added to the clip after this playback was built has no slot and is skipped.
    for (std::size_t t = 0; t < tracks.size() && t < slots.size(); ++t)
        out[slots[t]] = clip.Sample(tracks[t], local, cursors[t]);
}

void Playback::Evaluate() {
    if (current_.state < 0) {
        for (std::size_t i = 0; i < slots_.size(); ++i) pose_[i] = slots_[i].rest;
        return;
    }
    // The incoming pose goes into pose_ and the outgoing one into scratch_, then the two are mixed
    // in place.
    PoseOf(current_, pose_);
    if (InTransition()) {
        float weight = std::clamp(fadeElapsed_ / fadeSeconds_, 0.0f, 1.0f);
        if (outgoing_.state >= 0) {
            PoseOf(outgoing_, scratch_);
        } else {
            scratch_ = snapshot_;
            scratch_.resize(slots_.size());
        }
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            // A stepped value, such as an expression's number, has no meaning between two keys, so
            // it switches half way through the fade.
            if (slots_[i].stepped)
                pose_[i] = weight < 0.5f ? scratch_[i] : pose_[i];
            else
                pose_[i] = Blend(slots_[i].channel, scratch_[i], pose_[i], weight);
        }
    }
    if (applyRootMotion && rootSlot_ >= 0) {
        // The object travels instead of the bone: keep the bone over its rest spot.
        pose_[rootSlot_].x = slots_[rootSlot_].rest.x;
        pose_[rootSlot_].z = slots_[rootSlot_].rest.z;
    }
}

// Hands over the travel gathered since the last call and starts again from zero, so each stretch
// is applied once.
Vec3 Playback::TakeRootMotion() {
    return std::exchange(rootMotion_, Vec3(0));
}

// --- Reports ---

bool Playback::PopNotice(StateNotice& notice) {
    if (nextNotice_ >= notices_.size()) {
        DropNotices();
        return false;
    }
    // Reading moves an index and leaves the list alone, so notices queued while one is being
    // handled are still read in turn.
    notice = notices_[nextNotice_++];
    return true;
}

// A state fading out still counts as playing, until its fade ends or is interrupted and only a
// snapshot of it remains.
bool Playback::IsPlaying(std::uint64_t visit) const {
    return (current_.state >= 0 && current_.serial == visit) || (outgoing_.state >= 0 && outgoing_.serial == visit);
}

AnimatorStateInfo Playback::CurrentInfo(float animatorSpeed) const {
    if (current_.state < 0) return {};
    return StateInfo(current_.state, NormalizedTime(current_), animatorSpeed);
}

AnimatorStateInfo Playback::StateInfo(int state, float normalizedTime, float animatorSpeed) const {
    AnimatorStateInfo info;
    if (state < 0 || state >= static_cast<int>(controller_->States().size())) return info;
    const AnimatorState& s = controller_->States()[state];
    info.name = s.name;
    info.index = state;
    info.normalizedTime = normalizedTime;
    info.loop = s.Loops();
    // The length reported is in real time: a clip of 1.2 s at a rate of 2 lasts 0.6 s. At rate 0
    // it would be endless, so the clip's own length is given.
    float rate = StateRate(state) * std::max(0.0f, animatorSpeed);
    info.length = rate > 0 ? s.ClipLength() / rate : s.ClipLength();
    return info;
}

// Gives the index of a named value in the pose, or -1 when no state's clip has a track for it.
int Playback::ValueSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].channel == Channel::Value && slots_[i].path == name) return static_cast<int>(i);
    return -1;
}

} // namespace hr
