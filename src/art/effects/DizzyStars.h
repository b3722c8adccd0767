#pragma once

// Cartoon stars circling a dazed head after a slapstick hit: a tilted ring of little stars that pops
// in, whirls and twinkles, and shrinks away when stopped or when its time is up. Put it on an object at
// the head (it follows the head as it wobbles). It can wobble the head too, rolling it from side to
// side on top of whatever pose the clips give it, and settling it back when the stars are gone.
//
//     auto& stars = effects::AddDizzyStars(head);
//     stars.wobble = head.transform();
//     stars.Play();

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {
class Object;
class Transform;
} // namespace hr

namespace hr::effects {

class DizzyStars : public Component {
public:
    int count = 4;
    float radius = 0.3f;    // metres from the middle of the ring
    float starSize = 0.15f; // metres across
    float degreesPerSecond = 260;
    float tiltDegrees = 14;   // the ring's near side dips towards the camera, so it reads as a circle
    float seconds = 2.5f;     // how long it whirls after Play; 0 or less: until stopped
    float popSeconds = 0.18f; // to grow in and to shrink away
    bool playOnShow = false;
    Ref<Transform> wobble; // rolled from side to side while the stars whirl; may be empty
    float wobbleDegrees = 9;
    float wobblesPerSecond = 1.6f;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Playing, or still shrinking away.
    bool IsAlive() const { return playing_ || size_ > 0; }

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void MakeStars();
    void Place();

    std::vector<Object*> stars_;
    bool playing_ = false;
    float age_ = 0;
    float size_ = 0; // 0..1, grown in and out
    float angle_ = 0;
    // The wobbled transform's rotation before the roll was added, and the rotation written with it: a
    // rotation that differs from the one written was set by someone else (a clip) and becomes the base.
    Quat wobbleBase_{1, 0, 0, 0};
    Quat wobbleWritten_{1, 0, 0, 0};
    bool wobbling_ = false;
};

// A ring of dazed stars on a new child of `head`, `above` metres over its origin; it waits for Play.
DizzyStars& AddDizzyStars(Object& head, float above = 0.12f);

} // namespace hr::effects
