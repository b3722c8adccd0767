/*
 * Carries one visit to a classroom through a chain of events. The trigger marks the entrance as
 * selected, hooks the visit's handlers and goes on to the selector or the unlock panel; the start
 * of the class shuts the entrance, and the exit starts a cooldown that OnFrame counts and
 * CooldownEnd finishes. The events are global, so `isSelectedClass` keeps an entrance from acting
 * on a visit that is not its own. The door and pause events stay hooked for the component's whole
 * life, the visit's handlers only from the first entry on.
 */
#include "world/EnterClass.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/screens/UiManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Image.h"
#include "world/ActivitySelector.h"
#include "world/ClassDoorHandler.h"
#include "world/LockGameEvent.h"

namespace hr {

namespace {
constexpr const char* PlayerTag = "Player";
constexpr const char* SelectorTemplate = "ActivitySelector";
} // namespace

void EnterClass::OnCreated() {
    classCollider = object().Get<BoxCollider>();
    classDoorHandler = object().Get<ClassDoorHandler>();
    GameEvent::OnDoorHandler.Add(this, &EnterClass::InteractionHander);
    GameEvent::OnDoorHandler.Add(this, &EnterClass::DoorHandler);
    GameEvent::OnPauseCooldownDoorSequence.Add(this, &EnterClass::HandleCooldownSequence);
    LockGameEvent::OnCloseLockPanel.Add(this, &EnterClass::Reset);
}

void EnterClass::OnDestroyed() {
    GameEvent::OnDoorHandler.Remove(this, &EnterClass::InteractionHander);
    GameEvent::OnDoorHandler.Remove(this, &EnterClass::DoorHandler);
    GameEvent::OnPauseCooldownDoorSequence.Remove(this, &EnterClass::HandleCooldownSequence);
    LockGameEvent::OnCloseLockPanel.Remove(this, &EnterClass::Reset);
    // The entrance may be destroyed in the middle of a visit, with these still hooked.
    RemoveVisitHandlers();
}

// A visit's handlers are present at most once, however often the player walks in and backs out.
void EnterClass::AddVisitHandlers() {
    RemoveVisitHandlers();
    GameEvent::OnEnterClass.Add(this, &EnterClass::DisableEntrance);
    GameEvent::OnExitClass.Add(this, &EnterClass::OnClassExit);
    GameEvent::OnSkipActivityPanel.Add(this, &EnterClass::OnSkipActivityButtonPressed);
    LockGameEvent::OnClassUnlock.Add(this, &EnterClass::OnClassUnlock);
    if (classDoorHandler) classDoorHandler->ListenForDoorCheck();
}

void EnterClass::RemoveVisitHandlers() {
    GameEvent::OnEnterClass.Remove(this, &EnterClass::DisableEntrance);
    GameEvent::OnExitClass.Remove(this, &EnterClass::OnClassExit);
    GameEvent::OnSkipActivityPanel.Remove(this, &EnterClass::OnSkipActivityButtonPressed);
    LockGameEvent::OnClassUnlock.Remove(this, &EnterClass::OnClassUnlock);
}

ClassStatus EnterClass::GetLockStatus() const {
    if (Name == ClassName::Science) {
        PreferenceHandler::SetClassLockStatus(std::string(NameOf(ClassName::Science)), ClassStatus::Opened);
        return ClassStatus::Opened;
    }
    return PreferenceHandler::GetClassLockStatus(std::string(NameOf(Name)));
}

void EnterClass::OnTriggerEnter(Collider& other) {
    if (other.object().tag != PlayerTag) return;
    isSelectedClass = true;
    AddVisitHandlers();
    GameEvent::InvokeOnGameplayPanelHandler(false);
    UiManager::OnClassTrigger.Raise();
    ClassLock = GetLockStatus();
    // Kept for the locked path: AfterDoorAnimation needs the visitor again once the panel and the
    // door animation are done.
    collideWith = other;
    if (ClassLock == ClassStatus::Opened) {
        ActvityHandler(other);
    } else {
        GameEvent::InvokeFreeInputHandler(true);
        LockGameEvent::ShowUnlockPanel(object().name);
    }
}

// Reached straight from the trigger when the class is open, and through AfterDoorAnimation after
// an unlock. Walking is stopped before the tween starts, so the stick does not pull against the
// move to the stand point.
void EnterClass::ActvityHandler(Collider& entered) {
    GameEvent::InvokeStopController();
    if (NameClass) NameClass->SetValue(std::string(NameOf(Name)));
    playerTransform = entered.transform();
    if (PlayerStandPoint) Tween::Move(playerTransform, PlayerStandPoint->Position(), StandPointMoveSeconds);

    if (!ActivityHolder) {
        spdlog::error("The {} entrance has no activity holder; no activity selector was opened.", object().name);
        return;
    }
    Object* selector = world().Instantiate(SelectorTemplate, &ActivityHolder->object());
    // A template that cannot be made and one without the component both end up as null here, and
    // share the error below.
    auto* activitySelector = selector ? selector->Get<ActivitySelector>() : nullptr;
    if (!activitySelector) {
        spdlog::error("No \"{}\" template with an ActivitySelector is registered.", SelectorTemplate);
        return;
    }
    activitySelector->SetData(Name, ActivityHolder);
}

void EnterClass::OnClassUnlock(bool isSessionUnlock) {
    if (!isSelectedClass) return;
    // One visit takes one unlock; the next entry hooks the handler again.
    LockGameEvent::OnClassUnlock.Remove(this, &EnterClass::OnClassUnlock);
    // A session unlock lets the teacher in this time but stores Closed, so the next visit asks for
    // the unlock again. Otherwise Opened is stored and later visits go straight to the selector.
    ClassLock = isSessionUnlock ? ClassStatus::Closed : ClassStatus::Opened;
    PreferenceHandler::SetClassLockStatus(std::string(NameOf(Name)), ClassLock);
    if (!classDoorHandler) {
        AfterDoorAnimation(isSessionUnlock);
        return;
    }
    // The callback holds a Ref and tests it, because the entrance may be gone by the time the door
    // animation ends.
    classDoorHandler->PlayDoorUnlockSequence(
        [self = Ref<EnterClass>(this)](bool session) {
            if (self) self->AfterDoorAnimation(session);
        },
        isSessionUnlock);
}

void EnterClass::AfterDoorAnimation(bool isSessionUnlock) {
    // The visitor may have vanished during the animation; then no selector is opened.
    if (Collider* entered = collideWith.Get()) ActvityHandler(*entered);
    if (!isSessionUnlock) LockGameEvent::InvokeCheckClassDoor();
}

// Runs when the class starts. With the collider off, the trigger cannot begin a second visit until
// CooldownEnd, EnableEntranceParicle or InteractionHander turns it on again.
void EnterClass::DisableEntrance() {
    if (!isSelectedClass) return;
    GameEvent::OnEnterClass.Remove(this, &EnterClass::DisableEntrance);
    if (EntranceParticle) EntranceParticle->object().Hide();
    if (classDoorHandler) classDoorHandler->CloseTheDoor();
    if (classCollider) classCollider->SetEnabled(false);
}

void EnterClass::OnClassExit() {
    if (!isSelectedClass) return;
    GameEvent::OnExitClass.Remove(this, &EnterClass::OnClassExit);
    // Cleared before the tutorial check, so the visit is over even when no cooldown follows.
    isSelectedClass = false;
    // Both flags must be present and true; a missing variable counts as not done. Until then no
    // cooldown starts here, and the entrance stays shut until something else opens it.
    const bool tutorialDone = IsLockTutorial && IsLockTutorial->GetValue() && IsIntroFTUE && IsIntroFTUE->GetValue();
    if (!tutorialDone) return;
    if (canvas) canvas->Show();
    GameEvent::InvokeOnGameplayPanelHandler(true);
    CooldownTimer();
}

// Ends the visit without a cooldown. The other visit handlers may stay hooked, but they return at
// once while `isSelectedClass` is false, and the next entry replaces them.
void EnterClass::OnSkipActivityButtonPressed() {
    isSelectedClass = false;
    GameEvent::OnSkipActivityPanel.Remove(this, &EnterClass::OnSkipActivityButtonPressed);
}

void EnterClass::Reset() {
    isSelectedClass = false;
}

// Starts from zero each time and drops an old pause, so nothing of an earlier cooldown carries
// over.
void EnterClass::CooldownTimer() {
    SetFill(0);
    coolDownElapsed_ = 0;
    coolDownPaused_ = false;
    coolDownRunning_ = true;
}

// The ring fills as the game's tweens ease: quick at first, slowing to full at the end.
void EnterClass::OnFrame() {
    if (!coolDownRunning_ || coolDownPaused_) return;
    coolDownElapsed_ += world().Time().deltaTime;
    // With 15 seconds in total, 7.5 seconds is half the time and OutQuad gives 1 - 0.5 * 0.5 =
    // 0.75 of the ring. A total of zero skips the division and shows a full ring, and the cooldown
    // ends in the same frame.
    SetFill(Evaluate(Ease::OutQuad, totalTime > 0 ? std::min(coolDownElapsed_ / totalTime, 1.0f) : 1));
    if (coolDownElapsed_ >= totalTime) CooldownEnd();
}

void EnterClass::CooldownEnd() {
    coolDownRunning_ = false;
    if (classDoorHandler) {
        // After a session unlock ClassLock is Closed, so the door stays shut although the trigger
        // and the marker come back.
        if (ClassLock == ClassStatus::Opened)
            classDoorHandler->OpenTheDoor();
        else
            classDoorHandler->CloseTheDoor();
    }
    if (canvas) canvas->Hide();
    if (classCollider) classCollider->SetEnabled(true);
    if (EntranceParticle) EntranceParticle->object().Show();
}

void EnterClass::StopCooldown() {
    coolDownRunning_ = false;
    coolDownPaused_ = false;
}

// A pause keeps the elapsed time, so the ring carries on from where it stopped. With no cooldown
// running the call is ignored.
void EnterClass::HandleCooldownSequence(bool pause) {
    if (!coolDownRunning_) return;
    coolDownPaused_ = pause;
}

void EnterClass::SetFill(float amount) {
    if (Filler) Filler->SetFillAmount(amount);
}

void EnterClass::EnableEntranceParicle() {
    if (classCollider) classCollider->SetEnabled(true);
    if (EntranceParticle) EntranceParticle->object().Show();
    if (classDoorHandler) classDoorHandler->OpenTheDoor();
}

// Doors off (the principal's episode) also ends a running cooldown, so its end cannot reopen the
// entrance in the middle of the episode.
void EnterClass::InteractionHander(bool status) {
    if (status) {
        if (EntranceParticle) EntranceParticle->object().Show();
    } else {
        if (EntranceParticle) EntranceParticle->object().Hide();
        if (canvas) canvas->Hide();
        StopCooldown();
    }
    if (classCollider) classCollider->SetEnabled(status);
}

void EnterClass::DoorHandler(bool status) {
    if (!classDoorHandler) return;
    // Reads the stored status instead of ClassLock, which is only brought up to date by a visit or
    // an unlock and starts out as Closed.
    if (status && GetLockStatus() == ClassStatus::Opened)
        classDoorHandler->OpenTheDoor();
    else
        classDoorHandler->CloseTheDoor();
}

} // namespace hr
