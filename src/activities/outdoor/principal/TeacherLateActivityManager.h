#pragma once

// The principal catches the teacher coming in late. He scolds, and the teacher answers one of two
// ways: watch an ad, after which he lets it go and walks off (result 3), or take the slap (result 0).
// Either way the scene closes on an end shot and the outdoor completion panel.
//
// The answers stay on screen until the ad has actually paid: an ad closed early leaves them there to
// try again or take the slap.

#include <memory>

#include "core/ActivityManager.h"
#include "core/Variables.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class LateTeacherUiManager;

class TeacherLateActivityManager : public ActivityManager {
public:
    // Where the principal stands to slap, in the scene's own frame; the scene is laid out around it.
    static constexpr Vec3 SlapPosition{-0.2724788f, -0.1987267f, 3.257901f};
    static constexpr float PanelDelaySeconds = 0.25f;
    static constexpr float SlapPositionSeconds = 0.35f;
    static constexpr float SlapSeconds = 1.0f;
    static constexpr float BangSoundSeconds = 0.1f, BangParticleSeconds = 0.25f;
    static constexpr float AfterAdPanelDelay = 1.0f, AfterSlapPanelDelay = 1.75f;
    static constexpr float EndShotHoldSeconds = 0.5f;
    static constexpr float WalkTurnSeconds = 0.5f, WalkSeconds = 2.0f;

    Ref<Transform> Teacher;
    Ref<Transform> Principle;
    Ref<Transform> principleWalkTransform;
    Ref<hr::LateTeacherUiManager> LateTeacherUiManager;
    Ref<Object> PrincipleCam, ResultCam, CompletedCam, CompleteCamTeacher;
    std::shared_ptr<Int> ActivityScore;
    Ref<Object> BangParticle;
    Ref<Animator> teacherAnimator, principleAnimator;
    float delay = 0;
    float completePanelDelay = 0;

    // The answers' buttons.
    void OnRadButtonPressed();
    void PunishTeacher();
    // Kept for the panel's wiring; nothing in code calls them.
    void CloseOptionPanel();
    void SetTeacherScore(int score);
    void InteractionPrincipleHandler(bool shown);

protected:
    void OnStarted() override;
    void OnDisabled() override;

private:
    void ShowPanel();
    void GiveReward();
    void PrincipleWalk();
    void SetPrincipleSlapPos();
    void PunishTeacherCallBack();
    void PlayBangSound();
    void PlayBangParticle();
    Routine EndShot(bool slap);

    bool answered_ = false;
};

} // namespace hr
