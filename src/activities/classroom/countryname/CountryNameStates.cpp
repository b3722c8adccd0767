#include "activities/classroom/countryname/CountryNameStates.h"

#include "activities/classroom/common/WalkOff.h"
#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/CountryNameActivity.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

constexpr float Fade = 0.1f;

// The lesson's own cheer turns in world space, the normalised straight-line way.
Quat TurnTowards(Quat from, Quat target, float t) {
    t = Clamp01(t);
    if (glm::dot(from, target) < 0) target = -target;
    return glm::normalize(glm::lerp(from, target, t));
}

} // namespace

AnsweringState::AnsweringState(Ref<Animator> animator, Ref<AIControllerCountryName> controller)
    : animator(animator), controllerCountryName(controller) {}

void AnsweringState::Enter() {
    if (animator) animator->CrossFade("Idle", Fade);
    if (!controllerCountryName) return;
    std::string name;
    auto* lesson = controllerCountryName->object().GetInParent<CountryNameActivity>();
    const auto& flags = controllerCountryName->FlagCollections();
    if (controllerCountryName->WillGiveCorrectAnswer() && lesson)
        name = lesson->OnGlobeCountryName();
    else if (flags && !flags->flagsList.empty())
        name = flags->flagsList[std::size_t(Random::Range(0, static_cast<int>(flags->flagsList.size())))].countryName;
    CountryNameEvents::OnAnsweringInvoke(name);
}

StepForwardStateCountryName::StepForwardStateCountryName(Ref<Animator> animator, Ref<Transform> character,
                                                         Ref<AIControllerCountryName> controller)
    : animator(animator), characterTransform(character), aiController(controller) {}

void StepForwardStateCountryName::Enter() {
    if (animator) animator->Play("StepForward");
    timer = 0;
}

void StepForwardStateCountryName::Execute() {
    if (!aiController || !characterTransform) return;
    bool done = aiController->IsActive() ? aiController->IsDestinationReached() : timer > moveDuration;
    if (done) {
        Exit();
        return;
    }
    Transform& t = *characterTransform;
    t.localPosition += t.localRotation * Axis::Forward * (moveSpeed * Time::DeltaTime());
    if (!aiController->IsActive()) timer += Time::DeltaTime();
}

void StepForwardStateCountryName::Exit() {
    if (!aiController) return;
    aiController->SetTransitionToIdle(true);
    if (aiController->IsActive()) aiController->SetDestinationReached(false);
}

CryingStateCountryName::CryingStateCountryName(Ref<Animator> animator, Ref<AIControllerCountryName> controller)
    : animator(animator), aIController(controller) {}

void CryingStateCountryName::Enter() {
    if (animator) animator->CrossFade("Crying", Fade);
    SoundManager::InvokePlaySound("KidSad");
}

void CryingStateCountryName::Execute() {
    if (timer > duration) {
        if (aIController) aIController->GoToDisappointmentWalkStateState();
        return;
    }
    timer += Time::DeltaTime();
}

AngryStateCountryName::AngryStateCountryName(Ref<Animator> animator, Ref<AIControllerCountryName> controller)
    : animator(animator), aIController(controller) {}

void AngryStateCountryName::Enter() {
    if (animator) animator->Play("Angry");
    SoundManager::InvokePlaySound("KidAngry");
}

void AngryStateCountryName::Execute() {
    if (timer > duration) {
        if (aIController) aIController->GoToDisappointmentWalkStateState();
        return;
    }
    timer += Time::DeltaTime();
}

DisappointmentWalkStateCountryName::DisappointmentWalkStateCountryName(Ref<Animator> animator, Ref<Transform> player)
    : animator(animator), playerTransform(player) {}

void DisappointmentWalkStateCountryName::Enter() {
    if (animator) animator->Play("DisappointmentWalk");
    targetRotation = FromEuler({0, WalkOff::TargetYawDegrees, 0});
}

void DisappointmentWalkStateCountryName::Execute() {
    if (playerTransform) WalkOff::Step(*playerTransform, targetRotation, rotationSpeed, moveSpeed, Time::DeltaTime());
}

HappyStateCountryName::HappyStateCountryName(Ref<Animator> animator, Ref<Transform> player)
    : animator(animator), playerTransform(player) {}

void HappyStateCountryName::Enter() {
    if (animator) {
        animator->applyRootMotion = true;
        animator->CrossFade("Happy", Fade);
    }
    targetRotation = FromEuler({0, WalkOff::TargetYawDegrees, 0});
}

void HappyStateCountryName::Execute() {
    if (!playerTransform) return;
    Transform& t = *playerTransform;
    float dt = Time::DeltaTime();
    t.SetRotation(TurnTowards(t.Rotation(), targetRotation, dt * rotationSpeed));
    t.SetPosition(t.Position() + Axis::Right * (moveSpeed * dt));
}

IdleStateCountryName::IdleStateCountryName(Ref<Animator> animator) : animator(animator) {}

void IdleStateCountryName::Enter() {
    if (animator) animator->CrossFade("Idle", Fade);
}

} // namespace hr
