/*
 * Drives the small timed looks of the corridor scenes by polling each frame, by tweens or by a
 * delayed call, and builds their paint mist and splats. The polling components read state they do
 * not own, an animator's current state or a scene's Playing(), and change only their own stars or
 * sign. The two builders run while a scene or template is being staged and keep nothing
 * themselves.
 */
#include "scenes/activities/corridor/CorridorLooks.h"

#include <cmath>

#include "activities/outdoor/corridor/CorridorScene.h"
#include "art/Palette.h"
#include "art/effects/DizzyStars.h"
#include "art/kit/Assembly.h"
#include "art/kit/Shapes.h"
#include "art/props/HandProps.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"

namespace hr {

void StateEffect::OnLateFrame() {
    if (!animator || !stars) return;
    bool in = animator->CurrentState().name == state;
    if (in && !stars->IsPlaying()) stars->Play();
    // Play and Stop are called only when the state and the stars disagree, so a lasting state does
    // not restart the effect every frame.
    if (!in && stars->IsPlaying()) stars->Stop();
}

void WaitingSign::OnEnabled() {
    // The bob is measured from this position, so the sign has to be placed before it is enabled.
    rest_ = transform().localPosition;
    age_ = 0;
}

void WaitingSign::OnFrame() {
    // With no scene set, the sign simply goes on bobbing.
    if (scene && scene->Playing()) {
        object().Hide();
        return;
    }
    age_ += world().Time().deltaTime;
    // At 0.8 bobs a second one cycle takes 1.25 s, swinging 0.06 above and below the rest
    // position.
    transform().localPosition = rest_ + Vec3(0, bobMetres * std::sin(age_ * bobsPerSecond * 6.2831853f), 0);
}

void PopIn::OnEnabled() {
    // The object's own scale is overwritten and ends at 1, so its size must come from its content
    // or its parent.
    transform().localScale = Vec3(0.01f);
    Tween::Scale(&transform(), 1.0f, seconds).SetEase(Ease::OutBack);
    // The delay counts from the same moment as the growth. With seconds 0.3 and keepSeconds 0.9,
    // shrinking starts at 1.2 s and ends at 1.5 s, just before the burst's SelfDestruct at 1.6 s.
    if (keepSeconds > 0)
        Tween::Scale(&transform(), 0.01f, seconds).SetDelay(seconds + keepSeconds).SetEase(Ease::InBack);
}

void SelfDestruct::OnStarted() {
    Invoke(&SelfDestruct::Go, seconds);
}

void SelfDestruct::Go() {
    object().Destroy();
}

// The system is returned so that a caller can retune it, as the teacher's spray does for a longer,
// denser jet.
ParticleSystem& AddPaintMist(Object& at, Color paint, Color second) {
    auto& mist = at.Add<ParticleSystem>();
    mist.ratePerSecond = 70;
    mist.shape = EmitShape::Cone;
    mist.shapeRadius = 0.02f;
    mist.coneAngle = 16;
    mist.lifetime = {0.35f, 0.6f};
    mist.speed = {1.0f, 1.6f};
    mist.size = {0.05f, 0.09f};
    mist.endSize = 3.5f;
    mist.drag = 2.0f;
    mist.fadeOut = 0.6f;
    mist.palette = {paint, second, paint.Scaled(1.1f)};
    return mist;
}

// Depths are measured back from the wall along the root's +z, so the root must face it: with a
// reach of 1.5 the largest blob is centred at 1.2.
void StageSplats(Object& root, float wallReach) {
    // Flat blobs lie face up: the kit's discs face -z, so they are tipped forward onto the floor.
    const kit::Part splats[] = {
        {kit::Disc({0.34f, 0.22f}, 18), Palette::ClothPink, {0.2f, 0.012f, wallReach - 0.3f}, {90, 20, 0}},
        {kit::Disc({0.2f, 0.14f}, 14), Palette::ClothTeal, {-0.35f, 0.014f, wallReach - 0.2f}, {90, -30, 0}},
        {kit::Disc({0.12f, 0.1f}, 12), Palette::ClothYellow, {0.55f, 0.016f, wallReach - 0.55f}, {90, 0, 0}},
        {kit::Disc({0.08f, 0.07f}, 10), Palette::ClothPink, {-0.1f, 0.016f, wallReach - 0.7f}, {90, 0, 0}},
    };
    Object& floor = root.AddChild("PaintSplats");
    floor.Add<MeshRenderer>(Mesh::Make(kit::Assemble(splats, {.floorReach = 0})), Material::Lit());

    // Two spare cans: one standing by the wall, one rolled over.
    Object& standing = root.AddChild("SpareCan");
    standing.transform().localPosition = {-0.55f, 0.05f, wallReach - 0.25f};
    standing.transform().localScale = Vec3(1.3f);
    standing.Add<MeshRenderer>(Mesh::Make(props::SprayCan(Palette::ClothTeal)), Material::Lit());
    Object& lying = root.AddChild("FallenCan");
    lying.transform().localPosition = {0.65f, 0.04f, wallReach - 0.45f};
    lying.transform().localRotation = FromEuler({0, 35, 90});
    lying.transform().localScale = Vec3(1.3f);
    lying.Add<MeshRenderer>(Mesh::Make(props::SprayCan(Palette::ClothYellow)), Material::Lit());
}

} // namespace hr
