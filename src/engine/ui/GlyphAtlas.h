#pragma once

// The pages every text's glyphs are drawn into, so that texts batch together. Letters, white with alpha,
// go on pages of coverage alone (a byte a pixel); colour emoji go on colour pages of their own. Glyphs
// sit on shelves, rows filled left to right; when every page is full the atlas is emptied at the start
// of a frame and texts draw their glyphs again as they need them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"

namespace hr {

// One glyph's picture in the atlas. `offset` runs from the pen on the baseline to the picture's bottom
// left, in pixels with y up; emoji are drawn at the emoji font's own size and scaled when laid out.
struct GlyphImage {
    std::shared_ptr<const Picture> page;
    Vec2 uvMin{0}, uvMax{0};
    Vec2 offset{0};
    Vec2 size{0};
    bool colour = false;
};

class GlyphAtlas {
public:
    // A new glyph sends only its own few rows of the page to the GPU, once a frame however many were
    // added; the page's size only bounds how many glyphs share a texture. This is a colour page's side;
    // a page of letters has twice it, for the same memory.
    static constexpr int PageSize = 1024;
    static constexpr int MaxPages = 16;

    // Copies `width` x `height` RGBA pixels (rows `stride` bytes apart) into a free spot and fills in
    // where they went (page, uv and size): onto a colour page when `colour`, else onto a coverage page,
    // which keeps their alpha alone. False when no page has room.
    bool Add(const std::uint8_t* rgba, int width, int height, int stride, bool colour, GlyphImage& out);
    const std::vector<std::shared_ptr<Picture>>& Pages() const { return pictures_; }
    // Set once an Add found no room.
    bool Full() const { return full_; }
    void Clear();

private:
    struct Page {
        std::shared_ptr<Picture> picture;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    struct Spot {
        Page* page = nullptr;
        int x = 0, y = 0;
    };
    Spot Place(int width, int height, PixelFormat format);

    std::vector<Page> pages_;
    std::vector<std::shared_ptr<Picture>> pictures_;
    bool full_ = false;
};

} // namespace hr
