// The question-and-answer lesson, from the corridor to the pay. The teacher walks into the science
// class's entrance and picks the lesson in the selector; the class sits on the room's chairs. For each
// of three questions hands go up, the player taps a raised hand, the child stands up in the close-up
// with its answer in a bubble, and the player marks it: right, then wrong (a false verdict), then right.
// After the third marking no further question comes; the completion panel grades two right markings of
// three and the player collects the pay.

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/questionanswer/GK_TeacherMarking.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "activities/classroom/questionanswer/StudentAction.h"
#include "core/CurrencyManager.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "platform/PreferenceStore.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "services/ads/AdsCalling.h"
#include "world/ActivitySelector.h"
#include "world/ActivitySelectorButton.h"
#include "world/EnterClass.h"

namespace hr::playtest {
namespace {

constexpr int ScienceIndex = 3;
const Vec2 Thumb{540, 330};

void Prepare(PlayerSetup& setup) {
    // From the splash, as a player opens the game (the run's services start there); consent answered
    // on an earlier run.
    std::ofstream(setup.data / "consent.json") << R"({"personalisedAds": true})"
                                               << "\n";
    // A teacher past both tutorials, with the science class open and the lesson's tutorial seen.
    nlohmann::json save = {{"IsTutorialFinish", 1},        {"IsIntroFTUE", 1},     {"IsLockTutorialComplete", 1},
                           {"IsTeacherSelectionShown", 1}, {"IsTutorialShown", 1}, {"Science", 1}};
    std::ofstream(setup.data / PreferenceStore::FileName) << save.dump(2);
}

Vec2 OnScreen(Player& player, Vec3 world, const std::string& what) {
    auto* renderer = player.world().Module<Renderer>();
    if (!renderer) throw Failure("no renderer to find " + what + " on screen");
    Vec3 at = renderer->WorldToScreen(world);
    if (at.z <= 0 || at.x < 0 || at.x > 1080 || at.y < 0 || at.y > 1920)
        throw Failure(fmt::format("{} is off the screen at ({:.0f}, {:.0f}, {:.2f})", what, at.x, at.y, at.z));
    return {at.x, at.y};
}

// Taps an interface rectangle in its middle, once it is shown at its full size.
void TapRect(Player& player, const UiRect& rect, const std::string& what) {
    player.WaitUntil([&] { return rect.object().ActiveInHierarchy() && rect.transform().localScale.x > 0.99f; }, 5,
                     what + " to show");
    player.Tap(rect.ScreenCenter());
}

void WalkIntoScience(Player& player, const Transform& teacher) {
    const Vec3 door = FloorPlan::Get().entrances[ScienceIndex].trigger.center;
    try {
        player.SteerAlong(teacher, door, Thumb, {.pushPixels = 150, .deadlineSeconds = 30});
    } catch (const Failure&) {
        // Walking stops short of the middle once the entrance takes the player in.
        player.Release();
    }
    player.WaitUntil([&] { return player.world().FindComponent<ActivitySelector>() != nullptr; }, 5,
                     "the science class's selector");
}

// The lesson among the selector's offers, or null when the class does not offer it this time.
ActivitySelectorButton* Offered(Player& player) {
    ActivitySelectorButton* choice = nullptr;
    player.WaitUntil([&] { return !player.world().FindComponents<ActivitySelectorButton>().empty(); }, 5,
                     "the selector's choices");
    for (auto* b : player.world().FindComponents<ActivitySelectorButton>())
        if (b->GetActivity() == Activities::QuestionAnswer) choice = b;
    return choice;
}

// Walks into the science class until its selector offers the lesson, and picks it.
void PickQuestionAnswer(Player& player, const Transform& teacher) {
    ActivitySelectorButton* choice = nullptr;
    for (int visit = 0; visit < 4 && !choice; ++visit) {
        WalkIntoScience(player, teacher);
        player.Wait(0.8f);
        if ((choice = Offered(player))) break;
        // Not offered this time: walk on, let the door rest and come back.
        player.Shot(fmt::format("02-selector-without-the-lesson-{}", visit + 1));
        player.TapWidget("SkipActivity");
        player.Wait(1.0f);
        const Vec3 corridor = FloorPlan::Get().entrances[ScienceIndex].trigger.center + Vec3(-2.5f, 0, -1.5f);
        player.SteerAlong(teacher, corridor, Thumb);
        EnterClass* science = nullptr;
        for (auto* e : player.world().FindComponents<EnterClass>())
            if (e->Name == ClassName::Science) science = e;
        player.WaitUntil([&] { return science && !science->IsCoolingDown(); }, 20, "the science door to rest");
    }
    if (!choice) throw Failure("the science class never offered the lesson");
    player.Shot("02-selector");
    if (choice->behindAd)
        player.WaitUntil([&] { return AdsCalling::Instance && AdsCalling::Instance->IsRewardedAdReady(); }, 20,
                         "a rewarded ad to be ready");
    TapRect(player, *choice->object().Get<UiRect>(), "the question-and-answer choice");
    if (choice->behindAd) {
        // Offered behind an ad this time: the sample ad counts down before it can be closed.
        player.Need("HouseAd");
        player.Wait(5.2f);
        player.TapWidget("HouseAd Close");
    }
}

bool AnswerIsRight(const QA_ActivityManager& lesson, const StudentAction& student) {
    const QuestionInfo* q = lesson.QuestionMeta->GetQuestionDataByIndex(lesson.CurrentQuestionIndex->GetValue());
    return q && !q->Answers.empty() && q->Answers[0] && *q->Answers[0] == student.GivenAnswer();
}

} // namespace

PLAYTEST_PREPARED(QuestionAnswer, "question-answer",
                  "Walk into the science class, ask three questions, mark the answers and collect the pay", Prepare) {
    player.WaitUntil([&] { return player.world().ActiveScene() == "Gameplay"; }, 12, "the gameplay scene");
    Object& teacher = player.Need("Player");
    player.Wait(0.5f);
    player.Shot("01-corridor");
    const int cashBefore = GameData::Cash(player.world())->GetValue();
    PickQuestionAnswer(player, teacher.transform());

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
    auto* panel = player.world().FindComponent<CompletionPanelController>();
    player.WaitUntil([&] { return (panel = player.world().FindComponent<CompletionPanelController>()) != nullptr; }, 6,
                     "the completion panel");
    if (lesson && lesson->askedQuestions.size() != askedAfterThree)
        throw Failure("a fourth question was asked after the last marking");
    if (GameData::ResultScore(player.world())->GetValue() != 2)
        throw Failure("two right markings of three did not grade 2");
    // The break's interstitial comes first; it can be closed after its count.
    try {
        player.WaitUntil(
            [&] {
                Object* ad = player.Find("HouseAd");
                return ad && ad->ActiveInHierarchy();
            },
            16, "the interstitial");
        // It counts down before it can be closed.
        player.Wait(5.2f);
        player.TapWidget("HouseAd Close");
    } catch (const Failure&) {
        // No interstitial this time.
    }
    player.Wait(1.5f);
    player.Shot("13-completion");
    TapRect(player, *panel->singleRewardButton->Get<UiRect>(), "the collect button");
    player.WaitUntil([&] { return GameData::Cash(player.world())->GetValue() > cashBefore; }, 5, "the pay");
    player.WaitUntil([&] { return player.world().FindComponent<QA_ActivityManager>() == nullptr; }, 5,
                     "the lesson to close");
    player.Wait(1.0f);
    player.Shot("14-back-in-the-school");
}

} // namespace hr::playtest
