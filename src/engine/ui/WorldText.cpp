/*
 * Makes text for the 3D world in two ways: as live objects, a world canvas with a stretched label
 * under it, or as a finished picture, by laying the text out, building its mesh and rasterizing
 * that on the processor.
 */
#include "engine/ui/WorldText.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaster.h"
#include "engine/ui/UiRect.h"

namespace hr {

namespace {

// The usual outline for a label over the 3D view, in pixels.
constexpr int LabelOutline = 5;

} // namespace

Text& AddWorldText(Object& parent, std::string name, Vec2 sizePixels, float metresPerPixel) {
    Object& canvasObject = parent.AddChild(std::move(name));
    UiRect& root = canvasObject.Add<UiRect>();
    // A world root has no parent rectangle, so this is its whole size.
    root.sizeDelta = sizePixels;
    canvasObject.Add<Canvas>().space = CanvasSpace::World;
    // Under an unscaled parent, 400 pixels at 0.005 make a label 2 metres wide.
    canvasObject.transform().localScale = Vec3(metresPerPixel);
    UiRect& label = AddUiChild(canvasObject, "Text");
    label.Stretch();
    Text& text = label.object().Add<Text>();
    text.outlineWidth = LabelOutline;
    text.wrap = true;
    return text;
}

std::shared_ptr<Picture> PaintText(const std::string& text, const TextSettings& settings, const TextLook& look,
                                   int width, int height) {
    // Starts at (0, 0) because the rasterizer's default origin is the picture's bottom left, at
    // one pixel to one.
    TextLayout layout =
        LayoutText(text, settings, Rect{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}});
    UiMesh mesh;
    BuildText(mesh, layout, look);
    UiDrawList list;
    list.vertices = mesh.vertices;
    list.indices = mesh.indices;
    // Each piece names its own picture, so it becomes a batch of its own over the shared vertices
    // and indices.
    for (const UiMesh::Piece& piece : mesh.pieces) {
        UiBatch batch;
        batch.picture = piece.picture;
        batch.firstIndex = piece.firstIndex;
        batch.indexCount = piece.indexCount;
        list.batches.push_back(batch);
    }
    auto picture = std::make_shared<Picture>(width, height);
    RasterizeDrawList(list, *picture);
    picture->name = text;
    return picture;
}

} // namespace hr
