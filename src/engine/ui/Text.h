#pragma once

// A text in its rectangle: font by name, size in reference pixels, colour, alignment, wrapping, and
// best fit (the largest size between the limits that fits the box). An outline in ink keeps it
// readable over the 3D view; a drop shadow adds weight. Emoji and flags come out in colour.
//
// `maxVisibleCharacters` shows only the first characters, for text that types itself out; the
// layout does not move as more appear. CharacterRect gives where each character sits (a character is
// what reads as one letter or one emoji). A text takes no touches unless `raycastTarget` is set.
//
//   auto& title = AddUiChild(panel, "Title").object().Add<Text>();
//   title.text = "Well done!";
//   title.fontSize = 72;
//   title.outlineWidth = 6;

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace hr {

// How laid-out text is coloured: its fill, outline and drop shadow.
struct TextLook {
    std::string font = FontNames::Rounded;
    Color color{1, 1, 1, 1};
    Color outlineColor = Color::Hex(0x2B2D5C);
    int outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -5};

    bool operator==(const TextLook&) const = default;
};

// Appends the glyphs of `layout`: shadows first, then outlines, then the letters and emoji, so no
// outline covers a neighbouring letter. Only the first `maxVisible` characters (-1: all).
void BuildText(UiMesh& mesh, const TextLayout& layout, const TextLook& look, int maxVisible = -1);

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font = FontNames::Rounded;
    float fontSize = 48;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 40;
    float maxSize = 72;
    float lineSpacing = 1;
    Color outlineColor = Color::Hex(0x2B2D5C);
    // In pixels; 0 draws none.
    int outlineWidth = 0;
    // A transparent colour draws none.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -5};
    // -1 shows all.
    int maxVisibleCharacters = -1;

    // What the current text lays out to in the current rectangle.
    const TextLayout& Layout() const;
    int CharacterCount() const { return static_cast<int>(Layout().characters.size()); }
    // The character's cell in local pixels: from its pen position across its advance, from the
    // font's descent to its ascent. An empty rectangle for an index out of range.
    Rect CharacterRect(int index) const;
    // Shown (within maxVisibleCharacters) and not blank.
    bool CharacterVisible(int index) const;
    // The bottom-left corner of the character's cell, in world space.
    Vec3 CharacterWorldCorner(int index) const;
    // The size at which it was laid out (best fit picks it).
    int FontSizeUsed() const { return Layout().size; }
    int LineCount() const { return Layout().lineCount; }
    // The size the text needs, unwrapped width and height, at its font size.
    Vec2 PreferredSize() const;

    TextSettings Settings() const;
    TextLook Look() const;
    void Build(UiMesh& mesh) const override;
    // The glyphs are built again only when the layout, the look, the characters shown or the atlas's
    // glyphs have changed.
    const UiMesh& Built(UiMesh& scratch, const Rect& area) const override;

private:
    const TextLayout& LayoutIn(const Rect& area) const;

    mutable TextLayout layout_;
    mutable std::string laidText_;
    mutable TextSettings laidSettings_;
    mutable Rect laidArea_;
    mutable bool laid_ = false;
    // Counts the layouts made, so that the built glyphs know theirs.
    mutable std::uint64_t layouts_ = 0;

    mutable UiMesh built_;
    mutable std::uint64_t builtLayout_ = 0;
    mutable TextLook builtLook_;
    mutable int builtVisible_ = -1;
    mutable std::uint64_t builtAtlas_ = 0;
};

} // namespace hr
