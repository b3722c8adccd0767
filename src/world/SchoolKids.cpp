/*
 * Dresses the kids, shows or hides them as a group, and walks them about. An enabled kid takes its
 * costume from a cursor shared by all KidCustomization components and copies the matching portrait
 * and name to its KidsSprite. EnableKids answers tutorial and class events by reading the stored
 * flag. RandomNavMeshMovement cycles through arriving, resting and picking a target, and drives
 * the animator from the agent's velocity.
 */
#include "world/SchoolKids.h"

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {
namespace {

// Uniform inside a ball of this radius.
Vec3 InsideBall(float radius) {
    // Draws points in the cube around the ball until one falls inside, as about half do. This
    // keeps the spread even, where a random direction times a random length would crowd the
    // centre.
    for (;;) {
        Vec3 p(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p * radius;
    }
}

} // namespace

// --- Portraits ---

std::shared_ptr<Picture> CostumeSpriteData::KidImageByName(std::string_view name) const {
    for (const NameAndSprite& record : enabledCostumeSprites)
        if (record.kidName == name) return record.kidImage;
    spdlog::warn("No sprite found for name: {}", name);
    return nullptr;
}

// --- Costumes ---

void KidCustomization::OnEnabled() {
    if (kidCostumes.empty()) return;
    for (const Ref<Object>& costume : kidCostumes)
        if (costume) costume->Hide();
    // The cursor can stand past this kid's last costume: with 3 costumes, a cursor of 3 restarts
    // at 0, shows costume 0 and leaves 1 for the next kid.
    int i = studentIndex;
    if (i < 0 || i >= int(kidCostumes.size())) {
        i = 0;
        studentIndex = 0;
    }
    if (kidCostumes[std::size_t(i)]) kidCostumes[std::size_t(i)]->Show();
    studentIndex = i + 1;
    shown_ = i;
    if (i < int(costumeSprites.size()))
        if (KidsSprite* sprite = object().Get<KidsSprite>()) {
            sprite->kidImage = costumeSprites[std::size_t(i)].kidImage;
            sprite->kidName = costumeSprites[std::size_t(i)].kidName;
        }
}

// --- Showing the kids ---

void EnableKids::Subscribe(bool add) {
    // Both branches must name the same three event and handler pairs, or a disabled component
    // would go on being called.
    if (add) {
        Tutorial_GameEvent::TutorialComplete.Add(this, &EnableKids::CheckKidsEnable);
        GameEvent::OnEnterClass.Add(this, &EnableKids::DisableKids);
        GameEvent::OnExitClass.Add(this, &EnableKids::CheckKidsEnable);
    } else {
        Tutorial_GameEvent::TutorialComplete.Remove(this, &EnableKids::CheckKidsEnable);
        GameEvent::OnEnterClass.Remove(this, &EnableKids::DisableKids);
        GameEvent::OnExitClass.Remove(this, &EnableKids::CheckKidsEnable);
    }
}

void EnableKids::OnEnabled() {
    Subscribe(true);
    Invoke(&EnableKids::CheckKidsEnable, FirstCheckSeconds);
}

void EnableKids::OnDisabled() {
    Subscribe(false);
}

void EnableKids::CheckKidsEnable() {
    // A missing flag counts as not finished, so the kids stay hidden.
    if (kidsParent) kidsParent->SetActive(v_IsTutorialFinish && v_IsTutorialFinish->GetValue());
}

void EnableKids::DisableKids() {
    if (kidsParent) kidsParent->Hide();
}

// --- Wandering ---

void RandomNavMeshMovement::OnStarted() {
    agent = object().Get<NavAgent>();
    if (!animator) spdlog::error("Animator not assigned!");
    Pick();
}

bool RandomNavMeshMovement::Pick() {
    if (!agent) return false;
    Vec3 target;
    if (isWaypoints) {
        if (waypoints.empty()) return false;
        const Ref<Transform>& point = waypoints[std::size_t(Random::Range(0, int(waypoints.size())))];
        if (!point) return false;
        target = point->Position();
    } else {
        auto* navigation = world().Module<NavigationModule>();
        // The ball has height too, so the point may lie off the floor; SamplePosition finds a
        // place on the mesh for it.
        Vec3 around = transform().Position() + InsideBall(walkRadius);
        if (!navigation || !navigation->SamplePosition(around, walkRadius, target)) return false;
    }
    return agent->SetDestination(target);
}

void RandomNavMeshMovement::OnFrame() {
    if (!agent) return;
    // While a path is pending, the remaining distance does not yet describe the new target, so
    // arrival is not judged.
    if (!agent->PathPending() && agent->RemainingDistance() <= agent->stoppingDistance) {
        // Below 0 means no rest has been drawn yet. With maxRestSeconds at 0 the rest is 0, and
        // the subtraction ends it in the same frame.
        if (restLeft_ < 0) restLeft_ = maxRestSeconds > 0 ? Random::Range(minRestSeconds, maxRestSeconds) : 0;
        restLeft_ -= Time::DeltaTime();
        if (restLeft_ <= 0) {
            // Cleared whether or not Pick succeeds, so a failed pick is tried again after a newly
            // drawn rest.
            restLeft_ = -1;
            Pick();
        }
    }
    Vec3 velocity = agent->Velocity();
    // Height is left out, so rising or falling alone does not play the walk.
    float pace = glm::length(Vec3(velocity.x, 0, velocity.z));
    walking_ = pace > StillSpeed;
    if (animator) {
        animator->SetBool("Walk", walking_);
        if (walking_) animator->SetFloat("Speed", pace);
    }
}

} // namespace hr
