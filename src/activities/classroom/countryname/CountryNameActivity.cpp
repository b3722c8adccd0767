/*
 * Runs the lesson as a queue whose front entry is the student being questioned. The queue is
 * copied from the seating shortly after the start. From then on a marking adds a result row at
 * once and starts a chain of timed calls, HandOver to Delay to OnCountryNameActivityCompleted,
 * which takes the front student out and either asks the next question or runs the closing
 * sequence. Rows take their portrait from the front of the queue, so they have to be added before
 * Delay removes that student.
 */
#include "activities/classroom/countryname/CountryNameActivity.h"

#include <spdlog/spdlog.h>

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "activities/classroom/countryname/CountryNameUIHandler.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

constexpr const char* LessonLoop = "ColorMixing";

AIControllerCountryName* ControllerOf(const Ref<Object>& student) {
    return student ? student->Get<AIControllerCountryName>() : nullptr;
}

} // namespace

void CountryNameActivity::OnEnabled() {
    Subscribe(true);
    ActivityStarted();
}

void CountryNameActivity::OnDisabled() {
    Subscribe(false);
    SoundManager::InvokeStopSound(LessonLoop);
}

void CountryNameActivity::Subscribe(bool add) {
    using E = CountryNameEvents;
    using A = CountryNameActivity;
    // A press on the tick or the cross raises exactly one of the three events bound to HandOver,
    // so one student leaves per marking; CorrectMarking or WrongMarking is raised with it and adds
    // the row. The removals below must mirror this list.
    if (add) {
        E::OnAnswering.Add(this, &A::StoreAnswer);
        E::OnCorrectMarkingByTeacher.Add(this, &A::HandOver);
        E::OnWrongMarkingByTeacher.Add(this, &A::HandOver);
        E::GiveWrongMarking.Add(this, &A::HandOver);
        E::CorrectMarking.Add(this, &A::RightRow);
        E::WrongMarking.Add(this, &A::WrongRow);
    } else {
        E::OnAnswering.Remove(this, &A::StoreAnswer);
        E::OnCorrectMarkingByTeacher.Remove(this, &A::HandOver);
        E::OnWrongMarkingByTeacher.Remove(this, &A::HandOver);
        E::GiveWrongMarking.Remove(this, &A::HandOver);
        E::CorrectMarking.Remove(this, &A::RightRow);
        E::WrongMarking.Remove(this, &A::WrongRow);
    }
}

void CountryNameActivity::OnStarted() {
    instantiatedStudents.clear();
    Invoke(&CountryNameActivity::GetStudents, CollectSeconds);
    SoundManager::InvokePlaySound(LessonLoop);
}

void CountryNameActivity::GetStudents() {
    if (!arrangeStudent) {
        spdlog::error("The country-name lesson has no seating to take its students from");
        return;
    }
    instantiatedStudents = arrangeStudent->spawnedStudents;
    if (instantiatedStudents.empty()) {
        spdlog::error("The country-name lesson's seating placed no students");
        return;
    }
    // The draw stays below the queue's size, so it can be used as an index. The chosen student
    // names the globe's country; the others draw a name at random and may still hit the right one.
    int sure = Random::Range(0, static_cast<int>(instantiatedStudents.size()));
    if (auto* c = ControllerOf(instantiatedStudents[std::size_t(sure)])) c->WillGiveCorrectAnswer(true);
    if (auto* front = ControllerOf(instantiatedStudents.front())) front->SetActive(true);
}

void CountryNameActivity::StoreAnswer(const std::string& countryName) {
    studentAnswerCountryName = countryName;
}

void CountryNameActivity::HandOver() {
    if (!instantiatedStudents.empty()) Invoke(&CountryNameActivity::Delay, ReactionSeconds);
}

std::shared_ptr<const Picture> CountryNameActivity::FrontPortrait() const {
    if (instantiatedStudents.empty() || !instantiatedStudents.front()) return nullptr;
    auto* sprite = instantiatedStudents.front()->GetInChildren<KidsSprite>(true);
    return sprite ? sprite->kidImage : nullptr;
}

void CountryNameActivity::RightRow() {
    AddStudentResult(FrontPortrait(), true);
    SoundManager::InvokePlaySound("GoodMarking");
}

void CountryNameActivity::WrongRow() {
    AddStudentResult(FrontPortrait(), false);
    SoundManager::InvokePlaySound("BadMarking");
}

void CountryNameActivity::AddStudentResult(std::shared_ptr<const Picture> image, bool isCorrect) {
    studentResults.push_back({std::move(image), isCorrect});
}

void CountryNameActivity::Delay() {
    if (instantiatedStudents.empty()) return;
    Ref<Object> leaving = instantiatedStudents.front();
    instantiatedStudents.erase(instantiatedStudents.begin());
    // Counts departures, because the one leaving is always at index 0 of the queue. The third to
    // leave has turn 2 and takes watchPlaces[2], or is hidden if only two places are set.
    const std::size_t turn = leavers_++;
    AIControllerCountryName* student = ControllerOf(leaving);
    if (student && turn < watchPlaces.size() && watchPlaces[turn])
        student->GoToWatch(*watchPlaces[turn]);
    else if (leaving)
        leaving->Hide();
    // This wait starts at the departure: with a press at 0 s the student leaves at 3 s, and the
    // next question or the closing comes at 4 s.
    Invoke(&CountryNameActivity::OnCountryNameActivityCompleted, NextQuestionSeconds);
}

void CountryNameActivity::OnCountryNameActivityCompleted() {
    if (instantiatedStudents.empty()) {
        Run(CompletionSequence());
        return;
    }
    // The new front student is made active before the event restarts the globe, so the question
    // already has its answering student.
    if (auto* front = ControllerOf(instantiatedStudents.front())) front->SetActive(true);
    CountryNameEvents::OnCompletedNameInvoke();
}

// Stores the score before the popup is raised, and sends the result rows last, once the activity
// has been reported as completed.
Routine CountryNameActivity::CompletionSequence() {
    if (ActivityResultScore && countryNameUIHandler)
        ActivityResultScore->SetValue(countryNameUIHandler->ActivityScore());
    if (countryNameUIHandler) countryNameUIHandler->ShowCompletionView();
    if (globe) globe->Hide();
    co_await Seconds(CompletionViewSeconds);
    GameEvent::InvokeCompletionPopup(true);
    ActivityCompleted();
    GameEvent::InvokeActivityComplete(studentResults);
}

} // namespace hr
