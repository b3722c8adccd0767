/*
 * Guides the player's marking during the tutorial by pointing a hand at the button that fits the
 * answer and locking the other one. SetQuestionResult starts a round and DisableHand ends it,
 * counting rounds in QuestionIndex.
 */
#include "activities/classroom/questionanswer/TutorialQAActivity.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace hr {

void TutorialQAActivity::SetQuestionResult(bool isCorrect) {
    isAnsCorrect = isCorrect;
    EnableTutorialHand();
}

void TutorialQAActivity::EnableTutorialHand() {
    if (!WrongButton || !RightButton) return;
    // The buttons keep their places from now on, whatever order they are drawn in.
    if (GridLayoutGroup) GridLayoutGroup->SetEnabled(false);
    Button& target = isAnsCorrect ? *RightButton : *WrongButton;
    Button& other = isAnsCorrect ? *WrongButton : *RightButton;
    // Moves the target behind its siblings in the order: with four children it gets index 4 - 1 =
    // 3, and without a parent 1 - 1 = 0.
    target.object().SetSiblingIndex(
        static_cast<int>(target.object().Parent() ? target.object().Parent()->Children().size() : 1) - 1);
    other.SetEnabled(false);
    target.SetEnabled(true);
    if (!TutorialHand) return;
    // The hand becomes the button's child, so gliding to local zero brings it onto the button
    // wherever that stands.
    TutorialHand->object().SetParent(&target.object(), true);
    TutorialHand->object().Show();
    // Ends the previous glide, so two tweens don't move the hand at once.
    TutorialHandSequence.Kill();
    TutorialHandSequence = Tween::MoveLocal(TutorialHand->transform(), Vec3(0), PointSeconds);
}

void TutorialQAActivity::DisableHand() {
    const int old = QuestionIndex++;
    // Tests the count before the increment: counted from 0, the second call unlocks both buttons
    // if the tutorial is still running.
    if (old == 1 && IsTutorialShown && !IsTutorialShown->GetValue()) EnableButton();
    if (!TutorialHand) return;
    if (WrongButton && WrongButton->object().Parent())
        TutorialHand->object().SetParent(WrongButton->object().Parent(), true);
    Tween::MoveLocal(TutorialHand->transform(), Vec3(0), 0.1f);
    TutorialHand->object().Hide();
}

void TutorialQAActivity::EnableButton() {
    if (WrongButton) WrongButton->SetEnabled(true);
    if (RightButton) RightButton->SetEnabled(true);
}

void TutorialQAActivity::SetTutorialComplete() {
    if (IsTutorialShown) IsTutorialShown->SetValue(true);
}

} // namespace hr
