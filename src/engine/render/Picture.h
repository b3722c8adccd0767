#pragma once

// A picture in memory: 8-bit RGBA rows, top row first. Loaded from PNG, JPEG or SVG (at any size),
// drawn into by the text and art code, and uploaded by the renderer. A picture of coverage alone (the
// glyph atlas's pages of letters) keeps one byte a pixel and is drawn as white of that alpha.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace hr {

// A rectangle of a picture's pixels, from its top-left pixel.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both.
    PixelRect Union(const PixelRect& other) const;
};

// What each pixel holds.
enum class PixelFormat : std::uint8_t {
    Rgba,     // colour and alpha, four bytes
    Coverage, // alpha alone, one byte: white of that alpha
};

struct Picture {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> pixels; // width * height * BytesPerPixel()
    // Bumped whenever the pixels change, so the renderer knows to upload again.
    std::uint64_t version = 1;
    std::string name;
    // How many levels smaller than itself its texture keeps (-1: all, down to one pixel). A picture
    // that changes a part at a time keeps few, so that a change sends only its own neighbourhood to the
    // GPU: each level then depends on a small block of pixels, not on the whole picture.
    int smallerLevels = -1;

    Picture() = default;
    Picture(int w, int h, Color fill = {0, 0, 0, 0});
    // Clear pixels of that format.
    Picture(int w, int h, PixelFormat format);
    bool Empty() const { return width == 0 || height == 0; }
    int BytesPerPixel() const { return format == PixelFormat::Coverage ? 1 : 4; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    // Everything may have changed.
    void Touch();
    // Only `changed` did: the renderer then sends just that part again.
    void Touch(PixelRect changed);
    // What changed since the picture had version `since`: empty when nothing did, none when that is not
    // known (the whole picture was touched, or more parts changed since than it keeps) and all of it must
    // be sent.
    std::optional<PixelRect> ChangedSince(std::uint64_t since) const;

    // Null and a logged error when the file cannot be read. SVGs are drawn at the size asked for
    // (0 keeps the file's own).
    static std::shared_ptr<Picture> Load(const std::string& path, int width = 0, int height = 0);
    bool SavePng(const std::string& path) const;

private:
    struct Change {
        std::uint64_t version = 0;
        PixelRect rect;
    };
    // The parts touched after version `changesKnownAfter_`, oldest first: enough for every glyph a busy
    // start adds to a page between two frames.
    static constexpr std::size_t MaxChanges = 1024;
    std::vector<Change> changes_;
    std::uint64_t changesKnownAfter_ = 1;
};

} // namespace hr
