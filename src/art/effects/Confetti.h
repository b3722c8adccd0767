#pragma once

// Confetti for a celebration: a burst of tumbling paper in the world (a goal, a finished errand), and a
// rain of paper over the interface (the completion panel).
//
//     auto& pop = effects::AddConfettiBurst(goal, {0, 0.5f, 0});
//     pop.Play();
//     effects::AddConfettiRain(completionPanel).Play();

#include <random>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace hr {
class Object;
class UiRect;
struct Rect;
} // namespace hr

namespace hr::effects {

// The party colours confetti is cut from.
const std::vector<Color>& ConfettiColours();

// A one-shot fountain of paper that rises, spreads and flutters down, on a new child of `parent` at
// `at`. It waits for Play.
ParticleSystem& AddConfettiBurst(Object& parent, Vec3 at = Vec3(0));

// Paper falling over an interface rectangle: pieces drift down with a sway, spin and flip, and leave
// by the bottom edge. It rains for `seconds` (then lets the last pieces fall out) and runs in real time,
// so it plays over a paused game. Its pieces never take touches.
class ConfettiRain : public Component {
public:
    int pieces = 90;
    float seconds = 3.5f;           // 0 or less: until stopped
    FloatRange fallSpeed{420, 720}; // reference pixels a second
    FloatRange pieceSize{30, 48};
    float swayPixels = 46;
    bool playOnShow = true;
    std::vector<Color> colours = ConfettiColours();

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Raining, or pieces still on the way down.
    bool IsAlive() const;
    int PiecesShowing() const;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    struct Piece {
        Object* object = nullptr;
        Vec2 position{0};
        float speed = 0, size = 0, swayPhase = 0, swayRate = 0, angle = 0, spin = 0, flip = 0, flipRate = 0;
        bool falling = false;
    };
    float Random(float min, float max);
    void Launch(Piece& piece, bool anywhereAbove);
    void Place(Piece& piece);
    // The rectangle the paper falls through, in its own pixels about its pivot.
    Rect Area() const;
    Vec2 AreaPivot() const;

    std::vector<Piece> pieces_;
    std::minstd_rand random_;
    bool seeded_ = false;
    bool playing_ = false;
    float age_ = 0;
};

// A rain of confetti filling `panel` (a new child stretched over it); it starts when shown.
ConfettiRain& AddConfettiRain(Object& panel);

} // namespace hr::effects
