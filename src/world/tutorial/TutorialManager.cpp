/*
 * Runs the talk and the lock lesson as a chain of events and delayed calls. Two stored flags
 * choose the lesson at start and again at each class exit. Closing the start prompt shows the
 * first guide line, closing the dialogue sends the principal off and leads to the science guide,
 * and the completion event opens everything and destroys this object. Player control is handed
 * back by timers, so the delays decide when walking is possible.
 */
#include "world/tutorial/TutorialManager.h"

#include "core/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "services/analytics/GAHandler.h"
#include "world/ClassDoorHandler.h"
#include "world/EnterClass.h"
#include "world/NavmeshPathDraw.h"
#include "world/PlayerCamera.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {
namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsSet(const std::shared_ptr<DBBool>& flag) {
    return flag && flag->GetValue();
}

void ShowGuide(const Ref<NavmeshPathDraw>& guide, bool shown) {
    if (!guide) return;
    // The object is activated before Draw is called on it, and hidden before Stop.
    guide->object().SetActive(shown);
    if (shown)
        guide->Draw();
    else
        guide->Stop();
}

} // namespace

void TutorialManager::OnCreated() {
    Subscribe(true);
}

void TutorialManager::OnDestroyed() {
    Subscribe(false);
}

void TutorialManager::Subscribe(bool add) {
    using T = TutorialManager;
    // One list serves both directions, so a handler added here is also removed when the object is
    // destroyed.
    auto bind = [this, add](auto& event, auto method) {
        if (add)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    bind(Tutorial_GameEvent::DialoguePanel, &T::DialoguePanelHandler);
    bind(Tutorial_GameEvent::TutorialComplete, &T::OnTutoriaComplete);
    bind(Tutorial_GameEvent::OnCloseInstructionPanel, &T::OnInstructionPanelClose);
    bind(Tutorial_GameEvent::PrincipleFootPrint, &T::PrincipleFootPrint);
    bind(Tutorial_GameEvent::ScienceFootPrint, &T::ScienceFootPrint);
    bind(GameEvent::OnExitClass, &T::OnClassExit);
    if (TutorialJoystickButton) bind(TutorialJoystickButton->onClick, &T::OnTutorialJoystickButtonPressed);
}

void TutorialManager::OnStarted() {
    if (Principle) principleAnim_ = Principle->GetInChildren<Animator>(true);
    SetShown(TutorialObject, true);
    // With both flags set neither lesson starts, and the component just waits for the completion
    // event.
    if (!IsSet(IsTutorialFinish))
        SetUpTalkLesson();
    else if (!IsSet(IsLockTutorialComplete))
        StartLockLesson();
}

// --- The talk ---

void TutorialManager::SetUpTalkLesson() {
    SetShown(Principle, true);
    SetShown(DialogueTrigger, true);
    if (TutorialJoystickButton) TutorialJoystickButton->object().Show();
    SetShown(InfinityJoystick, true);
    SetShown(EntranceTrigger, false);
    for (const Ref<Object>& holder : ActivityHolder) SetShown(holder, false);
    SetShown(ScienceAcitivty, false);
    SetShown(LastExitDoor, true);
}

void TutorialManager::OnTutorialJoystickButtonPressed() {
    GAHandler::LogDesignEvent("Tutorial:PrincipalTalk:Start");
    // This class listens to that event itself, so the tap goes on in OnInstructionPanelClose, the
    // same path InstructionPanel takes when it closes.
    Tutorial_GameEvent::InvokeCloseInstructionPanel();
    if (TutorialJoystickButton) TutorialJoystickButton->object().Hide();
    SetShown(InfinityJoystick, false);
}

void TutorialManager::OnInstructionPanelClose() {
    SetShown(ScienceAcitivty, true);
    Tutorial_GameEvent::InvokePrincipleFootprint(true);
    Invoke(&TutorialManager::EnableController, UnfreezeSeconds);
}

void TutorialManager::EnableController() {
    GameEvent::InvokeFreeInputHandler(false);
}

void TutorialManager::PrincipleFootPrint(bool shown) {
    ShowGuide(NavMeshPrinciple, shown);
}

void TutorialManager::ScienceFootPrint(bool shown) {
    ShowGuide(NavMeshScience, shown);
}

void TutorialManager::DialoguePanelHandler(bool shown) {
    if (shown) {
        SetShown(TutorialDialoguePanel, true);
        return;
    }
    SetShown(TutorialDialoguePanel, false);
    SetShown(LastExitDoor, false);
    SetShown(EntranceTrigger, true);
    PrincipleWalk();
    // Control comes back in two hops: the camera shifts after 0.5 s and ShowScienceGuide follows
    // 1.8 s later, about 2.3 s after the panel closes.
    Invoke(&TutorialManager::ShiftCamera, CameraShiftSeconds);
}

void TutorialManager::PrincipleWalk() {
    if (!Principle || !PrincipleWalkTransform) return;
    if (principleAnim_) {
        principleAnim_->SetBool("Talk", false);
        principleAnim_->SetBool("Walk", true);
    }
    Ref<Transform> body = Principle->transform();
    // The turn and the walk start together; the turn is over after 0.5 s of the 4 s walk.
    Tween::RotateQuat(body, PrincipleWalkTransform->Rotation(), WalkTurnSeconds);
    // Linear easing keeps the pace even under the walk animation. The callback holds its own Ref,
    // because the principal may be gone when the walk ends.
    Tween::Move(body, PrincipleWalkTransform->Position(), WalkSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([principle = Principle] {
            if (principle) principle->Hide();
        });
}

void TutorialManager::ShiftCamera() {
    GAHandler::LogDesignEvent("Tutorial:ScienceClass:Start");
    if (PlayerCamera) PlayerCamera->ActivateCameraByIndex(0);
    GameEvent::InvokeResetJoystick();
    Invoke(&TutorialManager::ShowScienceGuide, ScienceGuideSeconds);
}

void TutorialManager::ShowScienceGuide() {
    Tutorial_GameEvent::InvokeScienceFootprint(true);
    GameEvent::InvokeFreeInputHandler(false);
}

// --- The first class and the lock lesson ---

void TutorialManager::OnClassExit() {
    // Three cases: class finished but lock lesson not, which starts that lesson; class not
    // finished, which reopens its entrance; both finished, where nothing happens here and
    // TutorialFlowManager acts on the same event.
    if (IsSet(IsTutorialFinish) && !IsSet(IsLockTutorialComplete)) {
        GAHandler::LogDesignEvent("Tutorial:ScienceClass:Complete");
        StartLockLesson();
        return;
    }
    // Left the first class without its payout: its entrance closed behind the teacher, and nothing
    // else in the school is open yet.
    if (!IsSet(IsTutorialFinish)) Run(ReopenScienceEntrance());
}

Routine TutorialManager::ReopenScienceEntrance() {
    // With no entrance to reopen the routine ends before it waits for anything.
    Ref<EnterClass> entrance = ScienceAcitivty ? ScienceAcitivty->Get<EnterClass>() : nullptr;
    if (!entrance) co_return;
    // Opened around a teacher still standing in the doorway, it would take them straight back in.
    Until away{[&] {
        // A lost player or entrance ends the wait instead of holding the routine for good.
        if (!Player || !entrance) return true;
        Vec3 d = Player->Position() - entrance->transform().Position();
        // Compares squares and ignores height: the limit is 1.8 * 1.8 = 3.24, so a teacher 1 m off
        // in x and 1.5 m in z (3.25) is just far enough.
        return d.x * d.x + d.z * d.z > ReopenDistance * ReopenDistance;
    }};
    co_await away;
    // Both conditions are tested again because either may have changed while the routine was
    // suspended.
    if (entrance && !IsSet(IsTutorialFinish)) entrance->EnableEntranceParicle();
}

void TutorialManager::StartLockLesson() {
    if (IsSet(IsLockTutorialComplete)) return;
    GAHandler::LogDesignEvent("Tutorial:UnlockClass:Start");
    if (ScienceAcitivty)
        if (auto* door = ScienceAcitivty->Get<ClassDoorHandler>()) door->CloseTheDoor();
    // The science line goes off before the one to the locked class comes on, so only one of the
    // two guides the player.
    ShowGuide(NavMeshScience, false);
    for (const Ref<Object>& holder : ActivityHolder) SetShown(holder, false);
    SetShown(HistoryLockActivity, true);
    SetShown(Principle, false);
    SetShown(DialogueTrigger, false);
    ShowGuide(NavMeshLockClass, true);
}

// --- The end of the whole tutorial ---

void TutorialManager::OnTutoriaComplete() {
    SetShown(EntranceTrigger, true);
    SetShown(TutorialObject, false);
    for (const Ref<Object>& holder : ActivityHolder) SetShown(holder, true);
    SetShown(ScienceAcitivty, true);
    if (ScienceAcitivty)
        if (auto* entrance = ScienceAcitivty->Get<EnterClass>()) entrance->EnableEntranceParicle();
    // TutorialFlowManager raised this with false on its way to the completion event, so the true
    // has to come now, after it.
    GameEvent::InvokeOnPrincipleActivityFinish(true);
    // Comes last; destroying the object leads to OnDestroyed, which takes the handlers off the
    // hubs.
    object().Destroy();
}

void TutorialManager::ShowInstructionPanel() {
    if (!InstructionPanel.empty()) world().Instantiate(InstructionPanel, nullptr);
}

} // namespace hr
