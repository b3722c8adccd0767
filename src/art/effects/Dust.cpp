/*
 * Assembles dust effects out of particle systems attached below a given object, and returns a
 * handle for the caller to play. The puff systems start from one shared setup, and each effect
 * then overrides what it needs. The landing ring and the tussle cloud gather several systems under
 * a root that stays inactive until all of them are configured, with an EffectGroup on it to play
 * and stop them together. Showing an effect here only makes it ready.
 */
#include "art/effects/Dust.h"

#include <cmath>

#include "art/Palette.h"
#include "art/effects/EffectGroup.h"
#include "art/effects/EffectPictures.h"
#include "art/effects/ParticleSetup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr::effects {

namespace {

// Warm, pale dust: it reads on grass and on the corridor's tiles, and is never grey.
const std::vector<Color>& DustColours() {
    static const std::vector<Color> colours{Color::Hex(0xFFF8EA), Color::Hex(0xF8EBD2), Color::Hex(0xF0DFC0)};
    return colours;
}

// Paler than the running dust, and used for the tussle's main cloud in place of the colours
// AddPuffs sets.
const std::vector<Color>& CloudColours() {
    static const std::vector<Color> colours{Palette::White, Palette::Paper, Color::Hex(0xF6EBD3)};
    return colours;
}

// Common base for the puffs. The caller finishes the settings and then shows the object itself;
// with playOnShow off, that does not start the dust.
ParticleSystem& AddPuffs(Object& parent, const char* name, Vec3 at) {
    auto& puffs = AddHiddenParticles(parent, name, at);
    puffs.look = ParticleLook::SoftDot;
    puffs.picture = DustPuffPicture();
    puffs.palette = DustColours();
    puffs.rotation = {0, 360};
    puffs.spin = {-40, 40};
    puffs.playOnShow = false;
    return puffs;
}

} // namespace

ParticleSystem& AddRunDust(Object& feet) {
    auto& dust = AddPuffs(feet, "RunDust", {0, 0.14f, 0});
    dust.looping = true;
    dust.duration = 1;
    // With lives of 0.45 to 0.75 seconds, this rate keeps roughly 8 to 14 puffs in the air.
    dust.ratePerSecond = 18;
    dust.shape = EmitShape::Cone;
    dust.shapeRadius = 0.15f;
    dust.coneAngle = 50;
    dust.speed = {0.3f, 0.8f};
    dust.drag = 2.5f;
    dust.gravity = -0.02f; // dust hangs and lifts a little
    dust.lifetime = {0.45f, 0.75f};
    dust.size = {0.2f, 0.34f};
    dust.endSize = 1.9f;
    dust.fadeIn = 0.1f;
    dust.fadeOut = 0.55f;
    dust.object().Show();
    return dust;
}

EffectGroup& AddLandingDust(Object& feet) {
    Object& root = feet.AddChild("LandingDust");
    root.SetActive(false);
    // A ring of narrow jets, each aimed outwards and a little up, so the puffs roll away along the
    // ground instead of rising.
    constexpr int Jets = 8;
    constexpr float JetStartMetres = 0.15f;
    constexpr float JetLiftDegrees = 12;
    for (int i = 0; i < Jets; ++i) {
        // The half step puts the jets at 22.5, 67.5, 112.5 degrees and so on, 45 degrees apart.
        float a = 2 * Pi * (static_cast<float>(i) + 0.5f) / Jets;
        Vec3 out{std::cos(a), 0, std::sin(a)};
        // `out` has length 1, so adding the tangent of 12 degrees as height tilts the aim exactly
        // 12 degrees above the ground.
        Vec3 aim = glm::normalize(out + Vec3(0, std::tan(JetLiftDegrees * DegToRad), 0));
        // High enough that no puff dips into the floor as it grows.
        auto& jet = AddPuffs(root, "Jet", out * JetStartMetres + Vec3(0, 0.14f, 0));
        // Turns the jet's own up axis onto `aim`, a rotation of 90 - 12 = 78 degrees about the
        // axis square to both. The cross product can be normalised only because the aim is never
        // straight up; a lift of 90 degrees would leave no axis.
        Vec3 axis = glm::normalize(glm::cross(Axis::Up, aim));
        jet.transform().localRotation = AngleAxis(std::acos(glm::dot(Axis::Up, aim)) * RadToDeg, axis);
        // Three puffs from each of the eight jets make a ring of 24.
        BurstOnce(jet, 0.1f, {{0.0f, 3}});
        jet.shape = EmitShape::Point;
        jet.coneAngle = 22;
        jet.speed = {1.4f, 2.6f};
        jet.drag = 4.5f;
        jet.lifetime = {0.5f, 0.8f};
        jet.size = {0.16f, 0.24f};
        jet.endSize = 1.4f;
        jet.fadeIn = 0.05f;
        jet.fadeOut = 0.5f;
        jet.object().Show();
    }
    auto& group = root.Add<EffectGroup>();
    root.Show();
    return group;
}

EffectGroup& AddTussleCloud(Object& parent, Vec3 at) {
    Object& root = parent.AddChild("TussleCloud");
    root.SetActive(false);
    root.transform().localPosition = at;

    auto& cloud = AddPuffs(root, "Cloud", {0, 0.95f, 0});
    cloud.looping = true;
    cloud.duration = 1;
    cloud.ratePerSecond = 60;
    // The opening burst gives the cloud body at once. The rate alone needs most of a second to
    // build up to its usual 37 or so puffs, which is 60 a second times an average life of 0.625.
    cloud.bursts = {{0.0f, 20}};
    cloud.shape = EmitShape::Sphere;
    cloud.shapeRadius = 0.55f;
    cloud.speed = {0.3f, 0.9f};
    cloud.drag = 1.5f;
    cloud.lifetime = {0.45f, 0.8f};
    cloud.size = {0.65f, 1.05f};
    cloud.endSize = 1.25f;
    // Quick to appear and slow to thin out, so the cloud stays thick enough to hide who is in it.
    cloud.fadeIn = 0.05f;
    cloud.fadeOut = 0.3f;
    cloud.spin = {-90, 90};
    cloud.palette = CloudColours();
    // Puffs stay in the cloud's own space, so the cloud keeps its shape and moves along if the
    // root is moved.
    cloud.worldSpace = false;

    auto& stars = AddHiddenParticles(root, "Stars", {0, 1.0f, 0});
    stars.looping = true;
    stars.playOnShow = false;
    stars.duration = 1;
    stars.ratePerSecond = 7;
    stars.bursts = {{0.0f, 2}, {0.5f, 2}};
    stars.shape = EmitShape::Hemisphere;
    stars.shapeRadius = 0.45f;
    stars.speed = {2.4f, 3.4f};
    stars.gravity = 0.55f;
    stars.lifetime = {0.6f, 0.9f};
    stars.size = {0.22f, 0.32f};
    stars.spin = {-240, 240};
    stars.fadeIn = 0.05f;
    stars.fadeOut = 0.25f;
    stars.look = ParticleLook::Star;
    stars.picture = CartoonStarPicture();
    // Both start colours are white, so the picture keeps its own yellow and ink; the fists do the
    // same.
    stars.startColor = stars.startColorAlt = Palette::White;

    // Now and then a fist punches out of the cloud and is pulled back in.
    auto& fists = AddHiddenParticles(root, "Fists", {0, 0.95f, 0});
    fists.looping = true;
    fists.playOnShow = false;
    fists.duration = 1;
    fists.ratePerSecond = 3;
    fists.bursts = {{0.2f, 1}};
    fists.shape = EmitShape::Sphere;
    fists.shapeRadius = 0.5f;
    fists.speed = {1.8f, 2.6f};
    fists.drag = 5;
    fists.lifetime = {0.3f, 0.45f};
    fists.size = {0.34f, 0.42f};
    // A limited tilt, unlike the full turn the puffs get, keeps the fists roughly upright.
    fists.rotation = {-40, 40};
    fists.fadeIn = 0.05f;
    fists.fadeOut = 0.3f;
    fists.look = ParticleLook::Star;
    fists.picture = CartoonFistPicture();
    fists.startColor = fists.startColorAlt = Palette::White;

    auto& kicked = AddPuffs(root, "GroundDust", {0, 0.25f, 0});
    kicked.looping = true;
    kicked.duration = 1;
    kicked.ratePerSecond = 12;
    kicked.shape = EmitShape::Cone;
    kicked.shapeRadius = 0.6f;
    kicked.coneAngle = 80;
    kicked.speed = {1.0f, 1.8f};
    kicked.drag = 2.5f;
    kicked.lifetime = {0.5f, 0.8f};
    kicked.size = {0.3f, 0.5f};
    kicked.endSize = 1.6f;
    kicked.fadeOut = 0.5f;

    auto& group = root.Add<EffectGroup>();
    // The parts are still hidden here, so the search has to include inactive objects. It also
    // picks up any system added above without naming it. The root comes last, so the whole cloud
    // becomes active together.
    for (auto* part : root.GetAllInChildren<ParticleSystem>(true)) part->object().Show();
    root.Show();
    return group;
}

} // namespace hr::effects
