/*
 * Sets up two twinkle effects that share their look, picture, colours and tilt through
 * AddSparkles. That helper starts from a hidden child, and each public function adds its own
 * timing and motion and calls Show last, so the system wakes with its settings complete. The loop
 * emits at a steady rate, while the burst goes through BurstOnce and waits for the caller to play
 * it.
 */
#include "art/effects/Sparkles.h"

#include "art/Palette.h"
#include "art/effects/EffectPictures.h"
#include "art/effects/ParticleSetup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace hr::effects {

namespace {

// Warm white and gold glints: they read on sky, grass and cream walls alike.
const std::vector<Color>& SparkleColours() {
    static const std::vector<Color> colours{Palette::White, Color::Hex(0xFFF2A8), Palette::Reward,
                                            Color::Hex(0xFFE066)};
    return colours;
}

ParticleSystem& AddSparkles(Object& parent, const char* name, Vec3 at) {
    auto& sparkles = AddHiddenParticles(parent, name, at);
    sparkles.look = ParticleLook::Sparkle;
    sparkles.picture = TwinklePicture();
    sparkles.palette = SparkleColours();
    sparkles.rotation = {-12, 12};
    return sparkles;
}

} // namespace

ParticleSystem& AddSparkleLoop(Object& parent, float radius, Vec3 at) {
    auto& sparkles = AddSparkles(parent, "SparkleLoop", at);
    sparkles.looping = true;
    sparkles.duration = 1;
    // The rate grows linearly with the radius: the default 0.5 gives 22 glints a second.
    sparkles.ratePerSecond = 14 + 16 * radius;
    sparkles.shape = EmitShape::Sphere;
    sparkles.shapeRadius = radius;
    sparkles.speed = {0.05f, 0.25f};
    sparkles.lifetime = {0.6f, 1.1f};
    sparkles.size = {0.16f, 0.34f};
    sparkles.spin = {-90, 90};
    // Each glint pops in, then shrinks to nothing: a twinkle rather than a drifting dot.
    sparkles.fadeIn = 0.25f;
    sparkles.fadeOut = 0.35f;
    sparkles.endSize = 0.15f;
    sparkles.worldSpace = false;
    sparkles.object().Show();
    return sparkles;
}

ParticleSystem& AddSparkleBurst(Object& parent, Vec3 at) {
    auto& sparkles = AddSparkles(parent, "SparkleBurst", at);
    // Two pulses, 26 glints at once and 10 more after 0.08 seconds, both inside the 0.2 second
    // duration.
    BurstOnce(sparkles, 0.2f, {{0.0f, 26}, {0.08f, 10}});
    sparkles.shape = EmitShape::Sphere;
    sparkles.shapeRadius = 0.15f;
    sparkles.speed = {1.6f, 3.4f};
    sparkles.drag = 3.0f;
    sparkles.lifetime = {0.5f, 0.9f};
    sparkles.size = {0.16f, 0.34f};
    sparkles.spin = {-180, 180};
    sparkles.fadeIn = 0.05f;
    sparkles.fadeOut = 0.5f;
    sparkles.endSize = 0.2f;
    // BurstOnce turned off playing on show, so this does not set off the burst.
    sparkles.object().Show();
    return sparkles;
}

} // namespace hr::effects
