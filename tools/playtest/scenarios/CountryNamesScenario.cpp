// The country-name lesson, played by touch. The teacher walks the corridor into the GK classroom, picks
// "Name the Country" in the selector, and judges three students: the globe spins and stops on a flag,
// the front student names a country, and the teacher ticks or crosses. One marking is made wrong on
// purpose, so the completion panel's grade must come out one below the class. The teacher collects the
// pay.

#include <cctype>

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/CountryNameActivity.h"
#include "activities/classroom/countryname/GlobeRotation.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "world/ActivitySelector.h"
#include "world/ActivitySelectorButton.h"

namespace hr::playtest {
namespace {

constexpr int GkIndex = 5;
constexpr int StartingCash = 40;
const Vec2 Thumb{540, 330};

void PrepareLesson(PlayerSetup& setup) {
    setup.firstScene = "Gameplay";
    // A teacher past the tutorial, with the GK class open.
    WriteSave(setup, PastTutorialSave({{"Cash", StartingCash}, {"GK", 1}}));
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Walks into the class's entrance, and out and in again until the selector offers the country lesson
// for free (each visit it puts one of the class's lessons behind an ad); then picks it.
void EnterAndPickCountryLesson(Player& player, Object& teacher, const ClassEntrancePlan& entrance) {
    const Vec3 outside = entrance.trigger.center + Vec3(-1.5f, 0, -0.8f);
    for (int visit = 0; visit < 6; ++visit) {
        try {
            player.SteerAlong(teacher.transform(), entrance.trigger.center, Thumb,
                              {.pushPixels = 150, .deadlineSeconds = 6});
        } catch (const Failure&) {
            player.Release();
        }
        player.WaitUntil([&] { return player.world().FindComponent<ActivitySelector>() != nullptr; }, 5,
                         "the class's activity selector");
        player.Wait(0.8f);
        ActivitySelectorButton* pick = nullptr;
        for (auto* b : player.world().FindComponents<ActivitySelectorButton>())
            if (b->GetActivity() == Activities::CountryNameActivity) pick = b;
        if (!pick || pick->behindAd) {
            player.TapWidget("SkipActivity");
            player.WaitUntil([&] { return player.world().FindComponent<ActivitySelector>(true) == nullptr; }, 3,
                             "the selector to close");
            player.Wait(1.0f);
            player.SteerAlong(teacher.transform(), outside, Thumb, {.deadlineSeconds = 8});
            // The door rests a moment before it lets the teacher in again.
            player.Wait(6);
            continue;
        }
        player.Shot("02-selector");
        auto* rect = pick->ActivityButton ? pick->ActivityButton->object().Get<UiRect>() : nullptr;
        if (!rect) throw Failure("the country lesson's button has no place on the screen");
        player.Tap(rect->ScreenCenter());
        return;
    }
    throw Failure("the selector never offered the country lesson");
}

} // namespace

PLAYTEST_PREPARED(CountryNames, "country-names",
                  "Walk into the GK class, name the countries on the globe with three students, collect the pay",
                  PrepareLesson) {
    player.WaitUntil([&] { return GameManager::instance.Get() != nullptr; }, 5, "the flow controller");
    Object& teacher = player.Need("Player");
    player.Wait(0.5f);
    player.Shot("00-school");
    const ClassEntrancePlan& gk = FloorPlan::Get().entrances[GkIndex];
    player.SteerAlong(teacher.transform(), {0, 0, 4}, Thumb, {.deadlineSeconds = 20, .keepHolding = true});
    player.SteerAlong(teacher.transform(), gk.trigger.center + Vec3(-1.2f, 0, 0), Thumb,
                      {.deadlineSeconds = 25, .keepHolding = true});
    player.Shot("01-corridor");
    EnterAndPickCountryLesson(player, teacher, gk);

    player.WaitUntil([&] { return player.world().FindComponent<CountryNameActivity>() != nullptr; }, 5,
                     "the country lesson");
    auto lesson = Ref<CountryNameActivity>(player.world().FindComponent<CountryNameActivity>());
    auto globe = Ref<GlobeRotation>(player.world().FindComponent<GlobeRotation>());
    player.Wait(0.7f);
    player.Shot("03-lesson-starts");
    auto cash = GameData::Cash(player.world());
    const int cashBefore = cash->GetValue();

    int right = 0;
    const int students = 3;
    for (int turn = 0; turn < students; ++turn) {
        player.WaitUntil([&] { return globe && globe->IsSettling(); }, 12,
                         fmt::format("the globe to settle for student {}", turn + 1));
        if (turn == 0) player.Shot("04-globe-settling");
        player.WaitUntil([&] { return player.Shown("WhichCountryIsIt"); }, 8, "the question");
        player.Wait(0.5f);
        player.Shot(fmt::format("{:02}-flag-{}", 5 + turn * 3, turn + 1));
        player.WaitUntil([&] { return player.Shown("MarkingButtons"); }, 5, "the student's answer");
        player.Wait(0.4f);
        player.Shot(fmt::format("{:02}-answer-{}", 6 + turn * 3, turn + 1));
        // Judge as a teacher would, except on the second student, who is marked the other way.
        bool truth = Lower(lesson->OnGlobeCountryName()) == Lower(lesson->StudentAnswerCountryName());
        bool judgeRight = turn != 1;
        bool tick = judgeRight ? truth : !truth;
        player.TapWidget(tick ? "CountryRight" : "CountryWrong");
        right += judgeRight ? 1 : 0;
        if (!judgeRight) {
            player.Wait(0.2f);
            player.Shot("10-wrong-jolt");
        }
        player.Wait(judgeRight ? 1.2f : 1.0f);
        player.Shot(fmt::format("{:02}-reaction-{}", 7 + turn * 3, turn + 1));
        if (turn == 0) {
            player.Wait(1.2f);
            player.Shot("07-walking-off");
        }
    }

    player.WaitUntil([&] { return !globe || !globe->object().ActiveInHierarchy(); }, 8, "the closing view");
    player.Wait(0.5f);
    player.Shot("14-class-done");
    player.WaitUntil([&] { return player.world().FindComponent<CompletionPanelController>() != nullptr; }, 10,
                     "the completion panel");
    player.Wait(1.5f);
    player.Shot("15-completion");
    auto score = GameData::ResultScore(player.world());
    if (score->GetValue() != right)
        throw Failure(fmt::format("the grade is {} for {} right markings", score->GetValue(), right));
    if (lesson && lesson->studentResults.size() != std::size_t(students))
        throw Failure("the result rows are not one a student");
    player.TapWidget("Collect Button", 6);
    player.WaitUntil([&] { return player.world().FindComponent<CountryNameActivity>() == nullptr; }, 6,
                     "the class to end");
    player.Wait(1.0f);
    player.Shot("16-back-in-school");
    // Two right markings of three grade "Good".
    const int pay = right == 3 ? 100 : right == 2 ? 66 : right == 1 ? 33 : 10;
    if (cash->GetValue() != cashBefore + pay)
        throw Failure(fmt::format("paid {} for a grade of {}", cash->GetValue() - cashBefore, right));
}

} // namespace hr::playtest
