#include "art/props/HandProps.h"

#include "art/Palette.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"

namespace hr::props {

MeshData SprayCan(Color tin) {
    constexpr float Radius = 0.028f, Height = 0.13f, Below = 0.05f; // Below: tin under the grip
    MeshData can;
    MeshData body = kit::Cylinder(Radius, Height, 0.006f, 14);
    kit::Paint(body, tin);
    can.Append(body, Compose({0, -Below, 0}, Quat(1, 0, 0, 0), Vec3(1)));
    // A label band and a domed shoulder.
    MeshData band = kit::Cylinder(Radius * 1.04f, 0.035f, 0.0f, 14);
    kit::Paint(band, Palette::Paper);
    can.Append(band, Compose({0, -Below + 0.04f, 0}, Quat(1, 0, 0, 0), Vec3(1)));
    const Vec2 shoulder[] = {
        {0, 0}, {Radius * 0.98f, 0}, {Radius * 0.8f, 0.014f}, {Radius * 0.35f, 0.024f}, {0, 0.026f}};
    MeshData dome = kit::Lathe(shoulder, 14);
    kit::Paint(dome, Palette::ClothWhite);
    can.Append(dome, Compose({0, Height - Below - 0.002f, 0}, Quat(1, 0, 0, 0), Vec3(1)));
    MeshData nozzle = kit::RoundedBox({0.014f, 0.014f, 0.016f}, 0.004f, 2);
    kit::Paint(nozzle, Palette::Ink.Scaled(1.6f));
    can.Append(nozzle, Compose({0, Height - Below + 0.028f, 0.002f}, Quat(1, 0, 0, 0), Vec3(1)));
    kit::BakeShade(can, {.floorReach = 0});
    can.name = "SprayCan";
    return can;
}

} // namespace hr::props
