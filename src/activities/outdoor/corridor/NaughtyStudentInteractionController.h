#pragma once

// How the teacher deals with a naughty student at the end of a corridor scene: three response buttons
// with short callouts (send the student to the principal, punch with a boxing glove on a spring, spray
// the student back), each played as a short slapstick sequence that ends in the completion panel's
// outdoor form. Every response is a full success: the result score is set to 3 before the panel opens.
//
// A scene plays one response. The first press (or the reward of a rewarded option) takes the stage;
// a later press or a reward that arrives late changes nothing.
//
//     controller.ShowOptions(bullyAnimator, this, &BullyActivityManager::OnActivityComplete);

#include <memory>
#include <string>

#include "core/ContentTables.h"
#include "core/Variables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"

namespace hr {

class Animator;
class SelectOptionBtn;
class Text;

class NaughtyStudentInteractionController : public Component {
public:
    static constexpr int ResponseScore = 3;

    // Templates, instantiated under this object.
    std::string sprayPrefab, glovePrefab, powVFXprefab;
    Ref<Transform> spraySpawn, gloveSpawn, gloveHit, hitVFXSpawn, studentWalkAway;
    Ref<Object> canvas;
    Ref<SelectOptionBtn> btn1, btn2, btn3; // send to principal, punch, spray
    Ref<Text> negativeInfo, positiveInfo1, positiveInfo2;
    std::shared_ptr<const CalloutInfoData> infoData;
    Ref<Object> interactionCompleted;
    Ref<Object> confetti;
    Ref<Animator> _teacher;
    // The score the completion panel grades.
    std::shared_ptr<Int> resultScore;
    // Raised once, half a second after the completion panel was asked for.
    Event<> OnInteractionCompleted;

    // Timings of the responses, in game seconds.
    static constexpr float PrincipalWaitSeconds = 1.5f;
    static constexpr float PunchWindUpSeconds = 0.25f;
    static constexpr float GloveFlightSeconds = 1.0f;
    static constexpr float GloveTurnSeconds = 0.6f;
    static constexpr float GloveHitSeconds = 0.175f;
    static constexpr float KnockoutFadeSeconds = 0.1f;
    static constexpr float AfterPunchSeconds = 1.0f;
    static constexpr float SpraySeconds = 2.0f;
    static constexpr float SprayShakeDegrees = 30;
    static constexpr int SprayShakeVibrato = 10;
    static constexpr float SprayFadeSeconds = 0.5f;
    static constexpr float WalkFadeSeconds = 0.25f;
    static constexpr float WalkTurnSeconds = 0.5f;
    static constexpr float WalkAwaySeconds = 5.0f;
    static constexpr float CompletedShowSeconds = 1.0f;
    static constexpr float ReportSeconds = 0.5f;
    static constexpr float CelebrateSeconds = 0.5f;

    // Called by the scene when its opening has played: fills the callouts and shows the buttons.
    template <typename T>
    void ShowOptions(Ref<Animator> student, T* owner, void (T::*onCompleted)()) {
        OnInteractionCompleted.Add(owner, onCompleted);
        Offer(student);
    }

    void SendStudentToPrincipal();
    void PunchStudent();
    void SprayStudent();

    // Whether a response has taken the stage.
    bool Responded() const { return responded_; }
    // Ends whatever response is playing (the scene is being removed).
    void StopResponse();

protected:
    void OnDestroyed() override;

private:
    void Offer(Ref<Animator> student);
    bool BeginResponse();
    void SendAway();
    Routine PrincipalSequence();
    Routine PunchSequence();
    Routine SpraySequence();
    Routine CompletionSequence();
    std::size_t Pick(std::size_t count);
    std::string RandomMessage(const std::vector<std::string>& messages);

    Ref<Animator> studentAnimator;
    Ref<Object> spray, glove;
    bool responded_ = false;
};

} // namespace hr
