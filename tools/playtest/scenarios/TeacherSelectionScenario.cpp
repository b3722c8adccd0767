// The first run's teacher choice. The school opens on the selection screen with both teachers; the
// player taps the woman, changes their mind and taps the man, and confirms. The screen closes onto the
// school with the man as the teacher, the choice survives a restart (no second selection), and once
// the tutorial's class is done the school's kids wander the corridor and yard. Last, the stored
// teacher walks the school by the stick among the kids.

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "art/cast/Cast.h"
#include "core/GameManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameData.h"
#include "scenes/Scenes.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/world/PlayerStage.h"
#include "scenes/world/SchoolKidsStage.h"
#include "scenes/world/StickStage.h"
#include "scenes/world/TeacherGait.h"
#include "scenes/world/TeacherSelectionStage.h"
#include "world/SchoolKids.h"
#include "world/TeacherSelection.h"

namespace hr::playtest {
namespace {

constexpr const char* WalkScene = "ChosenTeacherWalk";
constexpr Vec3 CorridorSpot{0, 0, 12};
const Vec2 Thumb{540, 330};

// The school with the stored teacher walking by the stick, and the kids.
void BuildChosenWalk(Object& root) {
    World& world = root.world();
    BuildSchool(root);
    root.AddChild("Camera").Add<Camera>();
    Object& hud = AddScreenCanvas(world, "Hud", 0, &root);
    StagedStick stick = StageStick(hud);
    bool male = GameData::Flag(world, GameData::IsTeacherMale)->GetValue();
    const school::Spot& start = FloorPlan::Get().playerStart;
    StagePlayer(root, male ? Cast::MaleTeacher() : Cast::FemaleTeacher(), start.position, start.yaw, stick);
    StageSchoolKids(root, GameData::Flag(world, GameData::IsTutorialFinish));
}

void Prepare(PlayerSetup& setup) {
    setup.firstScene = "Gameplay";
    setup.registerExtra = [](World& world) { world.RegisterScene(WalkScene, 93, BuildChosenWalk); };
}

// Every wandering kid's portrait, in a row, on paper.
Picture PortraitSheet(const Object& kids) {
    std::vector<const Picture*> faces;
    for (const auto& kid : kids.Children())
        if (auto* sprite = kid->Get<KidsSprite>(); sprite && sprite->kidImage && !sprite->kidImage->Empty())
            faces.push_back(sprite->kidImage.get());
    if (faces.empty()) return {};
    int cell = faces.front()->width;
    Picture sheet(cell * int(faces.size()), cell, Color::Hex(0xFFF8E7));
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (int y = 0; y < std::min(cell, faces[i]->height); ++y)
            for (int x = 0; x < std::min(cell, faces[i]->width); ++x) {
                Color c = faces[i]->At(x, y);
                Color under = sheet.At(int(i) * cell + x, y);
                sheet.Set(int(i) * cell + x, y,
                          {Lerp(under.r, c.r, c.a), Lerp(under.g, c.g, c.a), Lerp(under.b, c.b, c.a), 1});
            }
    return sheet;
}

// Taps a teacher where the screen shows its chest.
void TapTeacher(Player& player, const Object& teacher) {
    auto* renderer = player.world().Module<Renderer>();
    if (!renderer) throw Failure("no renderer to find the teacher on screen");
    Vec3 at = renderer->WorldToScreen(teacher.transform().Position() + Vec3(0, 1.1f, 0));
    if (at.z <= 0 || at.x < 0 || at.x > 1080 || at.y < 0 || at.y > 1920)
        throw Failure(fmt::format("teacher {} is off the screen", teacher.name));
    player.Tap({at.x, at.y});
}

bool Shown(Player& player, std::string_view name) {
    Object* o = player.Find(name);
    return o && o->ActiveInHierarchy();
}

void ExpectModel(Player& player, bool male) {
    Object& teacher = player.Need("Player");
    auto* setup = teacher.Get<TeacherGenderSetup>();
    if (!setup || !setup->MaleTeacher || !setup->FemaleTeacher) throw Failure("the player has no teacher models");
    if (setup->MaleTeacher->ActiveSelf() != male || setup->FemaleTeacher->ActiveSelf() == male)
        throw Failure(male ? "the school shows the woman after choosing the man" : "the school shows the man");
}

} // namespace

PLAYTEST_PREPARED(TeacherSelection, "teacher-selection",
                  "Choose the teacher by touch on the first run; the choice holds after a restart", Prepare) {
    Object& screenRoot = player.Need(TeacherSelectionTemplate);
    auto* screen = screenRoot.Get<TeacherSelectionManager>();
    player.WaitUntil([&] { return screen->teachers.size() == 2 && screen->teachers[1]; }, 2, "both teachers");
    player.Wait(1.2f);
    player.Shot("01-choose-your-teacher");
    if (Shown(player, "ConfirmTeacher")) throw Failure("the confirm button shows before a choice");

    TapTeacher(player, *screen->teachers[1]);
    player.WaitUntil([&] { return screen->selectedTeacherIndex == 1; }, 1, "the woman to be chosen");
    player.Wait(1.0f);
    player.Shot("02-woman-steps-forward");

    // Change of mind: the name button under the man.
    player.TapWidget("PickMale");
    player.WaitUntil([&] { return screen->selectedTeacherIndex == 0; }, 1, "the man to be chosen");
    player.Wait(1.0f);
    player.Shot("03-man-steps-forward");
    TapTeacher(player, *screen->teachers[0]); // a tap on the chosen one changes nothing
    if (screen->selectedTeacherIndex != 0) throw Failure("a tap on the chosen teacher changed the choice");

    player.TapWidget("ConfirmTeacher");
    player.Wait(0.5f);
    player.Shot("04-man-cheers");
    player.WaitUntil([&] { return !player.Find(TeacherSelectionTemplate); }, 3, "the selection screen to close");
    player.Wait(1.0f);
    ExpectModel(player, true);
    player.Shot("05-school-with-the-man");
    if (!GameData::Flag(player.world(), GameData::IsTeacherMale)->GetValue())
        throw Failure("the choice was not stored");

    // The tutorial's class done (as the tutorial would store it), then the game reopened.
    GameData::Flag(player.world(), GameData::IsTutorialFinish)->SetValue(true);
    player.Restart();
    player.Need("Player", 10);
    player.Wait(1.0f);
    if (player.Find(TeacherSelectionTemplate)) throw Failure("the selection came back after a restart");
    ExpectModel(player, true);

    Object& kids = player.Need("Kids");
    player.WaitUntil([&] { return kids.ActiveSelf(); }, 4, "the kids to come out");
    player.Wait(4.0f);
    int walking = 0, moved = 0;
    for (const auto& kid : kids.Children()) {
        auto* wander = kid->Get<RandomNavMeshMovement>();
        walking += wander && wander->IsWalking() ? 1 : 0;
        moved += kid->Get<NavAgent>() && kid->Get<NavAgent>()->IsOnMesh() ? 1 : 0;
    }
    if (moved != int(kids.Children().size())) throw Failure(fmt::format("only {} kids stand on the floor", moved));
    if (walking == 0) throw Failure("no kid is walking");
    player.Shot("06-restart-kids-in-the-corridor");
    player.SavePicture("07-kid-portraits", PortraitSheet(kids));

    // The stored teacher walks the school by the stick.
    player.world().LoadScene(WalkScene);
    player.WaitUntil([&] { return player.world().ActiveScene() == WalkScene; }, 5, "the walking school");
    Object& walker = player.Need("Player");
    if (!walker.Get<TeacherGait>()) throw Failure("no walking teacher");
    player.Wait(2.5f);
    player.SteerAlong(walker.transform(), CorridorSpot, Thumb, {.pushPixels = 120, .keepHolding = true});
    player.Shot("08-the-man-walks-the-corridor");
    player.Release();
    player.Wait(3.0f);
    player.Shot("09-standing-among-the-kids");
}

} // namespace hr::playtest
