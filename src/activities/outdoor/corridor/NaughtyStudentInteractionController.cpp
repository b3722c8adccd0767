/*
 * Offers three ways to deal with a student and plays the chosen one. Offer stores the student's
 * animator, connects the buttons and fills in the labels; each button's handler must pass
 * BeginResponse before it may run its sequence. All three sequences end in CompletionSequence,
 * which shows the result, raises OnInteractionCompleted and celebrates. StopResponse can cut this
 * off at any wait.
 */
#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"

#include <random>

#include "activities/outdoor/corridor/SelectOptionBtn.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Text.h"

namespace hr {

namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

} // namespace

void NaughtyStudentInteractionController::Offer(Ref<Animator> student) {
    studentAnimator = student;
    if (btn1) btn1->OnSelectOption.Add(this, &NaughtyStudentInteractionController::SendStudentToPrincipal);
    if (btn2) btn2->OnSelectOption.Add(this, &NaughtyStudentInteractionController::PunchStudent);
    if (btn3) btn3->OnSelectOption.Add(this, &NaughtyStudentInteractionController::SprayStudent);
    if (infoData) {
        // An empty list of negative messages blanks this label, whereas an empty list of cheers
        // leaves both positive labels as they were.
        SetLabel(negativeInfo, RandomMessage(infoData->negativeMessages));
        // Two different cheers when there are two to give: the same line twice reads as a mistake.
        const auto& cheers = infoData->positiveMessages;
        if (!cheers.empty()) {
            std::size_t first = Pick(cheers.size());
            // Steps on from `first` by 1 to size - 1 places and wraps, so it cannot land on
            // `first` again. With three cheers and first = 2, the pick of 0 or 1 gives (3 + 0) % 3
            // = 0 or (3 + 1) % 3 = 1. A single cheer fills both labels.
            std::size_t second = cheers.size() > 1 ? (first + 1 + Pick(cheers.size() - 1)) % cheers.size() : first;
            SetLabel(positiveInfo1, cheers[first]);
            SetLabel(positiveInfo2, cheers[second]);
        }
    }
    SetShown(canvas, true);
}

// `count` must be at least 1, because 0 - 1 would wrap to a huge upper bound; callers test for an
// empty list first.
std::size_t NaughtyStudentInteractionController::Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(world().Rng());
}

std::string NaughtyStudentInteractionController::RandomMessage(const std::vector<std::string>& messages) {
    return messages.empty() ? std::string() : messages[Pick(messages.size())];
}

// The first response wins: a rewarded option's reward may arrive after another button was pressed.
bool NaughtyStudentInteractionController::BeginResponse() {
    if (responded_) return false;
    responded_ = true;
    SetShown(canvas, false);
    // Dealing with the student is always the right call; the panel grades this, not what an earlier
    // activity left behind.
    if (resultScore) resultScore->SetValue(ResponseScore);
    return true;
}

void NaughtyStudentInteractionController::SendStudentToPrincipal() {
    if (BeginResponse()) Run(PrincipalSequence());
}

void NaughtyStudentInteractionController::PunchStudent() {
    if (BeginResponse()) Run(PunchSequence());
}

void NaughtyStudentInteractionController::SprayStudent() {
    if (BeginResponse()) Run(SpraySequence());
}

// Called by the scene as it begins removal, so a response still waiting does not go on to show its
// result or report completion.
void NaughtyStudentInteractionController::StopResponse() {
    StopAllRoutines();
}

Routine NaughtyStudentInteractionController::PrincipalSequence() {
    SendAway();
    co_await Seconds(PrincipalWaitSeconds);
    co_await CompletionSequence();
}

Routine NaughtyStudentInteractionController::PunchSequence() {
    co_await Seconds(PunchWindUpSeconds);
    // The glove needs both a start and a target. Without either one the flight is skipped, but the
    // knockout, the sound and the completion still follow.
    if (gloveSpawn && gloveHit) {
        if (Object* made = world().Instantiate(glovePrefab, &object())) {
            glove = made;
            Transform& t = made->transform();
            t.SetPosition(gloveSpawn->Position());
            t.SetRotation(gloveSpawn->Rotation());
            // The callback keeps its own Ref and only hides the glove; OnDestroyed destroys it
            // through the `glove` field.
            Ref<Object> flying = made;
            Tween::Move(&t, gloveHit->Position(), GloveFlightSeconds).SetEase(Ease::OutElastic).OnComplete([flying] {
                if (flying) flying->Hide();
            });
            Tween::Rotate(&t, gloveHit->EulerAngles(), GloveTurnSeconds);
        }
    }
    if (hitVFXSpawn)
        if (Object* pow = world().Instantiate(powVFXprefab, &object()))
            pow->transform().SetPosition(hitVFXSpawn->Position());
    // Counted from the launch, as the tweens do not hold up the routine. The knockout therefore
    // follows this wait, not the end of the flight.
    co_await Seconds(GloveHitSeconds);
    if (studentAnimator) studentAnimator->CrossFade("Knockout", KnockoutFadeSeconds);
    SoundManager::InvokePlaySound("Pow");
    co_await Seconds(AfterPunchSeconds);
    co_await CompletionSequence();
}

Routine NaughtyStudentInteractionController::SpraySequence() {
    if (spraySpawn)
        if (Object* made = world().Instantiate(sprayPrefab, &object())) {
            spray = made;
            made->transform().SetPosition(spraySpawn->Position());
            made->transform().SetRotation(spraySpawn->Rotation());
            // The shake lasts as long as the wait below, so the can is hidden just as it stops
            // moving.
            Tween::ShakeRotation(&made->transform(), SpraySeconds, SprayShakeDegrees, SprayShakeVibrato);
        }
    SoundManager::InvokePlaySound("Spray");
    if (studentAnimator) studentAnimator->CrossFade("Spray", SprayFadeSeconds);
    co_await Seconds(SpraySeconds);
    SetShown(spray, false);
    SendAway();
    co_await Seconds(PrincipalWaitSeconds);
    co_await CompletionSequence();
}

// Starts the walk and returns at once; callers do their own waiting before completion. With no
// studentWalkAway the animation plays but the student neither moves nor hides.
void NaughtyStudentInteractionController::SendAway() {
    if (!studentAnimator) return;
    studentAnimator->CrossFade("Walk", WalkFadeSeconds);
    if (!studentWalkAway) return;
    Ref<Transform> student = &studentAnimator->object().transform();
    // Held for the callback, which may run after the student has been destroyed with its scene.
    Ref<Object> walker = studentAnimator->object();
    Tween::Rotate(student, studentWalkAway->EulerAngles(), WalkTurnSeconds);
    Tween::Move(student, studentWalkAway->Position(), WalkAwaySeconds).SetEase(Ease::Linear).OnComplete([walker] {
        if (walker) walker->Hide();
    });
}

Routine NaughtyStudentInteractionController::CompletionSequence() {
    SetShown(interactionCompleted, true);
    co_await Seconds(CompletedShowSeconds);
    GameEvent::InvokeCompletionPopup(false);
    co_await Seconds(ReportSeconds);
    // Raised before the celebration, so a StopResponse during the next wait drops only the
    // confetti, the sound and the teacher's win, not the report.
    OnInteractionCompleted.Raise();
    co_await Seconds(CelebrateSeconds);
    SetShown(confetti, true);
    SoundManager::InvokePlaySound("LevelPassed");
    if (_teacher) _teacher->SetTrigger("Win");
}

void NaughtyStudentInteractionController::OnDestroyed() {
    if (spray) spray->Destroy();
    if (glove) glove->Destroy();
}

} // namespace hr
