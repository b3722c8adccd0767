#pragma once

// The principal's talk: his lines typed out one after another in the dialogue box. Each tap on Next
// starts the next line at once (cutting a line still being typed short); after the last line the
// panel closes.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Tween.h"

namespace hr {

class Button;
class Image;
class Text;

class TutorialDialogueController : public Component {
public:
    static constexpr float ButtonsDelaySeconds = 0.25f;
    static constexpr float LongLineSeconds = 2.0f, ShortLineSeconds = 1.0f;

    Ref<Image> DialogueBox;
    Ref<Image> SkipButton;
    Ref<Text> DialoguesText;
    Ref<Button> NextButton;
    std::vector<std::string> Dialogues;
    int dialogueIndex = 0;
    float duration = 1;
    TweenHandle TextSequence;

    void OnNextButtonPressed();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void TypeLine(const std::string& line);
    void ShowButtons();
};

} // namespace hr
