/*
 * Plays the late-teacher scene, in which the player answers the principal in one of two ways.
 * Starting sets up the camera and animators and brings in the answers after a delay. The ad answer
 * leads through GiveReward to the principal walking off with score 3, and the other leads through
 * PunishTeacher to the slap with score 0. Both paths set answered_, so only one can run, and both
 * finish in EndShot, which shows the closing camera and reports completion.
 */
#include "activities/outdoor/principal/TeacherLateActivityManager.h"

#include "activities/outdoor/principal/LateTeacherUiManager.h"
#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Tween.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"

namespace hr {
namespace {
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void TeacherLateActivityManager::OnStarted() {
    SoundManager::InvokeStopAllSounds();
    SoundManager::InvokePlaySound("BgMain");
    GameEvent::InvokeOnPrincipleActivity();
    GameEvent::InvokeOnDisablePrinciple(false);
    ActivityStarted();
    delay = 0.5f;
    GameEvent::InvokeOnDisableProgressBar();
    if (Teacher) teacherAnimator = Teacher->object().GetInChildren<Animator>(true);
    if (Principle) principleAnimator = Principle->object().GetInChildren<Animator>(true);
    GameEvent::InvokeOnOverlayPanel(false);
    SetShown(PrincipleCam, true);
    Invoke(&TeacherLateActivityManager::ShowPanel, delay + PanelDelaySeconds);
}

void TeacherLateActivityManager::OnDisabled() {
    // Answers the false sent in OnStarted, so the school's own principal figure returns however
    // the scene ends.
    GameEvent::InvokeOnDisablePrinciple(true);
}

void TeacherLateActivityManager::ShowPanel() {
    if (principleAnimator) principleAnimator->SetBool("Talk", true);
    if (LateTeacherUiManager) LateTeacherUiManager->ShowPanel();
}

void TeacherLateActivityManager::OnRadButtonPressed() {
    // Only GiveReward and PunishTeacher set the flag, so a press that brings no reward leaves both
    // answers open.
    if (answered_) return;
    SoundManager::InvokePlaySound("ButtonClick1");
    const bool shown =
        AdsCalling::Instance && AdsCalling::Instance->ShowRewardedAd(RewardedPlacement::TeacherComingLate, this,
                                                                     &TeacherLateActivityManager::GiveReward);
    if (shown) {
        // The answers go only when the reward comes: an ad closed early must leave them to press again.
        GAHandler::LogDesignEvent(GameManager::GetCurrentActivityName() + ":RadOption:Success");
        return;
    }
    // The part before the first colon is the current activity's name. Success is logged when the
    // ad opens, before any reward; this one is logged when none could be shown.
    GAHandler::LogDesignEvent(GameManager::GetCurrentActivityName() + ":RadOption:NotAvailable");
    GameEvent::InvokeOnAdToast();
    if (AdsCalling::Instance) AdsCalling::Instance->LoadRewardedAd();
}

void TeacherLateActivityManager::GiveReward() {
    // Checked again because the reward arrives later than the press, and the other answer may have
    // been taken in between.
    if (answered_) return;
    answered_ = true;
    if (LateTeacherUiManager) LateTeacherUiManager->HidePanel();
    if (ActivityScore) ActivityScore->SetValue(3);
    PrincipleWalk();
    // Has to be set before EndShot runs, which takes its first wait from this field.
    completePanelDelay = AfterAdPanelDelay;
    Run(EndShot(false));
}

void TeacherLateActivityManager::PrincipleWalk() {
    // Without a figure or a target there is no walk, but GiveReward still goes on to the end shot.
    if (!Principle || !principleWalkTransform) return;
    if (principleAnimator) {
        principleAnimator->SetBool("Talk", false);
        principleAnimator->SetBool("Walk", true);
    }
    // The turn and the move start together, each with its own duration. The figure is hidden when
    // the move completes, and the callback keeps its own Ref to it instead of using this
    // component.
    Tween::RotateQuat(Principle, principleWalkTransform->Rotation(), WalkTurnSeconds);
    Tween::Move(Principle, principleWalkTransform->Position(), WalkSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([principle = Principle] {
            if (principle) principle->object().Hide();
        });
}

void TeacherLateActivityManager::PunishTeacher() {
    if (answered_) return;
    answered_ = true;
    SoundManager::InvokePlaySound("ButtonClick1");
    if (LateTeacherUiManager) LateTeacherUiManager->HidePanel();
    SetShown(ResultCam, true);
    SetShown(PrincipleCam, false);
    // Both delays count from the button press, not from one another.
    Invoke(&TeacherLateActivityManager::SetPrincipleSlapPos, SlapPositionSeconds);
    Invoke(&TeacherLateActivityManager::PunishTeacherCallBack, SlapSeconds);
}

void TeacherLateActivityManager::SetPrincipleSlapPos() {
    // The position is local, so it is relative to the figure's parent and not to the world.
    if (Principle) Principle->localPosition = SlapPosition;
}

void TeacherLateActivityManager::PunishTeacherCallBack() {
    if (ActivityScore) ActivityScore->SetValue(0);
    if (principleAnimator) {
        principleAnimator->SetBool("Talk", false);
        principleAnimator->SetBool("Slap", true);
    }
    if (teacherAnimator) teacherAnimator->SetBool("Slap", true);
    completePanelDelay = AfterSlapPanelDelay;
    // The sound, the particle and the end shot are all timed from this moment, when the slap
    // animation is triggered.
    Invoke(&TeacherLateActivityManager::PlayBangSound, BangSoundSeconds);
    Invoke(&TeacherLateActivityManager::PlayBangParticle, BangParticleSeconds);
    Run(EndShot(true));
}

void TeacherLateActivityManager::PlayBangSound() {
    SoundManager::InvokePlaySound("Punch3");
}

void TeacherLateActivityManager::PlayBangParticle() {
    SetShown(BangParticle, true);
}

// The flag picks who leaves the closing view: after the slap CompleteCamTeacher and the principal
// are hidden, after the ad answer the scene's teacher is. The popup comes only after both waits,
// completePanelDelay and then EndShotHoldSeconds.
Routine TeacherLateActivityManager::EndShot(bool slap) {
    co_await Seconds(completePanelDelay);
    SetShown(CompletedCam, true);
    if (slap) {
        SetShown(CompleteCamTeacher, false);
        if (Principle) Principle->object().Hide();
        SoundManager::InvokePlaySound("TeacherDisappointed");
    } else if (Teacher) {
        Teacher->object().Hide();
    }
    co_await Seconds(EndShotHoldSeconds);
    GameEvent::InvokeCompletionPopup(false);
    ActivityCompleted();
}

// Only slides the answers away; answered_ stays as it is, so this does not count as an answer.
void TeacherLateActivityManager::CloseOptionPanel() {
    if (LateTeacherUiManager) LateTeacherUiManager->HidePanel();
}

void TeacherLateActivityManager::SetTeacherScore(int score) {
    if (ActivityScore) ActivityScore->SetValue(score);
}

void TeacherLateActivityManager::InteractionPrincipleHandler(bool shown) {
    GameEvent::InvokeOnDisablePrinciple(shown);
}

} // namespace hr
