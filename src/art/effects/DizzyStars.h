#pragma once

// Cartoon stars circling a dazed head after a slapstick hit: a tilted ring of little stars that pops
// in, whirls and twinkles, and shrinks away when stopped or when its time is up. Put it on an object at
// the top of the head (it follows the head as it wobbles).
//
//     auto& stars = effects::AddDizzyStars(headTop);
//     stars.Play();

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {
class Object;
class SpriteRenderer;
} // namespace hr

namespace hr::effects {

class DizzyStars : public Component {
public:
    int count = 4;
    float radius = 0.3f;    // metres from the middle of the ring
    float starSize = 0.15f; // metres across
    float degreesPerSecond = 260;
    float tiltDegrees = 14;   // the ring leans, so it reads as a circle from a camera above
    float seconds = 2.5f;     // how long it whirls after Play; 0 or less: until stopped
    float popSeconds = 0.18f; // to grow in and to shrink away
    bool playOnShow = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Playing, or still shrinking away.
    bool IsAlive() const { return playing_ || size_ > 0; }

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void MakeStars();
    void Place();

    std::vector<Object*> stars_;
    bool playing_ = false;
    float age_ = 0;
    float size_ = 0; // 0..1, grown in and out
    float angle_ = 0;
};

// A ring of dazed stars on a new child of `head`, `above` metres over its origin; it waits for Play.
DizzyStars& AddDizzyStars(Object& head, float above = 0.12f);

} // namespace hr::effects
