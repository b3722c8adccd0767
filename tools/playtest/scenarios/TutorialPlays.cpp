#include "TutorialPlays.h"

#include <array>

#include <fmt/format.h>

#include "ClassroomVisit.h"
#include "OutdoorPlays.h"
#include "SchoolRoutes.h"
#include "activities/outdoor/corridor/CorridorScene.h"
#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "activities/outdoor/corridor/SelectOptionBtn.h"
#include "activities/outdoor/principal/FindingActivityHandler.h"
#include "core/GameManager.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "world/ActivitySelector.h"
#include "world/ClassDoorHandler.h"
#include "world/InteractionTrigger.h"

namespace hr::playtest {

int StoredStep(Player& player) {
    return GameData::Count(player.world(), GameData::TutorialCount)->GetValue();
}

namespace {

const Vec2 Thumb{540, 330};
constexpr int ScienceIndex = 3, HistoryIndex = 4, MathIndex = 1;

void Expect(bool holds, const std::string& what) {
    if (!holds) throw Failure(what);
}

Transform& Teacher(Player& player) {
    return player.Need("Player").transform();
}

// Walks towards `destination` until `arrived` holds (a trigger took the teacher), or fails. The black
// cover of a way in or out of an activity takes every touch while it fades, the stick's too, so the
// finger goes down once it has lifted.
void WalkUntil(Player& player, Vec3 destination, const std::function<bool()>& arrived, const std::string& what) {
    player.WaitUntil([&] { return !player.Shown("BlackScreen"); }, 5, "the black cover to lift");
    if (WalkRoute(player, Teacher(player), destination, Thumb, arrived, 0.1f)) return;
    player.WaitUntil(arrived, 2, what);
}

bool Running(std::string_view activity) {
    Object* current = GameManager::instance ? GameManager::instance->CurrentActivity() : nullptr;
    return current && current->name == activity;
}

bool SelectorOpen(Player& player) {
    return player.world().FindComponent<ActivitySelector>() != nullptr;
}

// Whether the door of `name` shows its unlock in its own shot now.
bool DoorShotLive(Player& player, ClassName name) {
    for (auto* door : player.world().FindComponents<ClassDoorHandler>())
        if (door->className == name && door->unlockCam)
            if (auto* shot = door->unlockCam->Get<Shot>()) return shot->IsLive();
    return false;
}

// The errand, played to its pay: OK, then the walk to the object.
void PlayErrand(Player& player, const std::string& prefix) {
    player.Wait(1.6f);
    player.Shot(prefix + "-the-principal-sends-the-teacher");
    auto* errand = player.world().FindComponent<FindingActivityHandler>();
    Expect(errand && errand->ChosenPlace(), "the errand chose no hiding place");
    const Vec3 target = errand->ChosenPlace()->transform().Position();
    player.TapWidget("ErrandOk");
    player.Wait(1.0f);
    player.Shot(prefix + "-the-line-to-the-object");
    WalkUntil(
        player, target, [&] { return player.Find("Completion") != nullptr; }, "the object found");
    CollectPay(player, prefix + "-errand-paid");
}

// A corridor scene's dwell trigger near `at`, once its spawner has placed one there.
Object* SceneTriggerNear(Player& player, Vec3 at) {
    for (auto* trigger : player.world().FindComponents<InteractionTrigger>()) {
        Vec3 d = trigger->transform().Position() - at;
        if (d.x * d.x + d.z * d.z < 4.0f * 4.0f) return &trigger->object();
    }
    return nullptr;
}

// The corridor scene the teacher stands in: the boxing glove, and its pay.
void DealWithTheStudent(Player& player, const std::string& prefix) {
    CorridorScene* scene = nullptr;
    for (auto* each : player.world().FindComponents<CorridorScene>())
        if (each->Playing()) scene = each;
    Expect(scene && scene->naughtyStudentInteractionController, "no corridor scene is being played");
    auto& options = *scene->naughtyStudentInteractionController;
    SelectOptionBtn* glove = Option(options, "OptionPunch");
    Expect(glove != nullptr, "the scene offers no boxing glove");
    player.WaitUntil([&] { return CanTapHere(player, *glove); }, 4, "the response buttons");
    player.Tap(glove->object().Get<UiRect>()->ScreenCenter());
    player.WaitUntil([&] { return options.Responded(); }, 3, "the response to start");
    player.Wait(1.5f);
    player.Shot(prefix + "-the-glove");
    Ref<Object> played = scene->object();
    CollectOutdoorPay(player, prefix + "-dealt-with");
    player.WaitUntil([&] { return !played; }, 8, "the scene to clear away after the payout");
    player.Wait(1.0f);
}

void Bout(Player& player, const std::string& prefix) {
    WinTheBout(player);
    CollectOutdoorPay(player, prefix + "-bout-won");
}

void Baskets(Player& player, const std::string& prefix) {
    SinkThreeBaskets(player);
    player.Shot(prefix + "-three-baskets");
    CollectOutdoorPay(player, prefix + "-baskets-paid");
}

void Penalties(Player& player, const std::string& prefix) {
    TakeThreePenalties(player);
    player.Shot(prefix + "-three-penalties");
    CollectOutdoorPay(player, prefix + "-penalties-paid");
}

void CleanRide(Player& player, const std::string& prefix) {
    RideCleanToTheArch(player);
    player.Shot(prefix + "-through-the-arch");
    CollectOutdoorPay(player, prefix + "-ride-paid");
}

struct StepPlace {
    const char* activity; // the template or scene the step starts
    Vec3 at;
    bool corridorScene;
    void (*play)(Player&, const std::string& prefix); // from the activity's start to its pay
};

std::array<StepPlace, 7> Steps() {
    const FloorPlan& p = FloorPlan::Get();
    return {{{"GymActivity", p.gym.trigger.center, false, Bout},
             {"GraffitiActiviy", p.graffiti[1].sprayer.position, true, DealWithTheStudent},
             {"PlayBasketBall", p.basketball.trigger.center, false, Baskets},
             {"BullyActivity", p.outdoorBully[0].position, true, DealWithTheStudent},
             {"FootballActivity", p.football.trigger.center, false, Penalties},
             {"Cycling", p.cycling.trigger.center, false, CleanRide},
             {"FindingActivity", p.principalFind.trigger.center, false, PlayErrand}}};
}

// One guided step: the line leads there, and the teacher plays what is there to its pay.
void PlayStep(Player& player, int step, const StepPlace& place) {
    const std::string prefix = fmt::format("s{}", step);
    player.Wait(0.8f);
    player.Shot(prefix + "-" + place.activity + "-guide");
    Vec3 at = place.at;
    std::function<bool()> begun = [&] { return Running(place.activity); };
    if (place.corridorScene) {
        Object* trigger = SceneTriggerNear(player, place.at);
        Expect(trigger != nullptr, fmt::format("no corridor scene waits for step {}", step));
        at = trigger->transform().Position();
        begun = [&] { return player.Shown("ActivitySkipButton"); };
    }
    WalkUntil(
        player, at, [&] { return begun() || StoredStep(player) != step; }, fmt::format("step {} to begin", step));
    Expect(begun() && StoredStep(player) == step, fmt::format("step {} did not begin where the line led", step));
    player.Release();
    player.Wait(1.5f);
    player.Shot(prefix + "-" + place.activity);
    place.play(player, prefix);
    player.WaitUntil([&] { return StoredStep(player) == step + 1; }, 6,
                     fmt::format("the tutorial to pass step {}", step));
    player.Wait(1.0f); // the black cover lifts and the stick comes back to rest
}

} // namespace

// From the paid first class to the open school.
void LockLessonAndSteps(Player& player) {
    const FloorPlan& plan = FloorPlan::Get();
    player.Wait(1.0f);
    player.Shot("20-the-line-to-the-locked-class");
    WalkUntil(
        player, plan.entrances[HistoryIndex].trigger.center, [&] { return player.Shown("UnlockCash"); },
        "the unlock panel");
    player.Wait(1.0f);
    player.Shot("21-unlock-with-the-first-pay");
    player.TapWidget("UnlockCash");
    // The history door is across the corridor from the classes on the west side: its own shot looks at
    // it from the other hand.
    player.WaitUntil([&] { return DoorShotLive(player, ClassName::History); }, 6, "the history door's unlock shot");
    player.Wait(0.6f);
    player.Shot("22-the-door-unlocks");
    player.Wait(2.2f);
    player.Shot("22b-the-chain-falls");
    player.Wait(1.1f);
    player.Shot("22c-the-leaves-swing");
    player.WaitUntil([&] { return SelectorOpen(player); }, 10, "the history class's selector");
    player.Wait(0.8f);
    player.Shot("23-history-selector");
    player.TapWidget("ActivitySelectorButton");
    // The history class is played, or skipped, or not in the game yet: the exit begins the guided steps.
    player.Wait(1.0f);
    if (player.Shown("ActivitySkipButton")) player.TapWidget("ActivitySkipButton");
    player.WaitUntil([&] { return StoredStep(player) == 0; }, 8, "the guided steps to begin");
    StepsToTheOpenSchool(player, 0);
}

void StepsToTheOpenSchool(Player& player, int first) {
    const FloorPlan& plan = FloorPlan::Get();
    const auto steps = Steps();
    for (int step = first; step < 7; ++step) PlayStep(player, step, steps[std::size_t(step)]);

    Expect(GameData::Flag(player.world(), GameData::IsIntroFTUE)->GetValue(), "the tutorial did not finish");
    // A tutorial finished in this run clears itself away; on a later start it is staged and never shown.
    player.WaitUntil([&] { return !player.Shown("Tutorial"); }, 2, "the tutorial to clear away");
    player.Wait(1.0f);
    player.Shot("30-the-open-school");
    // The open school's corridor scenes wait in the corridor now; one met on the way is dealt with.
    const auto atTheClass = [&] { return SelectorOpen(player) || player.Shown("UnlockCash"); };
    for (int met = 0; met < 3 && !atTheClass(); ++met) {
        WalkUntil(
            player, plan.entrances[MathIndex].trigger.center,
            [&] { return atTheClass() || player.Shown("ActivitySkipButton"); }, "a class in the open school");
        if (atTheClass()) break;
        player.Wait(1.5f);
        player.Shot(fmt::format("30-met-on-the-way-{}", met + 1));
        DealWithTheStudent(player, fmt::format("30-met-{}", met + 1));
        player.WaitUntil([&] { return !player.Shown("ActivitySkipButton"); }, 8, "the scene met on the way to end");
    }
    Expect(atTheClass(), "the teacher never reached a class in the open school");
    player.Wait(1.0f);
    player.Shot("31-a-class-in-the-open-school");
}

namespace {

// The question lesson without its guiding hand: a raised hand tapped for each question, and its
// answer marked correct.
void AnswerEachQuestion(Player& player) {
    const QA_ActivityManager& lesson = TheQuestionLesson(player);
    for (int q = 0; q < 3; ++q) {
        TapTheFirstRaisedHand(player, lesson, q);
        player.WaitUntil([&] { return player.CanTap("CorrectButton"); }, 4, "the marking panel");
        player.Wait(0.4f);
        player.TapWidget("CorrectButton");
        player.Wait(3.0f);
    }
}

bool Flag(Player& player, const char* name) {
    return GameData::Flag(player.world(), name)->GetValue();
}

} // namespace

void PlayTheFirstStage(Player& player, bool guidingHand) {
    const FloorPlan& plan = FloorPlan::Get();
    player.Wait(1.0f);
    player.Shot("03-the-stick-hint");
    Expect(player.Shown("TutorialJoystickButton"), "no hint by the stick");

    // A finger that lands on the hint and drags at once walks from that first touch.
    const Vec3 start = Teacher(player).Position();
    player.Press(Thumb);
    player.MoveTo(Thumb + Vec2(0, 150));
    player.Wait(0.5f);
    Expect(!player.Shown("TutorialJoystickButton"), "the hint stayed under the finger");
    Expect(glm::length(Teacher(player).Position() - start) > 0.3f, "a press and drag on the hint did not walk");
    player.Release();
    player.Shot("04-the-line-to-the-principal");
    WalkUntil(
        player, {0, 0, -4.2f}, [&] { return player.Shown("TutorialDialoguePanel"); }, "the principal's talk");
    for (int line = 0; line < 3; ++line) {
        player.Wait(line == 0 ? 1.2f : 2.2f);
        player.Shot(fmt::format("05-welcome-line-{}", line + 1));
        player.TapWidget("TutorialNext");
    }
    player.WaitUntil([&] { return !player.Shown("TutorialDialoguePanel"); }, 1, "the talk to end");
    player.Wait(1.0f);
    player.Shot("06-the-principal-goes-in");
    player.Wait(1.5f);
    player.Shot("07-the-line-to-science");

    WalkUntil(
        player, plan.entrances[ScienceIndex].trigger.center, [&] { return SelectorOpen(player); },
        "the science class's selector");
    player.Wait(1.0f);
    player.Shot("08-the-first-class");
    player.TapWidget("ActivitySelectorButton");
    // The question-and-answer lesson, with the guiding hand of its first visit, to its pay.
    if (guidingHand)
        AnswerWithTheGuidingHand(player, "1");
    else
        AnswerEachQuestion(player);
    CollectThePay(player, "13-the-first-pay");
}

void PlayTheFirstRun(Player& player) {
    // The consent service answers from its own thread: the form and the way past it come in real time.
    player.WaitUntilReal([&] { return player.Find("ConsentForm") != nullptr; }, 30, "the consent form");
    player.Wait(0.5f);
    player.Shot("01-consent");
    player.TapWidget("Consent Allow");
    player.WaitUntilReal([&] { return player.Find("SplashCanvas") != nullptr; }, 30, "the splash");
    player.Wait(1.5f);
    player.Shot("02-splash");
    // The teacher's choice is the school scene's first picture: no frame shows the school before it.
    bool schoolBeforeChoice = false;
    player.SetEachFrame([&] {
        if (player.world().ActiveScene() == "Gameplay" && !player.Find("TeacherSelection")) schoolBeforeChoice = true;
    });
    player.WaitUntilReal([&] { return player.Find("TeacherSelection") != nullptr; }, 30, "the teacher selection");
    player.SetEachFrame(nullptr);
    if (schoolBeforeChoice) throw Failure("a frame showed the school before the teacher's choice");
    player.Wait(1.2f);
    player.TapWidget("PickFemale");
    player.TapWidget("ConfirmTeacher");
    player.WaitUntil([&] { return !player.Find("TeacherSelection"); }, 3, "the teacher selection to close");
    PlayTheFirstStage(player, true);
    LockLessonAndSteps(player);
}

void FinishTheTutorial(Player& player) {
    // The consent form and the teacher's choice come before the school, each only until answered; the
    // consent service answers from its own thread, so the wait is in real time.
    const auto inTheSchool = [&] {
        return player.world().ActiveScene() == "Gameplay" && GameManager::instance.Get() != nullptr &&
               Flag(player, GameData::IsTeacherSelectionShown) && !player.Find("TeacherSelection");
    };
    for (;;) {
        player.WaitUntilReal(
            [&] { return player.Find("ConsentForm") || player.Find("TeacherSelection") || inTheSchool(); }, 60,
            "the consent form, the teacher's choice or the school");
        if (player.Find("ConsentForm")) {
            player.Wait(0.5f);
            player.TapWidget("Consent Allow");
            player.WaitUntilReal([&] { return !player.Find("ConsentForm"); }, 30, "the consent form to close");
        } else if (player.Find("TeacherSelection")) {
            player.Wait(1.2f);
            player.TapWidget("PickFemale");
            player.TapWidget("ConfirmTeacher");
            player.WaitUntil([&] { return !player.Find("TeacherSelection"); }, 3, "the teacher selection to close");
        } else {
            break;
        }
    }
    player.Wait(1.0f);
    if (!Flag(player, GameData::IsTutorialFinish)) {
        PlayTheFirstStage(player, !Flag(player, GameData::IsTutorialShown));
        LockLessonAndSteps(player);
    } else if (!Flag(player, GameData::IsLockTutorialComplete)) {
        LockLessonAndSteps(player);
    } else {
        player.WaitUntil([&] { return Flag(player, GameData::IsIntroFTUE) || StoredStep(player) >= 0; }, 5,
                         "the guided steps to resume");
        StepsToTheOpenSchool(player, Flag(player, GameData::IsIntroFTUE) ? 7 : StoredStep(player));
    }
}

} // namespace hr::playtest
