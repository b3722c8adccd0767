/*
 * Models the boxing glove with its coiled spring, and paints the graffiti and the hit burst as
 * pictures. A picture starts as an SVG loaded from the graffiti folder, then has a word painted
 * separately and stamped over it. GraffitiPictures and PowPicture do this work on their first call
 * and keep the result, so later calls share the same pictures, and a file that failed to load is
 * not tried again.
 */
#include "art/props/CorridorProps.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "art/Palette.h"
#include "art/kit/Assembly.h"
#include "art/kit/Layering.h"
#include "art/kit/Shapes.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/WorldText.h"

namespace hr::props {
namespace {

constexpr float Pi = 3.14159265f;

// A design of the wall: its shapes and, over them, a tag in its colours (none when empty).
struct GraffitiDesign {
    const char* shapes;
    const char* tag;
    Color paint;
    Color rim;
    // Scaled by the picture's size in Draw: {0.5, 0.12} of 512 x 384 centres the tag at about
    // (256, 46).
    Vec2 at; // where the tag sits, as a share of the picture (0, 0 top left)
};

constexpr GraffitiDesign Designs[] = {
    {"smiley", "LOL!", Color::Hex(0xFF4FA3), Color::Hex(0x2B2D5C), {0.5f, 0.12f}},
    {"crown", "KING", Color::Hex(0x4CC95B), Color::Hex(0x2B2D5C), {0.5f, 0.88f}},
    {"rocket", "ZOOM", Color::Hex(0xFFC93C), Color::Hex(0x2B2D5C), {0.72f, 0.84f}},
    {"heart", "", Color{}, Color{}, {0, 0}},
};

constexpr int Width = 512, Height = 384;

std::string ArtFolder() {
    // The graffiti folder lies beside the fonts folder: "data/fonts" leads to "data/graffiti".
    // This needs a fonts path without a trailing separator, since parent_path would then strip
    // only the separator.
    return (std::filesystem::path(Fonts::Shared().Folder()).parent_path() / "graffiti").string();
}

// Lays `top` over `base` with its middle at `centre` (pixels), blending by its alpha.
void Stamp(Picture& base, const Picture& top, Vec2 centre) {
    // Halving the size turns the centre into a top left corner: a word 100 pixels wide centred at
    // x = 256 starts at 206.
    kit::BlendOver(base, top, int(centre.x) - top.width / 2, int(centre.y) - top.height / 2);
    base.Touch();
}

// Gives null when the shapes cannot be loaded. A tag that cannot be painted is simply left off,
// and the shapes are still returned.
std::shared_ptr<const Picture> Draw(const GraffitiDesign& design) {
    auto shapes = Picture::Load((std::filesystem::path(ArtFolder()) / (std::string(design.shapes) + ".svg")).string(),
                                Width, Height);
    if (!shapes) return nullptr;
    if (*design.tag) {
        TextLook look;
        look.font = FontNames::Chalk;
        look.color = design.paint;
        look.outlineColor = design.rim;
        look.outlineWidth = 9;
        auto tag = PaintText(design.tag, {.font = FontNames::Chalk, .fontSize = 120, .wrap = false}, look, 420, 150);
        if (tag) Stamp(*shapes, *tag, {design.at.x * Width, design.at.y * Height});
    }
    shapes->name = std::string("graffiti/") + design.shapes;
    return shapes;
}

} // namespace

MeshData BoxingGlove(Color leather) {
    // The mitt and cuff along +z; the spring coils back from the cuff.
    std::vector<Vec3> coil;
    constexpr int Turns = 6, PerTurn = 10;
    constexpr float CoilRadius = 0.045f, CoilLength = 0.42f;
    // The end is included, giving 61 points for 6 turns of 10 steps. Here t counts turns from 0 to
    // 6, so the coil runs from z = -0.1 to z = -0.52, where the back plate below is centred;
    // changing CoilLength moves both.
    for (int i = 0; i <= Turns * PerTurn; ++i) {
        float t = float(i) / PerTurn;
        float a = t * 2 * Pi;
        coil.push_back({CoilRadius * std::cos(a), CoilRadius * std::sin(a), -0.1f - CoilLength * t / Turns});
    }
    const kit::Part parts[] = {
        {kit::Ellipsoid({0.1f, 0.09f, 0.12f}, 18, 12), leather, {0, 0, 0.06f}},
        {kit::Ellipsoid({0.04f, 0.06f, 0.05f}, 12, 8), leather, {-0.08f, 0.04f, 0.02f}, {0, 0, 20}}, // the thumb
        {kit::Cylinder(0.075f, 0.09f, 0.015f, 16), Palette::Paper, {0, 0, -0.08f}, {90, 0, 0}},      // the cuff
        {kit::Cylinder(0.078f, 0.018f, 0.004f, 16), leather.Scaled(0.8f), {0, 0, -0.05f}, {90, 0, 0}},
        {kit::Tube(coil, 0.011f, 0.011f, 6), Palette::ClothGrey, {0, 0, 0}},
        {kit::RoundedBox({0.12f, 0.12f, 0.03f}, 0.01f, 2), Palette::Ink.Scaled(1.4f), {0, 0, -0.1f - CoilLength}},
    };
    MeshData glove = kit::Assemble(parts, {.floorReach = 0});
    glove.name = "BoxingGlove";
    return glove;
}

// Designs that failed to load are left out, so the list can be shorter than Designs, or empty, and
// an index here need not match one there. The returned reference stays valid for the life of the
// program.
const std::vector<std::shared_ptr<const Picture>>& GraffitiPictures() {
    static const std::vector<std::shared_ptr<const Picture>> pictures = [] {
        std::vector<std::shared_ptr<const Picture>> drawn;
        for (const GraffitiDesign& design : Designs)
            if (auto picture = Draw(design)) drawn.push_back(picture);
        return drawn;
    }();
    return pictures;
}

std::shared_ptr<const Picture> PowPicture() {
    static const std::shared_ptr<const Picture> pow = [] {
        auto burst = Picture::Load((std::filesystem::path(ArtFolder()) / "pow.svg").string(), 256, 256);
        // Both returns spell out the const pointer type because a lambda's deduced return type
        // must be the same at each return, and `burst` itself has to stay writable for Stamp. A
        // null result is kept like a good one.
        if (!burst) return std::shared_ptr<const Picture>();
        TextLook look;
        look.color = Palette::White;
        look.outlineWidth = 7;
        auto word = PaintText("POW!", {.fontSize = 70, .wrap = false}, look, 230, 100);
        if (word) Stamp(*burst, *word, {128, 132});
        burst->name = "graffiti/pow";
        return std::shared_ptr<const Picture>(burst);
    }();
    return pow;
}

} // namespace hr::props
