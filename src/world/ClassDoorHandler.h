#pragma once

// A classroom's door: shown open or closed as the class's lock says, and, when the class is unlocked,
// the unlock itself in its own shot: the key turns, the padlock springs, the chain falls and the two
// leaves swing open one after the other.

#include <functional>

#include "core/GameTypes.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/timing/Tween.h"

namespace hr {

class Animator;
class EnterClass;

// A door leaf's swing, as the staging sets it up: from the leaf's pose when first played to
// `openEuler` (local, degrees) over `seconds`.
struct DoorSwing {
    Ref<Transform> leaf;
    Vec3 openEuler{0};
    float seconds = 0.8f;
    Ease ease = Ease::OutBack;

    void Play();
    // Back to the start of the swing, at once.
    void Rewind();

private:
    TweenHandle tween_;
    bool hasStart_ = false;
    Quat start_{};
};

class ClassDoorHandler : public Component {
public:
    Ref<Object> openDoor, closeDoor;
    Ref<Object> key;
    Ref<Object> lockObject;
    Ref<Object> chainLock;
    Ref<Object> doorLeft, doorRight;
    DoorSwing doorLeftAnimator, doorRightAnimator;
    ClassName className = ClassName::Art;
    Ref<Object> OnLock;
    Ref<Object> OpenDoorParticles;
    Ref<EnterClass> enterClass;
    Ref<Object> unlockCam;

    // What follows a swing step of the unlock; the sound's name is the game's.
    static constexpr float ChainFallSeconds = 1;
    static constexpr float LeafSwingSeconds = 1;

    void OpenTheDoor();
    void CloseTheDoor();
    // The unlock in six steps; `onComplete` gets `isSessionLock` back before the door resets.
    void PlayDoorUnlockSequence(std::function<void(bool)> onComplete, bool isSessionLock);

    // Reads the class's stored lock into the door; also the CheckClassDoor handler, which removes
    // itself.
    void SetDoorLock();
    // Listens for the next CheckClassDoor (at most once).
    void ListenForDoorCheck();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Routine DoorUnlockSequence(std::function<void(bool)> onComplete, bool isSessionLock);
    static float CurrentStateSeconds(Animator* animator);

    Ref<Animator> keyAnimator, lockAnimator;
};

} // namespace hr
