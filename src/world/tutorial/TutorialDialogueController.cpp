/*
 * Steps through the lines of a talk, typing each into one text field. Starting types the first
 * line and schedules the buttons; each press then advances the index and either types the next
 * line or, past the last, logs the end and raises the event that closes the panel.
 */
#include "world/tutorial/TutorialDialogueController.h"

#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "services/analytics/GAHandler.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {

void TutorialDialogueController::OnEnabled() {
    if (NextButton) NextButton->onClick.Add(this, &TutorialDialogueController::OnNextButtonPressed);
}

void TutorialDialogueController::OnDisabled() {
    if (NextButton) NextButton->onClick.Remove(this, &TutorialDialogueController::OnNextButtonPressed);
}

void TutorialDialogueController::OnStarted() {
    if (!Dialogues.empty()) TypeLine(Dialogues.front());
    Invoke(&TutorialDialogueController::ShowButtons, ButtonsDelaySeconds);
}

void TutorialDialogueController::ShowButtons() {
    if (SkipButton) SkipButton->object().Show();
    if (NextButton) NextButton->object().Show();
}

void TutorialDialogueController::OnNextButtonPressed() {
    SoundManager::InvokePlaySound("ButtonClick1");
    const int before = dialogueIndex;
    dialogueIndex = before + 1;
    duration = before == 0 || before == 1 ? LongLineSeconds : ShortLineSeconds;
    if (dialogueIndex < int(Dialogues.size())) {
        TypeLine(Dialogues[std::size_t(dialogueIndex)]);
        return;
    }
    GAHandler::LogDesignEvent("Tutorial:PrincipalTalk:Complete");
    Tutorial_GameEvent::ShowDialoguePanel(false);
}

void TutorialDialogueController::TypeLine(const std::string& line) {
    if (DialoguesText) DialoguesText->text.clear();
    // The old sequence has to stop before the new one starts, or both would write to the same
    // text.
    TextSequence.Kill();
    Sequence s = Sequence::Make(*this);
    s.Append(UiTween::Type(DialoguesText, line, duration));
    TextSequence = s;
}

} // namespace hr
