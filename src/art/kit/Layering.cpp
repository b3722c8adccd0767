/*
 * Composites one picture over another by walking the piece's pixels and skipping those that miss
 * the target or are fully clear.
 */
#include "art/kit/Layering.h"

namespace hr::kit {

void BlendOver(Picture& onto, const Picture& piece, int x, int y) {
    for (int py = 0; py < piece.height; ++py)
        for (int px = 0; px < piece.width; ++px) {
            int tx = x + px, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= onto.width || ty >= onto.height) continue;
            Color top = piece.At(px, py);
            if (top.a <= 0) continue;
            Color under = onto.At(tx, ty);
            // Alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, and the colour is two thirds top,
            // one third under.
            float a = top.a + under.a * (1 - top.a);
            auto mix = [&](float t, float u) { return a > 0 ? (t * top.a + u * under.a * (1 - top.a)) / a : 0.0f; };
            onto.Set(tx, ty, {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a});
        }
}

} // namespace hr::kit
