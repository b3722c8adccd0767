// The sheet-marking lesson by touch, in the Art classroom where it is staged: start, then stamp every
// item of the three sheets, a tick where the name fits the picture and a cross where it does not, and
// see the stack finish.

#include "Player.h"
#include "Scenario.h"
#include "activities/classroom/sheetmarking/SetButtonData_MarkingActivity.h"
#include "activities/classroom/sheetmarking/SetSheets.h"
#include "activities/classroom/sheetmarking/SheetController.h"
#include "activities/classroom/sheetmarking/SpawnStudents_MarkingActivity.h"
#include "art/ui/UiPictures.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "scenes/activities/sheetmarking/SheetMarkingStage.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"

namespace hr::playtest {
namespace {

// Index into the floor plan's entrances.
constexpr int ArtIndex = 0;

// Builds the whole school but puts the lesson straight into its room, so the scenario needs no
// walk to the door. The holder takes the floor plan's position and rotation, and the lesson is
// instantiated as its child to stand where the room expects it.
void BuildLesson(Object& root) {
    World& world = root.world();
    BuildSchool(root);
    root.AddChild("Camera").Add<Camera>();
    Widgets::RegisterPictures(world);
    const school::Spot& room = FloorPlan::Get().entrances[ArtIndex].activityHolder;
    Object& holder = root.AddChild("ArtHolder");
    holder.transform().localPosition = room.position;
    holder.transform().localRotation = room.Rotation();
    world.Instantiate(SheetMarkingStaging::Template, &holder);
}

void UseLesson(PlayerSetup& setup) {
    setup.firstScene = "SheetMarkingClass";
    setup.registerExtra = [](World& world) {
        // The templates have to be registered before the scene is built, because BuildLesson
        // instantiates one of them.
        RegisterSheetMarkingTemplates(world);
        world.RegisterScene("SheetMarkingClass", 98, BuildLesson);
    };
}

// The items of the sheet on show.
std::vector<SetButtonData_MarkingActivity*> ShownItems(Player& player) {
    // Stays empty while the sheets, the shown sheet or its controller are missing, so callers can
    // poll it until a sheet is up.
    std::vector<SetButtonData_MarkingActivity*> items;
    if (auto* sheets = player.world().FindComponent<SetSheets>())
        if (Object* sheet = sheets->GetSheet(sheets->SheetNumber); sheet && sheet->ActiveSelf())
            if (auto* controller = sheet->Get<SheetController>())
                for (auto& item : controller->buttonControllers)
                    if (item) items.push_back(item.Get());
    return items;
}

} // namespace

PLAYTEST_PREPARED(SheetMarking, "sheet-marking",
                  "Start the sheet-marking lesson and stamp every item of its three sheets by touch", UseLesson) {
    player.Need("StartMarking");
    player.Wait(1.0f);
    player.Shot("01-ready");
    auto* spawner = player.world().FindComponent<SpawnStudents_MarkingActivity>();
    if (!spawner || spawner->spawnedStudents.size() != 6) throw Failure("the class was not seated");
    player.TapWidget("StartMarking");

    // Set inside the wait below and kept for all three sheets.
    SetSheets* sheets = nullptr;
    player.WaitUntil(
        [&] { return (sheets = player.world().FindComponent<SetSheets>()) && !ShownItems(player).empty(); }, 3,
        "the first sheet");
    for (int sheet = 0; sheet < 3; ++sheet) {
        // Also proves that the previous sheet was completed: after the three stamps on sheet 0,
        // this waits for number 1 with three items of its own.
        player.WaitUntil([&] { return sheets->SheetNumber == sheet && ShownItems(player).size() == 3; }, 3,
                         "sheet " + std::to_string(sheet + 1));
        player.Wait(0.3f);
        // Sheets 0 to 2 give pictures 10 to 12, so they sort between "01-ready" and
        // "20-all-marked".
        player.Shot("1" + std::to_string(sheet) + "-sheet");
        // Taken once per sheet, so the loop keeps to this sheet's items even if the last stamp
        // brings on the next one.
        auto items = ShownItems(player);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // An item without data counts as wrongly named and gets the cross.
            const bool named = items[i]->Item() && items[i]->Item()->isRightAnswer;
            // Searched for under the item itself, as each item has its own pair of stamp buttons
            // with the same names.
            Object* button = items[i]->object().Find(named ? "MarkCorrect" : "MarkIncorrect");
            if (!button) throw Failure("an item has no stamp button");
            player.Tap(button->Get<UiRect>()->ScreenCenter());
            player.Wait(0.25f);
            // Taken after the second of three stamps, so the picture shows marked items beside one
            // still open.
            if (i == 1) player.Shot("1" + std::to_string(sheet) + "-stamped");
        }
        player.Wait(0.3f);
    }
    player.WaitUntil([&] { return sheets->Finished(); }, 3, "the stack to be done");
    player.Wait(0.6f);
    player.Shot("20-all-marked");
}

} // namespace hr::playtest
