/*
 * Marks a stack of three sheets, three items each, and checks that the stack moves on only when a
 * whole sheet is marked. SetUp registers the item and sheet templates, then taps start, so each
 * test begins with the first sheet showing. Marking an item reports to its sheet, and after a
 * frame the stack shows the next sheet or, after the last, none. The student spawner and the
 * loading of a single item are checked on their own.
 */
#include "activities/classroom/sheetmarking/SetSheets.h"

#include <gtest/gtest.h>

#include "activities/classroom/sheetmarking/GameManager_Markingtask.h"
#include "activities/classroom/sheetmarking/SetButtonData_MarkingActivity.h"
#include "activities/classroom/sheetmarking/SheetController.h"
#include "activities/classroom/sheetmarking/SpawnStudents_MarkingActivity.h"
#include "engine/WorldFixture.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

// A stack of three sheets of three items, over two items with pictures.
class SheetMarkingTest : public testing::WorldTest {
protected:
    std::shared_ptr<MarkingActivityData> items = std::make_shared<MarkingActivityData>();
    GameManager_Markingtask* game = nullptr;
    SetSheets* stack = nullptr;

    void SetUp() override {
        items->path = "Items/";
        items->markingActivityImages = {{"cat", "Cat", true}, {"sun", "Moon", false}};
        world.RegisterResource<Picture>("Items/cat", [] { return std::make_shared<Picture>(2, 2); });
        world.RegisterResource<Picture>("Items/sun", [] { return std::make_shared<Picture>(2, 2); });
        // The template lambda keeps its own shared pointer to the data, so it needs no access to
        // the fixture. Both point at the same object, and later changes to the items are seen
        // through either.
        auto data = items;
        world.RegisterTemplate(
            "Item", [data](Object& root) { root.Add<SetButtonData_MarkingActivity>()._markingActivityData = data; });
        world.RegisterTemplate("Sheet", [](Object& root) { root.Add<SheetController>().buttonPrefab = "Item"; });
        world.Spawn("Lesson", [&](Object& root) {
            game = &root.Add<GameManager_Markingtask>();
            stack = &root.AddChild("Sheets").Add<SetSheets>();
            stack->sheetPrefab = "Sheet";
            game->setSheetsScript = stack;
            game->sheetsParent = stack->object();
            game->startButton = root.AddChild("Start");
            // Hidden at first, so the sheets can become active only through the tap on start
            // below.
            stack->object().Hide();
        });
        game->OnTapToStart();
        Frame();
    }

    // Returns the first active sheet, or null when none shows, which is how the end of the stack
    // is recognised.
    SheetController* Shown() const {
        for (const Ref<Object>& sheet : stack->sheets)
            if (sheet && sheet->ActiveSelf()) return sheet->Get<SheetController>();
        return nullptr;
    }
};

TEST_F(SheetMarkingTest, NineMarkingsGoThroughTheThreeSheetsThenNothingShows) {
    EXPECT_FALSE(game->startButton->ActiveSelf());
    EXPECT_TRUE(stack->object().ActiveSelf());
    EXPECT_EQ(game->currentSheetIndex, 0);
    for (int sheet = 0; sheet < 3; ++sheet) {
        SheetController* shown = Shown();
        ASSERT_NE(shown, nullptr) << "sheet " << sheet;
        EXPECT_EQ(stack->SheetNumber, sheet);
        ASSERT_EQ(shown->buttonControllers.size(), 3u);
        for (auto& item : shown->buttonControllers) {
            // Three items are filled from only two rows of data, so at least one row is used twice
            // on a sheet and no item may stay empty.
            ASSERT_NE(item->Item(), nullptr);
            // Sheets 0 and 2 are marked correct and sheet 1 incorrect, because either stamp has to
            // count towards finishing a sheet.
            sheet % 2 ? item->MarkIncorrect() : item->MarkCorrect();
        }
        Frame();
    }
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(stack->Finished());
}

// Stamping one item over and over used to finish a sheet with its other items unmarked.
TEST_F(SheetMarkingTest, MarkingAnItemAgainChangesItsStampButCountsOnce) {
    SheetController* first = Shown();
    ASSERT_NE(first, nullptr);
    auto& item = *first->buttonControllers[0];
    item.MarkCorrect();
    item.MarkCorrect();
    item.MarkIncorrect();
    // Three stamps on one item count as one, so the sheet still waits for the other two.
    EXPECT_EQ(first->GetAnsweredCount(), 1);
    EXPECT_EQ(Shown(), first);
    first->buttonControllers[1]->MarkCorrect();
    first->buttonControllers[2]->MarkIncorrect();
    Frame();
    EXPECT_NE(Shown(), first);
    EXPECT_EQ(stack->SheetNumber, 1);
}

TEST_F(SheetMarkingTest, TheSpawnerFillsNoMoreSeatsThanAskedOrThereAre) {
    world.RegisterTemplate("Child", [](Object&) {});
    struct Case {
        int asked, seats, placed;
    };
    // The number placed is the smaller of the two: five asked for three seats gives three, and
    // zero asked places nobody.
    for (Case c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{5, 3, 3}}) {
        auto& spawner = world.CreateObject("Class").Add<SpawnStudents_MarkingActivity>();
        spawner.studentPrefab = "Child";
        spawner.numberOfStudentsToSpawn = c.asked;
        for (int i = 0; i < c.seats; ++i) {
            Object& seat = world.CreateObject("Seat");
            // Each seat has its own x, so the positions below also prove that seats are filled in
            // list order.
            seat.transform().localPosition = {float(i), 0, 2};
            spawner.spawnPoints.push_back(&seat.transform());
        }
        spawner.ArrangeStudents();
        ASSERT_EQ(int(spawner.spawnedStudents.size()), c.placed) << c.asked << " asked of " << c.seats;
        for (int i = 0; i < c.placed; ++i)
            EXPECT_EQ(spawner.spawnedStudents[std::size_t(i)]->transform().Position(), Vec3(float(i), 0, 2));
    }
}

TEST_F(SheetMarkingTest, AnItemWithoutItsPictureIsReported) {
    testing::LogCapture log;
    // This is now the only row, so the item has to pick it, and no picture is registered under its
    // path.
    items->markingActivityImages = {{"kite", "Kite", true}};
    auto& item = world.CreateObject("Item").Add<SetButtonData_MarkingActivity>();
    item._markingActivityData = items;
    item.Setup();
    EXPECT_TRUE(log.Contains(spdlog::level::err, "\"Items/kite\" is missing"));
    // A missing picture does not empty the item: its data and display name remain available.
    ASSERT_NE(item.Item(), nullptr);
    EXPECT_EQ(item.Item()->displayName, "Kite");
}

} // namespace
} // namespace hr
