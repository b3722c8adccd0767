#pragma once

// How the interface's screen batches are drawn. Most of the interface's pixels are the middles of its
// round boxes: a sliced picture stretched from one texel over the whole middle, one colour all over.
// The plan finds such quads (and quads of batches without a picture) and draws them as plain colour,
// without sampling a picture, and without blending where they are opaque; it drops the parts of them
// that a later opaque plain quad covers. The edges of a sliced box are strips that stretch one row or
// column of the picture: where that line is one colour (most of it, inside the rim) the strip is cut
// into a plain band and the sampled ends. Everything else is drawn as the batch says, in the batch's
// order. The picture comes out the same: only quads that do not overlap swap places.
//
// Internal to the renderer: the FrameDrawer builds one each frame and draws its runs.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/UiDrawList.h"

namespace hr {

struct InterfaceRun {
    std::size_t batch = 0; // the batch whose picture and masks it draws with
    // Plain colour: `texel` (premultiplied) is what the picture shows all over these quads, which are
    // drawn without it. `opaque` ones are drawn without blending.
    bool plain = false;
    bool opaque = false;
    Vec4 texel{1.0f};
    // Into the plan's indices, which come after the list's own (see Indices).
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class InterfacePlan {
public:
    // Plans the screen batches of `ui` (world canvases are drawn from the list as it is). Without
    // `plain` every quad samples its picture, in the batches' order, as the batches alone would draw.
    // `pixelsPerUnit` is the surface's pixels to an interface unit: how far a strip's picture is
    // shrunk, and so which of its smaller levels it samples.
    void Build(const UiDrawList& ui, bool plain = true, float pixelsPerUnit = 1.0f);

    // Vertices the plan adds after the list's own: plain quads trimmed to what shows of them.
    const std::vector<UiVertex>& AddedVertices() const { return vertices_; }
    // The runs' indices, into the list's vertices followed by the added ones. The buffer holds the
    // list's own indices first, so a run's first index already counts them.
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<InterfaceRun>& Runs() const { return runs_; }

private:
    struct Shape {
        std::size_t batch = 0;
        std::uint32_t firstIndex = 0; // in the list's indices
        std::uint32_t indexCount = 0; // 6 for a quad, 3 for a lone triangle
        Vec2 min{0}, max{0};          // on the screen
        bool plain = false, opaque = false, quad = false;
        bool oneColour = false; // all four corners the same colour, so it may be trimmed
        bool coversAll = false; // drawn wherever it lies: its batch tests no mask
        bool writesMask = false;
        bool oneUv = false; // shows one point of its picture all over, whatever colour that is
        Vec2 coverMin{0}, coverMax{0};
        Vec4 texel{1.0f};
        bool dropped = false;
        bool trimmed = false;
        // A strip: along `axis` its picture point goes from `uvFrom` at `from` to `uvTo` at `to` (the
        // whole strip's ends), and is the same across, so that any part of it can be drawn alone. A
        // piece of a cut strip is made from its corners.
        bool strip = false;
        bool piece = false;
        int axis = 0;
        float from = 0, to = 0;
        Vec2 uvFrom{0}, uvTo{0};
        Vec2 UvAt(Vec2 corner) const;
    };
    // Where along a strip's line of the picture every sample gives the same colour, in texels.
    struct Line {
        std::weak_ptr<const Picture> picture;
        std::uint64_t version = 0;
        int along = 0;    // the picture axis the line runs along
        float across = 0; // where it lies on the other one, in texels
        int levels = 0;   // how many of the picture's levels the strip may sample
        int start = 0;    // the texel along it that the band grows from
        bool found = false;
        float low = 0, high = 0;
        std::uint8_t colour[4] = {};
    };
    struct Group {
        std::size_t batch = 0;
        bool plain = false;
        std::vector<std::size_t> shapes;
    };

    void Collect(const UiDrawList& ui, bool plain, float pixelsPerUnit);
    // Adds a strip quad, cut into pieces round its plain band where it has one; false (and nothing
    // added) when the quad is no strip.
    bool CutStrip(const UiDrawList& ui, const Shape& strip, const std::shared_ptr<const Picture>& picture,
                  float pixelsPerUnit);
    const Line& LineOf(const std::shared_ptr<const Picture>& picture, int along, float across, int levels, int start);
    void Trim();
    void Arrange();
    void Emit(const UiDrawList& ui);

    std::vector<Shape> shapes_;
    std::vector<Group> groups_;
    std::size_t groupsUsed_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<InterfaceRun> runs_;
    std::vector<Line> lines_; // the lines looked at lately, most of them the same every frame
};

} // namespace hr
