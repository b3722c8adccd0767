#include "world/EnterClass.h"

#include <gtest/gtest.h>

#include "core/PreferenceHandler.h"
#include "world/LockGameEvent.h"
#include "world/SchoolRigs.h"
#include "world/WorldRulesFixture.h"

namespace hr {
namespace {

class EnterClassTest : public testing::WorldRulesTest {
protected:
    testing::SelectorContent content;
    std::shared_ptr<DBBool> lockLessonDone, introDone;
    std::vector<std::string> unlockPanels;
    static inline EnterClassTest* current = nullptr;

    void SetUp() override {
        WorldRulesTest::SetUp();
        lockLessonDone = Flag("IsLockTutorialComplete", true);
        introDone = Flag("IsIntroFTUE", true);
        content.tutorialFinish = Flag("IsTutorialFinish", true);
        content.introDone = introDone;
        for (ClassName c : AllClasses)
            content.classes->ClassMetaData.push_back(
                {std::string(NameOf(c)),
                 {Activities::QuestionAnswer, Activities::CheaterActivity, Activities::PaperCheckingActivity},
                 Activities::Null});
        testing::RegisterSelectorTemplates(*world, content);
        current = this;
        LockGameEvent::OnShowUnlockPanel.Add(&EnterClassTest::PanelAsked);
    }
    void TearDown() override {
        LockGameEvent::OnShowUnlockPanel.Remove(&EnterClassTest::PanelAsked);
        current = nullptr;
        WorldRulesTest::TearDown();
    }
    static void PanelAsked(const std::string& name) { current->unlockPanels.push_back(name); }

    testing::EntranceRig Entrance(ClassName name, Vec3 at = {0, 0, 0}) {
        return testing::BuildEntrance(*world, name, at, lockLessonDone, introDone);
    }
    int Selectors() const { return static_cast<int>(world->FindComponents<ActivitySelector>(true).size()); }
    // Walks in, lets the entrance answer, and walks back out of reach.
    void EnterAndLeave(Vec3 at = {0, 0.5f, 0}) {
        WalkTo(at);
        Away();
        RunFor(0.1f);
    }
    // The activity is picked and played, and the class is left.
    void PlayAndExit() {
        GameEvent::OnEnterClassInvoke();
        Frame();
        GameEvent::OnClassExit();
        Frame();
    }
};

TEST_F(EnterClassTest, TheScienceClassIsStoredOpenOnEveryEntryAndOpensTheSelector) {
    store->SetInt("Science", 0);
    auto science = Entrance(ClassName::Science);
    auto nameClass = std::make_shared<String>();
    science.entrance->NameClass = nameClass;
    WalkTo({0, 0.5f, 0});
    RunFor(0.1f);
    EXPECT_EQ(store->GetInt("Science"), 1);
    EXPECT_EQ(Selectors(), 1);
    EXPECT_EQ(nameClass->GetValue(), "Science");
    EXPECT_EQ(hub->Count("stop"), 1);
    EXPECT_EQ(hub->Count("gameplay off"), 1);
    EXPECT_EQ(hub->Count("class trigger"), 1) << "the exit-school button goes";
    EXPECT_TRUE(unlockPanels.empty());
    EXPECT_NEAR(glm::distance(player->transform().Position(), science.entrance->PlayerStandPoint->Position()), 0, 0.01f)
        << "the teacher stands in the doorway";
}

TEST_F(EnterClassTest, ALockedClassFreezesWalkingAndAsksForTheUnlockPanelOnly) {
    auto math = Entrance(ClassName::Math);
    WalkTo({0, 0.5f, 0});
    EXPECT_EQ(unlockPanels, std::vector<std::string>{"Math"});
    EXPECT_EQ(hub->Count("freeze on"), 1);
    EXPECT_EQ(hub->Count("gameplay off"), 1);
    EXPECT_EQ(hub->Count("class trigger"), 1);
    EXPECT_EQ(hub->Count("stop"), 0);
    EXPECT_EQ(Selectors(), 0);
    EXPECT_TRUE(math.entrance->isSelectedClass);
}

TEST_F(EnterClassTest, BackingOutAndEnteringAgainStillGivesOneDoorSequenceAndOneSelector) {
    auto math = Entrance(ClassName::Math);
    EnterAndLeave();
    LockGameEvent::InvokeOnCloseLockPanel();
    EXPECT_FALSE(math.entrance->isSelectedClass);
    WalkTo({0, 0.5f, 0});
    EXPECT_EQ(unlockPanels.size(), 2u);
    EXPECT_EQ(GameEvent::OnExitClass.Count(), 1u);
    EXPECT_EQ(LockGameEvent::OnClassUnlock.Count(), 1u);
    EXPECT_EQ(LockGameEvent::CheckClassDoor.Count(), 1u);

    LockGameEvent::InvokeOnClassUnlock(false);
    RunFor(3.2f);
    EXPECT_EQ(hub->Count("overlay on"), 1) << "one door sequence";
    EXPECT_EQ(Selectors(), 1);
}

TEST_F(EnterClassTest, ACashUnlockOpensTheDoorForGoodAndTheSelectorComesBeforeTheReset) {
    auto math = Entrance(ClassName::Math);
    EXPECT_TRUE(math.door->closeDoor->ActiveSelf()) << "closed as stored";
    WalkTo({0, 0.5f, 0});
    LockGameEvent::InvokeOnClassUnlock(false);
    EXPECT_EQ(store->GetInt("Math"), 1);
    EXPECT_TRUE(math.door->unlockCam->ActiveSelf()) << "the unlock plays in its own shot";
    RunFor(2.9f);
    EXPECT_EQ(Selectors(), 0);
    EXPECT_FALSE(math.door->chainLock->ActiveSelf());
    RunFor(0.2f);
    EXPECT_EQ(Selectors(), 1);
    EXPECT_FALSE(math.door->unlockCam->ActiveSelf());
    EXPECT_EQ(hub->Count("overlay off"), 1);
    EXPECT_TRUE(math.door->openDoor->ActiveSelf());
    EXPECT_FALSE(math.door->closeDoor->ActiveSelf());
    EXPECT_FALSE(math.door->key->ActiveSelf());
    EXPECT_FALSE(math.door->chainLock->ActiveSelf());

    // A new run reads the door open from the store.
    Reopen();
    auto again = Entrance(ClassName::Math, {10, 0, 0});
    Frame();
    EXPECT_TRUE(again.door->openDoor->ActiveSelf());
}

TEST_F(EnterClassTest, ARewardedUnlockOpensOneVisitAndPutsTheChainBack) {
    auto math = Entrance(ClassName::Math);
    WalkTo({0, 0.5f, 0});
    LockGameEvent::InvokeOnClassUnlock(true);
    RunFor(3.1f);
    EXPECT_EQ(store->GetInt("Math"), 0);
    EXPECT_EQ(Selectors(), 1);
    EXPECT_TRUE(math.door->chainLock->ActiveSelf());
    EXPECT_NEAR(math.door->doorLeft->transform().localRotation.w, 1, 1e-4f) << "the leaves are rewound";

    PlayAndExit();
    RunFor(15.1f);
    EXPECT_TRUE(math.door->closeDoor->ActiveSelf()) << "shown closed again after the cooldown";
}

TEST_F(EnterClassTest, TheCooldownHoldsTheEntranceForFifteenSecondsAndPausesWithTheSettings) {
    auto science = Entrance(ClassName::Science);
    EnterAndLeave();
    PlayAndExit();
    EXPECT_FALSE(science.entrance->classCollider->Enabled());
    EXPECT_TRUE(science.ring->ActiveSelf());
    EXPECT_EQ(hub->Count("gameplay on"), 1);

    RunFor(5);
    EXPECT_NEAR(science.fill->FillAmount(), 1 - (2 / 3.0f) * (2 / 3.0f), 0.02f) << "the ring eases out";
    RunFor(5);
    EXPECT_NEAR(science.fill->FillAmount(), 1 - (1 / 3.0f) * (1 / 3.0f), 0.02f);
    GameEvent::InvokeOnPauseCooldownDoorSequence(true);
    RunFor(30);
    EXPECT_FALSE(science.entrance->classCollider->Enabled());
    GameEvent::InvokeOnPauseCooldownDoorSequence(false);
    RunFor(4.8f);
    EXPECT_FALSE(science.entrance->classCollider->Enabled());
    RunFor(0.3f);
    EXPECT_TRUE(science.entrance->classCollider->Enabled());
    EXPECT_FALSE(science.ring->ActiveSelf());
    EXPECT_TRUE(science.particle->ActiveSelf());
}

TEST_F(EnterClassTest, SwitchingTheDoorsOffEndsTheCooldownSoItCannotReopenTheEntrance) {
    auto science = Entrance(ClassName::Science);
    EnterAndLeave();
    PlayAndExit();
    RunFor(5);
    GameEvent::InvokeOnDoorHandler(false);
    RunFor(15);
    EXPECT_FALSE(science.entrance->classCollider->Enabled());
    EXPECT_FALSE(science.particle->ActiveSelf());
    EXPECT_FALSE(science.ring->ActiveSelf());
    EXPECT_FALSE(science.entrance->IsCoolingDown());

    GameEvent::InvokeOnDoorHandler(true);
    EXPECT_TRUE(science.entrance->classCollider->Enabled());
    EXPECT_TRUE(science.door->openDoor->ActiveSelf());
}

TEST_F(EnterClassTest, ASecondClassExitLeavesAnEntranceThatIsNotSelectedAlone) {
    auto science = Entrance(ClassName::Science);
    EnterAndLeave();
    PlayAndExit();
    RunFor(10);
    GameEvent::OnClassExit();
    RunFor(5.2f);
    EXPECT_TRUE(science.entrance->classCollider->Enabled()) << "the first cooldown was not restarted";
}

TEST_F(EnterClassTest, DuringTheTutorialAClassExitLeavesTheEntranceDisabled) {
    introDone->SetValue(false);
    auto science = Entrance(ClassName::Science);
    EnterAndLeave();
    PlayAndExit();
    RunFor(16);
    EXPECT_FALSE(science.entrance->classCollider->Enabled());
    EXPECT_FALSE(science.ring->ActiveSelf());
    science.entrance->EnableEntranceParicle();
    EXPECT_TRUE(science.entrance->classCollider->Enabled());
}

TEST_F(EnterClassTest, SkippingTheSelectorLeavesTheEntranceReadyForTheNextWalkIn) {
    auto science = Entrance(ClassName::Science);
    WalkTo({0, 0.5f, 0});
    ASSERT_EQ(Selectors(), 1);
    world->FindComponent<ActivitySelector>()->OnSkipButtonPressed();
    Frame();
    EXPECT_FALSE(science.entrance->isSelectedClass);
    EXPECT_TRUE(science.entrance->classCollider->Enabled());
    EXPECT_FALSE(science.entrance->IsCoolingDown());
    EXPECT_EQ(Selectors(), 0);

    Away();
    RunFor(0.1f);
    EnterAndLeave();
    EXPECT_EQ(Selectors(), 1) << "walking out and back in opens the selector again";
}

} // namespace
} // namespace hr
