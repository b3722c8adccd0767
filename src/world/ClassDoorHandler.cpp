/*
 * Sets a classroom door from its stored lock state and plays the timed unlock. The state is read
 * at start, except for the science door, and again on a door check that ListenForDoorCheck has
 * armed. The unlock runs as a coroutine: its steps wait for an animation's length or a fixed
 * second, and the door is then reset or left open depending on isSessionLock.
 */
#include "world/ClassDoorHandler.h"

#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "world/EnterClass.h"
#include "world/LockGameEvent.h"

namespace hr {

void DoorSwing::Play() {
    if (!leaf) return;
    // The pose is kept from the first play alone, so a replay from a half-open leaf can't
    // overwrite the starting pose that Rewind needs.
    if (!hasStart_) {
        start_ = leaf->localRotation;
        hasStart_ = true;
    }
    tween_.Kill();
    tween_ = Tween::RotateLocal(leaf, openEuler, seconds).SetEase(ease);
}

void DoorSwing::Rewind() {
    tween_.Kill();
    if (leaf && hasStart_) leaf->localRotation = start_;
}

void ClassDoorHandler::OnCreated() {
    if (key) keyAnimator = key->Get<Animator>();
    if (lockObject) lockAnimator = lockObject->Get<Animator>();
}

void ClassDoorHandler::OnStarted() {
    enterClass = object().Get<EnterClass>();
    // The science door is authored open and never reads the store.
    if (className != ClassName::Science) SetDoorLock();
}

void ClassDoorHandler::OnDestroyed() {
    LockGameEvent::CheckClassDoor.Remove(this, &ClassDoorHandler::SetDoorLock);
}

void ClassDoorHandler::OpenTheDoor() {
    if (openDoor) openDoor->Show();
    if (closeDoor) closeDoor->Hide();
}

void ClassDoorHandler::CloseTheDoor() {
    if (openDoor) openDoor->Hide();
    if (closeDoor) closeDoor->Show();
}

void ClassDoorHandler::ListenForDoorCheck() {
    // Removing first keeps repeated calls from registering the handler twice.
    LockGameEvent::CheckClassDoor.Remove(this, &ClassDoorHandler::SetDoorLock);
    LockGameEvent::CheckClassDoor.Add(this, &ClassDoorHandler::SetDoorLock);
}

void ClassDoorHandler::SetDoorLock() {
    LockGameEvent::CheckClassDoor.Remove(this, &ClassDoorHandler::SetDoorLock);
    const bool opened = PreferenceHandler::GetClassLockStatus(std::string(NameOf(className))) == ClassStatus::Opened;
    if (opened) {
        if (key) key->Hide();
        if (chainLock) chainLock->Hide();
    }
    if (openDoor) openDoor->SetActive(opened);
    if (closeDoor) closeDoor->SetActive(!opened);
}

void ClassDoorHandler::PlayDoorUnlockSequence(std::function<void(bool)> onComplete, bool isSessionLock) {
    Run(DoorUnlockSequence(std::move(onComplete), isSessionLock));
}

// A missing or dead animator counts as zero seconds, so the sequence moves on to its next step
// without that wait.
float ClassDoorHandler::CurrentStateSeconds(Animator* animator) {
    if (!animator || !animator->IsLive()) return 0;
    return animator->CurrentState().length;
}

Routine ClassDoorHandler::DoorUnlockSequence(std::function<void(bool)> onComplete, bool isSessionLock) {
    GameEvent::InvokeOnOverlayPanel(true);
    if (unlockCam) unlockCam->Show();
    if (key) key->Show();
    if (keyAnimator) keyAnimator->SetEnabled(true);
    co_await Seconds(CurrentStateSeconds(keyAnimator.Get()));

    if (lockAnimator) lockAnimator->SetEnabled(true);
    if (OnLock) OnLock->Show();
    co_await Seconds(CurrentStateSeconds(lockAnimator.Get()));

    if (OnLock) OnLock->Hide();
    if (OpenDoorParticles) OpenDoorParticles->Show();
    if (chainLock) chainLock->Hide();
    co_await Seconds(ChainFallSeconds);

    SoundManager::InvokePlaySound("DoorOpen");
    doorLeftAnimator.Play();
    // The default swing lasts 0.8 seconds, so the left leaf has settled 0.2 seconds before the
    // right one starts.
    co_await Seconds(LeafSwingSeconds);

    SoundManager::InvokePlaySound("DoorOpen");
    doorRightAnimator.Play();
    co_await Seconds(LeafSwingSeconds);

    if (unlockCam) unlockCam->Hide();
    if (onComplete) onComplete(isSessionLock);

    GameEvent::InvokeOnOverlayPanel(false);
    for (Animator* animator : {keyAnimator.Get(), lockAnimator.Get()}) {
        if (!animator) continue;
        animator->Rebind();
        animator->SetEnabled(false);
    }
    // A session unlock puts the chain back and returns both leaves to their starting pose; a
    // lasting one leaves them as they swung.
    if (isSessionLock) {
        if (chainLock) chainLock->Show();
        doorLeftAnimator.Rewind();
        doorRightAnimator.Rewind();
    } else if (chainLock) {
        chainLock->Hide();
    }
    if (key) key->Hide();
}

} // namespace hr
