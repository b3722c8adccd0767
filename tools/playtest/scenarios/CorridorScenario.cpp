// The corridor scenes by touch, in the real school of a teacher past the tutorial. The teacher walks up
// to a bully (or a sprayer at a wall), stands on its ring, and deals with the student three times, once
// each way: the boxing glove, the principal's office and, behind a rewarded ad closed after its
// countdown, the spray. Every response is graded Perfect and pays 100; after each the scene goes and
// the next of its kind waits at another placement.

#include <algorithm>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "OutdoorPlays.h"
#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "activities/outdoor/corridor/CorridorScene.h"
#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "activities/outdoor/corridor/SelectOptionBtn.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"

namespace hr::playtest {
namespace {

const Vec2 Thumb{540, 330};
constexpr int StartingCash = 120;
constexpr int PerfectPay = 100;

void ReturningTeacher(PlayerSetup& setup) {
    WriteSave(setup,
              PastTutorialSave(
                  {{"Cash", StartingCash}, {"IsTutorialShown", 1}, {"TutorialCount", 7}, {"ActivityResultScore", 0}}));
    AnswerConsent(setup);
}

Transform& Teacher(Player& player) {
    return player.Need("Player").transform();
}

// The waiting scene of this kind nearest the teacher, and where its ring is.
CorridorScene& Nearest(Player& player, Activities kind) {
    CorridorScene* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    player.WaitUntil(
        [&] {
            Vec3 from = Teacher(player).Position();
            for (auto* scene : player.world().FindComponents<CorridorScene>()) {
                if (scene->Kind() != kind || scene->Playing() || !scene->interactionTrigger ||
                    !scene->interactionTrigger->ActiveInHierarchy())
                    continue;
                float d = glm::length(scene->interactionTrigger->transform().Position() - from);
                if (d < bestDistance) bestDistance = d, best = scene;
            }
            return best != nullptr;
        },
        5, "a corridor scene waiting with its ring shown");
    return *best;
}

float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    p.y = a.y = b.y = 0;
    Vec3 ab = b - a;
    float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
    return glm::length(p - (a + ab * t));
}

// A spot a few metres off the ring to look at the scene from: on the floor, reached by a walk that
// keeps clear of the ring, preferably south of it, where the follow camera looks from.
Vec3 LookoutFor(Player& player, const CorridorScene& scene) {
    constexpr float Off = 6.0f, Clear = 1.3f;
    const NavMesh* mesh = player.world().Module<NavigationModule>()->Mesh();
    Vec3 ring = scene.interactionTrigger->transform().Position();
    Vec3 teacher = Teacher(player).Position();
    Vec3 forward = scene.transform().Forward(), right = scene.transform().Right();
    Vec3 towards = teacher - ring;
    towards.y = 0;
    for (Vec3 way :
         {Vec3(0, 0, -1), glm::length(towards) > 0.1f ? glm::normalize(towards) : -forward, -forward, right, -right}) {
        Vec3 spot;
        std::vector<Vec3> corners;
        if (!mesh->SamplePosition(ring + way * Off, 0.4f, spot) || !mesh->FindPath(teacher, spot, corners)) continue;
        bool clear = true;
        for (std::size_t i = 1; i < corners.size(); ++i)
            clear &= DistanceToSegment(ring, corners[i - 1], corners[i]) > Clear;
        if (clear) return spot;
    }
    throw Failure("no clear spot to look at the scene from");
}

// Walks up to the scene, looking at it from a little way off first, and stands on its ring.
void WalkUp(Player& player, CorridorScene& scene, const std::string& shot) {
    Vec3 ring = scene.interactionTrigger->transform().Position();
    player.SteerAlong(Teacher(player), LookoutFor(player, scene), Thumb, {.arriveMetres = 1.0f, .deadlineSeconds = 60});
    player.Wait(0.6f);
    player.Shot(shot);
    player.SteerAlong(Teacher(player), ring, Thumb, {.arriveMetres = 0.3f, .deadlineSeconds = 20});
    player.WaitUntil([&] { return scene.Playing(); }, 3, "the scene to begin on its ring");
}

// Plays one response by touch to the payout, checking it was graded Perfect.
void Deal(Player& player, Activities kind, const std::string& option, bool behindAd, const std::string& prefix) {
    CorridorScene& scene = Nearest(player, kind);
    Ref<Object> played = scene.object();
    WalkUp(player, scene, prefix + "-a-from-across");
    player.Wait(0.6f);
    player.Shot(prefix + "-b-caught");
    auto* options = scene.naughtyStudentInteractionController.Get();
    SelectOptionBtn* button = options ? Option(*options, option) : nullptr;
    if (!button) throw Failure("the scene has no option " + option);
    player.WaitUntil([&] { return CanTapHere(player, *button); }, 4, "the response buttons");
    player.Wait(0.4f);
    player.Shot(prefix + "-c-options");

    auto cash = GameData::Cash(player.world());
    const int before = cash->GetValue();
    player.WaitUntil([&] { return CanTapHere(player, *button); }, 1, "the option " + option);
    player.Tap(button->object().Get<UiRect>()->ScreenCenter());
    if (behindAd) {
        player.Wait(0.5f);
        player.Shot(prefix + "-c2-tapped");
        player.Need("HouseAd", 3);
        player.Wait(1.0f);
        player.Shot(prefix + "-d-ad");
        CloseAnyAd(player, true);
    }
    player.WaitUntil([&] { return options->Responded(); }, 3, "the response to start");
    player.Wait(0.45f);
    player.Shot(prefix + "-e-response");
    player.Wait(0.9f);
    player.Shot(prefix + "-f-response-later");
    player.Wait(1.2f);
    player.Shot(prefix + "-g-handled");

    CollectOutdoorPay(player, prefix + "-h-panel");
    player.WaitUntil([&] { return !played; }, 8, "the scene to clear away after the payout");
    const int paid = cash->GetValue() - before;
    if (paid != PerfectPay)
        throw Failure(fmt::format("{} paid {} instead of a Perfect's {}", option, paid, PerfectPay));
    player.Wait(1.0f);
}

void PlayAllThree(Player& player, Activities kind, const std::string& name) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    player.Need("Player");
    player.Wait(7.0f); // the rewarded ad loads a few seconds after the school opens
    Deal(player, kind, "OptionPunch", false, "1-" + name + "-glove");
    Deal(player, kind, "OptionPrincipal", false, "2-" + name + "-principal");
    Deal(player, kind, "OptionSpray", true, "3-" + name + "-spray");
    CorridorScene& next = Nearest(player, kind);
    player.SteerAlong(Teacher(player), LookoutFor(player, next), Thumb, {.arriveMetres = 1.0f, .deadlineSeconds = 60});
    player.Wait(0.5f);
    player.Shot("4-" + name + "-the-next-one-waits");
}

} // namespace

PLAYTEST_PREPARED(Bully, "bully",
                  "Walk up to a bully, deal with it by glove, principal and spray (behind an ad); each pays Perfect",
                  ReturningTeacher) {
    PlayAllThree(player, Activities::BullyActivity, "bully");
}

PLAYTEST_PREPARED(Graffiti, "graffiti",
                  "Catch a sprayer at a wall and deal with it by glove, principal and spray (behind an ad)",
                  ReturningTeacher) {
    PlayAllThree(player, Activities::GraffitiActiviy, "graffiti");
}

} // namespace hr::playtest
