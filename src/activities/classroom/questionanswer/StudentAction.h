#pragma once

// One student of the question-and-answer lesson: raises a hand when drawn, answers when the teacher
// taps it (right when it knows, else a wrong answer drawn from the question's), stands for its answer
// in the close-up with the answer in a bubble, and reacts to the teacher's verdict.
//
// Its animator plays the cast's controller: the hand is "HandUp", sitting is "Sit", answering is
// standing with "Talk", and the reactions are the one-shots "Cheer", "Disappointed" and "Rage".

#include <memory>
#include <string>

#include "core/ContentTables.h"
#include "core/Variables.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class QA_ActivityManager;
class Text;

class StudentAction : public Component {
public:
    // The student's own animator (the worn figure's) when not set.
    Ref<Animator> animator;
    bool CanHandRaise = false;
    bool CanGiveCorrectAnswer = false;
    // The bubble's text; its parent object is the bubble.
    Ref<Text> AnswerContainer;
    Ref<Object> ArrowImage;
    Ref<Object> Head;
    Ref<Object> happyEmoji, sadEmoji, angryEmoji;

    // Given by the student manager.
    std::shared_ptr<Int> studentAnswerIndex, currentQuestionIndex;
    std::shared_ptr<const hr::QuestionMeta> questionMeta;

    bool isStdSelected() const { return isSelected; }
    const std::string& GivenAnswer() const { return Answer; }

    // A tap on the student (its collider takes it while the students can be tapped).
    void Tap();

    void RaiseHand();
    void Sit();
    void Stand();
    void Happy();
    void Sad();
    void Angry();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnPointerDown(const PointerEvent&) override;

private:
    void Subscribe(bool add);
    const QuestionInfo* CurrentQuestion() const;
    // A wrong answer of the question, drawn at random; -1 when it has none.
    int DrawWrongAnswer(const QuestionInfo& question) const;
    void Select(int answerIndex);
    void GiveAnswer();
    void HideBubble();
    void StopTalking();

    void OnGiveWrongQuestion();
    void OnNextQuestion();
    void ResetAnimatorTriggers();
    void PlayHappyParticles();
    void PlaySadParticles();

    std::string Answer;
    bool isSelected = false;
    Vec3 initialPos{0};
    Ref<QA_ActivityManager> manager_;
};

} // namespace hr
