#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"

namespace hr {

TextSettings Text::Settings() const {
    return {font, fontSize, alignment, wrap, bestFit, minSize, maxSize, lineSpacing};
}

const TextLayout& Text::Layout() const {
    UiRect* rect = Rectangle();
    Rect area = rect ? rect->LocalRect() : Rect{};
    TextSettings settings = Settings();
    if (!laid_ || laidText_ != text || !(laidSettings_ == settings) || !(laidArea_ == area)) {
        layout_ = LayoutText(text, settings, area);
        laidText_ = text;
        laidSettings_ = settings;
        laidArea_ = area;
        laid_ = true;
    }
    return layout_;
}

Rect Text::CharacterRect(int index) const {
    const TextLayout& layout = Layout();
    if (index < 0 || index >= static_cast<int>(layout.characters.size())) return {};
    const LaidCharacter& ch = layout.characters[index];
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
    return LayoutText(text, settings, Rect{{0, 0}, {1e6f, 1e6f}}).blockSize;
}

void Text::Build(UiMesh& mesh) const {
    const TextLayout& layout = Layout();
    Fonts& fonts = Fonts::Shared();
    Color fill = DrawColor();
    int shown = maxVisibleCharacters < 0 ? static_cast<int>(layout.characters.size()) : maxVisibleCharacters;
    int count = std::min(shown, static_cast<int>(layout.characters.size()));

    auto pass = [&](int outline, Vec2 shift, Color tint, bool emojiToo) {
        for (int i = 0; i < count; ++i) {
            const LaidCharacter& ch = layout.characters[i];
            if (ch.blank) continue;
            const GlyphImage* glyph = fonts.Image(font, layout.size, outline, ch.cluster);
            if (!glyph) continue;
            if (glyph->colour && !emojiToo) continue;
            float scale = glyph->colour ? static_cast<float>(layout.size) / Fonts::EmojiNativeSize : 1.0f;
            Vec2 min = ch.pen + shift + glyph->offset * scale;
            Color c = glyph->colour ? Color(1, 1, 1, tint.a) : tint;
            mesh.Quad(glyph->page, min, min + glyph->size * scale, glyph->uvMin, glyph->uvMax, c);
        }
    };
    if (shadowColor.a > 0) {
        Color shadow = shadowColor.WithAlpha(shadowColor.a * fill.a);
        pass(outlineWidth, shadowOffset, shadow, false);
    }
    if (outlineWidth > 0) pass(outlineWidth, Vec2(0), outlineColor.WithAlpha(outlineColor.a * fill.a), false);
    pass(0, Vec2(0), fill, true);
}

} // namespace hr
