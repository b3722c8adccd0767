/*
 * Turns a text's settings into glyph quads through two caches, the layout and the mesh built from
 * it. LayoutIn lays out again when the text, settings or area differ from the last ones, and its
 * counter tells Built that the mesh is out of date. Both caches are filled from const methods, so
 * even const calls on one Text need a lock between threads. A returned layout or mesh reference
 * shows new contents after the next rebuild.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"

namespace hr {

TextSettings Text::Settings() const {
    // Filled by position: the order must match TextSettings, and swapping two neighbouring floats
    // or flags would still compile.
    return {font, fontSize, alignment, wrap, bestFit, minSize, maxSize, lineSpacing};
}

const TextLayout& Text::Layout() const {
    UiRect* rect = Rectangle();
    return LayoutIn(rect ? rect->LocalRect() : Rect{});
}

// Holds a single layout, so asking for two areas in turn lays out every time.
const TextLayout& Text::LayoutIn(const Rect& area) const {
    TextSettings settings = Settings();
    if (!laid_ || laidText_ != text || !(laidSettings_ == settings) || !(laidArea_ == area)) {
        layout_ = LayoutText(text, settings, area);
        laidText_ = text;
        laidSettings_ = settings;
        laidArea_ = area;
        laid_ = true;
        ++layouts_;
    }
    return layout_;
}

Rect Text::CharacterRect(int index) const {
    const TextLayout& layout = Layout();
    if (index < 0 || index >= static_cast<int>(layout.characters.size())) return {};
    const LaidCharacter& ch = layout.characters[index];
    // The descent is added because it is negative below the baseline: a pen at y 100 with ascent
    // 40 and descent -10 gives 90 to 140.
    return {{ch.pen.x, ch.pen.y + layout.metrics.descent}, {ch.pen.x + ch.advance, ch.pen.y + layout.metrics.ascent}};
}

bool Text::CharacterVisible(int index) const {
    const TextLayout& layout = Layout();
    if (index < 0 || index >= static_cast<int>(layout.characters.size())) return false;
    if (maxVisibleCharacters >= 0 && index >= maxVisibleCharacters) return false;
    return !layout.characters[index].blank;
}

Vec3 Text::CharacterWorldCorner(int index) const {
    Rect r = CharacterRect(index);
    return transform().TransformPoint({r.min.x, r.min.y, 0});
}

Vec2 Text::PreferredSize() const {
    TextSettings settings = Settings();
    settings.wrap = false;
    settings.bestFit = false;
    // Bypasses the cache, so each call costs a full layout. The huge box only matters for
    // alignment, which blockSize does not depend on.
    return LayoutText(text, settings, Rect{{0, 0}, {1e6f, 1e6f}}).blockSize;
}

TextLook Text::Look() const {
    return {font, DrawColor(), outlineColor, outlineWidth, shadowColor, shadowOffset};
}

void Text::Build(UiMesh& mesh) const {
    BuildText(mesh, Layout(), Look(), maxVisibleCharacters);
}

const UiMesh& Text::Built(UiMesh&, const Rect& area) const {
    const TextLayout& layout = LayoutIn(area);
    TextLook look = Look();
    // Read before building: if the generation moves during the build, the stored number is behind
    // and the next call builds again.
    const std::uint64_t atlas = Fonts::Shared().AtlasGeneration();
    // LayoutIn has made `layouts_` at least 1 by now, while `builtLayout_` starts at 0, so the
    // first call builds.
    if (builtLayout_ != layouts_ || builtVisible_ != maxVisibleCharacters || builtAtlas_ != atlas ||
        !(builtLook_ == look)) {
        built_.Clear();
        BuildText(built_, layout, look, maxVisibleCharacters);
        builtLayout_ = layouts_;
        builtVisible_ = maxVisibleCharacters;
        builtAtlas_ = atlas;
        builtLook_ = std::move(look);
    }
    return built_;
}

void BuildText(UiMesh& mesh, const TextLayout& layout, const TextLook& look, int maxVisible) {
    Fonts& fonts = Fonts::Shared();
    int count = static_cast<int>(layout.characters.size());
    if (maxVisible >= 0) count = std::min(count, maxVisible);
    float emojiScale = static_cast<float>(layout.size) / Fonts::EmojiNativeSize;

    auto pass = [&](int outline, Vec2 shift, Color tint, bool emojiToo) {
        for (int i = 0; i < count; ++i) {
            const LaidCharacter& ch = layout.characters[i];
            if (ch.blank) continue;
            const GlyphImage* glyph = fonts.Image(look.font, layout.size, outline, ch.cluster);
            // Colour glyphs are skipped in the shadow and outline passes, so emoji get neither.
            if (!glyph || (glyph->colour && !emojiToo)) continue;
            float scale = glyph->colour ? emojiScale : 1.0f;
            Vec2 min = ch.pen + shift + glyph->offset * scale;
            // White keeps an emoji's own colours; only the text's opacity reaches it.
            Color c = glyph->colour ? Color(1, 1, 1, tint.a) : tint;
            mesh.Quad(glyph->page, min, min + glyph->size * scale, glyph->uvMin, glyph->uvMax, c);
        }
    };
    Color fill = look.color;
    // The shadow uses the outline's width so that it matches the outlined shape. Its alpha is
    // multiplied by the fill's, so fading the text fades everything: 0.5 under a fill of 0.5 gives
    // 0.25.
    if (look.shadowColor.a > 0)
        pass(look.outlineWidth, look.shadowOffset, look.shadowColor.WithAlpha(look.shadowColor.a * fill.a), false);
    if (look.outlineWidth > 0)
        pass(look.outlineWidth, Vec2(0), look.outlineColor.WithAlpha(look.outlineColor.a * fill.a), false);
    pass(0, Vec2(0), fill, true);
}

} // namespace hr
