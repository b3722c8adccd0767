/*
 * Moves and animates a student through its turn: stepping up, answering, cheering and walking to
 * its watching place. Enter does the one-off work of a state and Execute advances it by one frame,
 * scaled by the frame time. The answer leaves here as an event, which the activity stores and the
 * interface takes as its cue to show the buttons.
 */
#include "activities/classroom/countryname/CountryNameStates.h"

#include "activities/classroom/common/WalkOff.h"
#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/CountryNameActivity.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

constexpr float Fade = 0.1f;

} // namespace

AnsweringState::AnsweringState(Ref<Animator> animator, Ref<AIControllerCountryName> controller)
    : animator(animator), controllerCountryName(controller) {}

// A student picked to be right reads the country from the lesson above it in the scene; otherwise
// the name is drawn from the flag list. With neither at hand the answer is still raised, with an
// empty name.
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
    : StepForwardState(animator, character, controller) {
    moveDuration = 1.0f;
}

void StepForwardStateCountryName::Execute() {
    if (!aiController || !characterTransform) return;
    // The active student walks until it is told it has arrived, however long that takes; the
    // others stop once their timer passes moveDuration, 1 second.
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
    // Cleared so that this arrival does not end the active student's next step as soon as it
    // begins.
    if (aiController->IsActive()) aiController->SetDestinationReached(false);
}

void WalkToWatchState::Execute() {
    if (!student) return;
    Transform& t = *student;
    const float dt = Time::DeltaTime();
    if (!arrived_) {
        Vec3 ahead = place - t.Position();
        ahead.y = 0;
        const float left = glm::length(ahead);
        // Snapping when one frame's step would cover the rest prevents overshooting, and also
        // keeps a distance of zero out of the division below. At speed 1 and a 0.02 s frame, 0.015
        // left is closed at once. The student's own height is kept throughout.
        if (left <= speed * dt) {
            t.SetPosition({place.x, t.Position().y, place.z});
            arrived_ = true;
            if (animator) animator->CrossFade("Idle", Fade);
        } else {
            t.SetPosition(t.Position() + ahead / left * (speed * dt));
            t.SetRotation(WalkOff::TurnTowards(t.Rotation(), LookRotation(ahead), dt * WalkOff::RotationSpeed));
            return;
        }
    }
    t.SetRotation(WalkOff::TurnTowards(t.Rotation(), facing, dt * WalkOff::RotationSpeed));
}

void HappyStateCountryName::Enter() {
    if (animator) {
        animator->applyRootMotion = true;
        animator->CrossFade("Happy", Fade);
    }
    FaceTheWayOut();
}

void HappyStateCountryName::Execute() {
    if (!playerTransform) return;
    Transform& t = *playerTransform;
    float dt = Time::DeltaTime();
    t.SetRotation(WalkOff::TurnTowards(t.Rotation(), targetRotation, dt * rotationSpeed));
    // Adds to the world position, so a turned parent does not bend the path.
    t.SetPosition(t.Position() + Axis::Right * (moveSpeed * dt));
}

} // namespace hr
