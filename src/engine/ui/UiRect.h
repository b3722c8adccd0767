#pragma once

// An interface rectangle. Its placement comes from anchors in the parent's rectangle (fractions 0..1),
// a pivot (the point of its own rectangle that sits at the anchored position) and a size on top of the
// anchors' span. All values are in reference pixels with y up. The object's transform is kept in step:
// its local position is the pivot's place in the parent, so a tween or a re-parent that moves the
// transform moves the rectangle too, and its scale and rotation apply as they do to any object.

#include <array>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class Canvas;
class Object;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    // The rectangle's size minus the span between its anchors (its plain size when the anchors meet).
    Vec2 sizeDelta{100, 100};
    // Shifts what is drawn without moving the rectangle for layout or touches (a pressed button sinks).
    Vec2 drawOffset{0};

    // The pivot's offset from the anchors' reference point.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    // The rectangle in its own space, relative to the pivot.
    Rect LocalRect() const;
    Vec2 Size() const;
    // Sets the size under the current anchors.
    void SetSize(Vec2 size);
    // Anchors at one point of the parent (0..1 each way), with the pivot there too, at `position`.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);
    // Fills the parent, less these insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The parent's rectangle, or null at a canvas's root.
    UiRect* ParentRect() const;
    // The canvas this rectangle belongs to (the outermost one above it), or null outside any canvas.
    Canvas* RootCanvas() const;
    bool IsCanvasRoot() const;

    // From local pixels to the root canvas's own space (pixels from the root's pivot).
    Mat4 CanvasMatrix(bool withDrawOffset = false) const;
    // From local pixels to reference-screen pixels, for a screen canvas; for a world canvas, the same as
    // CanvasMatrix.
    Mat4 ScreenMatrix(bool withDrawOffset = false) const;
    // Corners in world space, from the transform: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    // Corners in reference-screen pixels (screen canvases), in the same order.
    std::array<Vec2, 4> ScreenCorners() const;
    Vec2 ScreenCenter() const;

    // Writes the transform's local position from the anchors, first taking on any move made to the
    // transform directly. The interface does this for every rectangle each frame.
    void Sync();
    // From local pixels to the parent rectangle's (at a root: the canvas's placement).
    Mat4 LocalMatrix(bool withDrawOffset = false) const;

    // What a pass down a canvas's tree, parents before children, already knows of where a rectangle
    // sits, so that it need not be looked up the tree again for each rectangle.
    struct Within {
        const UiRect* parent = nullptr; // null at the canvas's root
        Vec2 parentSize{0};
        bool screenRoot = false;
        bool worldRoot = false;
    };
    // The same as Size, Sync and LocalMatrix for a rectangle placed as `within` says.
    Vec2 SizeWithin(const Within& within) const;
    void SyncWithin(const Within& within);
    Mat4 LocalMatrixWithin(const Within& within, bool withDrawOffset) const;
    // What its children are placed within, once it is placed as `within` says.
    Within ChildrenWithin(const Within& within) const { return {this, SizeWithin(within), false, false}; }

private:
    // Where it sits, looked up from the tree.
    Within Placement() const;
    Vec2 ReferencePointWithin(const Within& within) const;
    Vec2 AnchoredPositionWithin(const Within& within) const;
    void SetAnchoredPositionWithin(const Within& within, Vec2 position);
    bool MovedElsewhere() const;

    Vec2 anchored_{0};
    Vec2 written_{0};
    bool hasWritten_ = false;
};

// Conversions between reference-screen pixels and a rectangle's local pixels.
namespace UiSpace {
// False when the rectangle is not on a screen canvas or is squashed flat.
bool ScreenToLocal(const UiRect& rect, Vec2 screen, Vec2& local);
Vec2 LocalToScreen(const UiRect& rect, Vec2 local);
// Reference pixels to 0..1 across the screen and back.
Vec2 ScreenToViewport(Vec2 screen);
Vec2 ViewportToScreen(Vec2 viewport);
// Whether a screen point falls inside the rectangle (ignoring masks and touch flags).
bool Contains(const UiRect& rect, Vec2 screen);
} // namespace UiSpace

// Makes a child object with a rectangle, for building interfaces in code.
UiRect& AddUiChild(Object& parent, std::string name);

} // namespace hr
