#pragma once

// A classroom's entrance: a trigger before its door. Walking into an open class stands the teacher in
// the doorway and opens the activity selector; walking into a locked one freezes walking and asks for
// the unlock panel, whose unlock plays the door's animation and then opens the selector. After the
// class the entrance rests for a cooldown, shown as a ring filling up over the door, before it can be
// used again.

#include <memory>

#include "core/DBVariables.h"
#include "core/GameTypes.h"
#include "core/Variables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class BoxCollider;
class ClassDoorHandler;
class Collider;
class Image;

class EnterClass : public Component {
public:
    Ref<Transform> PlayerStandPoint;
    Ref<Transform> ActivityHolder;
    Ref<Transform> EntranceParticle;
    ClassName Name = ClassName::Art;
    std::shared_ptr<String> NameClass;
    Ref<Object> canvas;
    Ref<Image> Filler;
    std::shared_ptr<DBBool> IsLockTutorial;
    std::shared_ptr<DBBool> IsIntroFTUE;
    ClassStatus ClassLock = ClassStatus::Closed;
    Ref<Transform> playerTransform;
    bool isSelectedClass = false;
    Ref<Collider> collideWith;
    Ref<BoxCollider> classCollider;
    float totalTime = 15;
    Ref<ClassDoorHandler> classDoorHandler;

    static constexpr float StandPointMoveSeconds = 0.1f;

    // The classroom's lock; the science class is always open, and says so in the store.
    ClassStatus GetLockStatus() const;
    // Usable again: trigger on, marker shown, door open.
    void EnableEntranceParicle();
    bool IsCoolingDown() const { return coolDownRunning_; }

    // Handlers, public so the hubs can hold them.
    void InteractionHander(bool status);
    void DoorHandler(bool status);
    void HandleCooldownSequence(bool pause);
    void Reset();
    void DisableEntrance();
    void OnClassExit();
    void OnSkipActivityButtonPressed();
    void OnClassUnlock(bool isSessionUnlock);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void AddVisitHandlers();
    void RemoveVisitHandlers();
    void ActvityHandler(Collider& entered);
    void AfterDoorAnimation(bool isSessionUnlock);
    void CooldownTimer();
    void CooldownEnd();
    void StopCooldown();
    void SetFill(float amount);

    bool coolDownRunning_ = false;
    bool coolDownPaused_ = false;
    float coolDownElapsed_ = 0;
};

} // namespace hr
