#include "engine/ui/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include <spdlog/spdlog.h>

namespace hr {

namespace {

constexpr int PageSize = 2048;
constexpr int MaxPages = 4;
constexpr int GlyphGap = 2; // empty pixels round each glyph, so filtering never bleeds
constexpr int EmojiNativeSize = Fonts::EmojiNativeSize;

bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}
bool IsJoiningMark(char32_t c) {
    return c == 0xFE0F || c == 0xFE0E || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

std::string ToUtf8(const Cluster& cluster) {
    std::string out;
    for (char32_t c : cluster) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The asset folder named in the environment, else the one beside the program.
std::string DefaultFolder() {
    if (const char* assets = std::getenv("HOMEROOM_ASSETS")) return std::string(assets) + "/fonts";
    std::string folder = "assets/fonts";
    if (char* base = SDL_GetBasePath()) {
        folder = std::string(base) + folder;
        SDL_free(base);
    }
    return folder;
}

} // namespace

std::vector<Cluster> SplitClusters(std::string_view s) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = -1;
        char32_t c = 0;
        if (b < 0x80)
            extra = 0, c = b;
        else if ((b & 0xE0) == 0xC0)
            extra = 1, c = b & 0x1F;
        else if ((b & 0xF0) == 0xE0)
            extra = 2, c = b & 0x0F;
        else if ((b & 0xF8) == 0xF0)
            extra = 3, c = b & 0x07;
        bool bad = extra < 0 || i + extra >= s.size();
        for (int k = 1; !bad && k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80)
                bad = true;
            else
                c = (c << 6) | (n & 0x3F);
        }
        // A broken byte reads as one replacement mark, and reading goes on after it.
        if (bad) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        points.push_back(c);
        i += extra + 1;
    }
    std::vector<Cluster> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        char32_t c = points[i];
        bool joins = !out.empty() &&
                     (IsJoiningMark(c) || (out.back().size() >= 1 && out.back().back() == 0x200D) || c == 0x200D);
        bool pairsFlag =
            !out.empty() && IsRegionalIndicator(c) && out.back().size() == 1 && IsRegionalIndicator(out.back()[0]);
        if (joins || pairsFlag)
            out.back() += c;
        else
            out.push_back(Cluster(1, c));
    }
    return out;
}

struct Fonts::Impl {
    struct Face {
        TTF_Font* font = nullptr;
    };
    struct Page {
        std::shared_ptr<Picture> picture;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    using FaceKey = std::tuple<std::string, int, int>; // file, size, outline
    using GlyphKey = std::tuple<std::string, int, int, Cluster>;

    std::map<FaceKey, Face> faces;
    std::set<std::string> missing;
    std::map<GlyphKey, GlyphImage> glyphs;
    std::set<GlyphKey> blanks;
    std::vector<Page> pages;
    std::vector<std::shared_ptr<Picture>> pagePictures;
    bool full = false;

    ~Impl() {
        for (auto& [key, face] : faces)
            if (face.font) TTF_CloseFont(face.font);
    }

    std::string PathOf(const std::string& folder, const std::string& name) {
        for (const char* ext : {".ttf", ".otf"}) {
            std::string path = folder + "/" + name + ext;
            if (std::filesystem::exists(path)) return path;
        }
        return folder + "/" + name + ".ttf";
    }

    TTF_Font* Open(const std::string& folder, const std::string& name, int size, int outline) {
        FaceKey key{name, size, outline};
        if (auto it = faces.find(key); it != faces.end()) return it->second.font;
        if (missing.count(name)) return nullptr;
        std::string path = PathOf(folder, name);
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font) {
            spdlog::error("Font \"{}\" could not be opened from {} ({}); copy it into the asset folder's fonts", name,
                          path, TTF_GetError());
            missing.insert(name);
            return nullptr;
        }
        if (outline > 0) TTF_SetFontOutline(font, outline);
        faces[key] = {font};
        return font;
    }

    // Copies an ARGB surface's inked part into the atlas.
    bool Store(SDL_Surface* surface, Vec2 origin, GlyphImage& out) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return false;
        SDL_LockSurface(argb);
        auto pixel = [&](int x, int y) { return static_cast<const Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x]; };
        int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                if ((pixel(x, y) >> 24) != 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        bool inked = x1 >= 0;
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        Spot spot = inked ? Place(w, h) : Spot{};
        Page* page = spot.page;
        if (page) {
            Picture& pic = *page->picture;
            int px = spot.x, py = spot.y;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    Uint32 v = pixel(x0 + x, y0 + y);
                    std::uint8_t* d = &pic.pixels[((py + y) * pic.width + (px + x)) * 4];
                    d[0] = (v >> 16) & 0xFF, d[1] = (v >> 8) & 0xFF, d[2] = v & 0xFF, d[3] = (v >> 24) & 0xFF;
                }
            pic.Touch();
            out.page = page->picture;
            out.uvMin = {static_cast<float>(px) / PageSize, static_cast<float>(py) / PageSize};
            out.uvMax = {static_cast<float>(px + w) / PageSize, static_cast<float>(py + h) / PageSize};
            out.size = {static_cast<float>(w), static_cast<float>(h)};
            // `origin` is where the surface's top left lies from the pen, y up.
            out.offset = {origin.x + x0, origin.y - (y1 + 1)};
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        return page != nullptr;
    }

    struct Spot {
        Page* page = nullptr;
        int x = 0, y = 0;
    };

    // Shelves: glyphs sit in rows left to right; a row grows to its tallest glyph.
    Spot Place(int w, int h) {
        if (w + 2 * GlyphGap > PageSize || h + 2 * GlyphGap > PageSize) return {};
        for (Page& page : pages) {
            if (page.cursorX + w + GlyphGap <= PageSize && page.shelfY + h + GlyphGap <= PageSize) {
                Spot spot{&page, page.cursorX, page.shelfY};
                page.cursorX += w + GlyphGap;
                page.shelfHeight = std::max(page.shelfHeight, h);
                return spot;
            }
            int nextY = page.shelfY + page.shelfHeight + GlyphGap;
            if (nextY + h + GlyphGap <= PageSize) {
                page.shelfY = nextY;
                page.shelfHeight = h;
                page.cursorX = GlyphGap + w + GlyphGap;
                return {&page, GlyphGap, nextY};
            }
        }
        if (static_cast<int>(pages.size()) >= MaxPages) {
            full = true;
            return {};
        }
        auto picture = std::make_shared<Picture>();
        picture->width = picture->height = PageSize;
        picture->pixels.assign(static_cast<std::size_t>(PageSize) * PageSize * 4, 0);
        picture->name = "glyph atlas " + std::to_string(pages.size());
        pages.push_back({picture, GlyphGap, h, GlyphGap + w + GlyphGap});
        pagePictures.push_back(picture);
        return {&pages.back(), GlyphGap, GlyphGap};
    }
};

Fonts& Fonts::Shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : impl_(std::make_unique<Impl>()), folder_(DefaultFolder()) {
    if (!TTF_WasInit() && TTF_Init() != 0) spdlog::error("The text library did not start: {}", TTF_GetError());
}

Fonts::~Fonts() = default;

void Fonts::SetFolder(std::string folder) {
    folder_ = std::move(folder);
    impl_->missing.clear();
}

bool Fonts::Metrics(const std::string& font, int size, FontMetrics& out) {
    TTF_Font* f = impl_->Open(folder_, font, size, 0);
    if (!f) return false;
    out.ascent = static_cast<float>(TTF_FontAscent(f));
    out.descent = static_cast<float>(TTF_FontDescent(f));
    out.lineSkip = static_cast<float>(TTF_FontLineSkip(f));
    return true;
}

Fonts::Shape Fonts::Measure(const std::string& font, int size, const Cluster& cluster) {
    Shape shape;
    TTF_Font* f = impl_->Open(folder_, font, size, 0);
    if (!f || cluster.empty()) return shape;
    char32_t first = cluster[0];
    if (first == '\t') first = ' ';
    bool provided = TTF_GlyphIsProvided32(f, first) != 0;
    if (provided && cluster.size() == 1) {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(f, first, &minx, &maxx, &miny, &maxy, &advance) == 0)
            shape.advance = static_cast<float>(first == '\t' ? advance * 4 : advance);
        return shape;
    }
    TTF_Font* emoji = impl_->Open(folder_, FontNames::Emoji, EmojiNativeSize, 0);
    if (!provided && emoji && TTF_GlyphIsProvided32(emoji, first)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(emoji, ToUtf8(cluster).c_str(), &w, &h);
        shape.emoji = true;
        shape.scale = static_cast<float>(size) / EmojiNativeSize;
        shape.advance = w * shape.scale;
        return shape;
    }
    int w = 0, h = 0;
    TTF_SizeUTF8(f, ToUtf8(cluster).c_str(), &w, &h);
    shape.advance = static_cast<float>(w);
    return shape;
}

const GlyphImage* Fonts::Image(const std::string& font, int size, int outline, const Cluster& cluster) {
    if (cluster.empty() || cluster[0] == ' ' || cluster[0] == '\t' || cluster[0] == '\n') return nullptr;
    Shape shape = Measure(font, size, cluster);
    // Emoji come from one size of the colour font, whatever the text's size, and carry no outline.
    Impl::GlyphKey key = shape.emoji ? Impl::GlyphKey{FontNames::Emoji, EmojiNativeSize, 0, cluster}
                                     : Impl::GlyphKey{font, size, outline, cluster};
    if (outline > 0 && shape.emoji) return nullptr;
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return &it->second;
    if (impl_->blanks.count(key)) return nullptr;

    TTF_Font* f = impl_->Open(folder_, std::get<0>(key), std::get<1>(key), std::get<2>(key));
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    // An outlined face's ascent already reaches one outline above the outlined glyph's top row, so
    // its baseline sits one outline below that ascent; the outline then rings the plain glyph evenly.
    Vec2 origin{0, static_cast<float>(TTF_FontAscent(f) - outline)};
    if (!shape.emoji && cluster.size() == 1) {
        int minx, maxx, miny, maxy, advance;
        TTF_GlyphMetrics32(f, cluster[0], &minx, &maxx, &miny, &maxy, &advance);
        surface = TTF_RenderGlyph32_Blended(f, cluster[0], white);
        origin.x = static_cast<float>(std::min(0, minx) - outline);
    } else {
        surface = TTF_RenderUTF8_Blended(f, ToUtf8(cluster).c_str(), white);
        origin.x = static_cast<float>(-outline);
    }
    GlyphImage image;
    bool stored = surface && impl_->Store(surface, origin, image);
    if (surface) SDL_FreeSurface(surface);
    if (!stored) {
        if (!impl_->full) impl_->blanks.insert(key);
        return nullptr;
    }
    image.colour = shape.emoji;
    return &(impl_->glyphs[key] = image);
}

const std::vector<std::shared_ptr<Picture>>& Fonts::AtlasPages() const {
    return impl_->pagePictures;
}

void Fonts::TrimAtlas() {
    if (!impl_->full) return;
    impl_->glyphs.clear();
    impl_->blanks.clear();
    impl_->pages.clear();
    impl_->pagePictures.clear();
    impl_->full = false;
}

} // namespace hr
