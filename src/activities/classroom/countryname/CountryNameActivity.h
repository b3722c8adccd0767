#pragma once

// The country-name lesson. Its students queue before the globe; for each in turn the globe spins and
// stops on a flag, the front student names a country, and the teacher ticks a right name or crosses a
// wrong one. A marking is right when it matches the truth. A marked student goes to stand and watch
// beside the class. After the last student the lesson shows its closing view and hands one result row per student to
// the completion panel.

#include <memory>
#include <string>
#include <vector>

#include "core/ActivityManager.h"
#include "core/GameTypes.h"
#include "core/Variables.h"
#include "engine/scene/Ref.h"

namespace hr {

class ArrangeStudentInClass;
class Transform;
class CountryNameUIHandler;

class CountryNameActivity : public ActivityManager {
public:
    // How long after the start the queue is read: the seating has placed everyone by then.
    static constexpr float CollectSeconds = 1.5f;
    // From the teacher's press to the student leaving the queue, and from then to the next question.
    static constexpr float ReactionSeconds = 3.0f;
    static constexpr float NextQuestionSeconds = 1.0f;
    // From the closing view to the completion popup.
    static constexpr float CompletionViewSeconds = 1.25f;

    Ref<ArrangeStudentInClass> arrangeStudent;
    StudentResults studentResults;
    Ref<CountryNameUIHandler> countryNameUIHandler;
    std::shared_ptr<Int> ActivityResultScore;
    Ref<Object> globe;
    // Where the students stand to watch once their turn is over, in the order they leave the queue; a
    // student with no place here leaves the lesson's sight at once.
    std::vector<Ref<Transform>> watchPlaces;

    const std::vector<Ref<Object>>& InstantiatedStudents() const { return instantiatedStudents; }
    const std::string& OnGlobeCountryName() const { return onGlobeCountryName; }
    void OnGlobeCountryName(std::string name) { onGlobeCountryName = std::move(name); }
    const std::string& StudentAnswerCountryName() const { return studentAnswerCountryName; }

    void AddStudentResult(std::shared_ptr<const Picture> image, bool isCorrect);

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void Subscribe(bool add);
    void GetStudents();
    void StoreAnswer(const std::string& countryName);
    void HandOver();
    void RightRow();
    void WrongRow();
    void Delay();
    void OnCountryNameActivityCompleted();
    Routine CompletionSequence();
    std::shared_ptr<const Picture> FrontPortrait() const;

    std::vector<Ref<Object>> instantiatedStudents;
    std::size_t leavers_ = 0;
    std::string onGlobeCountryName;
    std::string studentAnswerCountryName;
};

} // namespace hr
