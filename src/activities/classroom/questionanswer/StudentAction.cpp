/*
 * Turns a tap into an answer and plays the student's part in what follows. Tap decides which
 * answer index to give, and Select publishes it, stands the student up, records the result and
 * raises OnStudentAnswer a second later. Index 0 is the right answer throughout. The isSelected
 * flag marks the student who is answering: it decides who stays standing, who reacts with sound
 * and emoji, and who puts the close-up away. It lasts until another student is asked or the next
 * question comes.
 */
#include "activities/classroom/questionanswer/StudentAction.h"

#include <vector>

#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

void Show(const Ref<Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

} // namespace

void StudentAction::OnCreated() {
    Subscribe(true);
}

void StudentAction::OnDestroyed() {
    Subscribe(false);
}

void StudentAction::Subscribe(bool add) {
    using E = GK_GameEvent;
    if (add) {
        E::OnAskOther.Add(this, &StudentAction::OnGiveWrongQuestion);
        E::ShowNextQuestion.Add(this, &StudentAction::OnNextQuestion);
        E::TeacherMarkingActivityFinish.Add(this, &StudentAction::ResetAnimatorTriggers);
        E::HappyParticles.Add(this, &StudentAction::PlayHappyParticles);
        E::SadParticles.Add(this, &StudentAction::PlaySadParticles);
    } else {
        E::OnAskOther.Remove(this, &StudentAction::OnGiveWrongQuestion);
        E::ShowNextQuestion.Remove(this, &StudentAction::OnNextQuestion);
        E::TeacherMarkingActivityFinish.Remove(this, &StudentAction::ResetAnimatorTriggers);
        E::HappyParticles.Remove(this, &StudentAction::PlayHappyParticles);
        E::SadParticles.Remove(this, &StudentAction::PlaySadParticles);
    }
}

void StudentAction::OnStarted() {
    // Until this has run, manager_ is empty and a tap does nothing but play its sound.
    manager_ = world().FindComponent<QA_ActivityManager>();
    if (!animator) animator = object().GetInChildren<Animator>();
}

const QuestionInfo* StudentAction::CurrentQuestion() const {
    // StudentManager hands these values over only after its collecting delay; before that there is
    // no question and taps are ignored.
    if (!questionMeta || !currentQuestionIndex) return nullptr;
    return questionMeta->GetQuestionDataByIndex(currentQuestionIndex->GetValue());
}

int StudentAction::DrawWrongAnswer(const QuestionInfo& question) const {
    std::vector<int> wrong;
    // Collects positions in Answers, not in the list of wrong ones, and skips empty entries. For
    // {a, empty, c, d} the list is {2, 3}, so the result is 2 or 3.
    for (int i = 1; i < static_cast<int>(question.Answers.size()); ++i)
        if (question.Answers[std::size_t(i)]) wrong.push_back(i);
    if (wrong.empty()) return -1;
    return wrong[std::size_t(Random::Range(0, static_cast<int>(wrong.size())))];
}

// --- The tap ---

void StudentAction::OnPointerDown(const PointerEvent&) {
    Tap();
}

void StudentAction::Tap() {
    SoundManager::InvokePlaySound("HandRaise");
    if (!CanHandRaise || !manager_) return;
    const QuestionInfo* question = CurrentQuestion();
    if (!question || !QA_ActivityManager::CanBeAsked(*question)) return;
    // The tutorial overrides what the student knows: the first tap gives a wrong answer and later
    // ones the right one. The flag sits on the manager because all students share it.
    if (manager_->TutorialRunning()) {
        // The lesson's first tapped student gets it wrong, so the tutorial can show both verdicts.
        if (!manager_->firstClickDone) {
            manager_->firstClickDone = true;
            Select(DrawWrongAnswer(*question));
        } else {
            Select(0);
        }
        return;
    }
    // Outside the tutorial, the first answer of the lesson is right even if the student wasn't
    // picked as one who knows.
    if (CanGiveCorrectAnswer || manager_->FirstStudentAnswer) {
        manager_->FirstStudentAnswer = false;
        CanGiveCorrectAnswer = true;
        Select(0);
    } else {
        Select(DrawWrongAnswer(*question));
    }
}

void StudentAction::Select(int answerIndex) {
    const QuestionInfo* question = CurrentQuestion();
    // DrawWrongAnswer reports "none" as -1, which must not reach the array access below.
    if (!question || answerIndex < 0) return;
    Answer = question->Answers[std::size_t(answerIndex)].value_or("");
    if (studentAnswerIndex) studentAnswerIndex->SetValue(answerIndex);

    // Must be set before InvokeHandsRaise(false) further down, which seats every hand raiser that
    // isn't selected and would otherwise seat the speaker too.
    isSelected = true;
    if (manager_ && manager_->StudentCamera) {
        if (auto* shot = manager_->StudentCamera->Get<Shot>(); shot && Head) shot->lookAt = Head->transform();
        manager_->StudentCamera->Show();
    }
    // Keeps a second student from being tapped while this answer is pending; the manager asks for
    // the colliders again when hands go up for the next question.
    GK_GameEvent::InvokeStudentColliders(false);

    // Stands up and says it.
    Show(AnswerContainer ? Ref<Object>(AnswerContainer->object().Parent()) : Ref<Object>(), true);
    Stand();
    if (animator) animator->SetBool("Talk", true);
    if (AnswerContainer) AnswerContainer->text = Answer;
    // The row records whether the student was right, at the time of the answer, and doesn't depend
    // on the teacher's verdict. Without a sprite it has no picture.
    if (manager_) {
        auto* sprite = object().GetInChildren<KidsSprite>();
        manager_->AddStudentResult(sprite ? sprite->kidImage : nullptr, answerIndex == 0);
    }
    GK_GameEvent::InvokeHandsRaise(false);
    Invoke(&StudentAction::GiveAnswer, 1.0f);
}

void StudentAction::GiveAnswer() {
    GK_GameEvent::InvokeOnStudentAnswer();
}

// --- Animations ---

void StudentAction::RaiseHand() {
    if (animator) animator->SetBool("HandUp", true);
    Show(ArrowImage, true);
}

void StudentAction::Sit() {
    StopTalking();
    if (animator) {
        animator->SetBool("HandUp", false);
        animator->SetBool("Sit", true);
    }
    Show(ArrowImage, false);
}

void StudentAction::Stand() {
    if (animator) {
        animator->SetBool("HandUp", false);
        animator->SetBool("Sit", false);
    }
    Show(ArrowImage, false);
}

void StudentAction::StopTalking() {
    if (animator) animator->SetBool("Talk", false);
}

void StudentAction::HideBubble() {
    if (AnswerContainer)
        if (Object* bubble = AnswerContainer->object().Parent()) bubble->Hide();
}

void StudentAction::Happy() {
    initialPos = transform().localPosition;
    StopTalking();
    // Sound and emoji belong to the answering student; the animation plays for whoever is called.
    // Sad and Angry follow the same pattern.
    if (isSelected) {
        SoundManager::InvokePlaySound("yuhooKid");
        Show(happyEmoji, true);
    }
    if (animator) animator->SetTrigger("Cheer");
    HideBubble();
    Show(ArrowImage, false);
}

void StudentAction::Sad() {
    StopTalking();
    if (isSelected) {
        SoundManager::InvokePlaySound("KidSad");
        Show(sadEmoji, true);
    }
    if (animator) animator->SetTrigger("Disappointed");
    HideBubble();
    Show(ArrowImage, false);
}

void StudentAction::Angry() {
    StopTalking();
    if (isSelected) {
        SoundManager::InvokePlaySound("KidAngry");
        Show(angryEmoji, true);
    }
    if (animator) animator->SetTrigger("Rage");
    HideBubble();
    Show(ArrowImage, false);
}

// --- Hub handlers ---

void StudentAction::OnGiveWrongQuestion() {
    if (!isSelected) return;
    isSelected = false;
    // With the right to raise a hand gone, a later HandsRaise(true) passes this student over, so
    // the same question goes to someone else.
    CanHandRaise = false;
    Sit();
    if (manager_ && manager_->StudentCamera) manager_->StudentCamera->Hide();
}

void StudentAction::OnNextQuestion() {
    // Every student handles this event, but only the one who was answering should hide the shared
    // camera, so the flag is kept before it is cleared.
    const bool wasSelected = isSelected;
    CanHandRaise = false;
    isSelected = false;
    Sit();
    if (wasSelected && manager_ && manager_->StudentCamera) manager_->StudentCamera->Hide();
    HideBubble();
}

void StudentAction::ResetAnimatorTriggers() {
    // The lesson is over: nobody answers any more.
    CanHandRaise = false;
    Show(ArrowImage, false);
    if (!animator) return;
    // Clears reactions that are still waiting, so none starts after the lesson has ended.
    for (const char* trigger : {"Cheer", "Disappointed", "Rage"}) animator->ResetTrigger(trigger);
    animator->SetBool("HandUp", false);
}

void StudentAction::PlayHappyParticles() {
    // The counterpart of Happy: here the emoji goes to the classmates, while the answering student
    // gets its own from the verdict.
    if (!isSelected) Show(happyEmoji, true);
}

void StudentAction::PlaySadParticles() {
    if (!isSelected) Show(sadEmoji, true);
}

} // namespace hr
