#pragma once

// The colour-mixing lesson. The board asks for a colour and the students come forward one at a time to
// the mixing table, pick two bottles and pour them into the bowl; the teacher judges each mix with a
// tick or a cross. One student of the class, drawn at random, is sure to pick the right pair; the
// others pick at random. Each marking records a result row, and 2.5 s later the marked student leaves
// and the next one's turn begins. After the last, the activity shows the finished class and hands its
// results to the completion panel, graded by the number of right markings.

#include <memory>
#include <vector>

#include "core/ActivityManager.h"
#include "core/GameTypes.h"
#include "engine/scene/Ref.h"

namespace hr {

class ArrangeStudentInClass;
class CamerasHandlingColorMixing;
class ColorMixing_UIManager;
class ColorQuestionListSO;
class Int;
class Object;
class Picture;

class ColorMixingActivity : public ActivityManager {
public:
    static constexpr float CollectStudentsSeconds = 1.5f;
    // From a marking to the marked student leaving: NextTurnSeconds after DelaySeconds.
    static constexpr float DelaySeconds = 1.5f;
    static constexpr float NextTurnSeconds = 1.0f;
    static constexpr float CompletionViewSeconds = 1.25f;

    Ref<ArrangeStudentInClass> arrangeStudentInClass;
    Ref<CamerasHandlingColorMixing> camerasHandling;
    Ref<ColorMixing_UIManager> colorMixing_UIManager;
    Ref<Object> canvasUI, activityCompleted, tableTeacher;
    std::shared_ptr<Int> ActivityResultScore;
    std::shared_ptr<ColorQuestionListSO> colorQuestion;

    // The queue: index 0 is the student whose turn it is.
    const std::vector<Ref<Object>>& InstantiatedStudents() const { return instantiatedStudents; }
    const StudentResults& Results() const { return studentResults; }

    void GetStudents();
    void ActiveStudents();
    void RemovePlayerAndActivateAnotherAi();
    void Delay();
    void OnColorMixingCompleted();
    void SetCorrectMarking();
    void SetWrongMarking();
    void AddStudentResult(std::shared_ptr<const Picture> picture, bool correct);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    void Subscribe(bool add);
    std::shared_ptr<const Picture> FrontStudentPicture() const;
    Routine CamerMove();

    std::vector<Ref<Object>> instantiatedStudents;
    StudentResults studentResults;
};

} // namespace hr
