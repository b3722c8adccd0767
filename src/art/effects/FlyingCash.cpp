/*
 * Launches bursts of pooled interface images, each run by one tween that pops it out, holds it
 * until its turn, then flies it along a curve to the destination. A launch converts screen points
 * to the layer's own space, takes an idle piece and animates it. When the tween completes, the
 * piece returns to the pool, the counter, if set, bounces, and the events are raised. Overlapping
 * launches share the pool and the in-flight count.
 */
#include "art/effects/FlyingCash.h"

#include <cmath>
#include <string>

#include "art/effects/EffectPictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace hr::effects {

namespace {

// Pieces spread round the point they pop from by the golden angle, so any number fan out evenly.
constexpr float GoldenAngleDegrees = 137.5f;
constexpr float CoinTurnsPerSecond = 1.8f;
constexpr float NoteRockDegrees = 16;
constexpr float LandedScale = 0.6f;
constexpr float CounterPunch = 0.18f;
constexpr float CounterPunchSeconds = 0.25f;

Vec2 Bezier(Vec2 a, Vec2 control, Vec2 b, float t) {
    float u = 1 - t;
    return a * (u * u) + control * (2 * u * t) + b * (t * t);
}

} // namespace

Vec2 FlyingCash::ScreenToLocal(Vec2 screen) const {
    Vec2 local = screen;
    if (auto* rect = object().Get<UiRect>()) UiSpace::ScreenToLocal(*rect, screen, local);
    return local;
}

Vec2 FlyingCash::Destination() const {
    return ScreenToLocal(counter ? counter->ScreenCenter() : target);
}

// Reuses the first idle piece and adds one only when all are busy, so the pool grows to the most
// pieces ever in the air together. Growing may move the vector's storage, so the returned
// reference holds only until the next call.
FlyingCash::Piece& FlyingCash::FreePiece() {
    for (Piece& piece : pieces_)
        if (!piece.busy) return piece;
    UiRect& rect = AddUiChild(object(), "Cash" + std::to_string(pieces_.size() + 1));
    auto& image = rect.object().Add<Image>();
    image.raycastTarget = false;
    image.preserveAspect = true;
    rect.object().SetActive(false);
    pieces_.push_back({.object = &rect.object()});
    return pieces_.back();
}

void FlyingCash::Fly(Vec2 fromScreen, int pieces) {
    Vec2 from = ScreenToLocal(fromScreen);
    // Worked out once per launch, so pieces already in the air don't follow a counter that moves.
    Vec2 to = Destination();
    for (int i = 0; i < pieces; ++i) {
        float angle = (static_cast<float>(launched_) * GoldenAngleDegrees) * DegToRad;
        // Reach varies between 55% and 100% of the scatter distance. With 150 pixels, the first
        // piece goes 82.5 and the second about 124. The count carries on between launches, so a
        // second burst doesn't repeat the first one's pattern.
        float reach = scatterPixels * (0.55f + 0.45f * std::fmod(static_cast<float>(launched_) * 0.618f, 1.0f));
        Vec2 scatter = from + Vec2(std::cos(angle), std::sin(angle)) * reach;
        ++launched_;
        Animate(FreePiece(), from, scatter, to, staggerSeconds * static_cast<float>(i), angle);
    }
}

void FlyingCash::FlyFromWorld(Vec3 worldPoint, int pieces) {
    auto* renderer = world().Module<Renderer>();
    // Without a renderer the pieces still set off, from a fixed point, so the landing events still
    // come.
    Vec3 screen = renderer ? renderer->WorldToScreen(worldPoint) : Vec3(540, 960, 0);
    Fly({screen.x, screen.y}, pieces);
}

void FlyingCash::Animate(Piece& piece, Vec2 from, Vec2 scatter, Vec2 to, float delay, float spinPhase) {
    piece.busy = true;
    ++inFlight_;
    Object* o = piece.object;
    auto* rect = o->Get<UiRect>();
    auto* image = o->Get<Image>();
    bool coin = look == CashLook::Coins;
    image->picture = coin ? CoinPicture() : BanknotePicture();
    Vec2 size = coin ? Vec2(pieceSize) : Vec2(pieceSize * 1.5f, pieceSize * 0.85f);
    auto* area = object().Get<UiRect>();
    rect->Place(area ? area->pivot : Vec2(0.5f), from, size);
    // A reused piece still has its landing scale, so it is shrunk before it is shown.
    o->transform().localScale = Vec3(0.01f);
    o->transform().localRotation = Quat(1, 0, 0, 0); // a reused note may have been left rocked
    o->Show();

    // The path bows out to one side of the straight line, the side the piece popped towards.
    Vec2 line = to - scatter;
    // Within a pixel of the target the line has no usable direction, and dividing by its length
    // could divide by zero.
    Vec2 across = glm::length(line) > 1 ? Vec2(-line.y, line.x) / glm::length(line) : Vec2(0, 1);
    float side = glm::dot(across, scatter - from) >= 0 ? 1.0f : -1.0f;
    // A quadratic curve reaches only halfway to its control point, so an offset of 320 bends the
    // middle of the path by 160 pixels.
    Vec2 control = (scatter + to) * 0.5f + across * (arcPixels * side);

    float pop = popSeconds, wait = delay, fly = flySeconds;
    // All pieces pop at once and the stagger is spent waiting at the scatter point. By default the
    // eighth piece waits 0.49 seconds and lands after 1.42.
    float total = pop + wait + fly;
    std::size_t index = static_cast<std::size_t>(&piece - pieces_.data());
    // Captures the index, not the piece, because a later launch may move the vector's storage
    // mid-flight.
    auto move = [this, index, from, scatter, control, to, pop, wait, fly, coin, spinPhase](float t) {
        Object* o = pieces_[index].object;
        Vec2 at;
        float scale;
        if (t < pop) {
            float k = t / pop;
            at = glm::mix(from, scatter, Evaluate(Ease::OutCubic, k));
            scale = Evaluate(Ease::OutBack, k);
        } else if (t < pop + wait) {
            at = scatter;
            scale = 1;
        } else {
            float k = Clamp01((t - pop - wait) / fly);
            at = Bezier(scatter, control, to, Evaluate(Ease::InOutSine, k));
            scale = Lerp(1.0f, LandedScale, Evaluate(Ease::InQuad, k));
        }
        o->Get<UiRect>()->SetAnchoredPosition(at);
        Transform& tr = o->transform();
        if (coin) {
            // A spinning coin: its face narrows to the rim and opens again.
            float turn = std::abs(std::cos(spinPhase + t * CoinTurnsPerSecond * 2 * Pi));
            tr.localScale = {scale * std::max(turn, 0.2f), scale, 1};
        } else {
            tr.localScale = {scale, scale, 1};
            tr.SetLocalEulerAngles({0, 0, std::sin(spinPhase + t * 9) * NoteRockDegrees});
        }
    };
    // Running linearly from 0 to the total over that same time makes the tween's value the elapsed
    // seconds, which the phases above compare against.
    Tween::Float(Ref<Referable>(this), 0, total, total, move)
        .SetEase(Ease::Linear)
        .SetRealTime()
        .OnComplete([this, index] { Land(pieces_[index]); });
}

void FlyingCash::Land(Piece& piece) {
    // Freed and counted out before the events, so a handler may launch again and reuse this piece.
    // If a handler of the first event does, the count is above zero and the closing event waits
    // for the new pieces.
    piece.busy = false;
    piece.object->Hide();
    --inFlight_;
    if (counter) {
        // A new bounce starts from the counter's resting size, not from partway through the last one.
        if (counterBounce_.Active()) counterBounce_.Complete();
        counterBounce_ =
            Tween::PunchScale(Ref<Transform>(&counter->transform()), Vec3(CounterPunch), CounterPunchSeconds, 6);
        counterBounce_.SetRealTime();
    }
    pieceLanded.Raise();
    if (inFlight_ == 0) allLanded.Raise();
}

FlyingCash& AddFlyingCash(Object& canvas) {
    UiRect& rect = AddUiChild(canvas, "FlyingCash");
    rect.Stretch();
    return rect.object().Add<FlyingCash>();
}

} // namespace hr::effects
