// The question-and-answer lesson, from the corridor to the pay. The teacher walks into the science
// class's entrance and picks the lesson in the selector; the class sits on the room's chairs. For each
// of three questions hands go up, the player taps a raised hand, the child stands up in the close-up
// with its answer in a bubble, and the player marks it: right, then wrong (a false verdict), then right.
// After the third marking no further question comes; the completion panel grades two right markings of
// three and the player collects the pay.

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ClassroomVisit.h"
#include "Player.h"
#include "Scenario.h"
#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/questionanswer/GK_TeacherMarking.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "activities/classroom/questionanswer/StudentAction.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/PreferenceStore.h"
#include "scenes/GameData.h"

namespace hr::playtest {
namespace {

bool AnswerIsRight(const QA_ActivityManager& lesson, const StudentAction& student) {
    const QuestionInfo* q = lesson.QuestionMeta->GetQuestionDataByIndex(lesson.CurrentQuestionIndex->GetValue());
    return q && !q->Answers.empty() && q->Answers[0] && *q->Answers[0] == student.GivenAnswer();
}

} // namespace

PLAYTEST_PREPARED(QuestionAnswer, "question-answer",
                  "Walk into the science class, ask three questions, mark the answers and collect the pay",
                  PrepareClassroomVisit) {
    Object& teacher = EnterTheSchool(player);
    player.Wait(0.5f);
    player.Shot("01-corridor");
    PickClassActivity(player, teacher.transform(), Activities::QuestionAnswer);

    QA_ActivityManager* lesson = nullptr;
    player.WaitUntil([&] { return (lesson = player.world().FindComponent<QA_ActivityManager>()) != nullptr; }, 5,
                     "the lesson to start");
    auto* seating = player.world().FindComponent<ArrangeStudentInClass>();
    player.WaitUntil([&] { return seating && !seating->spawnedStudents.empty(); }, 3, "the class to be seated");
    player.Wait(0.8f);
    player.Shot("03-class-seated");
    if (seating->StudentParent->Children().size() != seating->spawnedStudents.size())
        throw Failure("something other than students sits under the students' parent");

    auto* marking = player.world().FindComponent<GK_TeacherMarking>(true);
    // Right, then a false verdict, then right.
    const bool markTruly[] = {true, false, true};
    for (int q = 0; q < 3; ++q) {
        player.WaitUntil(
            [&] {
                if (lesson->HandRaiseStudents.empty()) return false;
                for (const auto& s : lesson->HandRaiseStudents)
                    if (!s || !s->CanHandRaise) return false;
                Object* hint = player.Find("TapHint");
                return hint && hint->ActiveInHierarchy();
            },
            6, fmt::format("hands up for question {}", q + 1));
        player.Wait(0.9f);
        player.Shot(fmt::format("{:02}-question-{}-hands-up", 4 + q * 3, q + 1));

        StudentAction& chosen = *lesson->HandRaiseStudents[std::size_t(q % lesson->HandRaiseStudents.size())];
        player.Tap(OnScreen(player, chosen.transform().Position() + chosen.transform().Up() * 0.85f, "a raised hand"));
        player.WaitUntil([&] { return chosen.isStdSelected(); }, 1, "the tapped child to answer");
        player.WaitUntil([&] { return player.CanTap("CorrectButton") && player.CanTap("WrongButton"); }, 4,
                         "the marking panel");
        player.Wait(0.4f);
        player.Shot(fmt::format("{:02}-question-{}-answer", 5 + q * 3, q + 1));

        const bool right = AnswerIsRight(*lesson, chosen);
        const bool sayCorrect = markTruly[q] ? right : !right;
        const int before = marking->correctMarking;
        player.TapWidget(sayCorrect ? "CorrectButton" : "WrongButton");
        player.Wait(1.2f);
        player.Shot(fmt::format("{:02}-question-{}-reaction", 6 + q * 3, q + 1));
        if ((marking->correctMarking > before) != markTruly[q])
            throw Failure(fmt::format("marking {} was not judged as it should be", q + 1));
    }

    // No question after the last marking: the class view gives way to the end and the panel.
    const auto askedAfterThree = lesson->askedQuestions.size();
    player.WaitUntil([&] { return player.world().FindComponent<CompletionPanelController>() != nullptr; }, 6,
                     "the completion panel");
    if (lesson->askedQuestions.size() != askedAfterThree)
        throw Failure("a fourth question was asked after the last marking");
    if (GameData::ResultScore(player.world())->GetValue() != 2)
        throw Failure("two right markings of three did not grade 2");
    CollectThePay(player, "13-completion");
    player.WaitUntil([&] { return player.world().FindComponent<QA_ActivityManager>() == nullptr; }, 5,
                     "the lesson to close");
    player.Wait(1.0f);
    player.Shot("14-back-in-the-school");
}

} // namespace hr::playtest

namespace hr::playtest {
namespace {

void PrepareTutorialVisit(PlayerSetup& setup) {
    PrepareClassroomVisit(setup);
    // The lesson's own tutorial not yet seen.
    auto path = setup.data / PreferenceStore::FileName;
    nlohmann::json save = nlohmann::json::parse(std::ifstream(path));
    save["IsTutorialShown"] = 0;
    std::ofstream(path) << save.dump(2);
}

} // namespace

PLAYTEST_PREPARED(QuestionAnswerTutorial, "question-answer-tutorial",
                  "The lesson's first visit: a hand points at the right verdict, the other cannot be pressed",
                  PrepareTutorialVisit) {
    Object& teacher = EnterTheSchool(player);
    PickClassActivity(player, teacher.transform(), Activities::QuestionAnswer);
    AnswerWithTheGuidingHand(player, "0");
    CollectThePay(player, "03-tutorial-completion");
    if (GameData::ResultScore(player.world())->GetValue() != 3)
        throw Failure("the tutorial's markings were not all right");
    if (!GameData::Flag(player.world(), GameData::IsTutorialShown)->GetValue())
        throw Failure("the lesson's tutorial was not marked as seen");
}

} // namespace hr::playtest
