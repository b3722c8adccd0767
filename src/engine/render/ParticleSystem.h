#pragma once

// Bursts and streams of little pictures: confetti, sparkles, dust, stars over a dizzy head. Each
// particle starts with a colour, size, speed and lifetime drawn from its ranges, falls with gravity,
// slows with drag, and grows or shrinks and fades over its life. A system plays when its object is
// shown and starts again from nothing each time the object is shown again.
//
//     auto& confetti = panel.AddChild("Confetti").Add<ParticleSystem>();
//     confetti.look = ParticleLook::Confetti;
//     confetti.looping = false;
//     confetti.ratePerSecond = 0;
//     confetti.bursts = {{0.0f, 80}};
//     confetti.palette = {Palette::Reward, Palette::Go, Palette::Ad, Palette::Danger};
//     confetti.gravity = 0.4f;

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace hr {

struct FloatRange {
    float min = 0;
    float max = 0;
};

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 10;
};

// Where new particles appear and which way they set off. Directions are along the object's up (+y).
enum class EmitShape {
    Point,      // from the origin, within the cone
    Cone,       // from a disc of `shapeRadius`, spreading by `coneAngle`
    Sphere,     // from inside a ball, outwards
    Hemisphere, // the upper half of a ball
    Box,        // from inside `boxSize`, upwards within the cone
};

enum class ParticleLook {
    SoftDot, // round glow: dust, smoke, magic
    Star,
    Sparkle,
    Confetti, // paper squares that tumble in 3D
    Square,
};

class ParticleSystem : public Component, public Drawable {
public:
    // Timing
    float duration = 1; // one cycle of emission, seconds
    bool looping = true;
    bool playOnShow = true;
    bool unscaledTime = false; // runs while the game is paused

    // Emission
    float ratePerSecond = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 400;
    EmitShape shape = EmitShape::Cone;
    float shapeRadius = 0.1f;
    float coneAngle = 25; // degrees from the axis
    Vec3 boxSize{1};

    // Each particle's start
    FloatRange lifetime{1, 1.5f};
    FloatRange speed{1, 2};
    FloatRange size{0.1f, 0.2f};
    FloatRange rotation{0, 360}; // degrees
    FloatRange spin{0, 0};       // degrees a second
    Color startColor{};
    Color startColorAlt{};      // each particle picks a colour between the two
    std::vector<Color> palette; // when not empty, each particle picks one of these instead

    // Over each particle's life
    float gravity = 0;         // in units of the world's gravity, downwards
    float drag = 0;            // fraction of speed lost per second
    float endSize = 1;         // size at the end, as a multiple of the start
    float fadeIn = 0.05f;      // share of life spent fading in
    float fadeOut = 0.3f;      // share of life spent fading out
    Color endTint{1, 1, 1, 1}; // multiplies the colour by the end of life
    bool worldSpace = true;    // particles stay where they were emitted as the object moves

    // Look
    ParticleLook look = ParticleLook::SoftDot;
    std::shared_ptr<const Picture> picture; // replaces the look's picture
    BlendMode blend = BlendMode::Alpha;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every particle at once.
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Moves the system on by `seconds` (the world does this every frame).
    void Simulate(float seconds);

    void Gather(FrameGather& frame) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color color;
        float age, life, size, angle, spin;
    };
    float Random(FloatRange range);
    Vec3 RandomInSphere();
    void EmitOne();
    void FireBursts();

    std::vector<Particle> particles_;
    std::vector<std::size_t> order_;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
    std::minstd_rand random_;
    bool seeded_ = false;
    Mesh mesh_;
    std::shared_ptr<Material> material_;
};

} // namespace hr
