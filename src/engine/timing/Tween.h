#pragma once

// Tweens and sequences. A tween plays at once in scaled time (or real time when asked), eases with
// quadratic-out unless told otherwise, runs on hidden targets and ends silently with a destroyed one.
// Killing a tween does not complete it, and a tween may be killed from its own callback.
//
//   Tween::MoveLocal(door, {0, 0, 1}, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { Open(); });
//   Sequence s = Sequence::Make(*this);
//   s.Append(Tween::Scale(badge, Vec3(1.2f), 0.2f)).AppendInterval(0.5f).AppendCallback([this] { Hide(); });

#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

class Transform;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo, Incremental };

using TweenId = std::uint64_t;

// A handle to a tween or sequence; it reads as inactive once the tween has ended or been killed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // -1 loops for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time: plays while the game is paused (the interface uses this).
    TweenHandle& SetRealTime(bool realTime = true);
    // From the target value to the current one, instead of the other way.
    TweenHandle& From();
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);

    bool Active() const;
    void Kill(bool complete = false);
    // Jumps to the end and completes.
    void Complete();
    float Duration() const; // one loop, without delay
    float Elapsed() const;
    TweenId Id() const { return id_; }

private:
    TweenId id_ = 0;
};

// A timeline of tweens, intervals and callbacks, played as one tween.
class Sequence : public TweenHandle {
public:
    // A sequence ends with its owner.
    static Sequence Make(Ref<Referable> owner);
    static Sequence Make(Referable& owner) { return Make(Ref<Referable>(&owner)); }

    Sequence& Append(TweenHandle tween);
    Sequence& Join(TweenHandle tween);
    Sequence& Insert(float atSeconds, TweenHandle tween);
    Sequence& Prepend(TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    explicit Sequence(TweenId id) : TweenHandle(id) {}
};

namespace Tween {
// Transforms.
TweenHandle Move(Ref<Transform> target, Vec3 worldTo, float seconds);
TweenHandle MoveLocal(Ref<Transform> target, Vec3 localTo, float seconds);
TweenHandle MoveLocalY(Ref<Transform> target, float localY, float seconds);
TweenHandle Jump(Ref<Transform> target, Vec3 worldTo, float height, float seconds);
TweenHandle Rotate(Ref<Transform> target, Vec3 worldEulerTo, float seconds);
TweenHandle RotateLocal(Ref<Transform> target, Vec3 localEulerTo, float seconds);
// Turns by `localEulerBy` from wherever it is, taking the long way round when asked.
TweenHandle RotateLocalBy(Ref<Transform> target, Vec3 localEulerBy, float seconds);
TweenHandle RotateQuat(Ref<Transform> target, Quat localTo, float seconds);
TweenHandle LookAt(Ref<Transform> target, Vec3 worldPoint, float seconds);
TweenHandle Scale(Ref<Transform> target, Vec3 to, float seconds);
TweenHandle Scale(Ref<Transform> target, float to, float seconds);
TweenHandle PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
TweenHandle PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
TweenHandle ShakePosition(Ref<Transform> target, float seconds, float strength, int vibrato = 10);
TweenHandle ShakeRotation(Ref<Transform> target, float seconds, float degrees, int vibrato = 10);
TweenHandle ShakeScale(Ref<Transform> target, float seconds, float strength, int vibrato = 10);

// Any value, through a setter. The tween ends with `owner`.
TweenHandle Float(Ref<Referable> owner, float from, float to, float seconds, std::function<void(float)> set);
TweenHandle Vector(Ref<Referable> owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
TweenHandle Tint(Ref<Referable> owner, Color from, Color to, float seconds, std::function<void(Color)> set);
// A pure delay that calls back; ends with `owner`.
TweenHandle Delay(Ref<Referable> owner, float seconds, std::function<void()> callback);

// Kills every tween whose target or owner is `target`.
int KillAll(const Referable& target, bool complete = false);
int ActiveCount();
} // namespace Tween

} // namespace hr
