// The globe's art: the map is wrapped where the flags are placed, each flag turns to the front upright,
// the flags are drawn as their countries' and a missing map is reported, not fatal.

#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "art/props/Flags.h"
#include "art/props/Globe.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

TEST(GlobeArt, EveryCountryTurnsToTheFrontWithItsNorthStraightUp) {
    for (const CountryFlag& c : CountryFlags()) {
        SCOPED_TRACE(std::string(c.name));
        // Stored as Euler angles, as the globe's flag collection keeps them.
        Quat front = FromEuler(ToEuler(FrontRotation(c.latitude, c.longitude)));
        Vec3 place = front * GlobePoint(c.latitude, c.longitude);
        EXPECT_NEAR(place.x, 0, 1e-3f);
        EXPECT_NEAR(place.y, 0, 1e-3f);
        EXPECT_NEAR(place.z, -1, 1e-3f);
        // The marker on the surface faces out of the globe, and once turned, faces the camera upright.
        Quat marker = front * SurfaceRotation(c.latitude, c.longitude);
        Vec3 up = marker * Axis::Up, facing = marker * Axis::Forward;
        EXPECT_NEAR(up.y, 1, 1e-3f);
        EXPECT_NEAR(facing.z, 1, 1e-3f);
    }
}

TEST(GlobeArt, TheMapIsWrappedSoThatEachPlaceShowsItsOwnLatitudeAndLongitude) {
    const float radius = 0.5f;
    MeshData sphere = GlobeSphere(radius, 36, 18);
    for (const Vertex& v : sphere.vertices) {
        float lat = 90 - 180 * v.uv.y, lon = -180 + 360 * v.uv.x;
        Vec3 expected = GlobePoint(lat, lon) * radius;
        ASSERT_NEAR(glm::distance(v.position, expected), 0, 1e-4f) << "uv " << v.uv.x << ", " << v.uv.y;
    }
    // Seen from the front, east is on the right: longitude 90 east lies at +x.
    EXPECT_GT(GlobePoint(0, 90).x, 0.99f);
    EXPECT_GT(GlobePoint(90, 0).y, 0.99f);
}

TEST(GlobeArt, AMissingMapIsReportedByNameAndGivesNoPicture) {
    testing::LogCapture log;
    EXPECT_EQ(LoadGlobeMap("/no/such/folder/earth.jpg"), nullptr);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "/no/such/folder/earth.jpg"));
}

// A map larger than the globe is ever drawn is kept at a half (or less) of its size, each texel the mean
// of the ones it stands for, as the smaller levels drawn from it would be.
TEST(GlobeArt, ALargeMapIsKeptAtTheSizeItIsDrawn) {
    Picture stripes(4096, 4, Color{0, 0, 0, 1});
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 1; x < stripes.width; x += 2) stripes.Set(x, y, Color{1, 1, 1, 1});
    const auto file = std::filesystem::temp_directory_path() / ("homeroom-map-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(stripes.SavePng(file.string()));
    auto map = LoadGlobeMap(file.string());
    std::filesystem::remove(file);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width, 1024);
    EXPECT_EQ(map->height, 1);
    EXPECT_EQ(map->pixels.size(), std::size_t{1024} * 4);
    for (int x : {0, 511, 1023}) EXPECT_NEAR(map->At(x, 0).r, 0.5f, 0.01f) << "the stripes blend at " << x;
}

TEST(Flags, EnoughCountriesEachWithItsOwnNameAndPlace) {
    std::set<std::string_view> names;
    for (const CountryFlag& c : CountryFlags()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " twice";
        EXPECT_LE(std::abs(c.latitude), 90.0f);
        EXPECT_LE(std::abs(c.longitude), 180.0f);
        EXPECT_NE(c.draw, nullptr);
    }
    EXPECT_GE(names.size(), 24u);
}

const CountryFlag& Country(std::string_view name) {
    for (const CountryFlag& c : CountryFlags())
        if (c.name == name) return c;
    throw std::runtime_error("no such country");
}

// Where a flag's colour is unmistakable, as fractions across and down the picture.
struct Sample {
    const char* country;
    Vec2 at;
    unsigned rgb;
};

TEST(Flags, TheirColoursLieWhereTheirCountriesPutThem) {
    const Sample samples[] = {
        {"France", {0.15f, 0.5f}, 0x0055A4},  {"France", {0.85f, 0.5f}, 0xEF4135},
        {"Germany", {0.5f, 0.85f}, 0xFFCE00}, {"Japan", {0.5f, 0.5f}, 0xBC002D},
        {"Japan", {0.1f, 0.2f}, 0xFFFFFF},    {"Ukraine", {0.5f, 0.2f}, 0x0057B7},
        {"Colombia", {0.5f, 0.3f}, 0xFCD116}, {"Colombia", {0.5f, 0.9f}, 0xCE1126},
        {"Canada", {0.1f, 0.5f}, 0xD52B1E},   {"Sweden", {0.37f, 0.15f}, 0xFECC00},
        {"Brazil", {0.05f, 0.1f}, 0x009C3B},  {"Indonesia", {0.5f, 0.8f}, 0xFFFFFF},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::string(s.country) + " at " + std::to_string(s.at.x) + ", " + std::to_string(s.at.y));
        auto picture = FlagPicture(Country(s.country), 150);
        ASSERT_EQ(picture->height, 100);
        Color got = picture->At(int(s.at.x * 150), int(s.at.y * 100));
        Color want = Color::Hex(s.rgb);
        EXPECT_NEAR(got.r, want.r, 0.02f);
        EXPECT_NEAR(got.g, want.g, 0.02f);
        EXPECT_NEAR(got.b, want.b, 0.02f);
    }
}

} // namespace
} // namespace hr
