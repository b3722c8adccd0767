#pragma once

// The little behaviours that make the corridor scenes read at a glance: signs bobbing over the
// students while they wait for the teacher, stars that circle a head while its figure is dazed, a
// pop-in for banners and bursts, paint mist and splats, and effects that clear themselves away.

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class Animator;
class CorridorScene;
class Object;
class ParticleSystem;
namespace effects {
class DizzyStars;
}

// Plays `stars` while `animator` is in `state`.
class StateEffect : public Component {
public:
    Ref<Animator> animator;
    std::string state;
    Ref<effects::DizzyStars> stars;

protected:
    void OnLateFrame() override;
};

// Bobs over a waiting scene, and goes once the scene has begun.
class WaitingSign : public Component {
public:
    Ref<CorridorScene> scene;
    float bobMetres = 0.06f;
    float bobsPerSecond = 0.8f;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Vec3 rest_{0};
    float age_ = 0;
};

// Grows in with an overshoot when shown; shrinks away after `keepSeconds` when that is above 0.
class PopIn : public Component {
public:
    float seconds = 0.3f;
    float keepSeconds = 0;

protected:
    void OnEnabled() override;
};

class SelfDestruct : public Component {
public:
    float seconds = 1;

protected:
    void OnStarted() override;

private:
    void Go();
};

// A fan of paint mist along the object's +y, in two colours.
ParticleSystem& AddPaintMist(Object& at, Color paint, Color second);
// Paint splashed on the floor under a wall `wallReach` metres ahead, and spare cans lying about.
void StageSplats(Object& root, float wallReach);

} // namespace hr
