#pragma once

// Runs every live animator once a frame, after the frame's rules, routines and tweens, in game time
// (or real time for an animator that asks for it, so interface animation plays while the game is
// paused). Add one to the world at start: `world.AddModule<AnimationModule>(world)`.

#include <cstddef>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace hr {

class Animator;

class AnimationModule : public WorldModule {
public:
    // Takes on the animators already live in the world.
    explicit AnimationModule(World& world);

    void Frame(float deltaTime) override;

    // Animators join when enabled and leave when disabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t Count() const { return animators_.size(); }

private:
    World& world_;
    std::vector<Ref<Animator>> animators_;
    // The frame's pass over them, kept so its storage serves every frame.
    std::vector<Ref<Animator>> pass_;
};

} // namespace hr
