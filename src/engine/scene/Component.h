#pragma once

// The base of every behaviour. The world calls the hooks in a fixed order:
// - OnCreated and OnEnabled run once the object is live and wired (a template's whole tree first).
// - OnStarted runs once, before the component's first frame, after everything live has been created.
// - OnFrame every frame and OnPhysicsStep every 0.02 s of scaled time, while enabled and live.
//   A component that leaves one of the per-frame hooks (OnFrame, OnLateFrame, OnPhysicsStep) to the
//   empty default is called there once and then no more; an override never calls the base.
// - OnDisabled when hidden or disabled; OnDestroyed at the end of the frame of its destruction.

#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/timing/Routine.h"

namespace hr {

class Object;
class Transform;
class Collider;
class World;
struct Contact;
struct PointerEvent;

class Component : public Referable {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    // Enabled is the component's own switch; it runs only when also live (its object shown).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLive() const;

    // A timed sequence: it runs at once to its first wait and stops when the object is hidden.
    RoutineId Run(Routine routine);
    void Stop(RoutineId id);
    void StopAllRoutines();

    // A delayed call in scaled time. It survives hiding and ends with the component; delay 0 runs on
    // a later frame.
    template <typename T>
    void Invoke(void (T::*method)(), float delaySeconds) {
        ScheduleCall(
            MethodKey(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds, -1);
    }
    template <typename T>
    void InvokeRepeating(void (T::*method)(), float delaySeconds, float repeatSeconds) {
        ScheduleCall(
            MethodKey(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds, repeatSeconds);
    }
    template <typename T>
    void CancelInvoke(void (T::*method)()) {
        CancelCalls(MethodKey(method));
    }
    template <typename T>
    bool IsInvoking(void (T::*method)()) const {
        return HasCall(MethodKey(method));
    }
    void CancelAllInvokes() { CancelCalls(0); }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnPhysicsStep();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Contacts, reported by the physics world (both sides are told).
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionExit(Collider&) {}

    // A press that no widget took and that the camera's ray carried to this object's collider.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Application notices.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;
    friend class PhysicsWorld;
    friend class PointerRouter;

    template <typename M>
    static std::uintptr_t MethodKey(M method) {
        // Member pointers of one class compare by value; hash their bytes into a key.
        std::uintptr_t key = 1469598103u;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&method);
        for (std::size_t i = 0; i < sizeof(method); ++i) key = (key ^ bytes[i]) * 1099511628211u;
        return key | 1u;
    }
    void ScheduleCall(std::uintptr_t key, std::function<void()> call, float delay, float repeat);
    void CancelCalls(std::uintptr_t key);
    bool HasCall(std::uintptr_t key) const;

    // The per-frame hooks, each a bit of `idleHooks_` once its empty default has run.
    enum class FrameHook : std::uint8_t { Frame, LateFrame, PhysicsStep };
    static constexpr std::uint8_t Bit(FrameHook hook) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(hook));
    }
    bool Idle(FrameHook hook) const { return (idleHooks_ & Bit(hook)) != 0; }

    Object* object_ = nullptr;
    std::uint8_t idleHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;
    std::uint64_t order_ = 0;
};

} // namespace hr
