// The tutorial and the principal as the school stages them: what is authored on and off for a game
// that resumes part-way, and which objects hold which, since the tutorial's rules hide and show and
// remove whole objects.

#include <gtest/gtest.h>

#include "activities/outdoor/principal/PrincipleActivityHandler.h"
#include "activities/outdoor/principal/PrincipleHandler.h"
#include "art/cast/Cast.h"
#include "art/ui/KitFixture.h"
#include "art/ui/UiPictures.h"
#include "engine/animation/AnimationModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "scenes/GameData.h"
#include "scenes/activities/principal/PrincipalStage.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/world/EntranceStage.h"
#include "scenes/world/PlayerStage.h"
#include "scenes/world/StickStage.h"
#include "scenes/world/TutorialStage.h"
#include "support/BoundPreferences.h"
#include "world/NavmeshPathDraw.h"
#include "world/tutorial/TutorialFlowManager.h"
#include "world/tutorial/TutorialManager.h"

namespace hr {
namespace {

// The climb starts at the object itself, so an object counts as within itself. Parents are
// followed to the root, which makes this hold at any depth and not just for direct children.
bool IsWithin(const Object& inner, const Object& outer) {
    for (const Object* o = &inner; o; o = o->Parent())
        if (o == &outer) return true;
    return false;
}

// Stages the school, stick, player, principal and tutorial together, then keeps the handles the
// tests compare. Nothing here runs a frame, so the tests see the objects as they were authored,
// before the tutorial's rules have had a frame to change them.
class TutorialStageTest : public testing::KitTest {
protected:
    testing::BoundPreferences preferences{"tutorial-stage"};
    Object* tutorialObject = nullptr;
    TutorialManager* tutorial = nullptr;
    TutorialFlowManager* flow = nullptr;
    StagedPrincipal principal;
    StagedSchool school;

    void SetUp() override {
        // The modules and the registered data and pictures come before the staging, so they are in
        // place when the stage functions create their components.
        world.AddModule<PhysicsWorld>(world);
        world.AddModule<NavigationModule>();
        world.AddModule<AnimationModule>(world);
        GameData::Register(world);
        Widgets::RegisterPictures(world);
        Object& scene = world.CreateObject("Scene");
        // The order follows what each stage takes: the player needs the stick, the entrances and
        // points need the school, and the tutorial comes last because it is handed the school, the
        // player and the principal.
        school = BuildSchool(scene);
        StagedStick stick = StageStick(canvas);
        const school::Spot& start = FloorPlan::Get().playerStart;
        StagedPlayer player = StagePlayer(scene, Cast::FemaleTeacher(), start.position, start.yaw, stick);
        StageEntrances(scene, school);
        StageInteractionPoints(school, player.player->transform());
        principal = StagePrincipal(scene, school, player.player->transform());
        tutorialObject = StageTutorial(scene, school, player, principal).Get();
        tutorial = tutorialObject->Get<TutorialManager>();
        flow = tutorialObject->Get<TutorialFlowManager>();
    }
    // Whether the object shows as soon as the tutorial's own object is shown.
    bool ShownOnceTheTutorialIs(const Object& o) const {
        // The climb stops below the tutorial's object, whose own flag is left out because it is
        // authored off. An object elsewhere in the scene never meets that stop, so its whole chain
        // of parents up to the root must be active.
        for (const Object* p = &o; p && p != tutorialObject; p = p->Parent())
            if (!p->ActiveSelf()) return false;
        return true;
    }
    // Empties the world while the fixture's members, the bound preferences among them, still
    // exist, since they are destroyed only after TearDown.
    void TearDown() override { world.Clear(); }
};

TEST_F(TutorialStageTest, TheTutorialIsAuthoredOffWithBothStagesOnItsOwnObject) {
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(flow, nullptr) << "a flow manager outliving the tutorial would keep every door shut";
    EXPECT_FALSE(tutorialObject->ActiveSelf());
}

TEST_F(TutorialStageTest, AResumedGameFindsOnlyTheFrontDoorOpenAndTheTalkLessonPutAway) {
    ASSERT_TRUE(tutorial->EntranceTrigger);
    EXPECT_TRUE(tutorial->EntranceTrigger->ActiveSelf());
    EXPECT_FALSE(IsWithin(*tutorial->EntranceTrigger, *tutorialObject)) << "it outlives the tutorial";
    // These are tested through their parents and not only by their own flag, so one that is
    // switched on but sits under a hidden holder inside the tutorial also counts as put away.
    for (const Ref<Object>& off : {tutorial->LastExitDoor, tutorial->Principle, tutorial->DialogueTrigger,
                                   Ref<Object>(tutorial->TutorialJoystickButton->object()), tutorial->InfinityJoystick,
                                   tutorial->TutorialDialoguePanel}) {
        ASSERT_TRUE(off);
        EXPECT_FALSE(ShownOnceTheTutorialIs(*off)) << off->name;
    }
    // The guides are held to a stricter rule than the objects above: each must be switched off
    // itself, and a hidden parent is not enough.
    for (const Ref<NavmeshPathDraw>& guide :
         {tutorial->NavMeshPrinciple, tutorial->NavMeshScience, tutorial->NavMeshLockClass})
        EXPECT_FALSE(guide->object().ActiveSelf()) << guide->object().name;
    for (const Ref<Object>& guide : flow->TutorialFootPrint) {
        ASSERT_TRUE(guide);
        EXPECT_FALSE(guide->ActiveSelf()) << guide->name;
    }
}

TEST_F(TutorialStageTest, TheGuidedStepsShowThePointsTriggersAndTheLinesLeadWhereTheScenesAre) {
    const FloorPlan& plan = FloorPlan::Get();
    // Compares each holder with each step's point, because hiding or removing a holder would take
    // a point inside it along. The null test lets steps without a point through; the loop below
    // names the steps that must have one.
    for (const Ref<Object>& holder : tutorial->ActivityHolder)
        for (const Ref<Object>& point : flow->ActivityInteraction)
            EXPECT_FALSE(point && IsWithin(*point, *holder)) << holder->name << " holds a step's point";
    for (int step : {0, 2, 4, 5, 6}) {
        const Ref<Object>& trigger = flow->ActivityInteraction[std::size_t(step)];
        ASSERT_TRUE(trigger) << "step " << step;
        EXPECT_EQ(trigger->name, "InteractionTrigger");
    }
    // Reads where a step's guide line ends through its destination transform, so the test follows
    // the link the line itself uses instead of a copied position.
    auto leadsTo = [&](int step) {
        return flow->TutorialFootPrint[std::size_t(step)]->Get<NavmeshPathDraw>()->destination->Position();
    };
    // Step 1 must lead to the second staged graffiti and step 3 to the first outdoor bully spot of
    // the floor plan, so moving either in the plan moves the expected end with it.
    EXPECT_EQ(leadsTo(1), school.graffiti[1]->transform().Position());
    EXPECT_EQ(leadsTo(3), plan.outdoorBully[0].position);
}

TEST_F(TutorialStageTest, ThePrincipalsScenesWaitUnderTheOutdoorPointsApartFromHisFigure) {
    // The activity is switched on under a parent that is switched off, so it is hidden for now and
    // appears when the outdoor points are shown, with no step of its own.
    EXPECT_FALSE(principal.outdoorActivity->ActiveSelf());
    EXPECT_TRUE(principal.principleActivity->ActiveSelf());
    EXPECT_EQ(principal.principleActivity->Parent(), principal.outdoorActivity.Get());
    EXPECT_EQ(flow->PrincipleActivity, principal.principleActivity);
    for (const Ref<Object>& point : {school.gym, school.football, school.basketball, school.cycling})
        EXPECT_TRUE(IsWithin(*point, *principal.outdoorActivity)) << point->name;

    auto* turns = principal.principleActivity->Get<PrincipleActivityHandler>();
    ASSERT_NE(turns, nullptr);
    // The figure is shown and hidden as one object, so anything parented to it would vanish with
    // it. The interaction points must therefore sit elsewhere in the tree.
    Object& figure = turns->Principle->object();
    for (const Ref<Object>& point : {turns->TeacherLateInteraction, turns->FindingObjectInteraction})
        EXPECT_FALSE(IsWithin(*point, figure)) << point->name;
    auto* keeper = world.FindComponent<PrincipleHandler>(true);
    ASSERT_NE(keeper, nullptr);
    EXPECT_FALSE(IsWithin(keeper->object(), figure)) << "hidden with the figure, it could not bring it back";
    // The keeper must also stay clear of the activity object, whose parent starts switched off and
    // would hide the keeper too.
    EXPECT_FALSE(IsWithin(keeper->object(), *principal.principleActivity));
    EXPECT_EQ(keeper->Principle.Get(), &figure);
}

} // namespace
} // namespace hr
