// The school as the player sees it: the follow camera's view at the gate, in front of every
// classroom, inside each room, at every ground, and the whole school from above.

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "scenes/school/SchoolStage.h"

namespace hr::playtest {
namespace {

// The follow camera's offset from the teacher, as the game frames her.
constexpr Vec3 FollowOffset{0, 7.0f, -8.0f};
constexpr Vec3 LookOffset{0, 1.0f, 0};

struct Views : Component {
    StagedSchool school;
    Ref<Object> teacher;
    Ref<Transform> shot;
};

void BuildViews(Object& root) {
    Object& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    Object& shot = root.AddChild("ViewShot");
    auto& s = shot.Add<Shot>();
    s.blend = ShotBlend::Cut;
    auto& views = root.Add<Views>();
    views.school = BuildSchool(root.AddChild("School"));
    CharacterModel model = BuildFigure(Cast::FemaleTeacher());
    views.teacher = PlaceCharacter(root, model).root;
    views.shot = shot.transform();
}

void UseSchool(PlayerSetup& setup) {
    setup.firstScene = "SchoolViews";
    setup.registerExtra = [](World& world) { world.RegisterScene("SchoolViews", 93, BuildViews); };
}

// Stands the teacher at `at` and looks at her from the follow camera's place, then takes a picture.
void ViewFrom(Player& player, Views& views, Vec3 at, float yaw, const std::string& name) {
    views.teacher->transform().SetPosition(at);
    views.teacher->transform().SetRotation(AngleAxis(yaw, Axis::Up));
    views.shot->SetPosition(at + FollowOffset);
    views.shot->LookAt(at + LookOffset);
    player.Wait(0.2f);
    player.Shot(name);
}

} // namespace

PLAYTEST_PREPARED(SchoolViews, "school-views", "The school from the player's camera everywhere it goes, and from above",
                  UseSchool) {
    player.WaitUntil([&] { return player.world().FindComponent<Views>() != nullptr; }, 5, "the school to be built");
    Views* views = player.world().FindComponent<Views>();
    if (!views->school.playerStart) throw Failure("the school has no start");
    StagedSchool& school = views->school;
    ViewFrom(player, *views, school.playerStart->transform().Position(), 0, "01-gate");
    const char* rooms[] = {"Art", "Math", "Physics", "Science", "History", "GK"};
    for (int i = 0; i < 6; ++i) {
        const StagedEntrance& e = school.entrances[static_cast<std::size_t>(i)];
        ViewFrom(player, *views, e.standPoint->transform().Position(), 0, fmt::format("02-door-{}", rooms[i]));
        Vec3 inside = e.activityHolder->transform().Position();
        ViewFrom(player, *views, inside, 0, fmt::format("03-room-{}", rooms[i]));
    }
    const std::pair<Ref<Object>, const char*> grounds[] = {{school.gym, "04-gym"},
                                                           {school.football, "05-football"},
                                                           {school.basketball, "06-basketball"},
                                                           {school.cycling, "07-cycling"},
                                                           {school.principal, "08-principal"}};
    for (auto& [spot, name] : grounds) ViewFrom(player, *views, spot->transform().Position(), 0, name);

    // From above: the whole grounds in one picture.
    Vec3 centre{0, 0, 25};
    views->shot->SetPosition(centre + Vec3(0, 120, -30));
    views->shot->LookAt(centre);
    player.Wait(0.2f);
    player.Shot("09-from-above");
}

} // namespace hr::playtest
