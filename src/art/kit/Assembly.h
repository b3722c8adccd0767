#pragma once

// A still model as a table of parts, each a kit shape with its colour and its place, merged into one
// mesh (one draw) with its shade baked. Props and room furniture read as data:
//
//     const kit::Part desk[] = {
//         {kit::RoundedBox({1.2f, 0.06f, 0.6f}, 0.02f), Palette::Wood, {0, 0.72f, 0}},
//         {kit::Cylinder(0.03f, 0.7f), Palette::Ink, {-0.55f, 0, -0.25f}},
//         ...
//     };
//     MeshData mesh = kit::Assemble(desk);

#include <span>

#include "art/kit/Paint.h"
#include "engine/render/MeshData.h"

namespace hr::kit {

struct Part {
    MeshData shape;
    Color color{};
    Vec3 position{0};
    Vec3 rotation{0}; // Euler degrees, applied z, then x, then y
    Vec3 scale{1};
};

// Merges the parts in order, painting each in its colour, then bakes the shade over the whole.
MeshData Assemble(std::span<const Part> parts, const ShadeSettings& shade = {});

} // namespace hr::kit
