#pragma once

// The countries on the classroom globe: each one's name, where it lies (latitude and longitude of its
// middle, degrees) and its flag, drawn here from simple shapes (bands, discs, stars, crosses) at 3:2.
//
//     for (const CountryFlag& c : CountryFlags()) markers.push_back(FlagPicture(c));

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"

namespace hr {

// A flag being drawn: shapes in flag units, x from 0 (hoist) to 1.5 (fly) and y from 0 (top) to 1,
// each painted over the ones before.
class FlagDrawing {
public:
    static constexpr float Width = 1.5f;

    void Fill(Color c);
    // Equal bands from the top down, or from the hoist out; weights give unequal ones.
    void HorizontalBands(std::initializer_list<Color> colours, std::initializer_list<float> weights = {});
    void VerticalBands(std::initializer_list<Color> colours, std::initializer_list<float> weights = {});
    void Box(Vec2 min, Vec2 max, Color c);
    void Disc(Vec2 centre, float radius, Color c);
    void Ring(Vec2 centre, float radius, float halfWidth, Color c);
    // A disc with another bitten out of it.
    void Crescent(Vec2 centre, float radius, Vec2 biteCentre, float biteRadius, Color c);
    // A star of `points` points, its first point `degrees` clockwise from straight up.
    void Star(Vec2 centre, float radius, Color c, float degrees = 0, int points = 5, float inner = 0.38f);
    // A straight stroke of `halfWidth` from a to b.
    void Stroke(Vec2 a, Vec2 b, float halfWidth, Color c);
    void Polygon(std::vector<Vec2> outline, Color c);
    void Where(std::function<bool(Vec2)> inside, Color c);

    // The colour at a point of the flag.
    Color At(Vec2 p) const;

private:
    struct Layer {
        std::function<bool(Vec2)> inside;
        Color colour;
    };
    std::vector<Layer> layers_;
};

struct CountryFlag {
    std::string_view name;
    float latitude = 0, longitude = 0;
    void (*draw)(FlagDrawing&) = nullptr;
};

// Every country the globe knows, in a fixed order.
std::span<const CountryFlag> CountryFlags();

// The country's flag, `width` pixels wide with an ink rim, drawn once and kept for the rest of the run
// (noted with the run-wide caches).
std::shared_ptr<const Picture> FlagPicture(const CountryFlag& country, int width = 192);

} // namespace hr
