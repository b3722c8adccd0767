/*
 * Checks where and when the corridor's scenes are placed, from the first run through the tutorial
 * to normal play. A test sets the saved flags and the tutorial step, stages a spawner with three
 * lists of placements, and lets time run. Each placement's position encodes its list and index, so
 * the helpers can tell from a scene's position alone which spot was chosen. Playing a scene out
 * makes the spawner choose again, which is how the rules for repeated placements are tested.
 */
#include "activities/outdoor/corridor/ActivitySpawner.h"

#include "CorridorFixture.h"
#include "support/LogCapture.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr::testing {
namespace {

class ActivitySpawnerTest : public CorridorTest {
protected:
    // By default the early lessons are done and the intro is still running. The spawner shares
    // these values with the test, which can therefore change them while it runs.
    std::shared_ptr<DBBool> firstClass = Flag("IsTutorialFinish", true);
    std::shared_ptr<DBBool> unlocked = Flag("IsLockTutorialComplete", true);
    std::shared_ptr<DBBool> introDone = Flag("IsIntroFTUE", false);
    std::shared_ptr<DBInt> step = std::make_shared<DBInt>();
    ActivitySpawner* spawner = nullptr;

    // Placements far apart along x, 10 m a list: interior at z 0, exterior at z 100, graffiti at z 200.
    ActivitySpawner& Stage(int interior, int exterior, int graffiti, int tutorialStep) {
        step->Key = "TutorialCount";
        step->SetValue(tutorialStep);
        Object& root = world->CreateObject("Corridor");
        auto& s = root.Add<ActivitySpawner>();
        s.isTutorialShown = firstClass;
        s.isLockedTutorial = unlocked;
        s.IsIntroFTUE = introDone;
        s.TutorialCount = step;
        // These names must match the templates that the corridor fixture registers.
        s.bullyActivityPrefab = "Bully";
        s.graffitiActivityPrefab = "Graffiti";
        auto placements = [&](std::vector<Ref<Transform>>& list, int count, float z) {
            for (int i = 0; i < count; ++i) {
                Object& spot = root.AddChild("Placement");
                spot.transform().SetPosition({10.0f * float(i), 0, z});
                list.push_back(spot.transform());
            }
        };
        placements(s.interiorSpawnPlacements, interior, 0);
        placements(s.exteriorSpawnPlacements, exterior, 100);
        placements(s.graffitiSpawnPlacements, graffiti, 200);
        spawner = &s;
        return s;
    }

    // The placement index of every standing scene of a list (by its z), and whether its trigger shows.
    struct Placed {
        int index;
        bool triggerShown;
    };
    // Turns positions back into indices: a scene at x 20 in the list at z 100 is reported as index
    // 2. Scenes already being destroyed are skipped, so one on its way out is not counted beside
    // its replacement.
    std::vector<Placed> At(float z) const {
        std::vector<Placed> found;
        for (auto* scene : world->FindComponents<CorridorScene>(true)) {
            Vec3 p = scene->transform().Position();
            if (scene->object().IsDestroying() || std::abs(p.z - z) > 1) continue;
            found.push_back({int(std::lround(p.x / 10)), scene->interactionTrigger->ActiveSelf()});
        }
        return found;
    }
    CorridorScene* SceneAt(float z) const {
        for (auto* scene : world->FindComponents<CorridorScene>(true))
            if (!scene->object().IsDestroying() && std::abs(scene->transform().Position().z - z) < 1) return scene;
        return nullptr;
    }
    // The scene at `z` is played out and removed; its spawner places the next.
    void Replay(float z) {
        // A scene must be standing at this z, since SceneAt returns null when there is none.
        SceneAt(z)->DestroyInteraction();
        RunFor(0.3f);
    }
};

TEST_F(ActivitySpawnerTest, FirstRunWaitsForTheLessonsThenPlacesTheTutorialScenesHidden) {
    unlocked->SetValue(false);
    Stage(3, 4, 3, 0);
    RunFor(0.5f);
    EXPECT_TRUE(world->FindComponents<CorridorScene>(true).empty()) << "placed before the unlock lesson";

    unlocked->SetValue(true);
    Frame();
    Frame();
    // The size is asserted before the first element is read, because indexing an empty vector is
    // undefined.
    ASSERT_EQ(At(100).size(), 1u);
    ASSERT_EQ(At(200).size(), 1u);
    EXPECT_EQ(At(100)[0].index, ActivitySpawner::TutorialExteriorPlacement);
    EXPECT_EQ(At(200)[0].index, ActivitySpawner::TutorialGraffitiPlacement);
    EXPECT_FALSE(At(100)[0].triggerShown);
    EXPECT_FALSE(At(200)[0].triggerShown);
    EXPECT_TRUE(At(0).empty()) << "the interior bully waits for the end of the tutorial";
}

TEST_F(ActivitySpawnerTest, TheTutorialStepShowsTheTriggerOfTheSceneAlreadyPlaced) {
    // A restart at the graffiti step: the tutorial's flow starts after the spawner and shows its step.
    Stage(3, 4, 3, 1);
    struct Step : Component {
        void OnStarted() override { Tutorial_GameEvent::InvokeGrafitiInteractionActivity(true); }
    };
    // Created after the spawner, so its start comes later and the event finds the graffiti scene
    // already placed.
    world->CreateObject("TutorialFlow").Add<Step>();
    RunFor(0.2f);
    ASSERT_EQ(At(200).size(), 1u);
    EXPECT_EQ(At(200)[0].index, 1);
    EXPECT_TRUE(At(200)[0].triggerShown);
    EXPECT_FALSE(At(100)[0].triggerShown) << "the bully's step has not come";
}

TEST_F(ActivitySpawnerTest, AfterTheTutorialAllThreeStandAwayFromTheirFirstPlacement) {
    introDone->SetValue(true);
    Stage(3, 4, 3, 7);
    RunFor(0.1f);
    for (float z : {0.0f, 100.0f, 200.0f}) {
        ASSERT_EQ(At(z).size(), 1u) << "list at z " << z;
        EXPECT_NE(At(z)[0].index, 0);
        EXPECT_TRUE(At(z)[0].triggerShown);
    }
}

TEST_F(ActivitySpawnerTest, APlayedSceneIsReplacedAtAnotherPlacementOfItsList) {
    introDone->SetValue(true);
    Stage(2, 4, 3, 7);
    RunFor(0.1f);
    // Several rounds give a repeated placement more than one chance to show itself.
    for (int round = 0; round < 6; ++round) {
        int before = At(100)[0].index;
        int interior = At(0)[0].index;
        Replay(100);
        Replay(0);
        ASSERT_EQ(At(100).size(), 1u);
        EXPECT_NE(At(100)[0].index, before);
        // With two placements, avoiding the last one leaves a single choice: 0 is followed by 1
        // and 1 by 0.
        EXPECT_EQ(At(0)[0].index, 1 - interior) << "two placements alternate";
    }
}

TEST_F(ActivitySpawnerTest, TheTutorialKeepsItsPlacementsUntilItsStepIsBehind) {
    Stage(3, 4, 3, 1);
    RunFor(0.1f);
    Replay(200);
    EXPECT_EQ(At(200)[0].index, 1) << "the graffiti step is still running";
    Replay(100);
    EXPECT_EQ(At(100)[0].index, 0);
    EXPECT_FALSE(At(100)[0].triggerShown);

    // At step 4 both tutorial scenes are behind, so the next replay must leave index 0 in the
    // exterior list and index 1 in the graffiti list.
    step->SetValue(4);
    Replay(100);
    Replay(200);
    EXPECT_NE(At(100)[0].index, 0);
    EXPECT_NE(At(200)[0].index, 1);
}

TEST_F(ActivitySpawnerTest, FinishingTheTutorialPlacesTheInteriorBully) {
    Stage(3, 4, 3, 6);
    RunFor(0.1f);
    EXPECT_TRUE(At(0).empty());
    // The flag is set before the event is raised, so a handler that reads it sees the tutorial as
    // finished.
    introDone->SetValue(true);
    Tutorial_GameEvent::InvokeTutorialComplete();
    RunFor(0.1f);
    ASSERT_EQ(At(0).size(), 1u);
    EXPECT_TRUE(At(0)[0].triggerShown);
}

TEST_F(ActivitySpawnerTest, AListOfOnePlacementKeepsUsingItAndAnEmptyListPlacesNothing) {
    introDone->SetValue(true);
    // Starts capturing before the stage is built, so that the error about the empty list is
    // counted.
    LogCapture logged;
    Stage(0, 1, 1, 7);
    RunFor(0.1f);
    EXPECT_TRUE(At(0).empty());
    EXPECT_EQ(logged.Count(spdlog::level::err), 1);
    ASSERT_EQ(At(100).size(), 1u);
    Replay(100);
    Replay(200);
    ASSERT_EQ(At(100).size(), 1u);
    // With a single placement there is nowhere else to go, so index 0 is used again in spite of
    // the rule against repeats.
    EXPECT_EQ(At(100)[0].index, 0);
    EXPECT_EQ(At(200)[0].index, 0);
}

} // namespace
} // namespace hr::testing
