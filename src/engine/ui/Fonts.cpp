#include "engine/ui/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

namespace hr {

namespace {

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

// The text library keeps its own copy of every glyph it has drawn, one face at a time, until that
// face's settings change. Once the glyph is in the atlas or in a picture of its own that copy is never
// read again, and setting the face's hinting again lets it go.
void ForgetDrawnGlyphs(TTF_Font* font) {
    TTF_SetFontHinting(font, TTF_GetFontHinting(font));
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
    using FaceKey = std::tuple<std::string, int, int>; // file, size, outline

    // What is known of one font at one pixel size. Laying out and building a text look up each of
    // its characters here, so single letters (nearly all of them) are found by their code point.
    struct Sized {
        std::unordered_map<char32_t, Fonts::Shape> letterShapes;
        std::map<Cluster, Fonts::Shape> clusterShapes;
        std::unordered_map<std::uint64_t, float> kerning; // first << 32 | second
        std::unordered_map<char32_t, int> widths;         // of a letter alone, as the kerning measures it
        // Glyphs drawn into the atlas, by outline and letter, and those that came out blank.
        std::unordered_map<std::uint64_t, GlyphImage> letterGlyphs; // outline << 32 | letter
        std::map<std::pair<int, Cluster>, GlyphImage> clusterGlyphs;
        std::unordered_set<std::uint64_t> letterBlanks;
        std::set<std::pair<int, Cluster>> clusterBlanks;

        void ForgetShapes() {
            letterShapes.clear();
            clusterShapes.clear();
            kerning.clear();
            widths.clear();
        }
        void ForgetGlyphs() {
            letterGlyphs.clear();
            clusterGlyphs.clear();
            letterBlanks.clear();
            clusterBlanks.clear();
        }
    };
    static std::uint64_t PairKey(char32_t high, char32_t low) {
        return (static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint64_t>(low);
    }

    // Small font files are read once and opened from memory at every size, so drawing a glyph never
    // goes back to the disk; the emoji font, far larger, is read from its file as needed.
    static constexpr std::uintmax_t HeldFileBytes = std::uintmax_t{1} << 20;
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::map<FaceKey, Face> faces;
    std::set<std::string> missing;
    std::map<std::pair<std::string, int>, Sized> sized;
    // The last font and size asked for: a text asks for one font at one size character after character.
    Sized* lastSized = nullptr;
    std::string lastFont;
    int lastSize = 0;
    const std::string emojiName = FontNames::Emoji;
    GlyphAtlas atlas;

    Sized& SizedFor(const std::string& font, int size) {
        if (lastSized && lastSize == size && lastFont == font) return *lastSized;
        lastSized = &sized[{font, size}];
        lastFont = font;
        lastSize = size;
        return *lastSized;
    }

    ~Impl() {
        for (auto& [key, face] : faces)
            if (face.font) TTF_CloseFont(face.font);
    }

    std::string PathOf(const std::string& folder, const std::string& name) {
        for (const char* ext : {".ttf", ".otf"}) {
            std::string path = folder;
            path.append("/").append(name).append(ext);
            if (std::filesystem::exists(path)) return path;
        }
        return folder + "/" + name + ".ttf";
    }

    TTF_Font* Open(const std::string& folder, const std::string& name, int size, int outline) {
        FaceKey key{name, size, outline};
        if (auto it = faces.find(key); it != faces.end()) return it->second.font;
        if (missing.count(name)) return nullptr;
        std::string path = PathOf(folder, name);
        TTF_Font* font = nullptr;
        if (const std::vector<std::uint8_t>* bytes = Held(path))
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, size);
        else
            font = TTF_OpenFont(path.c_str(), size);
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

    // The file's bytes when it is small enough to hold, read the first time.
    const std::vector<std::uint8_t>* Held(const std::string& path) {
        if (auto it = files.find(path); it != files.end()) return &it->second;
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error || size == 0 || size > HeldFileBytes) return nullptr;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        std::ifstream in(path, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return nullptr;
        return &(files[path] = std::move(bytes));
    }

    // Copies the inked part of a rendered glyph into the atlas: in colour for an emoji, else its alpha.
    bool Store(SDL_Surface* surface, Vec2 origin, bool colour, GlyphImage& out) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) return false;
        SDL_LockSurface(rgba);
        const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (bytes[y * rgba->pitch + x * 4 + 3] != 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        bool stored = x1 >= 0 && atlas.Add(bytes + std::ptrdiff_t(y0) * rgba->pitch + std::ptrdiff_t(x0) * 4,
                                           x1 - x0 + 1, y1 - y0 + 1, rgba->pitch, colour, out);
        // `origin` is where the surface's top left lies from the pen, y up.
        if (stored) out.offset = {origin.x + x0, origin.y - (y1 + 1)};
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return stored;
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
    for (auto& [key, sized] : impl_->sized) sized.ForgetShapes();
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
    Impl::Sized& sized = impl_->SizedFor(font, size);
    if (cluster.size() == 1) {
        if (auto it = sized.letterShapes.find(cluster[0]); it != sized.letterShapes.end()) return it->second;
    } else if (auto it = sized.clusterShapes.find(cluster); it != sized.clusterShapes.end()) {
        return it->second;
    }
    Shape shape = MeasureUncached(font, size, cluster);
    if (!impl_->missing.count(font)) {
        if (cluster.size() == 1)
            sized.letterShapes[cluster[0]] = shape;
        else
            sized.clusterShapes[cluster] = shape;
    }
    return shape;
}

float Fonts::Kerning(const std::string& font, int size, char32_t first, char32_t second) {
    Impl::Sized& sized = impl_->SizedFor(font, size);
    const std::uint64_t key = Impl::PairKey(first, second);
    if (auto it = sized.kerning.find(key); it != sized.kerning.end()) return it->second;
    TTF_Font* f = impl_->Open(folder_, font, size, 0);
    if (!f || !TTF_GlyphIsProvided32(f, first) || !TTF_GlyphIsProvided32(f, second)) return 0;
    // The shaped width of the pair less the widths of each alone: whatever else the widths hold
    // (a letter's ink reaching past its advance) cancels out.
    auto width = [&](const Cluster& text) {
        int w = 0;
        TTF_SizeUTF8(f, ToUtf8(text).c_str(), &w, nullptr);
        return w;
    };
    auto alone = [&](char32_t letter) {
        if (auto it = sized.widths.find(letter); it != sized.widths.end()) return it->second;
        return sized.widths[letter] = width(Cluster(1, letter));
    };
    const int pair = width(Cluster{first, second});
    const float kern = static_cast<float>(pair - alone(first) - alone(second));
    return sized.kerning[key] = kern;
}

Fonts::Shape Fonts::MeasureUncached(const std::string& font, int size, const Cluster& cluster) {
    Shape shape;
    TTF_Font* f = impl_->Open(folder_, font, size, 0);
    if (!f || cluster.empty()) return shape;
    // A tab is as wide as four spaces.
    bool tab = cluster[0] == '\t';
    char32_t first = tab ? U' ' : cluster[0];
    bool provided = TTF_GlyphIsProvided32(f, first) != 0;
    if (provided && cluster.size() == 1) {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(f, first, &minx, &maxx, &miny, &maxy, &advance) == 0)
            shape.advance = static_cast<float>(tab ? advance * 4 : advance);
        return shape;
    }
    TTF_Font* emoji = impl_->Open(folder_, FontNames::Emoji, Fonts::EmojiNativeSize, 0);
    if (!provided && emoji && TTF_GlyphIsProvided32(emoji, first)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(emoji, ToUtf8(cluster).c_str(), &w, &h);
        shape.emoji = true;
        shape.scale = static_cast<float>(size) / Fonts::EmojiNativeSize;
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
    if (outline > 0 && shape.emoji) return nullptr;
    const std::string& face = shape.emoji ? impl_->emojiName : font;
    const int faceSize = shape.emoji ? Fonts::EmojiNativeSize : size;
    const int faceOutline = shape.emoji ? 0 : outline;
    Impl::Sized& sized = impl_->SizedFor(face, faceSize);
    const bool letter = cluster.size() == 1;
    const std::uint64_t letterKey = Impl::PairKey(static_cast<char32_t>(faceOutline), cluster[0]);
    const std::pair<int, Cluster> clusterKey = letter ? std::pair<int, Cluster>{} : std::pair{faceOutline, cluster};
    if (letter) {
        if (auto it = sized.letterGlyphs.find(letterKey); it != sized.letterGlyphs.end()) return &it->second;
        if (sized.letterBlanks.count(letterKey)) return nullptr;
    } else {
        if (auto it = sized.clusterGlyphs.find(clusterKey); it != sized.clusterGlyphs.end()) return &it->second;
        if (sized.clusterBlanks.count(clusterKey)) return nullptr;
    }
    const std::tuple<std::string, int, int> key{face, faceSize, faceOutline};

    TTF_Font* f = impl_->Open(folder_, std::get<0>(key), std::get<1>(key), std::get<2>(key));
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    // An outlined face reports its ascent grown by the outline on both sides; the picture's top sits one
    // outline above the plain face's ascent.
    TTF_Font* plain = impl_->Open(folder_, std::get<0>(key), std::get<1>(key), 0);
    Vec2 origin{0, static_cast<float>(TTF_FontAscent(plain ? plain : f) + outline)};
    if (!shape.emoji && cluster.size() == 1) {
        // Drawn first: the text library then holds the glyph it loaded, and its metrics are read from
        // there rather than loaded again.
        surface = TTF_RenderGlyph32_Blended(f, cluster[0], white);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        TTF_GlyphMetrics32(f, cluster[0], &minx, &maxx, &miny, &maxy, &advance);
        origin.x = static_cast<float>(std::min(0, minx) - outline);
    } else {
        surface = TTF_RenderUTF8_Blended(f, ToUtf8(cluster).c_str(), white);
        origin.x = static_cast<float>(-outline);
    }
    GlyphImage image;
    bool stored = surface && impl_->Store(surface, origin, shape.emoji, image);
    if (surface) SDL_FreeSurface(surface);
    ForgetDrawnGlyphs(f);
    if (!stored) {
        if (!impl_->atlas.Full()) {
            if (letter)
                sized.letterBlanks.insert(letterKey);
            else
                sized.clusterBlanks.insert(clusterKey);
        }
        return nullptr;
    }
    image.colour = shape.emoji;
    if (letter) return &(sized.letterGlyphs[letterKey] = image);
    return &(sized.clusterGlyphs[clusterKey] = image);
}

std::shared_ptr<Picture> Fonts::EmojiPicture(std::string_view utf8) {
    TTF_Font* emoji = impl_->Open(folder_, FontNames::Emoji, Fonts::EmojiNativeSize, 0);
    std::vector<Cluster> clusters = SplitClusters(utf8);
    if (!emoji || clusters.empty() || !TTF_GlyphIsProvided32(emoji, clusters[0][0])) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(emoji, ToUtf8(clusters[0]).c_str(), SDL_Color{255, 255, 255, 255});
    ForgetDrawnGlyphs(emoji);
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto picture = std::make_shared<Picture>(rgba->w, rgba->h);
    picture->name = std::string(utf8);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture->pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

void Fonts::TrimAtlas() {
    if (!impl_->atlas.Full()) return;
    for (auto& [key, sized] : impl_->sized) sized.ForgetGlyphs();
    impl_->atlas.Clear();
    ++atlasGeneration_;
}

} // namespace hr
