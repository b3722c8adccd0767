#pragma once

// The children of the school. Every kid model wears one of its costumes and carries the portrait and
// name of the one it wears; the wandering kids walk the school's floor once the tutorial's first class
// is done, and stand aside (hidden) while any class or activity is on.
//
//     kid.Add<KidCustomization>().kidCostumes = {casual, uniform, sporty};
//     kid.Add<KidsSprite>();
//     auto& wander = kid.Add<RandomNavMeshMovement>();
//     wander.animator = costumeAnimator;
//     kids.Add<EnableKids>().kidsParent = kids;

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DBVariables.h"
#include "engine/math/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class NavAgent;
class Transform;

// A kid's portrait and name.
struct NameAndSprite {
    std::shared_ptr<Picture> kidImage;
    std::string kidName;
};

// The portrait of the costume a kid wears, and its name.
class KidsSprite : public Component {
public:
    std::shared_ptr<Picture> kidImage;
    std::string kidName;
};

// Every portrait the seated students have shown, looked up by kid name.
struct CostumeSpriteData {
    std::vector<NameAndSprite> enabledCostumeSprites;

    // The first record's portrait with exactly this name; none (with a warning) when there is none.
    std::shared_ptr<Picture> KidImageByName(std::string_view name) const;
};

// Dresses the kid each time it is enabled in the costume the class-wide cursor points at, and moves
// the cursor on, so kids enabled one after another wear consecutive costumes, wrapping around. The
// student seating sets the cursor to a random costume as it is enabled.
class KidCustomization : public Component {
public:
    static inline int studentIndex = 0;

    std::vector<Ref<Object>> kidCostumes;
    // The portrait and name of each costume, in the same order; the kid's KidsSprite follows the one
    // shown. Shorter than kidCostumes (or empty) leaves the sprite alone for the rest.
    std::vector<NameAndSprite> costumeSprites;

    const std::vector<Ref<Object>>& KidCostumes() const { return kidCostumes; }
    // The costume last put on, or -1 before the first.
    int ShownCostume() const { return shown_; }

protected:
    void OnEnabled() override;

private:
    int shown_ = -1;
};

// Shows `kidsParent` only while the stored flag allows, and hides it for every class.
class EnableKids : public Component {
public:
    static constexpr float FirstCheckSeconds = 2.0f;

    std::shared_ptr<DBBool> v_IsTutorialFinish;
    Ref<Object> kidsParent;

    // Shows the kids exactly when the flag allows; also once the tutorial is done and after each class.
    void CheckKidsEnable();
    // Hides the kids for a class.
    void DisableKids();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Subscribe(bool add);
};

// Walks a kid from one destination to the next on the navigation mesh: random points around it, or
// waypoints. The animator's "Walk" follows what the agent really does (its velocity, not its top
// speed), with "Speed" at the pace it moves so the feet keep the floor.
class RandomNavMeshMovement : public Component {
public:
    // Slower than this is standing, metres a second.
    static constexpr float StillSpeed = 0.1f;

    Ref<Animator> animator;
    float walkRadius = 10;
    std::vector<Ref<Transform>> waypoints;
    bool isWaypoints = false;
    // Found on its own object when it starts.
    Ref<NavAgent> agent;
    // How long it stands at a destination before picking the next, drawn between these, seconds.
    float minRestSeconds = 0, maxRestSeconds = 0;

    // Picks the next destination; false when there is none to pick.
    bool Pick();
    bool IsWalking() const { return walking_; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    bool walking_ = false;
    float restLeft_ = -1; // counting down at a destination; below 0 when not resting
};

} // namespace hr
