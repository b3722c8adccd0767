// The first run's teacher choice. The school opens on the selection screen with both teachers; the
// player taps the woman, changes their mind and taps the man, and confirms. The screen closes onto the
// school, where the man starts the tutorial and walks up to the principal by the stick; the choice
// survives a restart (no second selection), and once the tutorial's class is done the school's kids
// wander the corridor and yard.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "art/cast/Cast.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/Portrait.h"
#include "core/GameManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"
#include "scenes/world/TeacherGait.h"
#include "scenes/world/TeacherSelectionStage.h"
#include "world/SchoolKids.h"
#include "world/TeacherSelection.h"

namespace hr::playtest {
namespace {

constexpr Vec3 CorridorSpot{0, 0, 12};
constexpr Vec3 PrincipalSpot{0, 0, -5.7f}; // where the principal's welcome begins
const Vec2 Thumb{540, 330};

void Prepare(PlayerSetup& setup) {
    setup.firstScene = "Gameplay";
}

// Every wandering kid's portrait, in a row, on paper. The school draws a kid's portrait only when a
// lesson's results show it, so the sheet draws each for the costume the kid wears.
Picture PortraitSheet(World& world, const Object& kids) {
    std::vector<const Picture*> faces;
    for (const auto& kid : kids.Children()) {
        auto* sprite = kid->Get<KidsSprite>();
        auto* dress = kid->Get<KidCustomization>();
        if (!sprite || !sprite->kidImage || !dress) continue;
        const int cast = std::stoi(kid->name.substr(std::string_view("Kid").size()));
        for (std::size_t c = 0; c < dress->costumeSprites.size(); ++c)
            if (dress->costumeSprites[c].kidImage == sprite->kidImage)
                DrawPortrait(world, SharedFigure(Cast::Kid(cast, int(c))), sprite->kidImage);
        if (!sprite->kidImage->Empty()) faces.push_back(sprite->kidImage.get());
    }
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

// The walking teacher, once it is the one staged for the stored choice.
Object& ChosenTeacher(Player& player, bool male) {
    player.WaitUntil(
        [&] {
            Object* teacher = player.Find("Player");
            auto* check = teacher ? teacher->Get<ChosenTeacherCheck>() : nullptr;
            return check && check->stagedMale == male && teacher->Get<TeacherGait>();
        },
        3, male ? "the man to walk the school" : "the woman to walk the school");
    return *player.Find("Player");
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
    Object& teacher = ChosenTeacher(player, true);
    player.Wait(1.0f);
    player.Shot("05-school-with-the-man");
    // The tutorial begins: a tap by the stick, and the walk up to the principal.
    player.TapWidget("TutorialJoystickButton");
    player.Wait(0.3f);
    player.SteerAlong(teacher.transform(), PrincipalSpot, Thumb,
                      {.pushPixels = 120, .arriveMetres = 1.3f, .keepHolding = true});
    player.Shot("06-the-man-walks-up-to-the-principal");
    player.Release();
    if (!GameData::Flag(player.world(), GameData::IsTeacherMale)->GetValue())
        throw Failure("the choice was not stored");

    // The tutorial's class done (as the tutorial would store it), then the game reopened.
    GameData::Flag(player.world(), GameData::IsTutorialFinish)->SetValue(true);
    player.Restart();
    Object& again = ChosenTeacher(player, true);
    player.Wait(1.0f);
    if (player.Find(TeacherSelectionTemplate)) throw Failure("the selection came back after a restart");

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
    player.Shot("07-restart-kids-in-the-yard");
    player.SavePicture("08-kid-portraits", PortraitSheet(player.world(), kids));

    player.SteerAlong(again.transform(), CorridorSpot, Thumb, {.pushPixels = 120, .keepHolding = true});
    player.Release();
    player.Wait(2.0f);
    player.Shot("09-among-the-kids-in-the-corridor");
}

} // namespace hr::playtest
