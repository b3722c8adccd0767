// The colour-mixing lesson from the corridor to the payout, with the shipped content. The teacher walks
// into the Art classroom's entrance and picks the colour lesson in the selector. Three children come up the aisle one
// at a time, pour two bottles each into the bowl and wait; the teacher marks two mixes rightly and one wrongly, so the
// lesson grades "Good" and pays its cash by touch.

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "activities/classroom/colormixing/AIController.h"
#include "activities/classroom/colormixing/ColorMixingActivity.h"
#include "activities/classroom/colormixing/ColorMixing_UIManager.h"
#include "activities/classroom/colormixing/ColorQuestionListSO.h"
#include "activities/classroom/liquids/LiquidContainer.h"
#include "activities/classroom/liquids/SplitController.h"
#include "core/CurrencyManager.h"
#include "core/GameTypes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "world/ActivitySelectorButton.h"

namespace hr::playtest {
namespace {

constexpr int ArtIndex = 0, GkIndex = 5;
constexpr int MaxVisits = 6;
constexpr int StartingCash = 40;
constexpr int GoodPay = 66;
constexpr int RightMarkings = 2;
const Vec2 Thumb{540, 330};

// A player past the tutorial, in front of the school, with the classroom `className` open.
void PrepareWithOpen(PlayerSetup& setup, const char* className) {
    setup.firstScene = "Gameplay";
    WriteSave(setup, PastTutorialSave({{"Cash", StartingCash}, {"IsTutorialShown", 1}, {className, 1}}));
}

ColorMixingActivity* Lesson(Player& player) {
    return player.world().FindComponent<ColorMixingActivity>();
}

// The student whose turn it is.
AIController* WaitingStudent(Player& player) {
    for (AIController* s : player.world().FindComponents<AIController>())
        if (s->IsActive()) return s;
    return nullptr;
}

float BowlFill(Player& player) {
    Object* bowl = player.Find("Bowl");
    auto* liquid = bowl ? bowl->Get<Brimcask::LiquidContainer>() : nullptr;
    return liquid ? liquid->FillAmountPercent() : 0;
}

void Mark(Player& player, const std::string& prefix, int turn, bool markRightly) {
    player.WaitUntil([&] { return player.Shown("Board"); }, 15, fmt::format("the board's question for turn {}", turn));
    player.Shot(fmt::format("{}{}-question", prefix, turn));
    player.WaitUntil(
        [&] {
            AIController* s = WaitingStudent(player);
            return s && s->Bottles().size() == 3;
        },
        20, fmt::format("student {} to pick up a first bottle", turn));
    player.Wait(0.6f);
    player.Shot(fmt::format("{}{}-first-pick", prefix, turn));
    player.WaitUntil(
        [&] {
            for (auto* pour : player.world().FindComponents<Brimcask::SplitController>())
                if (pour->IsSpliting() && pour->object().name != "Bowl") return BowlFill(player) > 0.1f;
            return false;
        },
        10, fmt::format("student {}'s first bottle to run into the bowl", turn));
    player.Shot(fmt::format("{}{}-pouring", prefix, turn));
    player.WaitUntil([&] { return player.Shown("Answers"); }, 30,
                     fmt::format("the tick and cross after turn {}", turn));
    player.Shot(fmt::format("{}{}-mixed", prefix, turn));
    if (BowlFill(player) < 0.5f)
        throw Failure(fmt::format("the bowl is only {:.2f} full after two pours", BowlFill(player)));
    const auto* ui = player.world().FindComponent<ColorMixing_UIManager>();
    std::string target =
        ui->colorQuestion->questions[std::size_t(ColorMixing_UIManager::colorToBeMade)].targetColorName;
    for (char& c : target) c = char(std::tolower(static_cast<unsigned char>(c)));
    const bool mixRight = target == ColorMixing_UIManager::colorMadeName;
    const bool tick = mixRight == markRightly;
    player.TapWidget(tick ? "RightButton" : "WrongButton");
    player.Wait(0.4f);
    player.Shot(fmt::format("{}{}-marked", prefix, turn));
    player.Wait(1.4f);
    player.Shot(fmt::format("{}{}-reaction", prefix, turn));
}

// Walks into the classroom of `classIndex` until it offers the lesson free, plays it through, marking
// the middle child wrongly, and collects the Good grade's pay.
void PlayLesson(Player& player, int classIndex, const std::string& prefix) {
    Object& teacher = player.Need("Player", 10);
    const ClassEntrancePlan& room = FloorPlan::Get().entrances[std::size_t(classIndex)];
    const Vec3 corridor{0, 0, room.trigger.center.z};
    player.SteerAlong(teacher.transform(), corridor, Thumb, {.deadlineSeconds = 40});
    player.Shot(prefix + "corridor");
    // The class offers the lesson among others, one of them behind an ad: the teacher walks in
    // until the lesson is a free choice, saying "Not now" otherwise.
    ActivitySelectorButton* lesson = nullptr;
    for (int visit = 1; !lesson; ++visit) {
        if (visit > MaxVisits)
            throw Failure(fmt::format("the {} class never offered the colour lesson free", room.className));
        // The entrance takes the walk away as the teacher steps in, so the steering ends there.
        try {
            player.SteerAlong(teacher.transform(), room.trigger.center, Thumb, {.deadlineSeconds = 8});
        } catch (const Failure&) {
            player.Release();
        }
        player.WaitUntil([&] { return !player.world().FindComponents<ActivitySelectorButton>().empty(); }, 10,
                         fmt::format("the selector to offer the {} class's lessons", room.className));
        player.Wait(0.8f);
        for (auto* choice : player.world().FindComponents<ActivitySelectorButton>())
            if (choice->GetActivity() == Activities::ColorMixingActivity && !choice->behindAd) lesson = choice;
        if (lesson) break;
        player.TapWidget("SkipActivity");
        player.Wait(1.0f);
        player.SteerAlong(teacher.transform(), corridor, Thumb, {.deadlineSeconds = 10});
    }
    player.Shot(prefix + "selector");
    player.Tap(lesson->object().Get<UiRect>()->ScreenCenter());

    player.WaitUntil([&] { return Lesson(player) != nullptr; }, 10, "the colour lesson to begin");
    player.Wait(1.0f);
    player.Shot(prefix + "lesson");
    Mark(player, prefix, 1, true);
    Mark(player, prefix, 2, false);
    Mark(player, prefix, 3, true);

    player.WaitUntil([&] { return player.Shown("ActivityCompleted"); }, 10, "the finished class");
    player.Shot(prefix + "done");
    auto cash = GameData::Cash(player.world());
    const int before = cash->GetValue();
    player.WaitUntil([&] { return player.Shown("Collect Button") || player.Shown("Collect"); }, 10, "the payout");
    player.Wait(1.5f);
    player.Shot(prefix + "payout");
    const int graded = GameData::ResultScore(player.world())->GetValue();
    if (graded != RightMarkings)
        throw Failure(fmt::format("the lesson graded {} right markings, not {}", graded, RightMarkings));
    player.TapWidget(player.Shown("Collect Button") ? "Collect Button" : "Collect", 5);
    player.WaitUntil([&] { return cash->GetValue() != before; }, 10, "the Good grade's pay");
    player.Wait(0.5f);
    if (cash->GetValue() != before + GoodPay)
        throw Failure(
            fmt::format("the payout brought {} cash, not the Good grade's {}", cash->GetValue() - before, GoodPay));
    player.Wait(1.0f);
    player.Shot(prefix + "back-in-school");
}

} // namespace

PLAYTEST_PREPARED(ColourMixing, "colour-mixing",
                  "The colour lesson in the Art classroom, from the corridor to its payout",
                  [](PlayerSetup& setup) { PrepareWithOpen(setup, "Art"); }) {
    PlayLesson(player, ArtIndex, "colour-");
}

// The same lesson across the corridor, where the rooms face the other way.
PLAYTEST_PREPARED(ColourMixingGk, "colour-mixing-gk", "The colour lesson in the GK classroom of the east wing",
                  [](PlayerSetup& setup) { PrepareWithOpen(setup, "GK"); }) {
    PlayLesson(player, GkIndex, "colour-gk-");
}

} // namespace hr::playtest
