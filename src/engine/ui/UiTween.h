#pragma once

// Tweens of interface values: a rectangle's anchored place and size, an image's fill, a graphic's or
// group's opacity and colour, and text that types itself out. Like every tween they play in scaled
// time with quadratic-out easing unless told otherwise (SetRealTime for a paused game), start from the
// value at the moment they are made, and end silently with their target.
//
//   UiTween::MoveAnchoredY(toast, 0, 0.5f);
//   UiTween::Type(dialogue, line, 2.0f);

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Tween.h"

namespace hr {

class CanvasGroup;
class Graphic;
class Image;
class Text;
class UiRect;

namespace UiTween {
TweenHandle MoveAnchored(Ref<UiRect> target, Vec2 to, float seconds);
TweenHandle MoveAnchoredX(Ref<UiRect> target, float x, float seconds);
TweenHandle MoveAnchoredY(Ref<UiRect> target, float y, float seconds);
TweenHandle Size(Ref<UiRect> target, Vec2 to, float seconds);
TweenHandle Fill(Ref<Image> target, float to, float seconds);
TweenHandle Fade(Ref<Graphic> target, float alpha, float seconds);
TweenHandle Fade(Ref<CanvasGroup> target, float alpha, float seconds);
TweenHandle Tint(Ref<Graphic> target, Color to, float seconds);
// Shows `text` from nothing, one character after another at an even pace (linear easing).
TweenHandle Type(Ref<Text> target, std::string text, float seconds);
} // namespace UiTween

} // namespace hr
