/*
 * Stacks a lathed shoulder, a label and a nozzle on a cylinder, with heights measured from the
 * grip at the origin.
 */
#include "art/props/HandProps.h"

#include "art/Palette.h"
#include "art/kit/Assembly.h"
#include "art/kit/Shapes.h"

namespace hr::props {

MeshData SprayCan(Color tin) {
    constexpr float Radius = 0.028f, Height = 0.13f;
    constexpr float Bottom = -0.05f; // the tin reaches this far below the grip
    // Radius and height pairs, from axis to axis so the dome closes. The tin ends at -0.05 + 0.13
    // = 0.08 and the shoulder starts at 0.078, sunk 2 mm to hide the joint.
    const Vec2 shoulder[] = {
        {0, 0}, {Radius * 0.98f, 0}, {Radius * 0.8f, 0.014f}, {Radius * 0.35f, 0.024f}, {0, 0.026f}};
    const kit::Part parts[] = {
        {kit::Cylinder(Radius, Height, 0.006f, 14), tin, {0, Bottom, 0}},
        {kit::Cylinder(Radius * 1.04f, 0.035f, 0, 14), Palette::Paper, {0, Bottom + 0.04f, 0}}, // the label
        {kit::Lathe(shoulder, 14), Palette::ClothWhite, {0, Bottom + Height - 0.002f, 0}},
        {kit::RoundedBox({0.014f, 0.014f, 0.016f}, 0.004f, 2),
         Palette::Ink.Scaled(1.6f),
         {0, Bottom + Height + 0.028f, 0.002f}}, // the nozzle
    };
    MeshData can = kit::Assemble(parts, {.floorReach = 0});
    can.name = "SprayCan";
    return can;
}

} // namespace hr::props
