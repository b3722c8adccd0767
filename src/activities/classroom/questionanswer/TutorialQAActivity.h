#pragma once

// The lesson's tutorial hand: while the tutorial runs it points at the right verdict on the marking
// panel, and the other button cannot be pressed.

#include <memory>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Tween.h"

namespace hr {

class Button;
class LayoutGroup;
class UiRect;

class TutorialQAActivity : public Component {
public:
    static constexpr float PointSeconds = 0.75f;

    Ref<Button> WrongButton, RightButton;
    Ref<UiRect> TutorialHand;
    std::shared_ptr<DBBool> IsTutorialShown;
    Ref<LayoutGroup> GridLayoutGroup;
    bool isAnsCorrect = false;
    TweenHandle TutorialHandSequence;
    int QuestionIndex = 0;

    void SetQuestionResult(bool isCorrect);
    void EnableTutorialHand();
    void DisableHand();
    void EnableButton();
    void SetTutorialComplete();
};

} // namespace hr
