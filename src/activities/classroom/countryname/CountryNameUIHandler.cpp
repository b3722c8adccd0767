/*
 * Turns the teacher's press into a judgement and shows its outcome. A press hides the prompt,
 * compares the two names, and raises one event for the button and one for the judgement; the
 * button's event also schedules the clearing of the overlays. The score kept here is read by the
 * activity when the lesson closes.
 */
#include "activities/classroom/countryname/CountryNameUIHandler.h"

#include <algorithm>
#include <cctype>

#include "activities/classroom/countryname/CountryNameActivity.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "core/CurrencyManager.h"
#include "core/GameEvent.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace hr {
namespace {

std::string Lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void CountryNameUIHandler::OnEnabled() {
    // Subscribing comes before the question is asked, so the prompt already follows the globe when
    // it starts.
    Subscribe(true);
    // The globe listens already (it is enabled first), so this starts the first question.
    CountryNameEvents::OnAskCNInvoke();
}

void CountryNameUIHandler::OnDisabled() {
    Subscribe(false);
}

void CountryNameUIHandler::Subscribe(bool add) {
    using E = CountryNameEvents;
    using U = CountryNameUIHandler;
    if (add) {
        E::OnAnswering.Add(this, &U::ShowButtons);
        E::OnCorrectMarkingByTeacher.Add(this, &U::ScheduleReset);
        E::OnWrongMarkingByTeacher.Add(this, &U::ScheduleReset);
        E::GiveWrongMarking.Add(this, &U::ScheduleReset);
        E::OnGlobeStop.Add(this, &U::PromptOn);
        E::OnGlobeStart.Add(this, &U::PromptOff);
    } else {
        E::OnAnswering.Remove(this, &U::ShowButtons);
        E::OnCorrectMarkingByTeacher.Remove(this, &U::ScheduleReset);
        E::OnWrongMarkingByTeacher.Remove(this, &U::ScheduleReset);
        E::GiveWrongMarking.Remove(this, &U::ScheduleReset);
        E::OnGlobeStop.Remove(this, &U::PromptOn);
        E::OnGlobeStart.Remove(this, &U::PromptOff);
    }
}

void CountryNameUIHandler::OnStarted() {
    if (correctBtn) correctBtn->onClick.Add(this, &CountryNameUIHandler::OnPress_Correct);
    if (wrongBtn) wrongBtn->onClick.Add(this, &CountryNameUIHandler::OnPress_Wrong);
}

void CountryNameUIHandler::OnPress_AskCN() {
    CountryNameEvents::OnAskCNInvoke();
}

// The name is not needed here; the parameter is there to fit the event.
void CountryNameUIHandler::ShowButtons(const std::string&) {
    SetShown(wrongRightParent, true);
}

void CountryNameUIHandler::ScheduleReset() {
    // The delay lets a press raise its event before the overlay is shown: the overlay appears at
    // once and is cleared 0.7 s later, after the wrong-marking camera has gone back at 0.5 s.
    Invoke(&CountryNameUIHandler::ResetTheUI, ResetSeconds);
}

void CountryNameUIHandler::ResetTheUI() {
    SetShown(wrongRightParent, false);
    SetShown(wrongMarkingBG, false);
    SetShown(correctMarkingBG, false);
}

void CountryNameUIHandler::PromptOn() {
    SetShown(whichCountryisIt, true);
}

void CountryNameUIHandler::PromptOff() {
    SetShown(whichCountryisIt, false);
}

// Compares lower-case copies, so "France" matches "FRANCE". Without a lesson attached nothing
// matches.
bool CountryNameUIHandler::NamesMatch() const {
    if (!countryName) return false;
    return Lower(countryName->OnGlobeCountryName()) == Lower(countryName->StudentAnswerCountryName());
}

// The tick event tells that the name was accepted, even when it was wrong; the teacher's mistake
// is reported separately through WrongMarking.
void CountryNameUIHandler::OnPress_Correct() {
    PromptOff();
    bool match = NamesMatch();
    CountryNameEvents::OnCorrectMarkingByTeacherInvoke();
    if (match)
        RightMarking();
    else
        WrongMarking();
}

// The cross event goes out only when the name really was wrong. Crossing a right name raises
// GiveWrongMarking instead, so listeners can tell an unfair cross from a fair one, and both still
// move the queue on.
void CountryNameUIHandler::OnPress_Wrong() {
    PromptOff();
    if (!NamesMatch()) {
        CountryNameEvents::OnWrongMarkingByTeacherInvoke();
        RightMarking();
    } else {
        WrongMarking();
        CountryNameEvents::GiveWrongMarkingInvoke();
    }
}

void CountryNameUIHandler::RightMarking() {
    // The buttons go first, so the same answer cannot be marked twice.
    SetShown(wrongRightParent, false);
    SetShown(correctMarkingBG, true);
    if (teacherScore) teacherScore->AddScore(1);
    // Kept apart from the teacher's score, which may be absent, so the lesson's result counts
    // right markings either way.
    ++activityScore;
    CountryNameEvents::CorrectMarkingInvoke();
    GameEvent::OnTeacherMarkingInvoke();
}

void CountryNameUIHandler::WrongMarking() {
    SetShown(wrongRightParent, false);
    ShakeTheCam();
    SetShown(wrongMarkingBG, true);
    CountryNameEvents::WrongMarkingInvoke();
    GameEvent::OnTeacherMarkingInvoke();
}

void CountryNameUIHandler::ShakeTheCam() {
    SetShown(standCam, false);
    SetShown(wrongCam, true);
    Invoke(&CountryNameUIHandler::BackToStandCam, WrongCamSeconds);
}

void CountryNameUIHandler::BackToStandCam() {
    SetShown(standCam, true);
    SetShown(wrongCam, false);
}

void CountryNameUIHandler::ShowCompletionView() {
    SetShown(standCam, false);
    SetShown(activityCompletedCam, true);
    if (canvas) canvas->SetEnabled(false);
}

} // namespace hr
