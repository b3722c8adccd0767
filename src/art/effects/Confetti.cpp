/*
 * Builds two kinds of falling paper: a particle burst that is configured and handed back, and a
 * pooled rain of interface images that this code moves itself. In the rain, Play fills the pool
 * and launches every piece, and OnFrame then moves the falling ones. A piece that passes the
 * bottom is launched again while the rain is on and hidden once it is off. Ending the rain only
 * stops the relaunching, so paper can still be showing afterwards.
 */
#include "art/effects/Confetti.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/Palette.h"
#include "art/effects/EffectPictures.h"
#include "art/effects/ParticleSetup.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace hr::effects {

const std::vector<Color>& ConfettiColours() {
    static const std::vector<Color> colours{Palette::Reward,      Palette::Danger,    Palette::Secondary,
                                            Palette::Go,          Palette::ClothPink, Palette::ClothPurple,
                                            Palette::ClothOrange, Palette::ClothTeal};
    return colours;
}

ParticleSystem& AddConfettiBurst(Object& parent, Vec3 at) {
    auto& confetti = AddHiddenParticles(parent, "ConfettiBurst", at);
    // Most of the paper leaves at once; a second puff keeps the fountain full.
    BurstOnce(confetti, 0.3f, {{0.0f, 110}, {0.12f, 50}});
    confetti.shape = EmitShape::Cone;
    confetti.shapeRadius = 0.25f;
    confetti.coneAngle = 32;
    confetti.speed = {5.5f, 9.0f};
    confetti.lifetime = {2.2f, 3.2f};
    confetti.size = {0.13f, 0.2f};
    confetti.spin = {-720, 720};
    // Paper catches the air: strong drag and light gravity make it float down instead of dropping.
    confetti.gravity = 0.45f;
    confetti.drag = 1.4f;
    confetti.fadeIn = 0;
    confetti.fadeOut = 0.2f;
    confetti.palette = ConfettiColours();
    confetti.look = ParticleLook::Confetti;
    confetti.picture = ConfettiPaperPicture();
    // The two puffs make 110 + 50 = 160 pieces, so one play fits under this cap.
    confetti.maxParticles = 200;
    confetti.object().SetActive(true);
    return confetti;
}

float ConfettiRain::Random(float min, float max) {
    std::uniform_real_distribution<float> d(min, max);
    return d(random_);
}

Rect ConfettiRain::Area() const {
    if (auto* rect = object().Get<UiRect>()) return rect->LocalRect();
    // Without a rectangle of its own, the rain fills the reference screen.
    return {{-540, -960}, {540, 960}};
}

// Piece positions are measured about this pivot, so Launch anchors each piece there. The fallback
// is the middle, matching the fallback area, which is centred on zero.
Vec2 ConfettiRain::AreaPivot() const {
    auto* rect = object().Get<UiRect>();
    return rect ? rect->pivot : Vec2(0.5f);
}

void ConfettiRain::Play() {
    // Seeded once, from the world's generator; later plays carry on the same sequence instead of
    // repeating the first shower.
    if (!seeded_) {
        random_.seed(static_cast<std::uint32_t>(world().Rng()()));
        seeded_ = true;
    }
    // The pool only grows: another Play reuses the images, and lowering `pieces` afterwards
    // removes none.
    while (static_cast<int>(pieces_.size()) < pieces) {
        UiRect& rect = AddUiChild(object(), "Confetti" + std::to_string(pieces_.size() + 1));
        auto& image = rect.object().Add<Image>();
        image.picture = ConfettiPaperPicture();
        image.raycastTarget = false;
        rect.object().SetActive(false);
        pieces_.push_back({.object = &rect.object()});
    }
    playing_ = true;
    age_ = 0;
    for (Piece& piece : pieces_) Launch(piece, true);
}

void ConfettiRain::Stop() {
    playing_ = false;
}

bool ConfettiRain::IsAlive() const {
    return playing_ || PiecesShowing() > 0;
}

int ConfettiRain::PiecesShowing() const {
    return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.falling; }));
}

void ConfettiRain::Launch(Piece& piece, bool anywhereAbove) {
    Rect area = Area();
    piece.size = Random(pieceSize.min, pieceSize.max);
    // The first fall starts anywhere from a little inside the top edge to half a screen above it, so the
    // paper arrives at once as a shower and not as one line.
    float above =
        anywhereAbove ? Random(-area.Height() * 0.25f, area.Height() * 0.5f) : Random(0, area.Height() * 0.1f);
    // In the fallback area, 1920 high with its top at 960, a first launch adds -480 to 960 and a
    // relaunch adds 0 to 192. A relaunched piece therefore starts above the top edge.
    piece.position = {Random(area.min.x, area.max.x), area.max.y + piece.size + above};
    piece.speed = Random(fallSpeed.min, fallSpeed.max);
    piece.swayPhase = Random(0, 2 * Pi);
    piece.swayRate = Random(1.5f, 3.0f);
    piece.angle = Random(0, 360);
    piece.spin = Random(-260, 260);
    piece.flip = Random(0, 2 * Pi);
    piece.flipRate = Random(2, 5);
    piece.falling = true;
    auto* image = piece.object->Get<Image>();
    // With no colours, size() - 1 would wrap round to a huge index, so the range becomes 0 to 0
    // and Reward is used.
    std::uniform_int_distribution<std::size_t> pick(0, colours.empty() ? 0 : colours.size() - 1);
    image->color = colours.empty() ? Palette::Reward : colours[pick(random_)];
    auto* rect = piece.object->Get<UiRect>();
    rect->Place(AreaPivot(), piece.position, {piece.size * 0.62f, piece.size});
    piece.object->Show();
    Place(piece);
}

void ConfettiRain::Place(Piece& piece) {
    auto* rect = piece.object->Get<UiRect>();
    float sway = std::sin(piece.swayPhase) * swayPixels;
    rect->SetAnchoredPosition({piece.position.x + sway, piece.position.y});
    // The absolute cosine opens the paper twice per turn: at a flip rate of 2 radians a second,
    // about every 1.6 seconds.
    Transform& t = piece.object->transform();
    t.SetLocalEulerAngles({0, 0, piece.angle});
    // Turning over in the air: the paper narrows to an edge and opens again.
    t.localScale = {0.3f + 0.7f * std::abs(std::cos(piece.flip)), 1, 1};
}

void ConfettiRain::OnEnabled() {
    for (Piece& piece : pieces_) {
        piece.falling = false;
        piece.object->Hide();
    }
    playing_ = false;
    if (playOnShow) Play();
}

void ConfettiRain::OnFrame() {
    float dt = world().Time().unscaledDeltaTime;
    age_ += dt;
    // Settled before the pieces move, so paper that leaves in the frame the time runs out is not
    // launched again.
    if (playing_ && seconds > 0 && age_ >= seconds) playing_ = false;
    float bottom = Area().min.y;
    for (Piece& piece : pieces_) {
        if (!piece.falling) continue;
        piece.position.y -= piece.speed * dt;
        piece.swayPhase += piece.swayRate * dt;
        piece.angle += piece.spin * dt;
        piece.flip += piece.flipRate * dt;
        // A piece goes a whole size past the edge first: at size 48 over a bottom of -960, it
        // leaves below -1008.
        if (piece.position.y < bottom - piece.size) {
            if (playing_) {
                Launch(piece, false);
                continue;
            }
            piece.falling = false;
            piece.object->Hide();
            continue;
        }
        Place(piece);
    }
}

ConfettiRain& AddConfettiRain(Object& panel) {
    UiRect& rect = AddUiChild(panel, "ConfettiRain");
    // Stretched before the rain is added, because Launch reads this rectangle and playOnShow can
    // start the rain on enabling.
    rect.Stretch();
    return rect.object().Add<ConfettiRain>();
}

} // namespace hr::effects
