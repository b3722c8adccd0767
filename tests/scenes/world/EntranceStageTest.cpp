// The staged unlock panel and activity selector, touched as a player would: the buttons reach their
// rules, and the lock lesson holds on the staged panel as on the rule. Each door's unlock shot shows
// the room's name.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "art/school/SchoolModel.h"
#include "art/ui/KitFixture.h"
#include "art/ui/UiPictures.h"
#include "core/GameEvent.h"
#include "core/MetaData.h"
#include "core/PreferenceHandler.h"
#include "engine/render/Shot.h"
#include "engine/render/View.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/world/EntranceStage.h"
#include "support/BoundPreferences.h"
#include "world/ActivitySelector.h"
#include "world/ActivitySelectorButton.h"
#include "world/ClassDoorHandler.h"
#include "world/ClassUnlockPanel.h"
#include "world/LockGameEvent.h"

namespace hr {
namespace {

class EntranceStageTest : public testing::KitTest {
protected:
    testing::BoundPreferences preferences{"entrances"};
    // The event takes a plain function, which has no fixture to write to, so the record is static.
    // It outlives each test and is therefore cleared in SetUp.
    static inline std::vector<Activities> spawned;

    void SetUp() override {
        GameData::Register(world);
        Widgets::RegisterPictures(world);
        RegisterEntranceTemplates(world);
        // Stands in for the game's own data with a single class. The lambda holds the shared
        // pointer, so each load of the resource gets this same object.
        auto meta = std::make_shared<MetaData>();
        meta->ClassMeta = std::make_shared<ClassMeta>();
        meta->ActivityTitle = std::make_shared<ActivityTitle>();
        // Math has two ordinary activities and, set apart from them, the one offered for an ad.
        meta->ClassMeta->ClassMetaData.push_back(
            {"Math", {Activities::QuestionAnswer, Activities::CheaterActivity}, Activities::CountryNameActivity});
        meta->ActivityTitle->ActivitiesTitle = {{Activities::QuestionAnswer, "Question Time"},
                                                {Activities::CheaterActivity, "Catch the Cheater"},
                                                {Activities::CountryNameActivity, "Name the Country"}};
        world.RegisterResource<MetaData>("MetaData", [meta] { return meta; });
        spawned.clear();
        GameEvent::SpawnActivity.Add(&EntranceStageTest::Spawned);
    }
    void TearDown() override {
        // The event is static and outlives the fixture. Left in place, the handler would be added
        // again by the next test and each spawn would be recorded twice.
        GameEvent::SpawnActivity.Remove(&EntranceStageTest::Spawned);
        world.Clear();
    }
    static void Spawned(Activities a, Transform*) { spawned.push_back(a); }

    void TapNamed(std::string_view name) {
        ui.Refresh();
        Object* target = nullptr;
        // Panels may be roots of their own, so every root is tried, first by its own name and then
        // by its descendants. The assignment leaves null after each miss, so null after the loop
        // means nothing matched.
        for (auto& root : world.Roots())
            if ((target = root->name == name ? root.get() : root->FindDeep(name))) break;
        ASSERT_NE(target, nullptr) << name;
        Tap(target->Get<UiRect>()->ScreenCenter());
    }
};

TEST_F(EntranceStageTest, TheStagedPanelPaysInTheLockLessonAndCannotBeClosedOrPassedWithAnAd) {
    // Enough for the price with 20 left over, which is the balance checked after paying.
    GameData::Cash(world)->currentCurrency.SetValue(ClassUnlockPrice + 20);
    world.CreateObject("Locks");
    StageClassLocks(*world.FindObject("Locks"));
    LockGameEvent::ShowUnlockPanel("Math");
    Settle(1);
    auto* panel = world.FindComponent<ClassUnlockPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ClassName->text, "\u201CMath Class\u201D");
    EXPECT_FALSE(panel->CloseButton->object().ActiveInHierarchy());
    // During the lesson the ad button must do nothing: the class is still closed after this tap,
    // and the panel is still there for the cash tap.
    TapNamed("UnlockAd");
    Settle(1);
    EXPECT_EQ(PreferenceHandler::GetClassLockStatus("Math"), ClassStatus::Closed);

    TapNamed("UnlockCash");
    Settle(4);
    EXPECT_EQ(PreferenceHandler::GetClassLockStatus("Math"), ClassStatus::Opened);
    EXPECT_EQ(GameData::Cash(world)->GetValue(), 20);
    EXPECT_TRUE(GameData::Flag(world, GameData::IsLockTutorialComplete)->GetValue());
    // The search includes hidden panels, so this shows the panel is gone and not merely hidden.
    EXPECT_EQ(world.FindComponent<ClassUnlockPanel>(true), nullptr);
}

TEST_F(EntranceStageTest, TheStagedSelectorOffersTheClassAndSpawnsTheTappedChoice) {
    GameData::Flag(world, GameData::IsTutorialFinish)->SetValue(true);
    Object& holder = world.CreateObject("MathActivityHolder");
    Object* made = world.Instantiate("ActivitySelector", &holder);
    ASSERT_NE(made, nullptr);
    made->Get<ActivitySelector>()->SetData(ClassName::Math, holder.transform());
    Settle(1);
    auto* selector = world.FindComponent<ActivitySelector>();
    // Three activities are known for Math but two are offered: one of the ordinary pair and the ad
    // choice.
    ASSERT_EQ(selector->allActivityButton.size(), 2u);
    EXPECT_EQ(selector->ActivityTransformParent->object().Children()[1]->Get<ActivitySelectorButton>()->GetActivity(),
              Activities::CountryNameActivity)
        << "the ad choice shows second";
    // Both choices may carry this name; the tap goes to the first one found, which has to be the
    // ordinary choice.
    TapNamed("ActivitySelectorButton");
    Settle(1);
    ASSERT_EQ(spawned.size(), 1u);
    // Either ordinary activity is accepted, since the test does not fix which of them is offered.
    EXPECT_NE(spawned[0], Activities::CountryNameActivity);
    EXPECT_EQ(world.FindComponent<ActivitySelector>(true), nullptr);
}

// A door's unlock plays in its own shot, which must show the room's whole name: the longer names'
// signs reach further out into the corridor, towards the lens.
TEST_F(EntranceStageTest, EachDoorsUnlockShotHoldsItsWholeSign) {
    Object& scene = world.CreateObject("Scene");
    const StagedSchool school = BuildSchool(scene);
    StageEntrances(scene, school);
    const school::SchoolPlan& plan = FloorPlan::Get().school;
    int doors = 0;
    for (auto* door : world.FindComponents<ClassDoorHandler>(true)) {
        ASSERT_TRUE(door->unlockCam);
        const CameraView view = CameraView::From(door->unlockCam->Get<Shot>()->Pose());
        const auto room = std::find(std::begin(AllClasses), std::end(AllClasses), door->className);
        // The class's place in AllClasses is used as the index of its room, so the two lists have
        // to keep the same order.
        const school::ClassroomPlan& classroom = plan.classrooms[std::size_t(room - std::begin(AllClasses))];
        const Vec3 wall = classroom.door.sill.position + school::SignPastDoor(classroom.door);
        // The corridor runs between the rooms near x = 0, so a sign on a wall at negative x
        // reaches towards +x and one on the other side towards -x.
        const float outward = wall.x < 0 ? 1.0f : -1.0f;
        // The far end of the sign measured from the middle of the wall. With a wall 0.3 thick and
        // a sign 2 wide this would be 0.15 + 0.12 + 2 = 2.27.
        const float board = plan.wallThickness * 0.5f + 0.12f + school::DoorSignWidth(classroom.theme);
        // Two reaches and two heights give the four corners of the sign; if all of them are in the
        // picture, so is everything between.
        for (float reach : {plan.wallThickness * 0.5f, board})
            for (float height : {school::DoorSignHeight - 0.25f, school::DoorSignHeight + 0.25f}) {
                const Vec3 seen = view.WorldToScreen(wall + Vec3(outward * reach, height, 0));
                // A point behind the lens can still project to coordinates inside the screen, so
                // the depth is checked as well.
                EXPECT_GT(seen.z, 0) << classroom.name;
                EXPECT_TRUE(seen.x >= 0 && seen.x <= ReferenceWidth && seen.y >= 0 && seen.y <= ReferenceHeight)
                    << classroom.name << " sign's corner at " << seen.x << ", " << seen.y;
            }
        ++doors;
    }
    // Ensures that the loop really met one door for each class, as it would also pass with no
    // doors at all.
    EXPECT_EQ(doors, int(std::size(AllClasses)));
}

} // namespace
} // namespace hr
