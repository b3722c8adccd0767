#pragma once

// The tweens and sequences of a world, advanced once a frame after the delayed calls.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/timing/Tween.h"

namespace hr {

struct TweenData {
    TweenId id = 0;
    Ref<Referable> target; // the tween ends silently once this is gone
    bool hasTarget = false;
    bool completeFired = false;
    int lastLoop = 0;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool from = false;
    // Reads the start value; for From() it also swaps start and end and jumps to the start.
    std::function<void(bool from)> capture;
    // Applies progress: 0..1 within a loop, beyond 1 for incremental loops.
    std::function<void(float)> apply;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // Sequence contents.
    struct Child {
        TweenId id;
        float at;
    };
    struct Callback {
        float at;
        // Shared, so that a call in progress survives its sequence growing or being cleared.
        std::shared_ptr<const std::function<void()>> call;
        bool fired = false;
    };
    // A child (index >= 0) or a callback (-1 - index) at its time.
    struct Cue {
        float at;
        int index;
    };
    bool isSequence = false;
    std::vector<Child> children;
    std::vector<Callback> callbacks;
    // Children and callbacks in timeline order, built again only after the contents change. Shared, so
    // that a pass over it holds its own copy while a callback reshapes the sequence.
    std::shared_ptr<const std::vector<Cue>> timeline;
    float lastAppendAt = 0;

    // Play state.
    float elapsed = 0;
    std::uint64_t createdFrame = 0;
    bool started = false;
    bool killed = false;
    bool completed = false;
    TweenId parent = 0; // owned by a sequence: driven by it, not by the runner

    float LoopSeconds() const { return duration; }
    float TotalSeconds() const { return loops < 0 ? 1e30f : delay + duration * static_cast<float>(loops); }
};

class TweenRunner {
public:
    TweenData& Make(Ref<Referable> target, float duration);
    TweenData* Find(TweenId id);
    void Kill(TweenId id, bool complete);
    int KillTarget(const Referable& target, bool complete);
    void Tick(float scaledDelta, float realDelta);
    int ActiveCount() const;
    void Clear();

    // Sets a tween's progress to `seconds` since its own start (used by sequences and Complete()).
    void Seek(TweenData& t, float seconds);

private:
    void Finish(TweenData& t);
    void RemoveDead();
    std::unordered_map<TweenId, std::unique_ptr<TweenData>> tweens_;
    // Tweens in the order they were made. Only Make appends and only RemoveDead and Clear take away, so
    // a pass by index over the first entries sees the same tweens a copy would.
    std::vector<TweenId> order_;
    std::uint64_t clears_ = 0;
    TweenId nextId_ = 1;
};

} // namespace hr
