/*
 * Animates values over time and arranges such animations into sequences. The runner owns the tween
 * data and handles carry an id, so a handle to an ended tween finds nothing and does nothing. Each
 * tick advances the top-level tweens and seeks them to their elapsed time; a seek eases the time
 * into a progress and passes it to the tween's apply function. A sequence is itself a tween whose
 * apply seeks its children and fires its callbacks. Kills set a flag, and the data is removed at
 * the end of a tick.
 */
#include "engine/timing/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/TweenRunner.h"

namespace hr {

// Maps t from 0..1 to a progress that starts at 0 and ends at 1. The Back and Elastic curves leave
// that range on the way: InBack at 0.5 gives about -0.088. Setters therefore receive values beyond
// the two ends.
float Evaluate(Ease ease, float t) {
    constexpr float back = 1.70158f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack: return 1 + (back + 1) * std::pow(t - 1, 3.0f) + back * std::pow(t - 1, 2.0f);
    case Ease::InOutBack: {
        constexpr float c = back * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::OutBounce: {
        constexpr float n = 7.5625f, d = 2.75f;
        // Each arc is a parabola that meets its neighbours at 1. At t = 2/d the second arc gives
        // 0.25 + 0.75 and the third 0.0625 + 0.9375.
        auto arc = [&](float centre, float top) {
            float u = t - centre / d;
            return n * u * u + top;
        };
        if (t < 1 / d) return n * t * t;
        if (t < 2 / d) return arc(1.5f, 0.75f);
        if (t < 2.5f / d) return arc(2.25f, 0.9375f);
        return arc(2.625f, 0.984375f);
    }
    case Ease::OutElastic: {
        // The formula leaves about 0.0005 too much at t = 1, so the ends are returned exactly.
        if (t <= 0 || t >= 1) return t;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
    }
    }
    return t;
}

// ---------------------------------------------------------------------------------------------------
// The runner.

TweenData& TweenRunner::Make(Ref<Referable> target, float duration) {
    auto t = std::make_unique<TweenData>();
    t->id = nextId_++;
    // Remembered apart from the reference, so that a tween made without a target is not taken for
    // one whose target has gone.
    t->hasTarget = static_cast<bool>(target);
    t->target = target;
    t->duration = std::max(0.0f, duration);
    t->createdFrame = World::Current().Time().frame;
    // The data sits behind a pointer, so the reference outlives later growth of the map.
    TweenData& ref = *t;
    order_.push_back(t->id);
    tweens_[t->id] = std::move(t);
    return ref;
}

// A killed tween counts as gone although its data stays until RemoveDead. Callers look an id up
// again after running callbacks, because those may have killed it.
TweenData* TweenRunner::Find(TweenId id) {
    auto it = tweens_.find(id);
    return it == tweens_.end() || it->second->killed ? nullptr : it->second.get();
}

// Moves a tween to an absolute time counted from its creation, delay included. It does not add to
// elapsed, so a sequence can place its children with the same function that Tick uses.
void TweenRunner::Seek(TweenData& t, float seconds) {
    if (t.killed || t.completed) return;
    if (seconds < t.delay) return;
    if (!t.started) {
        t.started = true;
        // The start value is read here, after the delay, and not when the tween is made. A tween
        // that waits for another one thus begins where that one left the target.
        if (t.capture) t.capture(t.from);
        if (t.onStart) t.onStart();
        if (t.killed) return;
    }
    float local = seconds - t.delay;
    // A negative loop count never gets done this way. With a duration of 0.5 and 3 loops the tween
    // is done at 1.5 seconds after its delay.
    bool done = t.loops >= 0 && local >= t.duration * static_cast<float>(t.loops);
    float progress;
    int loop;
    if (done || t.duration <= 0) {
        // A zero duration ends at once even with endless loops, which also keeps the division
        // below from dividing by zero.
        done = t.loops >= 0 || t.duration <= 0;
        loop = std::max(0, t.loops - 1);
        // A yoyo with an even number of loops ends where it began: 2 loops give loop 1, which runs
        // backwards to 0.
        float end = (t.loopType == LoopType::Yoyo && loop % 2 == 1) ? 0.0f : 1.0f;
        progress = Evaluate(t.isSequence ? Ease::Linear : t.ease, end);
    } else {
        // With a duration of 2 and local at 2.5, loop is 1 and frac 0.25; a yoyo turns that into
        // 0.75. A sequence skips its ease here because its progress stands for a place on the
        // timeline.
        loop = static_cast<int>(std::floor(local / t.duration));
        float frac = (local - static_cast<float>(loop) * t.duration) / t.duration;
        if (t.loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1 - frac;
        progress = Evaluate(t.isSequence ? Ease::Linear : t.ease, frac);
    }
    if (t.isSequence && loop != t.lastLoop) {
        // A new round of the sequence: its callbacks may fire again and its children start over.
        t.lastLoop = loop;
        for (auto& cb : t.callbacks) cb.fired = false;
        for (auto& child : t.children)
            if (TweenData* c = Find(child.id)) {
                // Clearing started makes the child capture its start value again in the new round.
                c->completed = false;
                c->completeFired = false;
                c->started = false;
            }
    }
    // Each finished loop adds a whole distance. Moving from 0 to 10, halfway through loop 2 the
    // progress is 2.5 and the value 25.
    if (t.loopType == LoopType::Incremental) progress += static_cast<float>(loop);
    if (t.apply) t.apply(progress);
    // The setter inside apply may have killed this tween. A kill leaves the data in place, so the
    // flag can still be read.
    if (t.killed) return;
    if (t.onUpdate) t.onUpdate();
    if (done && !t.killed) {
        // Set before the callback runs, so an onComplete that completes its own tween returns
        // early from the nested Seek instead of firing twice.
        t.completed = true;
        if (!t.completeFired) {
            t.completeFired = true;
            if (t.onComplete) t.onComplete();
        }
    }
}

void TweenRunner::Kill(TweenId id, bool complete) {
    TweenData* t = Find(id);
    if (!t) return;
    // An endless tween has no end to jump to, so it is killed where it stands.
    if (complete && t->loops >= 0) Seek(*t, t->TotalSeconds());
    t = Find(id);
    if (!t) return;
    // Flagged before the children and onKill are handled, so a callback that kills the same tween
    // again finds nothing and the kill cannot recurse.
    t->killed = true;
    for (auto& child : t->children) Kill(child.id, false);
    if (t->onKill) t->onKill();
}

int TweenRunner::KillTarget(const Referable& target, bool complete) {
    int killed = 0;
    // Tweens made by a kill's callbacks are left alone, as they were not there when the kill began.
    const std::uint64_t clears = clears_;
    // Goes by index because callbacks may append to the order list, which could invalidate
    // iterators.
    for (std::size_t i = 0, n = order_.size(); i < n && clears == clears_; ++i) {
        TweenId id = order_[i];
        TweenData* t = Find(id);
        if (t && t->hasTarget && t->target.Get() == &target) {
            Kill(id, complete);
            ++killed;
        }
    }
    return killed;
}

void TweenRunner::Tick(float scaledDelta, float realDelta) {
    std::uint64_t frame = World::Current().Time().frame;
    // Tweens made during the pass wait for the next frame; a clear during it ends the pass.
    const std::uint64_t clears = clears_;
    for (std::size_t i = 0, n = order_.size(); i < n && clears == clears_; ++i) {
        TweenId id = order_[i];
        TweenData* t = Find(id);
        // A child of a sequence is moved by the sequence's apply; advancing it here as well would
        // play it twice.
        if (!t || t->parent != 0) continue;
        if (t->hasTarget && !t->target) {
            t->killed = true; // its target is gone: end without callbacks
            continue;
        }
        // A tween ticked in the frame it was made stands at time 0, so it does not receive a delta
        // that began before it existed. It is still sought, which captures and applies the start
        // at once if there is no delay.
        float dt = t->createdFrame == frame ? 0.0f : (t->realTime ? realDelta : scaledDelta);
        t->elapsed += dt;
        Seek(*t, t->elapsed);
        // A natural end sets the flag directly, so onKill does not run for it. Completed children
        // are not flagged, since a looping sequence needs them again.
        if ((t = Find(id)) && t->completed) t->killed = true;
    }
    RemoveDead();
}

void TweenRunner::RemoveDead() {
    std::erase_if(order_, [this](TweenId id) {
        auto it = tweens_.find(id);
        if (it == tweens_.end()) return true;
        TweenData& t = *it->second;
        // Find also hides parents that are killed but not yet erased, so it does not matter
        // whether the parent comes before or after the child in the list.
        bool parentGone = t.parent != 0 && !Find(t.parent);
        if (parentGone) t.killed = true;
        if (!t.killed) return false;
        tweens_.erase(it);
        return true;
    });
}

// Children are left out, so a sequence counts as one however many tweens it holds.
int TweenRunner::ActiveCount() const {
    int n = 0;
    for (auto& [id, t] : tweens_)
        if (!t->killed && t->parent == 0) ++n;
    return n;
}

void TweenRunner::Clear() {
    // Tells a loop in Tick or KillTarget that the list it walks has been emptied, so it stops
    // before using its old count.
    ++clears_;
    tweens_.clear();
    order_.clear();
}

// ---------------------------------------------------------------------------------------------------
// Handles.

namespace {
TweenRunner& Runner() {
    return World::Current().Tweens();
}
} // namespace

// On a sequence this changes nothing visible, as Seek treats sequences as linear.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = Runner().Find(id_)) t->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = Runner().Find(id_)) t->delay = std::max(0.0f, seconds);
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* t = Runner().Find(id_)) {
        // Zero would count as done from the first seek, so it becomes one loop. Negative counts
        // stay as they are and mean endless.
        t->loops = loops == 0 ? 1 : loops;
        t->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetRealTime(bool realTime) {
    if (auto* t = Runner().Find(id_)) t->realTime = realTime;
    return *this;
}
// Takes effect at the first seek, when capture is given the flag; set after the tween has started,
// it does not swap the ends.
TweenHandle& TweenHandle::From() {
    if (auto* t = Runner().Find(id_)) t->from = true;
    return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (auto* t = Runner().Find(id_)) t->onStart = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* t = Runner().Find(id_)) t->onUpdate = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* t = Runner().Find(id_)) t->onComplete = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (auto* t = Runner().Find(id_)) t->onKill = std::move(callback);
    return *this;
}
bool TweenHandle::Active() const {
    // Handles can be kept longer than the world, so the world is checked before the runner is
    // asked for.
    return id_ != 0 && World::HasCurrent() && Runner().Find(id_) != nullptr;
}
void TweenHandle::Kill(bool complete) {
    if (id_ && World::HasCurrent()) Runner().Kill(id_, complete);
}
void TweenHandle::Complete() {
    Kill(true);
}
// The length of one loop, without delay or repeats.
float TweenHandle::Duration() const {
    auto* t = Runner().Find(id_);
    return t ? t->duration : 0.0f;
}
// Includes the delay and past loops. For a tween inside a sequence it does not advance, because
// Tick skips children.
float TweenHandle::Elapsed() const {
    auto* t = Runner().Find(id_);
    return t ? t->elapsed : 0.0f;
}

// ---------------------------------------------------------------------------------------------------
// Sequences.

Sequence Sequence::Make(Ref<Referable> owner) {
    TweenData& t = Runner().Make(owner, 0);
    t.isSequence = true;
    t.ease = Ease::Linear;
    TweenId id = t.id;
    // The closure keeps the id and not a pointer to the data, and looks the sequence up on each
    // use, since callbacks can end it.
    t.apply = [id](float progress) {
        TweenRunner& runner = Runner();
        TweenData* seq = runner.Find(id);
        if (!seq) return;
        // Turns progress back into seconds on the timeline: 0.75 of a 4 second sequence is second
        // 3.
        float now = progress * seq->duration;
        // Built on first use and again after an edit has reset it, so that most ticks need no
        // sorting.
        if (!seq->timeline) {
            auto cues = std::make_shared<std::vector<TweenData::Cue>>();
            cues->reserve(seq->children.size() + seq->callbacks.size());
            for (std::size_t i = 0; i < seq->children.size(); ++i) cues->push_back({seq->children[i].at, int(i)});
            // Callbacks use negative indices to share one list with children: callback 0 is stored
            // as -1 and callback 2 as -3, and -1 - (-3) gives 2 back.
            for (std::size_t i = 0; i < seq->callbacks.size(); ++i)
                cues->push_back({seq->callbacks[i].at, -1 - int(i)});
            // The stable sort keeps cues of equal time in the order they were pushed: children
            // first, then callbacks, each in the order they were added.
            std::stable_sort(cues->begin(), cues->end(), [](auto& a, auto& b) { return a.at < b.at; });
            seq->timeline = std::move(cues);
        }
        // A local share keeps the list alive while a callback inserts something and resets the
        // sequence's own pointer.
        const std::shared_ptr<const std::vector<TweenData::Cue>> timeline = seq->timeline;
        for (auto [at, index] : *timeline) {
            if (!(seq = runner.Find(id))) return;
            // The small tolerance lets a cue at the very end fire when rounding leaves now just
            // below it. Cues are sorted, so the first late one ends the walk.
            if (at > now + 1e-6f) break;
            if (index >= 0) {
                TweenData* child = runner.Find(seq->children[index].id);
                if (child) runner.Seek(*child, now - at);
            } else {
                auto& cb = seq->callbacks[-1 - index];
                if (!cb.fired) {
                    cb.fired = true;
                    // Shared for the call, because the callback may add others and make the vector
                    // move its elements.
                    const std::shared_ptr<const std::function<void()>> call = cb.call;
                    if (call && *call) (*call)();
                }
            }
        }
    };
    return Sequence(id);
}

Sequence& Sequence::Insert(float atSeconds, TweenHandle tween) {
    TweenRunner& runner = Runner();
    TweenData* seq = runner.Find(Id());
    TweenData* child = runner.Find(tween.Id());
    // A sequence cannot contain itself, as its apply would then seek itself.
    if (!seq || !child || child == seq) return *this;
    // From here on Tick leaves the child to the sequence.
    child->parent = seq->id;
    seq->children.push_back({child->id, atSeconds});
    seq->timeline.reset();
    seq->lastAppendAt = atSeconds;
    // The child's length is read once, here. Delay and loops should be set on it before it is
    // inserted, or the sequence keeps the old length.
    seq->duration = std::max(seq->duration, atSeconds + child->TotalSeconds());
    return *this;
}

// Starts at the current end, which includes intervals and callbacks. Tweens of 1 and 2 seconds
// appended to an empty sequence start at 0 and 1 and make it 3 long.
Sequence& Sequence::Append(TweenHandle tween) {
    TweenData* seq = Runner().Find(Id());
    if (!seq) return *this;
    float at = seq->duration;
    Insert(at, tween);
    return *this;
}

// Starts together with the tween placed last. After tweens of 1 and 2 seconds have been appended,
// a joined one starts at 1, and the end moves only if it runs past 3.
Sequence& Sequence::Join(TweenHandle tween) {
    TweenData* seq = Runner().Find(Id());
    if (!seq) return *this;
    float at = seq->lastAppendAt;
    Insert(at, tween);
    if ((seq = Runner().Find(Id()))) seq->lastAppendAt = at;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenData* seq = Runner().Find(Id());
    if (!seq) return *this;
    // Children and callbacks shift by the same amount, so their spacing stays and the opening is
    // left empty.
    for (auto& c : seq->children) c.at += seconds;
    for (auto& c : seq->callbacks) c.at += seconds;
    seq->timeline.reset();
    seq->lastAppendAt += seconds;
    seq->duration += seconds;
    return *this;
}

Sequence& Sequence::Prepend(TweenHandle tween) {
    TweenData* child = Runner().Find(tween.Id());
    if (!child) return *this;
    PrependInterval(child->TotalSeconds());
    // Insert also makes 0 the place a following Join uses, so that Join goes along with the
    // prepended tween.
    Insert(0, tween);
    return *this;
}

// Adds no cue, just length, so the sorted timeline stays valid. A negative interval counts as
// none.
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenData* seq = Runner().Find(Id())) seq->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenData* seq = Runner().Find(Id());
    if (seq) InsertCallback(seq->duration, std::move(callback));
    return *this;
}

// Leaves lastAppendAt alone, so a Join after a callback still lines up with the last tween.
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (TweenData* seq = Runner().Find(Id())) {
        seq->callbacks.push_back({atSeconds, std::make_shared<const std::function<void()>>(std::move(callback))});
        seq->timeline.reset();
        seq->duration = std::max(seq->duration, atSeconds);
    }
    return *this;
}

// ---------------------------------------------------------------------------------------------------
// Ready-made tweens.

namespace Tween {
namespace {

// Shared by a tween's capture and apply closures: capture fills in the start that apply later
// reads.
template <typename V>
struct Span {
    V start{};
    V end{};
};

// A tween between a value read at its start and `to`, written through `set`.
template <typename V, typename Get, typename Set>
TweenHandle Between(Ref<Referable> target, float seconds, V to, Get get, Set set) {
    auto span = std::make_shared<Span<V>>();
    span->end = to;
    TweenData& t = Runner().Make(target, seconds);
    t.capture = [span, get, set](bool from) {
        span->start = get();
        // A tween with the From flag runs from the given value to the present one. With 0 present
        // and 5 given, it jumps to 5 at once and moves back to 0.
        if (from) {
            std::swap(span->start, span->end);
            set(span->start);
        }
    };
    // Written as start plus a share of the distance, so progress beyond 1 carries on past the end,
    // as overshooting eases and incremental loops need.
    t.apply = [span, set](float p) { set(span->start + (span->end - span->start) * p); };
    return TweenHandle(t.id);
}

Transform* Tf(const Ref<Transform>& t) {
    return t.Get();
}

// Decaying oscillation used by punches and shakes.
float Decay(float p, float elasticity) {
    // With elasticity 0 the swing fades evenly, 0.75 at p = 0.25; with 1 it fades faster, to about
    // 0.56 there.
    return std::pow(1 - p, 1 + elasticity);
}

} // namespace

TweenHandle Move(Ref<Transform> target, Vec3 worldTo, float seconds) {
    return Between(
        target, seconds, worldTo, [target] { return Tf(target) ? Tf(target)->Position() : Vec3(0); },
        [target](Vec3 v) {
            if (auto* t = Tf(target)) t->SetPosition(v);
        });
}

TweenHandle MoveLocal(Ref<Transform> target, Vec3 localTo, float seconds) {
    return Between(
        target, seconds, localTo, [target] { return Tf(target) ? Tf(target)->localPosition : Vec3(0); },
        [target](Vec3 v) {
            if (auto* t = Tf(target)) t->localPosition = v;
        });
}

TweenHandle MoveLocalY(Ref<Transform> target, float localY, float seconds) {
    return Between(
        target, seconds, localY, [target] { return Tf(target) ? Tf(target)->localPosition.y : 0.0f; },
        [target](float v) {
            // Writes one component, so x and z stay free for other tweens on the same transform.
            if (auto* t = Tf(target)) t->localPosition.y = v;
        });
}

TweenHandle Jump(Ref<Transform> target, Vec3 worldTo, float height, float seconds) {
    auto span = std::make_shared<Span<Vec3>>();
    span->end = worldTo;
    TweenData& t = Runner().Make(target, seconds);
    t.ease = Ease::Linear;
    // The flag passed to capture is ignored, so From has no effect on a jump.
    t.capture = [span, target](bool) {
        if (auto* tf = Tf(target)) span->start = tf->Position();
    };
    // The arc adds 4 * height * p * (1 - p) to the straight line: nothing at both ends, three
    // quarters of the height at p = 0.25 and the full height at 0.5.
    t.apply = [span, target, height](float p) {
        if (auto* tf = Tf(target))
            tf->SetPosition(Lerp(span->start, span->end, p) + Vec3(0, 4 * height * p * (1 - p), 0));
    };
    return TweenHandle(t.id);
}

TweenHandle RotateQuat(Ref<Transform> target, Quat localTo, float seconds) {
    auto span = std::make_shared<Span<Quat>>();
    span->end = localTo;
    TweenData& t = Runner().Make(target, seconds);
    t.capture = [span, target](bool from) {
        auto* tf = Tf(target);
        if (!tf) return;
        span->start = tf->localRotation;
        if (from) {
            std::swap(span->start, span->end);
            tf->localRotation = span->start;
        }
    };
    t.apply = [span, target](float p) {
        // Slerp takes the shorter way round, so turns of more than half a circle need
        // RotateLocalBy. Normalizing keeps rounding errors from building up a rotation that also
        // scales.
        if (auto* tf = Tf(target)) tf->localRotation = glm::normalize(glm::slerp(span->start, span->end, p));
    };
    return TweenHandle(t.id);
}

TweenHandle RotateLocal(Ref<Transform> target, Vec3 localEulerTo, float seconds) {
    return RotateQuat(target, FromEuler(localEulerTo), seconds);
}

TweenHandle Rotate(Ref<Transform> target, Vec3 worldEulerTo, float seconds) {
    Transform* tf = Tf(target);
    // The world rotation is made local with the parent's rotation at the time of the call. A
    // parent that turns later carries the target along with it.
    Quat parent = tf && tf->Parent() ? tf->Parent()->Rotation() : Quat(1, 0, 0, 0);
    return RotateQuat(target, glm::inverse(parent) * FromEuler(worldEulerTo), seconds);
}

TweenHandle RotateLocalBy(Ref<Transform> target, Vec3 localEulerBy, float seconds) {
    auto start = std::make_shared<Quat>(1, 0, 0, 0);
    TweenData& t = Runner().Make(target, seconds);
    t.capture = [start, target](bool) {
        if (auto* tf = Tf(target)) *start = tf->localRotation;
    };
    t.apply = [start, target, localEulerBy](float p) {
        // Scales the angles before building the rotation, so whole turns survive: 360 about one
        // axis is 180 at p = 0.5, where a slerp between the two equal ends would not move.
        if (auto* tf = Tf(target)) tf->localRotation = glm::normalize(*start * FromEuler(localEulerBy * p));
    };
    return TweenHandle(t.id);
}

TweenHandle LookAt(Ref<Transform> target, Vec3 worldPoint, float seconds) {
    Transform* tf = Tf(target);
    if (!tf) return {};
    // The direction is fixed at the call, from where the target stands then, even if the tween
    // starts after a delay.
    Quat world = LookRotation(worldPoint - tf->Position());
    Quat parent = tf->Parent() ? tf->Parent()->Rotation() : Quat(1, 0, 0, 0);
    return RotateQuat(target, glm::inverse(parent) * world, seconds);
}

TweenHandle Scale(Ref<Transform> target, Vec3 to, float seconds) {
    return Between(
        target, seconds, to, [target] { return Tf(target) ? Tf(target)->localScale : Vec3(1); },
        [target](Vec3 v) {
            if (auto* t = Tf(target)) t->localScale = v;
        });
}

TweenHandle Scale(Ref<Transform> target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

namespace {

// Punches and shakes return to where they started.
TweenHandle Wobble(Ref<Transform> target, float seconds, std::function<Vec3(float p)> offset,
                   std::function<Vec3&(Transform&)> field, bool rotation) {
    auto start = std::make_shared<Vec3>(0);
    auto startRot = std::make_shared<Quat>(1, 0, 0, 0);
    TweenData& t = Runner().Make(target, seconds);
    // The offset functions bring their own fading, so the time reaches them unbent.
    t.ease = Ease::Linear;
    t.capture = [=](bool) {
        if (auto* tf = Tf(target)) {
            if (rotation)
                *startRot = tf->localRotation;
            else
                *start = field(*tf);
        }
    };
    t.apply = [=](float p) {
        auto* tf = Tf(target);
        if (!tf) return;
        // At the end the offset is exactly zero, so the field gets back its captured value without
        // a rounding remainder.
        Vec3 o = p >= 1 ? Vec3(0) : offset(p);
        if (rotation)
            tf->localRotation = *startRot * FromEuler(o);
        else
            field(*tf) = *start + o;
    };
    return TweenHandle(t.id);
}

Vec3& PositionField(Transform& t) {
    return t.localPosition;
}
Vec3& ScaleField(Transform& t) {
    return t.localScale;
}

// A random direction per vibration step, drawn once, so a shake is the same on the same seed.
std::function<Vec3(float)> ShakeOffsets(float strength, int vibrato) {
    auto dirs = std::make_shared<std::vector<Vec3>>();
    // At least two directions are needed, because each offset is blended from a neighbouring pair.
    int steps = std::max(2, vibrato);
    for (int i = 0; i < steps; ++i) {
        // Takes three draws per step from the game's shared generator when the shake is made.
        // Another vibrato therefore changes the random numbers that later code gets from the same
        // seed.
        Vec3 d{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        // A draw too close to zero has no usable direction and is replaced by the x axis.
        dirs->push_back(glm::length(d) > 1e-4f ? glm::normalize(d) : Vec3(1, 0, 0));
    }
    return [dirs, strength, steps](float p) {
        float f = p * static_cast<float>(steps - 1);
        // With 5 steps and p = 0.3, f is 1.2, so directions 1 and 2 are blended with 0.2 of the
        // second. The limit keeps i + 1 inside the list at p = 1, where f is 4 and i stays 3.
        int i = std::min(static_cast<int>(f), steps - 2);
        Vec3 d = Lerp((*dirs)[i], (*dirs)[i + 1], f - static_cast<float>(i));
        return d * strength * (1 - p);
    };
}

} // namespace

// Vibrato counts half swings in pairs of the sine's quarter turns: 10 gives five half waves in
// all. The first peak is then at p = 0.1, where an elasticity of 1 leaves 0.81 of the punch.
TweenHandle PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(
        target, seconds,
        [=](float p) { return punch * std::sin(p * Pi * static_cast<float>(vibrato) * 0.5f) * Decay(p, elasticity); },
        ScaleField, false);
}

TweenHandle PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(
        target, seconds,
        [=](float p) { return punch * std::sin(p * Pi * static_cast<float>(vibrato) * 0.5f) * Decay(p, elasticity); },
        PositionField, false);
}

TweenHandle ShakePosition(Ref<Transform> target, float seconds, float strength, int vibrato) {
    return Wobble(target, seconds, ShakeOffsets(strength, vibrato), PositionField, false);
}

TweenHandle ShakeRotation(Ref<Transform> target, float seconds, float degrees, int vibrato) {
    // The position field just fills the parameter; with the rotation flag set, Wobble does not
    // call it.
    return Wobble(target, seconds, ShakeOffsets(degrees, vibrato), PositionField, true);
}

TweenHandle ShakeScale(Ref<Transform> target, float seconds, float strength, int vibrato) {
    return Wobble(target, seconds, ShakeOffsets(strength, vibrato), ScaleField, false);
}

// The owner only bounds the tween's life: once it is gone, the runner ends the tween and set is no
// longer called.
TweenHandle Float(Ref<Referable> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Between(
        owner, seconds, to, [from] { return from; }, set);
}

TweenHandle Vector(Ref<Referable> owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return Between(
        owner, seconds, to, [from] { return from; }, set);
}

TweenHandle Tint(Ref<Referable> owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    // Blended as four plain numbers, since Between needs to subtract, scale and add its values.
    return Between(
        owner, seconds, to.ToVec4(), [from] { return from.ToVec4(); },
        [set](Vec4 v) { set(Color(v.x, v.y, v.z, v.w)); });
}

TweenHandle Delay(Ref<Referable> owner, float seconds, std::function<void()> callback) {
    // Has nothing to apply and just lets the time run out. The callback hangs on completion, so it
    // is dropped if the owner goes first or the tween is killed without completing, and runs at
    // once on a completing kill.
    TweenData& t = Runner().Make(owner, seconds);
    t.ease = Ease::Linear;
    t.onComplete = std::move(callback);
    return TweenHandle(t.id);
}

int KillAll(const Referable& target, bool complete) {
    return Runner().KillTarget(target, complete);
}

int ActiveCount() {
    return Runner().ActiveCount();
}

} // namespace Tween

} // namespace hr
