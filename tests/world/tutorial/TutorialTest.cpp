/*
 * Drives the tutorial by raising its hub events by hand and then reading back the stored flags,
 * the shown objects, the analytics and a text log. The first fixture covers the seven guided
 * steps, where a stored count picks the step and each class exit moves it on. The second covers
 * the stage before them: the first class, the lock lesson and the principal's talk. Both fixtures
 * build their scene in Start, which takes the progress to resume from, so a test calls it before
 * touching the flow or the manager. The hub's handlers are static, so the recorders reach their
 * data through a static pointer.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "world/ActivitySelector.h"
#include "world/EnterClass.h"
#include "world/SchoolRigs.h"
#include "world/WorldRulesFixture.h"
#include "world/tutorial/TutorialDialogueController.h"
#include "world/tutorial/TutorialFlowManager.h"
#include "world/tutorial/TutorialManager.h"
#include "world/tutorial/TutorialTriggers.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {
namespace {

// Records the tutorial hub's events and the doors' switch as text lines.
class TutorialLog {
public:
    std::vector<std::string> lines;
    TutorialLog() {
        // Set before the handlers are added, because they write through this pointer without
        // checking it. The destructor goes the other way round: handlers off first, pointer
        // cleared last.
        current = this;
        Tutorial_GameEvent::GrafitiInteractionActivity.Add(&TutorialLog::Graffiti);
        Tutorial_GameEvent::BullyInteractionActivity.Add(&TutorialLog::Bully);
        Tutorial_GameEvent::TutorialComplete.Add(&TutorialLog::Complete);
        GameEvent::OnPrincipleAcitivtyFinish.Add(&TutorialLog::Points);
    }
    ~TutorialLog() {
        Tutorial_GameEvent::GrafitiInteractionActivity.Remove(&TutorialLog::Graffiti);
        Tutorial_GameEvent::BullyInteractionActivity.Remove(&TutorialLog::Bully);
        Tutorial_GameEvent::TutorialComplete.Remove(&TutorialLog::Complete);
        GameEvent::OnPrincipleAcitivtyFinish.Remove(&TutorialLog::Points);
        current = nullptr;
    }
    void Clear() { lines.clear(); }

private:
    static inline TutorialLog* current = nullptr;
    static void Graffiti(bool on) { current->lines.push_back(std::string("graffiti ") + (on ? "on" : "off")); }
    static void Bully(bool on) { current->lines.push_back(std::string("bully ") + (on ? "on" : "off")); }
    static void Complete() { current->lines.push_back("complete"); }
    static void Points(bool on) { current->lines.push_back(std::string("points ") + (on ? "on" : "off")); }
};

class GuidedStepsTest : public testing::WorldRulesTest {
protected:
    // Made together with the fixture, so it already listens when Start runs and also catches what
    // the flow raises in its first frame.
    std::unique_ptr<TutorialLog> log = std::make_unique<TutorialLog>();
    TutorialFlowManager* flow = nullptr;
    std::shared_ptr<DBInt> count;
    std::shared_ptr<DBBool> introDone;
    Object* principalScenes = nullptr;

    void TearDown() override {
        // Dropped before the base class clears the world, so events raised while objects go away
        // are no longer recorded.
        log.reset();
        WorldRulesTest::TearDown();
    }
    // Builds the flow as if the given progress had been read from the store. A storedCount of -1
    // means no step has begun, and with the first stage done the first frame turns it into 0. Both
    // first-stage flags take the value of firstStageDone.
    void Start(int storedCount, bool firstStageDone = true) {
        count = std::make_shared<DBInt>();
        count->Key = "TutorialCount";
        count->Configure(-1, -1, false);
        count->Load();
        // Written after Load, so the test's count wins over whatever the store held.
        count->SetValue(storedCount);
        introDone = Flag("IsIntroFTUE", false);
        Object& tutorial = world->CreateObject("Tutorial");
        flow = &tutorial.Add<TutorialFlowManager>();
        flow->TutorialCount = count;
        flow->IsIntroFTUE = introDone;
        flow->IsTutorialFinish = Flag("IsTutorialFinish", firstStageDone);
        flow->IsLockTutorialComplete = Flag("IsLockTutorialComplete", firstStageDone);
        for (int i = 0; i < TutorialFlowManager::StepCount; ++i) {
            flow->TutorialFootPrint[std::size_t(i)] = world->CreateObject("Guide" + std::to_string(i));
            flow->ActivityInteraction[std::size_t(i)] = world->CreateObject("Point" + std::to_string(i));
            // Guides and points start hidden, so one that is visible after the first frame was
            // shown by the flow. HistoryFootPrint is left visible on purpose: the restart test
            // checks that the flow hides it.
            flow->TutorialFootPrint[std::size_t(i)]->Hide();
            flow->ActivityInteraction[std::size_t(i)]->Hide();
        }
        principalScenes = &world->CreateObject("PrincipleActivity");
        flow->PrincipleActivity = *principalScenes;
        flow->HistoryFootPrint = world->CreateObject("HistoryGuide");
        // The flow gets its first frame only now, with its fields filled.
        Frame();
    }
    // The step whose guide and point are shown, or -1; fails when more than one is.
    int ShownStep() const {
        // Checks on the way that a step's guide and point agree, so a test that calls this also
        // verifies the pair. With only Guide4 and Point4 visible it returns 4.
        int shown = -1;
        for (int i = 0; i < TutorialFlowManager::StepCount; ++i) {
            const bool guide = flow->TutorialFootPrint[std::size_t(i)]->ActiveSelf();
            EXPECT_EQ(guide, flow->ActivityInteraction[std::size_t(i)]->ActiveSelf()) << "step " << i;
            if (!guide) continue;
            EXPECT_EQ(shown, -1) << "two steps shown";
            shown = i;
        }
        return shown;
    }
    // Plays one step from start to exit. The start takes the guide and point away, and the exit
    // raises the count, so a count of 2 ends as 3.
    void PlayStep() {
        GameEvent::OnEnterClassInvoke();
        GameEvent::OnClassExit();
    }
};

TEST_F(GuidedStepsTest, TheSevenStepsComeInOrderAndTheLastExitFinishesTheTutorial) {
    // Begins at -1 rather than 0, so the flow's own move to the first step is tested too.
    Start(-1);
    const char* starts[] = {"GymActivity",      "GraffitiActiviy", "PlayBasketBall", "BullyActivity",
                            "FootballActivity", "Cycling",         "FindingActivity"};
    for (int step = 0; step < TutorialFlowManager::StepCount; ++step) {
        EXPECT_EQ(count->GetValue(), step);
        EXPECT_EQ(ShownStep(), step);
        // Exactly one start event per step: a step announced twice would fail here as surely as
        // one left out.
        EXPECT_EQ(analytics->Count("design Tutorial:" + std::string(starts[step]) + ":Start"), 1);
        EXPECT_EQ(principalScenes->ActiveSelf(), step == 6) << "the errand is the last step";
        GameEvent::OnEnterClassInvoke();
        EXPECT_EQ(ShownStep(), -1) << "the step's guide and point go while it is played";
        GameEvent::OnClassExit();
    }
    // The count ends one past the last index, 6, and this value marks the guided steps as
    // finished.
    EXPECT_EQ(count->GetValue(), 7);
    EXPECT_TRUE(introDone->GetValue());
    EXPECT_EQ(std::count(log->lines.begin(), log->lines.end(), "complete"), 1);
    EXPECT_TRUE(principalScenes->ActiveSelf());
    // Once finished, exits and starts change nothing more.
    log->Clear();
    PlayStep();
    EXPECT_EQ(count->GetValue(), 7);
    // The comparison is with the whole log, so a second "complete" or a scene switched on again
    // would show up as an extra line.
    EXPECT_EQ(log->lines, std::vector<std::string>{"points off"}) << "only the activity start's own switch-off";
}

TEST_F(GuidedStepsTest, TheCorridorScenesAreInTutorialModeExactlyForTheirSteps) {
    Start(0);
    // Drops what the first frame logged, so each comparison below sees one PlayStep only.
    log->Clear();
    PlayStep(); // gym done: graffiti step
    // The first "points off" comes from the activity's start. The other three lines come from the
    // exit: the move switches things off first and only then turns on the new step's scene. The
    // order is part of the check.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"points off", "graffiti off", "points off", "graffiti on"}));
    log->Clear();
    PlayStep(); // basketball
    EXPECT_EQ(log->lines, (std::vector<std::string>{"points off", "graffiti off", "points off"}));
    log->Clear();
    PlayStep(); // bully
    EXPECT_EQ(log->lines, (std::vector<std::string>{"points off", "graffiti off", "points off", "bully on"}));
    log->Clear();
    PlayStep(); // football
    // The bully scene is switched off by the move that leaves its step, while "graffiti off" is
    // sent on every move here, even when that scene is already off.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"points off", "graffiti off", "points off", "bully off"}));
}

TEST_F(GuidedStepsTest, ARestartResumesAtTheStoredStepWithEverythingElseOff) {
    Start(4);
    EXPECT_EQ(ShownStep(), 4);
    EXPECT_EQ(count->GetValue(), 4);
    EXPECT_EQ(log->lines.front(), "points off");
    EXPECT_FALSE(flow->HistoryFootPrint->ActiveSelf());
}

TEST_F(GuidedStepsTest, BeforeTheFirstStageIsDoneTheFlowStaysOut) {
    // A false second argument leaves both first-stage flags unset. The flow must then ignore
    // starts and exits, keep the count at -1 and raise none of the logged events.
    Start(-1, false);
    PlayStep();
    EXPECT_EQ(count->GetValue(), -1);
    EXPECT_EQ(ShownStep(), -1);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(GuidedStepsTest, AStepWhoseActivityNeverStartsStillTakesItsLineAwayAsItMovesOn) {
    Start(0);
    // Only the exit is raised, so the guide of step 0 is still visible at this moment. ShownStep
    // then fails if the move to step 1 leaves it standing.
    GameEvent::OnClassExit(); // the activity was not there: the teacher is given back at once
    EXPECT_EQ(ShownStep(), 1);
}

TEST_F(GuidedStepsTest, QuittingAStepStillMovesOn) {
    Start(2);
    GameEvent::OnEnterClassInvoke();
    // The leave and the exit together must count as one move, from 2 to 3. If the flow also moved
    // on at the leave, the count would be 4.
    GameEvent::OnClassLeaveInvoke(); // the heads-up display turns this into the exit
    GameEvent::OnClassExit();
    EXPECT_EQ(count->GetValue(), 3);
    EXPECT_EQ(ShownStep(), 3);
}

// --- The first stage ---

// Notes the talk's panel closing.
struct TalkClosed {
    static inline bool* flag = nullptr;
    // Only the hiding of the panel is noted; the event that shows it is ignored.
    static void On(bool shown) {
        if (!shown && flag) *flag = true;
    }
};

class FirstStageTest : public testing::WorldRulesTest {
protected:
    TutorialManager* tutorial = nullptr;
    std::shared_ptr<DBBool> classDone, lockDone;
    Object* science = nullptr;
    Object* history = nullptr;
    Object* other = nullptr;
    EnterClass* scienceEntrance = nullptr;

    testing::SelectorContent content;

    // Builds the first stage around a real Science entrance at x = 10, with bare objects for the
    // History and Art ones. The teacher still stands far off, where SetUp left them, so nobody is
    // inside the trigger when the manager begins.
    void Start(bool firstClassDone, bool lockLessonDone) {
        classDone = Flag("IsTutorialFinish", firstClassDone);
        lockDone = Flag("IsLockTutorialComplete", lockLessonDone);
        // The selector's content and the manager share one flag object, so a change made through
        // either is seen by both.
        content.tutorialFinish = classDone;
        content.introDone = Flag("IsIntroFTUE", false);
        for (ClassName c : AllClasses)
            content.classes->ClassMetaData.push_back(
                {std::string(NameOf(c)), {Activities::QuestionAnswer, Activities::CheaterActivity}, Activities::Null});
        testing::RegisterSelectorTemplates(*world, content);
        testing::EntranceRig rig =
            testing::BuildEntrance(*world, ClassName::Science, {10, 0, 0}, lockDone, content.introDone);
        scienceEntrance = rig.entrance.Get();
        science = &scienceEntrance->object();
        history = &world->CreateObject("HistoryEntrance");
        other = &world->CreateObject("ArtEntrance");
        Object& root = world->CreateObject("Tutorial");
        // The root stays hidden while the manager is added and filled, and is shown once every
        // reference is set.
        root.Hide();
        tutorial = &root.Add<TutorialManager>();
        tutorial->ScienceAcitivty = *science;
        tutorial->HistoryLockActivity = *history;
        // History is listed here and as the lock activity too. It has to be hidden with the others
        // during the first class, yet be the one that comes back for the lock lesson.
        tutorial->ActivityHolder = {*other, *history};
        tutorial->IsTutorialFinish = classDone;
        tutorial->IsLockTutorialComplete = lockDone;
        tutorial->Player = player->transform();
        root.Show();
        Frame();
    }
    // The entrance counts as open when its trigger collider is enabled, whether or not the object
    // itself is visible.
    bool ScienceOpen() const { return scienceEntrance->classCollider->Enabled(); }
};

TEST_F(FirstStageTest, QuittingTheFirstClassOpensItsEntranceOnceTheTeacherStepsAway) {
    Start(false, false);
    Tutorial_GameEvent::InvokeCloseInstructionPanel(); // the tap that starts the walk
    EXPECT_TRUE(science->ActiveSelf());
    WalkTo({10, 0.5f, 0}); // walks in and chooses the class
    // An assertion that stops the test: without the selector the teacher never reached the
    // entrance, and the later checks would say nothing.
    ASSERT_NE(world->FindComponent<ActivitySelector>(), nullptr);
    GameEvent::OnEnterClassInvoke();
    ASSERT_FALSE(ScienceOpen());
    // The finish flag is still false here, which is what makes this exit a quit. The next test
    // raises the same exit with the flag set and gets the lock lesson.
    GameEvent::OnClassExit(); // quit, no payout
    RunFor(0.5f);
    EXPECT_FALSE(ScienceOpen()) << "opened around the teacher, it would take them straight back in";
    // Four units away from the entrance, so the teacher's body leaves the trigger and it may open
    // again.
    WalkTo({10, 0.5f, -4});
    RunFor(0.1f);
    EXPECT_TRUE(ScienceOpen());
    EXPECT_EQ(analytics->Count("design Tutorial:UnlockClass:Start"), 0);
}

TEST_F(FirstStageTest, TheFirstClassPaidOutStartsTheLockLesson) {
    Start(false, false);
    EXPECT_FALSE(history->ActiveSelf());
    // Must come before the exit, since the manager looks at the flag when the exit arrives.
    classDone->SetValue(true); // the completion panel's payout
    GameEvent::OnClassExit();
    EXPECT_EQ(analytics->Count("design Tutorial:ScienceClass:Complete"), 1);
    EXPECT_EQ(analytics->Count("design Tutorial:UnlockClass:Start"), 1);
    EXPECT_TRUE(history->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());
}

TEST_F(FirstStageTest, ARestartAfterTheFirstClassResumesAtTheLockLesson) {
    Start(true, false);
    EXPECT_EQ(analytics->Count("design Tutorial:UnlockClass:Start"), 1);
    // The completion belongs to the earlier run, so a restart must not report it a second time.
    EXPECT_EQ(analytics->Count("design Tutorial:ScienceClass:Complete"), 0);
    EXPECT_TRUE(history->ActiveSelf());
}

TEST_F(FirstStageTest, TheTutorialsEndOpensTheSchoolAndRemovesTheTutorial) {
    Start(true, true);
    // Hidden by hand, so that its being visible afterwards can only come from the tutorial's end.
    other->Hide();
    Tutorial_GameEvent::InvokeTutorialComplete();
    // The removal is checked after a frame has passed, not straight after the event.
    Frame();
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_TRUE(ScienceOpen());
    EXPECT_EQ(world->FindObject("Tutorial"), nullptr);
}

TEST_F(FirstStageTest, ThePrincipalsLinesTypeInOneTwoTwoSecondsAndTheThirdTapEndsTheTalk) {
    Start(false, false);
    Object& panel = world->CreateObject("Dialogue");
    Object& text = panel.AddChild("Text");
    text.Add<UiRect>();
    Object& next = panel.AddChild("Next");
    next.Add<UiRect>();
    next.Add<Image>();
    auto& talk = panel.Add<TutorialDialogueController>();
    talk.DialoguesText = text.Add<Text>();
    talk.NextButton = next.Add<Button>();
    talk.Dialogues = {"Welcome!", "This is your school.", "Off you go."};
    bool closed = false;
    TalkClosed::flag = &closed;
    Tutorial_GameEvent::DialoguePanel.Add(&TalkClosed::On);
    Frame();
    // The typing time goes by the line's place and not its length: the 20 letters of the second
    // line and the 11 of the third both take two seconds.
    EXPECT_FLOAT_EQ(talk.TextSequence.Duration(), 1.0f);
    // Tapped after a single frame, while the first line is still typing: a tap moves on to the
    // next line without waiting for the end.
    talk.OnNextButtonPressed();
    EXPECT_FLOAT_EQ(talk.TextSequence.Duration(), 2.0f);
    talk.OnNextButtonPressed();
    EXPECT_FLOAT_EQ(talk.TextSequence.Duration(), 2.0f);
    // A little longer than the two seconds of typing, so the whole line must be there. Finishing
    // it does not close the talk; only the third tap does.
    RunFor(2.1f);
    EXPECT_EQ(talk.DialoguesText->text, "Off you go.");
    EXPECT_FALSE(closed);
    talk.OnNextButtonPressed();
    EXPECT_TRUE(closed);
    // The flag points at a local variable, so the handler has to go before the test returns.
    Tutorial_GameEvent::DialoguePanel.Remove(&TalkClosed::On);
}

} // namespace
} // namespace hr
