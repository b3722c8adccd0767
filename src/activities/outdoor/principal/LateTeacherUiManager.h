#pragma once

// The late-teacher scene's answers: a header with the principal's scolding and two answer buttons that
// slide in together from the screen's edges, and slide out again. One answer's words depend on who
// the teacher is.

#include <memory>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Tween.h"

namespace hr {

class Text;
class UiRect;

class LateTeacherUiManager : public Component {
public:
    static constexpr const char* MaleAnswer = "Sorry, I am drunk";
    static constexpr const char* FemaleAnswer = "I was with Your Husband";
    // Anchored heights, in pixels, of the panel shown and put away, and how long the slide takes.
    static constexpr float HeaderShownY = -198, OptionsShownY = 169.21f;
    static constexpr float HeaderAwayY = 400, OptionsAwayY = -1000;
    static constexpr float SlideSeconds = 0.25f;

    Ref<UiRect> Header;
    Ref<UiRect> Options;
    Ref<Text> MaleOption;
    std::shared_ptr<DBBool> IsMaleTeacher;
    TweenHandle panelSequence;

    void ShowPanel();
    void HidePanel();

protected:
    void OnStarted() override;
};

} // namespace hr
