#pragma once

// The kit's marks and hints: a stamped tick or cross (right and wrong differ in shape, a tick in a
// circle against a cross in a square, as well as in colour), a row of up to three stars for a
// grade, a result row (a child's portrait stamped right or wrong) and a pointing hand that taps
// where a first-time player should touch. Their motion runs on real time, so it plays while the
// game is paused behind a popup.
//
//   auto stars = Widgets::StarRow(board.content->object(), 0);
//   stars->SetStars(score);

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace hr {

// A quick pop, larger to its size with a small overshoot, whenever it is played.
class StampPop : public Component {
public:
    float seconds = 0.28f;
    float fromScale = 1.7f;
    float tiltDegrees = -10;

    void Play();
    bool Playing() const { return playing_; }

private:
    void OnFrame() override;
    double start_ = 0;
    bool playing_ = false;
};

// A tick or a cross.
class TickCross : public Component {
public:
    Ref<Image> image;
    Ref<StampPop> pop;
    std::shared_ptr<const Picture> tick, cross;

    // Shows the mark for a right or a wrong judgement, stamping it down.
    void Show(bool right);
    bool Right() const { return right_; }

private:
    bool right_ = true;
};

// Zero to three stars in slots; the ones earned pop in one after another.
class StarGrade : public Component {
public:
    std::vector<Ref<Image>> stars; // the gold stars over their slots, left to right
    float stagger = 0.22f;         // real seconds between stars popping in

    void SetStars(int count);
    int Stars() const { return count_; }

private:
    void OnFrame() override;
    int count_ = 0;
    double start_ = 0;
    int popped_ = 0;
};

// Turns its object steadily in the screen's plane.
class Spin : public Component {
public:
    float degreesPerSecond = 16;

private:
    void OnFrame() override;
};

// Bobs a pointing hand towards its fingertip, as a press.
class TapHint : public Component {
public:
    float period = 0.9f;
    float travel = 34;

private:
    void OnFrame() override;
};

namespace Widgets {

Ref<TickCross> TickCrossStamp(Object& parent, bool right, float size = 150);
Ref<StarGrade> StarRow(Object& parent, int stars, float starSize = 170);

// A result row for one judged child: the row's own image is the portrait and its first child's
// image is the mark, so a rule can set both. `portrait` may be null and set later.
struct ResultParts {
    Ref<UiRect> root;
    Ref<Image> portrait;
    Ref<Image> mark;
};
ResultParts ResultRow(Object& parent, std::shared_ptr<const Picture> portrait, bool right, float size = 180);

// Slowly turning rays of light in `color`, to stand behind a prize: stage it before the prize.
Ref<UiRect> Rays(Object& parent, Vec2 anchor, Vec2 offset, float size, Color color);

// The hand, its fingertip at the top of its box: rotate the returned rectangle to point elsewhere.
Ref<UiRect> PointingHand(Object& parent, float height = 200);

// Every picture the interface under `root` shows, or swaps in for a mark, each once: what a screen
// staged ahead of its time holds on to, so that the real one finds its pictures drawn.
std::vector<std::shared_ptr<const Picture>> PicturesIn(Object& root);

} // namespace Widgets
} // namespace hr
