#include "art/effects/DizzyStars.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/effects/EffectPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"

namespace hr::effects {

namespace {
// Each star swells and shrinks a little as it goes round, out of step with its neighbours.
constexpr float TwinkleAmount = 0.22f;
constexpr float TwinklePerSecond = 7;
constexpr float BobMetres = 0.05f;
} // namespace

void DizzyStars::MakeStars() {
    if (static_cast<int>(stars_.size()) == count) return;
    for (Object* star : stars_) star->Destroy();
    stars_.clear();
    for (int i = 0; i < count; ++i) {
        Object& star = object().AddChild("Star" + std::to_string(i + 1));
        auto& sprite = star.Add<SpriteRenderer>(CartoonStarPicture(), starSize);
        sprite.faceCamera = true;
        star.SetActive(false);
        stars_.push_back(&star);
    }
}

void DizzyStars::Play() {
    MakeStars();
    playing_ = true;
    age_ = 0;
    for (Object* star : stars_) star->Show();
    Place();
}

void DizzyStars::Stop() {
    playing_ = false;
}

void DizzyStars::OnEnabled() {
    MakeStars();
    playing_ = false;
    size_ = 0;
    for (Object* star : stars_) star->Hide();
    if (playOnShow) Play();
}

void DizzyStars::OnFrame() {
    if (!IsAlive()) return;
    float dt = world().Time().deltaTime;
    age_ += dt;
    if (playing_ && seconds > 0 && age_ >= seconds) playing_ = false;
    float step = popSeconds > 0 ? dt / popSeconds : 1.0f;
    size_ = std::clamp(size_ + (playing_ ? step : -step), 0.0f, 1.0f);
    angle_ += degreesPerSecond * dt;
    Place();
    if (size_ <= 0)
        for (Object* star : stars_) star->Hide();
}

void DizzyStars::OnLateFrame() {
    if (!wobble) return;
    Transform& t = *wobble;
    if (!wobbling_ || t.localRotation != wobbleWritten_) wobbleBase_ = t.localRotation;
    if (size_ <= 0) {
        if (wobbling_) t.localRotation = wobbleBase_;
        wobbling_ = false;
        return;
    }
    // The roll grows and fades with the stars, so the head eases in and out of its daze.
    float roll = std::sin(age_ * wobblesPerSecond * 2 * Pi) * wobbleDegrees * size_;
    t.localRotation = wobbleBase_ * AngleAxis(roll, Axis::Forward);
    wobbleWritten_ = t.localRotation;
    wobbling_ = true;
}

void DizzyStars::OnDisabled() {
    if (wobble && wobbling_ && wobble->localRotation == wobbleWritten_) wobble->localRotation = wobbleBase_;
    wobbling_ = false;
}

void DizzyStars::Place() {
    // The ring stays level in the world however the head it follows turns (a head thrown back by a
    // shock would stand it on its edge), and its near side dips towards the camera so it reads as a
    // circle and not a line.
    Vec3 look = Axis::Forward;
    if (auto* renderer = world().Module<Renderer>()) look = renderer->LiveView().Forward();
    look.y = 0;
    look = glm::length(look) > 1e-3f ? glm::normalize(look) : Axis::Forward;
    transform().SetRotation(LookRotation(look) * AngleAxis(-tiltDegrees, Axis::Right));
    // Grow with a little overshoot, like a cartoon pop.
    float pop = Evaluate(Ease::OutBack, size_);
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        float phase = static_cast<float>(i) / static_cast<float>(stars_.size());
        float a = (angle_ + phase * 360) * DegToRad;
        Vec3 onRing{std::cos(a) * radius, 0, std::sin(a) * radius};
        onRing.y += std::sin(age_ * TwinklePerSecond * 0.5f + phase * 2 * Pi) * BobMetres;
        Transform& t = stars_[i]->transform();
        t.localPosition = onRing;
        float twinkle = 1 + TwinkleAmount * std::sin(age_ * TwinklePerSecond + phase * 2 * Pi);
        t.localScale = Vec3(std::max(pop, 0.0f) * twinkle);
        t.SetLocalEulerAngles({0, 0, -angle_ * 0.5f + phase * 72});
    }
}

DizzyStars& AddDizzyStars(Object& head, float above) {
    Object& ring = head.AddChild("DizzyStars");
    ring.transform().localPosition = {0, above, 0};
    return ring.Add<DizzyStars>();
}

} // namespace hr::effects
