/*
 * Asks for a colour, judges the teacher's press and counts the right markings. RandomQuestion
 * stores the index of the question in the shared colorToBeMade, which the picking state reads to
 * find its recipe. When a student finishes its mix the two buttons appear, and a press compares
 * the question with the shared colorMadeName. CorrectMarking or WrongMarking then hides the
 * buttons, shows the mark and raises the event on which the activity changes students. The next
 * turn's event comes back to ResetTheUI, which closes the loop with a new question.
 */
#include "activities/classroom/colormixing/ColorMixing_UIManager.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

#include "activities/classroom/colormixing/ColorMixingEvents.h"
#include "activities/classroom/colormixing/ColorQuestionListSO.h"
#include "core/CurrencyManager.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hr {

namespace {
constexpr int MinimumQuestions = 3;

void SetShown(const Ref<Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// A colour's name as the board says it: the content runs words together ("LightBlue"), the board
// spaces them ("Light Blue").
std::string SpokenName(const std::string& name) {
    std::string spoken;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions need an unsigned value: a negative char would be undefined
        // behaviour.
        const auto c = static_cast<unsigned char>(name[i]);
        // A space goes only between a lower-case letter and a capital. In "LightBlue" that is at
        // index 5, where 'B' follows 't'; a run of capitals stays together.
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(name[i - 1]))) spoken += ' ';
        spoken += name[i];
    }
    return spoken;
}
} // namespace

void ColorMixing_UIManager::OnEnabled() {
    ColorMixingEvents::OnColorMixingCompleted.Add(this, &ColorMixing_UIManager::EnableTheAnswers);
    ColorMixingEvents::MixingColorCompleted.Add(this, &ColorMixing_UIManager::ResetTheUI);
    RandomQuestion();
}

void ColorMixing_UIManager::OnDisabled() {
    ColorMixingEvents::OnColorMixingCompleted.Remove(this, &ColorMixing_UIManager::EnableTheAnswers);
    ColorMixingEvents::MixingColorCompleted.Remove(this, &ColorMixing_UIManager::ResetTheUI);
}

void ColorMixing_UIManager::OnStarted() {
    if (rightBtn) rightBtn->onClick.Add(this, &ColorMixing_UIManager::OnPress_Right);
    if (wrongBtn) wrongBtn->onClick.Add(this, &ColorMixing_UIManager::OnPress_Wrong);
}

void ColorMixing_UIManager::RandomQuestion() {
    const int n = colorQuestion ? int(colorQuestion->questions.size()) : 0;
    // With fewer than three questions nothing is drawn: colorToBeMade keeps its last value and the
    // board's background is not shown.
    if (n < MinimumQuestions) {
        spdlog::error("Not enough questions in the list!");
        return;
    }
    const int index = Random::Range(0, n);
    uniqueNumber = index;
    if (titleText)
        titleText->text = "Make " + SpokenName(colorQuestion->questions[std::size_t(index)].targetColorName) + " Color";
    colorToBeMade = index;
    SetShown(bgText, true);
}

bool ColorMixing_UIManager::MixIsRight() const {
    // Without a valid question no mix counts as right, so a tick is then a wrong marking and a
    // cross a right one.
    if (!colorQuestion || colorToBeMade < 0 || colorToBeMade >= int(colorQuestion->questions.size())) return false;
    std::string target = colorQuestion->questions[std::size_t(colorToBeMade)].targetColorName;
    // The made colour is kept in lower case, so a target of "LightBlue" must become "lightblue" to
    // match it. The spaced name on the board plays no part here.
    std::transform(target.begin(), target.end(), target.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return target == colorMadeName;
}

void ColorMixing_UIManager::EnableTheAnswers() {
    SetShown(wrongRightParent, true);
}

void ColorMixing_UIManager::OnPress_Right() {
    // The marking judges the teacher, not the student: a tick on a wrong mix goes to WrongMarking.
    if (MixIsRight()) {
        CorrectMarking();
        SoundManager::InvokePlaySound("GoodMarking");
    } else {
        WrongMarking();
        SoundManager::InvokePlaySound("BadMarking");
    }
    ColorMixingEvents::CorrectMarkingColorMixingForSTDInvoke();
}

void ColorMixing_UIManager::OnPress_Wrong() {
    if (MixIsRight()) {
        WrongMarking();
        SoundManager::InvokePlaySound("BadMarking");
        return;
    }
    CorrectMarking();
    SoundManager::InvokePlaySound("GoodMarking");
    ColorMixingEvents::WrongMarkingColorMixingForSTDInvoke();
}

void ColorMixing_UIManager::CorrectMarking() {
    // Hiding the buttons first keeps the same mix from being marked twice.
    SetShown(wrongRightParent, false);
    if (teacherScore) teacherScore->AddScore(1);
    SetShown(correctMarking, true);
    ColorMixingEvents::CorrectMarkingColorMixingInvoke();
    // The activity reads this count only after the last student has left, well after the event
    // above has been handled.
    ++activityScore;
    GameEvent::OnTeacherMarkingInvoke();
}

void ColorMixing_UIManager::WrongMarking() {
    SetShown(wrongRightParent, false);
    SetShown(wrongMarking, true);
    ColorMixingEvents::WrongMarkingColorMixingInvoke();
    GameEvent::OnTeacherMarkingInvoke();
}

void ColorMixing_UIManager::ResetTheUI() {
    SetShown(wrongMarking, false);
    SetShown(correctMarking, false);
    SetShown(wrongRightParent, false);
    // Hiding the background lets RandomQuestion show it afresh, which is what plays the title
    // animation again.
    SetShown(bgText, false);
    RandomQuestion();
}

void ColorMixing_UIManager::ActiveDeactiveObj() {
    SetShown(bgText, true);
}

void ColorMixing_UIManager::OnTextAnimationCompleted() {
    ColorMixingEvents::OnAnimationCompletedInvoke();
}

} // namespace hr
