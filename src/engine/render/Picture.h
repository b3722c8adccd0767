#pragma once

// A picture in memory: 8-bit RGBA rows, top row first. Loaded from PNG, JPEG or SVG (at any size),
// drawn into by the text and art code, and uploaded by the renderer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace hr {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4
    // Bumped whenever the pixels change, so the renderer knows to upload again.
    std::uint64_t version = 1;
    std::string name;

    Picture() = default;
    Picture(int w, int h, Color fill = {0, 0, 0, 0});
    bool Empty() const { return width == 0 || height == 0; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    void Touch() { ++version; }

    // Null and a logged error when the file cannot be read. SVGs are drawn at the size asked for
    // (0 keeps the file's own).
    static std::shared_ptr<Picture> Load(const std::string& path, int width = 0, int height = 0);
    bool SavePng(const std::string& path) const;
};

} // namespace hr
