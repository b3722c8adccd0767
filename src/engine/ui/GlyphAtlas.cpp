#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/render/RunCaches.h"

namespace hr {

namespace {

// Empty pixels round each glyph, so that smooth sampling never bleeds a neighbour in.
constexpr int Gap = 2;
// Text is drawn near the size its glyphs were made at: levels down to an eighth are plenty, and keep
// a new glyph's upload to the few pixels round it.
constexpr int SmallerLevels = 3;

// Letters, a byte a pixel, go on pages of twice the side for the memory of one colour page: a run's
// letters then mostly share one page, and a text's letters rarely straddle two and split its batch.
int SideOf(PixelFormat format) {
    return format == PixelFormat::Coverage ? 2 * GlyphAtlas::PageSize : GlyphAtlas::PageSize;
}

} // namespace

GlyphAtlas::Spot GlyphAtlas::Place(int w, int h, PixelFormat format) {
    const int side = SideOf(format);
    if (w + 2 * Gap > side || h + 2 * Gap > side) return {};
    for (Page& page : pages_) {
        if (page.picture->format != format) continue;
        if (page.cursorX + w + Gap <= side && page.shelfY + h + Gap <= side) {
            Spot spot{&page, page.cursorX, page.shelfY};
            page.cursorX += w + Gap;
            page.shelfHeight = std::max(page.shelfHeight, h);
            return spot;
        }
        int nextY = page.shelfY + page.shelfHeight + Gap;
        if (nextY + h + Gap <= side) {
            page.shelfY = nextY;
            page.shelfHeight = h;
            page.cursorX = Gap + w + Gap;
            return {&page, Gap, nextY};
        }
    }
    if (static_cast<int>(pages_.size()) >= MaxPages) {
        full_ = true;
        return {};
    }
    auto picture = std::make_shared<Picture>(side, side, format);
    picture->name = "glyph atlas " + std::to_string(pages_.size());
    picture->smallerLevels = SmallerLevels;
    pages_.push_back({picture, Gap, h, Gap + w + Gap});
    pictures_.push_back(picture);
    // A page is kept until the atlas is cleared, and a new word may need one at any point of a run.
    RunCaches::NotePicture(picture);
    return {&pages_.back(), Gap, Gap};
}

bool GlyphAtlas::Add(const std::uint8_t* rgba, int w, int h, int stride, bool colour, GlyphImage& out) {
    if (w <= 0 || h <= 0) return false;
    Spot spot = Place(w, h, colour ? PixelFormat::Rgba : PixelFormat::Coverage);
    if (!spot.page) return false;
    Picture& picture = *spot.page->picture;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = rgba + static_cast<std::size_t>(y) * stride;
        std::uint8_t* to =
            &picture.pixels[(static_cast<std::size_t>(spot.y + y) * picture.width + spot.x) * picture.BytesPerPixel()];
        if (colour) {
            std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
        } else {
            for (int x = 0; x < w; ++x) to[x] = from[x * 4 + 3];
        }
    }
    picture.Touch({spot.x, spot.y, w, h});
    out.page = spot.page->picture;
    const Vec2 side(static_cast<float>(picture.width), static_cast<float>(picture.height));
    out.uvMin = Vec2(static_cast<float>(spot.x), static_cast<float>(spot.y)) / side;
    out.uvMax = Vec2(static_cast<float>(spot.x + w), static_cast<float>(spot.y + h)) / side;
    out.size = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

void GlyphAtlas::Clear() {
    pages_.clear();
    pictures_.clear();
    full_ = false;
}

} // namespace hr
