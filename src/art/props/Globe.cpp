#include "art/props/Globe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include <spdlog/spdlog.h>

#include "art/Palette.h"
#include "art/kit/Assembly.h"
#include "art/kit/Shapes.h"
#include "engine/ui/Fonts.h"

namespace hr {
namespace {

// North along the surface at that place.
Vec3 NorthTangent(float latitudeDegrees, float longitudeDegrees) {
    float lat = latitudeDegrees * DegToRad, lon = longitudeDegrees * DegToRad;
    return {-std::sin(lat) * std::sin(lon), std::cos(lat), std::sin(lat) * std::cos(lon)};
}

constexpr Color Brass = Color::Hex(0xFFC93C);
constexpr Color ToyOcean = Color::Hex(0x3FA7F5);

// The photograph's deep night-blue seas become the toy school's bright ocean, keeping their shading,
// and the land is lifted a little, so the globe reads at a glance from across the room.
void Brighten(Picture& map) {
    // Worked on the bytes with the land's lift from a table: the map has two million pixels, and it is
    // brightened while its lesson is being set up.
    std::array<float, 256> lift;
    for (std::size_t i = 0; i < lift.size(); ++i) lift[i] = std::pow(static_cast<float>(i) / 255.0f, 0.8f);
    auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (std::size_t i = 0; i + 3 < map.pixels.size(); i += 4) {
        std::uint8_t* p = &map.pixels[i];
        const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
        const float light = 0.3f * r + 0.59f * g + 0.11f * b;
        const float blueness = std::clamp((b - std::max(r, g)) * 5.0f, 0.0f, 1.0f);
        const float sea = blueness * std::clamp((0.5f - light) * 4.0f, 0.0f, 1.0f) * 0.85f;
        const Color ocean = ToyOcean.Scaled(0.75f + light * 1.2f);
        p[0] = toByte(lift[p[0]] + (ocean.r - lift[p[0]]) * sea);
        p[1] = toByte(lift[p[1]] + (ocean.g - lift[p[1]]) * sea);
        p[2] = toByte(lift[p[2]] + (ocean.b - lift[p[2]]) * sea);
        p[3] = 255;
    }
    map.Touch();
}

// The globe is never seen more than a few hundred pixels across: a map more than twice as wide as that
// is only ever sampled from its smaller levels. Each halving keeps the mean of every two by two, as the
// smaller levels are made, so the globe reads the same from a quarter of the memory.
constexpr int GlobeMapWidth = 1024;

void HalveToDrawnSize(Picture& map) {
    while (map.width > GlobeMapWidth && map.height > 1) {
        const int width = map.width / 2, height = map.height / 2;
        std::vector<std::uint8_t> half(static_cast<std::size_t>(width) * height * 4);
        const auto rowBytes = static_cast<std::size_t>(map.width) * 4;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* upper = map.pixels.data() + static_cast<std::size_t>(2 * y) * rowBytes;
            const std::uint8_t* lower = upper + rowBytes;
            std::uint8_t* out = half.data() + static_cast<std::size_t>(y) * width * 4;
            for (int x = 0; x < width * 4; ++x) {
                const int left = (x / 4) * 8 + x % 4;
                out[x] =
                    static_cast<std::uint8_t>((upper[left] + upper[left + 4] + lower[left] + lower[left + 4] + 2) / 4);
            }
        }
        map.pixels = std::move(half);
        map.width = width;
        map.height = height;
    }
}

} // namespace

Vec3 GlobePoint(float latitudeDegrees, float longitudeDegrees) {
    float lat = latitudeDegrees * DegToRad, lon = longitudeDegrees * DegToRad;
    return {std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)};
}

Quat SurfaceRotation(float latitudeDegrees, float longitudeDegrees) {
    Vec3 out = GlobePoint(latitudeDegrees, longitudeDegrees);
    Vec3 north = NorthTangent(latitudeDegrees, longitudeDegrees);
    Vec3 east = glm::cross(north, -out);
    return glm::normalize(glm::quat_cast(Mat3(east, north, -out)));
}

Quat FrontRotation(float latitudeDegrees, float longitudeDegrees) {
    return glm::inverse(SurfaceRotation(latitudeDegrees, longitudeDegrees));
}

MeshData GlobeSphere(float radius, int columns, int rows) {
    MeshData mesh;
    mesh.name = "Globe";
    for (int row = 0; row <= rows; ++row) {
        float v = float(row) / float(rows);
        float lat = 90.0f - 180.0f * v;
        for (int column = 0; column <= columns; ++column) {
            float u = float(column) / float(columns);
            float lon = -180.0f + 360.0f * u;
            Vertex vertex;
            vertex.normal = GlobePoint(lat, lon);
            vertex.position = vertex.normal * radius;
            vertex.uv = {u, v};
            vertex.color = Palette::White;
            mesh.vertices.push_back(vertex);
        }
    }
    const auto stride = std::uint32_t(columns + 1);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            std::uint32_t a = std::uint32_t(row) * stride + std::uint32_t(column), b = a + 1, c = a + stride, d = c + 1;
            // Clockwise seen from outside.
            mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
        }
    return mesh;
}

MeshData GlobeStand(float radius, float height) {
    const float ring = radius + 0.05f;
    const kit::Part parts[] = {
        {kit::Cylinder(0.22f, 0.06f, 0.02f, 20), Palette::Wood.Scaled(0.85f), {0, 0, 0}},
        {kit::Cylinder(0.15f, 0.05f, 0.02f, 20), Palette::Wood, {0, 0.06f, 0}},
        {kit::Cylinder(0.03f, height - ring, 0.01f, 10), Palette::Wood.Scaled(0.85f), {0, 0.1f, 0}},
        // The meridian ring stands in the plane the camera looks across, behind the ball's rim.
        {kit::Torus(ring, 0.018f, 32, 6), Brass, {0, height, 0}, {0, 90, 0}},
        {kit::Sphere(0.035f, 8, 5), Brass, {0, height + ring, 0}},
        {kit::Sphere(0.035f, 8, 5), Brass, {0, height - ring, 0}},
    };
    return kit::Assemble(parts);
}

std::shared_ptr<Picture> LoadGlobeMap(const std::string& path) {
    std::string file = path;
    if (file.empty())
        file = (std::filesystem::path(Fonts::Shared().Folder()).parent_path() / "pictures" / "earth.jpg").string();
    if (!std::filesystem::exists(file)) {
        spdlog::error("The globe's map {} is missing: the globe is drawn in plain blue", file);
        return nullptr;
    }
    auto map = Picture::Load(file);
    if (!map) {
        spdlog::error("The globe's map {} could not be read: the globe is drawn in plain blue", file);
        return nullptr;
    }
    Brighten(*map);
    HalveToDrawnSize(*map);
    return map;
}

} // namespace hr
