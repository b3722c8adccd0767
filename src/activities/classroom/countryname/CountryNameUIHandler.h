#pragma once

// The country-name lesson's marking interface: the question over the globe, the tick and the cross
// that appear once the front student has answered, the overlays after a marking, and the cameras. It
// judges the teacher's press against the globe's country, ignoring letter case, and counts the right
// markings.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Button;
class Canvas;
class CountryNameActivity;
class TeacherScore;

class CountryNameUIHandler : public Component {
public:
    // How long the wrong-marking camera holds, and when the overlays go after any marking.
    static constexpr float WrongCamSeconds = 0.5f;
    static constexpr float ResetSeconds = 0.7f;

    Ref<Object> wrongRightParent;
    Ref<Button> correctBtn, wrongBtn;
    Ref<Object> wrongMarkingBG, correctMarkingBG;
    Ref<Object> standCam, wrongCam, activityCompletedCam;
    Ref<Object> whichCountryisIt;
    Ref<CountryNameActivity> countryName;
    std::shared_ptr<TeacherScore> teacherScore;
    // The canvas this interface draws on; switched off for the closing view.
    Ref<Canvas> canvas;

    const Ref<Object>& StandCam() const { return standCam; }
    const Ref<Object>& ActivityCompletedCam() const { return activityCompletedCam; }
    int ActivityScore() const { return activityScore; }

    void OnPress_Correct();
    void OnPress_Wrong();
    void OnPress_AskCN();
    void ShakeTheCam();
    // The closing view: the stand camera gives way to the completion camera and the interface goes.
    void ShowCompletionView();

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void Subscribe(bool add);
    void ShowButtons(const std::string& countryName);
    void ScheduleReset();
    void ResetTheUI();
    void PromptOn();
    void PromptOff();
    bool NamesMatch() const;
    void RightMarking();
    void WrongMarking();
    void BackToStandCam();

    int activityScore = 0;
};

} // namespace hr
