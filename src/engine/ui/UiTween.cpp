/*
 * Builds tweens that read a start value from the target now and write each step back through a
 * Ref. Each step looks the target up again, so one that has gone is skipped. A target that is
 * already null starts from the end value, or from a count of zero for typed text.
 */
#include "engine/ui/UiTween.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace hr::UiTween {

namespace {

// Carries a Vec2 through the three-part vector tween with z at zero. `apply` is a plain function
// pointer, so the lambdas passed in cannot capture anything.
TweenHandle Vec2Tween(Ref<UiRect> target, Vec2 from, Vec2 to, float seconds, void (*apply)(UiRect&, Vec2)) {
    return Tween::Vector(Ref<Referable>(target), Vec3(from, 0), Vec3(to, 0), seconds, [target, apply](Vec3 v) {
        if (UiRect* r = target.Get()) apply(*r, Vec2(v));
    });
}

} // namespace

TweenHandle MoveAnchored(Ref<UiRect> target, Vec2 to, float seconds) {
    Vec2 from = target ? target->AnchoredPosition() : to;
    return Vec2Tween(target, from, to, seconds, [](UiRect& r, Vec2 v) { r.SetAnchoredPosition(v); });
}

TweenHandle MoveAnchoredX(Ref<UiRect> target, float x, float seconds) {
    float from = target ? target->AnchoredPosition().x : x;
    return Tween::Float(Ref<Referable>(target), from, x, seconds, [target](float v) {
        // SetAnchoredX reads the current y at each step, so an X and a Y tween can run on one
        // rectangle together.
        if (UiRect* r = target.Get()) r->SetAnchoredX(v);
    });
}

TweenHandle MoveAnchoredY(Ref<UiRect> target, float y, float seconds) {
    float from = target ? target->AnchoredPosition().y : y;
    return Tween::Float(Ref<Referable>(target), from, y, seconds, [target](float v) {
        if (UiRect* r = target.Get()) r->SetAnchoredY(v);
    });
}

TweenHandle Size(Ref<UiRect> target, Vec2 to, float seconds) {
    Vec2 from = target ? target->Size() : to;
    // SetSize takes off the anchors' span at each step, so the size stays true while the parent is
    // resized.
    return Vec2Tween(target, from, to, seconds, [](UiRect& r, Vec2 v) { r.SetSize(v); });
}

TweenHandle Fill(Ref<Image> target, float to, float seconds) {
    float from = target ? target->FillAmount() : to;
    return Tween::Float(Ref<Referable>(target), from, to, seconds, [target](float v) {
        if (Image* i = target.Get()) i->SetFillAmount(v);
    });
}

TweenHandle Fade(Ref<Graphic> target, float alpha, float seconds) {
    float from = target ? target->color.a : alpha;
    return Tween::Float(Ref<Referable>(target), from, alpha, seconds, [target](float v) {
        // Writes the opacity alone and leaves the other channels free to change. Tint writes the
        // whole colour, opacity included, so the two overwrite each other on one graphic.
        if (Graphic* g = target.Get()) g->color.a = v;
    });
}

TweenHandle Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    float from = target ? target->alpha : alpha;
    return Tween::Float(Ref<Referable>(target), from, alpha, seconds, [target](float v) {
        if (CanvasGroup* g = target.Get()) g->alpha = v;
    });
}

TweenHandle Tint(Ref<Graphic> target, Color to, float seconds) {
    Color from = target ? target->color : to;
    return Tween::Tint(Ref<Referable>(target), from, to, seconds, [target](Color c) {
        if (Graphic* g = target.Get()) g->color = c;
    });
}

TweenHandle Type(Ref<Text> target, std::string text, float seconds) {
    if (Text* t = target.Get()) {
        // Set before the characters are counted below, so that the count is the new text's. Hiding
        // them here keeps the full line from showing before the first step.
        t->text = std::move(text);
        t->maxVisibleCharacters = 0;
    }
    float count = target ? static_cast<float>(target->CharacterCount()) : 0;
    TweenHandle handle = Tween::Float(Ref<Referable>(target), 0, count, seconds, [target](float v) {
        // Rounds down so a character appears only once fully reached; the small addition lets
        // 4.99995 count as 5 rather than 4.
        if (Text* t = target.Get()) t->maxVisibleCharacters = static_cast<int>(std::floor(v + 1e-4f));
    });
    handle.SetEase(Ease::Linear);
    return handle;
}

} // namespace hr::UiTween
