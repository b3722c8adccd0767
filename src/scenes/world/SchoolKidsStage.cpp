/*
 * Builds one holder for each row of a table of places, all under a hidden parent, each with a
 * figure per costume, a navigation agent and a wander. KidLook links them: on being enabled it
 * points the wander at the animator of the costume shown, then counts down to a wave while the
 * child stands. The switch is handed the hidden parent and the stored flag.
 */
#include "scenes/world/SchoolKidsStage.h"

#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/clips/Portrait.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

// Where the children start, and how far each strays for its next stop.
struct KidPlace {
    Vec3 at;
    float yaw;
    float walkRadius;
};

constexpr KidPlace Places[] = {
    {{-1.2f, 0, 6.0f}, 30, 5},   {{1.4f, 0, 14.0f}, 200, 6}, {{-0.8f, 0, 23.0f}, 120, 6},
    {{1.0f, 0, 31.0f}, 250, 5},  {{-3.0f, 0, -6.0f}, 90, 5}, {{3.0f, 0, -8.0f}, 300, 5},
    {{-2.0f, 0, -12.0f}, 10, 5}, {{3.5f, 0, -3.0f}, 180, 4}, {{1.5f, 0, -5.0f}, 220, 4},
};

constexpr float KidPaceMin = 0.9f, KidPaceMax = 1.4f; // metres a second: a stroll, not a race
constexpr float MinRest = 1.5f, MaxRest = 5.0f;

Object& StageKid(Object& parent, int kid, const KidPlace& place) {
    Object& holder = parent.AddChild("Kid" + std::to_string(kid));
    holder.transform().localPosition = place.at;
    holder.transform().localRotation = FromEuler({0, place.yaw, 0});

    auto& dress = holder.Add<KidCustomization>();
    holder.Add<KidsSprite>();
    auto& look = holder.Add<KidLook>();
    // Animators, figures and sprites are pushed in the same pass, so index c means the same
    // costume in all three lists; KidLook relies on this when it uses the shown costume's index to
    // pick an animator. At least one costume is needed, as the first animator is taken below.
    for (int c = 0; c < Cast::CostumeCount(kid); ++c) {
        const CharacterModel& model = SharedFigure(Cast::Kid(kid, c));
        CharacterRig rig = PlaceCharacter(holder, model);
        rig.root->name = "Costume" + std::to_string(c);
        look.costumeAnimators.push_back(CastClips::Animate(rig, model.plan));
        dress.kidCostumes.push_back(rig.root);
        dress.costumeSprites.push_back({PortraitOf(Cast::Kid(kid, c)), model.name});
    }

    auto& agent = holder.Add<NavAgent>();
    agent.speed = Random::Range(KidPaceMin, KidPaceMax);
    agent.radius = 0.25f;
    agent.height = 1.3f;
    agent.stoppingDistance = 0.3f;
    agent.angularSpeed = 240;
    auto& wander = holder.Add<RandomNavMeshMovement>();
    wander.walkRadius = place.walkRadius;
    wander.minRestSeconds = MinRest;
    wander.maxRestSeconds = MaxRest;
    look.wander = wander;
    // The wander finds its animator from the look, which has it from the costume worn.
    wander.animator = look.costumeAnimators.front();
    return holder;
}

} // namespace

void KidLook::OnEnabled() {
    auto* dress = object().Get<KidCustomization>();
    int shown = dress ? dress->ShownCostume() : 0;
    // An index outside the list leaves the wander with the animator it already had, which from
    // staging is that of costume 0.
    if (wander && shown >= 0 && shown < int(costumeAnimators.size()))
        wander->animator = costumeAnimators[std::size_t(shown)];
    untilWave_ = Random::Range(minWaveSeconds, maxWaveSeconds);
}

void KidLook::OnFrame() {
    // Walking pauses the countdown and does not reset it: a child that sets off with 3 seconds
    // left still has 3 at its next stop.
    if (!wander || !wander->animator || wander->IsWalking()) return;
    untilWave_ -= Time::DeltaTime();
    if (untilWave_ > 0) return;
    untilWave_ = Random::Range(minWaveSeconds, maxWaveSeconds);
    wander->animator->SetTrigger("Wave");
}

StagedKids StageSchoolKids(Object& root, std::shared_ptr<DBBool> tutorialFinished) {
    StagedKids staged;
    Object& kids = root.AddChild("Kids");
    // Hidden from the start; the switch shows them once the stored flag allows.
    kids.Hide();
    int kid = 0;
    // The remainder wraps round when there are more places than kids: with 4 kids, the fifth place
    // would get kid 0 again, and its holder would share the name "Kid0".
    for (const KidPlace& place : Places) staged.kids.push_back(StageKid(kids, kid++ % Cast::KidCount(), place));
    staged.kidsParent = kids;

    // The switch sits beside the hidden parent, not under it, so hiding the children does not hide
    // the switch too.
    auto& enable = root.AddChild("KidsSwitch").Add<EnableKids>();
    enable.kidsParent = kids;
    enable.v_IsTutorialFinish = std::move(tutorialFinished);
    staged.enable = enable;
    return staged;
}

} // namespace hr
