#pragma once

// The running side of one animator, free of the scene: parameter values, the state being played, the
// cross-fade out of the one before, the events that fall due, root motion and the blended pose. The
// Animator component feeds it time, delivers what it reports and writes its pose to transforms.
//
// A step advances the playing states, reports the events passed on the way and the current state's
// progress, then takes at most one transition (so a state's behaviours see it reach the point it
// leaves at). Steps are short (an Animator cuts a long frame into several), so transitions, events
// and behaviours keep their order however long the frame.
//
// Leaving a state reports its exit and the new state's entry at once; the state left keeps playing,
// and firing its events, while it fades out. A transition during a fade fades out of the pose as it
// stood, frozen.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace hr {

// What an animator reports about the state it plays.
struct AnimatorStateInfo {
    std::string_view name; // valid while the controller lives; empty when nothing plays
    int index = -1;
    // Laps of the clip played in this visit: 0.5 half way through the first, 1 at the end of a clip
    // that plays once (it stays at or past 1 while the clip holds its last frame), 2.25 into a loop's
    // third lap. A state without a clip reads 1.
    float normalizedTime = 0;
    // Seconds one lap takes at the current speeds.
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return index >= 0 && name == stateName; }
};

struct StateNotice {
    enum class Kind { Enter, Update, Exit, Event };
    Kind kind = Kind::Enter;
    int state = -1;
    std::uint64_t visit = 0;  // which visit of the state it belongs to
    float normalizedTime = 0; // where the visit stood when it happened
    const AnimationEvent* event = nullptr;
};

// One channel of one transform (or one named value) that some clip of the controller animates.
struct PoseSlot {
    std::string path;
    Channel channel = Channel::Position;
    Vec4 rest{0};         // the value when no playing clip animates it; rotations as (x, y, z, w)
    bool stepped = false; // a value that switches rather than blends
};

class Playback {
public:
    static constexpr float MaxStepSeconds = 0.1f;

    explicit Playback(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& Controller() const { return *controller_; }

    // Parameters. Setting or reading one the controller lacks, or as the wrong type, returns false
    // and changes nothing.
    bool SetParameter(std::string_view name, ParameterType type, float value);
    bool GetParameter(std::string_view name, ParameterType type, float& value) const;
    void ResetParameters();

    // Back to the default state at time 0, with no fade.
    void Restart();
    // Switches at once; `normalizedTime` is where in the new state to start.
    void Play(int state, float normalizedTime = 0);
    // Fades to the state over `seconds`. Fading to the state already playing does nothing.
    void CrossFade(int state, float seconds);

    // Advances by `seconds` of animator time (the animator's own speed applied, at most MaxStepSeconds).
    void Step(float seconds);
    // Computes the pose from where play stands now.
    void Evaluate();

    // Reports in the order they happened; the animator delivers them.
    bool PopNotice(StateNotice& notice);
    void DropNotices() {
        notices_.clear();
        nextNotice_ = 0;
    }
    // Whether a visit still plays (as the current state or fading out), so its events still count.
    bool IsPlaying(std::uint64_t visit) const;

    AnimatorStateInfo CurrentInfo(float animatorSpeed) const;
    AnimatorStateInfo StateInfo(int state, float normalizedTime, float animatorSpeed) const;
    int CurrentState() const { return current_.state; }
    bool InTransition() const { return outgoing_.state >= 0 || fadingFromSnapshot_; }

    const std::vector<PoseSlot>& Slots() const { return slots_; }
    void SetRest(std::size_t slot, Vec4 value) { slots_[slot].rest = value; }
    const std::vector<Vec4>& Pose() const { return pose_; }
    // The slot of a named value track, or -1.
    int ValueSlot(std::string_view name) const;

    // Root motion: while on, the root bone's horizontal travel gathers here instead of moving the bone.
    bool applyRootMotion = false;
    // The root bone's horizontal travel (in its parent's space) since the last call.
    Vec3 TakeRootMotion();

private:
    struct Visit {
        int state = -1;
        std::uint64_t serial = 0;
        double seconds = 0; // clip seconds played in this visit, laps included
        bool fresh = true;  // not yet stepped: an event at its start time is still due
    };

    float StateRate(int state) const;
    float NormalizedTime(const Visit& visit) const;
    void Advance(Visit& visit, float seconds, float weight);
    void Enter(int state, double seconds);
    void Exit();
    void StartTransition(int state, float fadeSeconds);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition, float before, float after) const;
    void TakeTransition(float normalizedBefore);
    void SortTransitions();
    void PoseOf(const Visit& visit, std::vector<Vec4>& out);
    Vec3 Travel(const Visit& visit, double from, double to) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<PoseSlot> slots_;
    std::vector<std::vector<int>> trackSlots_;        // per state, the slot of each track of its clip
    std::vector<std::vector<int>> restSlots_;         // per state, the slots its clip leaves at rest
    std::vector<int> rootTracks_;                     // per state, its clip's root position track or -1
    std::vector<int> speedParameters_;                // per state, its float speed parameter or -1
    std::vector<std::vector<std::uint32_t>> cursors_; // per state, where each track's key search starts
    // The controller's transitions in its order: those from any state, and those from each state.
    std::vector<const AnimatorTransition*> fromAnyState_;
    std::vector<std::vector<const AnimatorTransition*>> fromState_;
    std::size_t transitionsSeen_ = 0;
    int rootSlot_ = -1;

    Visit current_;
    Visit outgoing_;
    bool fadingFromSnapshot_ = false;
    std::vector<Vec4> snapshot_;
    float fadeElapsed_ = 0;
    float fadeSeconds_ = 0;
    std::uint64_t nextSerial_ = 1;

    // Read from `nextNotice_` on; emptied once all are read, so its storage serves every frame.
    std::vector<StateNotice> notices_;
    std::size_t nextNotice_ = 0;
    std::vector<Vec4> pose_;
    std::vector<Vec4> scratch_;
    Vec3 rootMotion_{0};
};

} // namespace hr
