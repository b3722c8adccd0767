#pragma once

// A payout you can see: coins or notes pop out from where the cash was earned, then fly in an arc to the
// cash counter, which bounces as each one lands. It lives on an interface rectangle over the screen and
// plays in real time, so it runs over a paused game too. The counter can add up piece by piece:
//
//     auto& cash = effects::AddFlyingCash(hud);
//     cash.counter = cashCounter;
//     cash.pieceLanded.Add(this, &Payout::TickCounter);
//     cash.FlyFromWorld(desk.Position() + Vec3(0, 1, 0), 8);

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/timing/Tween.h"

namespace hr {
class Object;
class UiRect;
} // namespace hr

namespace hr::effects {

enum class CashLook { Coins, Notes };

class FlyingCash : public Component {
public:
    Ref<UiRect> counter;    // where the pieces go; without one they fly to `target`
    Vec2 target{900, 1820}; // reference-screen pixels
    CashLook look = CashLook::Coins;
    float pieceSize = 124;     // reference pixels across
    float scatterPixels = 150; // how far the pieces pop out before they fly
    float popSeconds = 0.28f;
    float flySeconds = 0.65f;
    float staggerSeconds = 0.07f; // between one piece setting off and the next
    float arcPixels = 320;        // how far the path bows out sideways

    // Once for every piece that reaches the counter, and once more when no piece is left in the air
    // (overlapping payouts end together).
    Event<> pieceLanded;
    Event<> allLanded;

    // Sends `pieces` from a point on the reference screen; none (and no report) for fewer than one.
    void Fly(Vec2 fromScreen, int pieces);
    // The same from a point in the world, seen through the live camera.
    void FlyFromWorld(Vec3 worldPoint, int pieces);
    bool IsFlying() const { return inFlight_ > 0; }
    int PiecesInFlight() const { return inFlight_; }

private:
    struct Piece {
        Object* object = nullptr;
        bool busy = false;
    };
    Piece& FreePiece();
    void Animate(Piece& piece, Vec2 from, Vec2 scatter, Vec2 to, float delay, float spinPhase);
    void Land(Piece& piece);
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 Destination() const;

    std::vector<Piece> pieces_;
    int inFlight_ = 0;
    unsigned launched_ = 0;
    TweenHandle counterBounce_;
};

// A flying-cash layer stretched over `canvas` (a screen canvas or a rectangle on one).
FlyingCash& AddFlyingCash(Object& canvas);

} // namespace hr::effects
