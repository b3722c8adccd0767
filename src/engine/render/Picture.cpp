/*
 * Turns image files and painted pixels into packed byte rows, and keeps a log of which parts
 * changed so that an upload can be smaller. Load reads through an SDL surface, which is freed once
 * FromSurface has copied it, and SavePng goes the other way. Set writes bytes without raising the
 * version, so code that draws must call one of the Touch overloads afterwards; ChangedSince then
 * answers from the log they leave.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hr {

namespace {

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Walks both strings from the back and lowers the letters of the text alone, so the suffix must be
// given in lower case: "ICON.SVG" ends with ".svg".
bool EndsWith(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Copies any surface into a picture of RGBA bytes. Plain pixels are converted straight into the
// picture; a surface with a palette or a colour key goes through a converted copy, which turns them
// into colours and alpha.
std::shared_ptr<Picture> FromSurface(SDL_Surface* surface, const std::string& name) {
    if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && SDL_HasColorKey(surface) == SDL_FALSE) {
        auto picture = std::make_shared<Picture>();
        picture->width = surface->w;
        picture->height = surface->h;
        picture->name = name;
        picture->pixels.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
        SDL_LockSurface(surface);
        const int converted =
            SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, picture->pixels.data(), surface->w * 4);
        SDL_UnlockSurface(surface);
        // A failed direct conversion is not final: this picture is dropped and the converted copy
        // below is tried. The caller keeps ownership of the surface on either path.
        if (converted == 0) return picture;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->name = name;
    picture->pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // SDL may pad its rows, so the pitch can exceed width * 4. Copying row by row leaves the
    // padding out.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture->pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

} // namespace

Picture::Picture(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    const std::uint8_t bytes[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], bytes, 4);
}

// The format is set before the body runs, so BytesPerPixel already gives the right size, and
// resize fills the new bytes with zero.
Picture::Picture(int w, int h, PixelFormat pixelFormat)
    : width(std::max(w, 0)), height(std::max(h, 0)), format(pixelFormat) {
    pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle must not count, or its origin would stretch the result. Otherwise {2, 3,
    // 4, 4} with {5, 1, 2, 3} spans 2 to 7 across and 1 to 7 down, giving {2, 1, 5, 6}.
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

void Picture::Touch() {
    ++version;
    changes_.clear();
    // Earlier versions can no longer be answered from the log, so ChangedSince gives none for
    // them, while asking from this very version gives an empty rectangle.
    changesKnownAfter_ = version;
}

void Picture::Touch(PixelRect changed) {
    ++version;
    changes_.push_back({version, changed});
    if (changes_.size() > MaxChanges) {
        // The dropped entry's version becomes the oldest that can be asked about. Starting at
        // version 1, 1025 partial touches log versions 2 to 1026; once 2 is dropped,
        // ChangedSince(2) still has its answer and ChangedSince(1) gives none.
        changesKnownAfter_ = changes_.front().version;
        changes_.erase(changes_.begin());
    }
}

std::optional<PixelRect> Picture::ChangedSince(std::uint64_t since) const {
    if (since < changesKnownAfter_ || since > version) return std::nullopt;
    PixelRect changed;
    for (const Change& change : changes_)
        if (change.version > since) changed = changed.Union(change.rect);
    return changed;
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    if (format == PixelFormat::Coverage) return {1, 1, 1, pixels[static_cast<std::size_t>(y) * width + x] / 255.0f};
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Points outside are ignored, so a shape may be drawn across the edge. A coverage picture keeps
// the alpha and drops the colour.
void Picture::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    if (format == PixelFormat::Coverage) {
        pixels[static_cast<std::size_t>(y) * width + x] = ToByte(c.a);
        return;
    }
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

// The width and height matter for SVG alone; other kinds load at their own size.
std::shared_ptr<Picture> Picture::Load(const std::string& path, int width, int height) {
    SDL_Surface* surface = nullptr;
    if (EndsWith(path, ".svg")) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (file) {
            surface = IMG_LoadSizedSVG_RW(file, width, height);
            // The SVG loader leaves the stream open, so it is closed here whether or not drawing
            // worked.
            SDL_RWclose(file);
        }
    } else {
        surface = IMG_Load(path.c_str());
    }
    if (!surface) {
        spdlog::error("Picture {} could not be read: {}", path, IMG_GetError());
        return nullptr;
    }
    auto picture = FromSurface(surface, path);
    SDL_FreeSurface(surface);
    if (!picture) spdlog::error("Picture {} could not be converted to RGBA: {}", path, SDL_GetError());
    return picture;
}

bool Picture::SavePng(const std::string& path) const {
    // The pixels are a public member and may not match the size; a short buffer would be read past
    // its end.
    if (Empty() || pixels.size() < static_cast<std::size_t>(width) * height * BytesPerPixel()) {
        spdlog::error("Picture {} is empty and was not saved to {}", name, path);
        return false;
    }
    // Coverage is saved as the white it draws.
    std::vector<std::uint8_t> rgba;
    if (format == PixelFormat::Coverage) {
        rgba.assign(pixels.size() * 4, 255);
        for (std::size_t i = 0; i < pixels.size(); ++i) rgba[i * 4 + 3] = pixels[i];
    }
    const std::uint8_t* bytes = rgba.empty() ? pixels.data() : rgba.data();
    // The surface borrows these bytes instead of copying them, so they must stay in place until it
    // is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) spdlog::error("Picture could not be saved to {}: {}", path, IMG_GetError());
    return result == 0;
}

} // namespace hr
