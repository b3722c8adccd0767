/*
 * Works out where a rectangle sits from its anchors, pivot and size, and keeps the transform's
 * local x and y in step. The public calls look up a Within through Placement and hand it to the
 * ...Within versions, which a pass down the tree can call directly with what it already knows. The
 * last position written to the transform is remembered, so a later difference shows that other
 * code moved it. Matrices are built by climbing from a rectangle to its canvas's root, and UiSpace
 * applies or inverts them for points on the screen.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace hr {

namespace {

// A move this small is rounding in the transform, not a move made by other code.
constexpr float MoveTolerance = 1e-3f;

Canvas* OwnCanvas(const Object& object) {
    Canvas* canvas = object.Get<Canvas>();
    return canvas;
}

} // namespace

bool UiRect::IsCanvasRoot() const {
    if (!OwnCanvas(object())) return false;
    // A canvas below another canvas that has a rectangle is not a root, so it is laid out by its
    // anchors like any other rectangle.
    for (Object* o = object().Parent(); o; o = o->Parent())
        if (o->Get<Canvas>() && o->Get<UiRect>()) return false;
    return true;
}

UiRect* UiRect::ParentRect() const {
    if (IsCanvasRoot()) return nullptr;
    Object* parent = object().Parent();
    return parent ? parent->Get<UiRect>() : nullptr;
}

Canvas* UiRect::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Object* o = &object(); o; o = o->Parent()) {
        // The climb goes on past the first canvas found, so the outermost wins, but it ends at the
        // first object without a rectangle.
        if (!o->Get<UiRect>()) break;
        if (Canvas* c = o->Get<Canvas>()) found = c;
    }
    return found;
}

UiRect::Within UiRect::Placement() const {
    Within within;
    if (IsCanvasRoot()) {
        const bool screen = object().Get<Canvas>()->space == CanvasSpace::Screen;
        within.screenRoot = screen;
        within.worldRoot = !screen;
        return within;
    }
    Object* parent = object().Parent();
    within.parent = parent ? parent->Get<UiRect>() : nullptr;
    // Size looks up the parent's own placement in turn, so one lookup climbs all the way to the
    // root.
    if (within.parent) within.parentSize = within.parent->Size();
    return within;
}

Vec2 UiRect::Size() const {
    return SizeWithin(Placement());
}

Rect UiRect::LocalRect() const {
    Vec2 size = Size();
    // The pivot is the local origin: a pivot of (0.5, 0) and a size of (100, 40) give (-50, 0) to
    // (50, 40).
    Vec2 min = -pivot * size;
    return {min, min + size};
}

void UiRect::SetSize(Vec2 size) {
    UiRect* parent = ParentRect();
    // Undoes SizeWithin: in a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a width of
    // 250 is stored as 50.
    Vec2 span = parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(0);
    sizeDelta = size - span;
}

void UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    // Comes after the anchors and pivot, because the reference point it adds to the position is
    // worked out from them.
    SetAnchoredPosition(position);
}

void UiRect::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // With left 30 and right 10 in a parent 400 wide, the width is 360 and the centre moves by 10
    // to 210, so the left edge lands at 30.
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

bool UiRect::MovedElsewhere() const {
    // Until something has been written there is nothing to compare with. Only x and y count as a
    // move; z, rotation and scale are never written here.
    if (!hasWritten_) return false;
    Vec2 now{transform().localPosition.x, transform().localPosition.y};
    return std::abs(now.x - written_.x) > MoveTolerance || std::abs(now.y - written_.y) > MoveTolerance;
}

Vec2 UiRect::AnchoredPosition() const {
    // Where it sits in its parent is only looked up when the transform must be read.
    return hasWritten_ && !MovedElsewhere() ? anchored_ : AnchoredPositionWithin(Placement());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    SetAnchoredPositionWithin(Placement(), position);
}

void UiRect::Sync() {
    SyncWithin(Placement());
}

Mat4 UiRect::LocalMatrix(bool withDrawOffset) const {
    return LocalMatrixWithin(Placement(), withDrawOffset);
}

Vec2 UiRect::SizeWithin(const Within& within) const {
    if (within.screenRoot) return ReferenceScreen;
    if (!within.parent) return sizeDelta;
    return within.parentSize * (anchorMax - anchorMin) + sizeDelta;
}

Vec2 UiRect::ReferencePointWithin(const Within& within) const {
    // Puts the origin of screen pixels at the bottom left of the screen, wherever the root's pivot
    // is.
    if (within.screenRoot) return pivot * ReferenceScreen;
    if (!within.parent) return Vec2(0);
    // The parent's LocalRect, worked out as it works it out.
    Vec2 min = -within.parent->pivot * within.parentSize;
    Rect pr{min, min + within.parentSize};
    // The pivot picks the point between the two anchors. In a centred parent 400 wide, anchors at
    // 0.25 and 0.75 give -100 and 100; a pivot of 0 then refers to -100, and one of 0.5 to 0.
    Vec2 lo = pr.min + pr.Size() * anchorMin;
    Vec2 hi = pr.min + pr.Size() * anchorMax;
    return lo + (hi - lo) * pivot;
}

Vec2 UiRect::AnchoredPositionWithin(const Within& within) const {
    // A rectangle not yet placed, or moved through its transform, reads its place from the transform.
    if (!hasWritten_ || MovedElsewhere()) {
        Vec2 now{transform().localPosition.x, transform().localPosition.y};
        // A transform still at zero before the first write counts as not placed, so the rectangle
        // starts at its reference point instead of at the parent's pivot.
        if (!hasWritten_ && now == Vec2(0)) return anchored_;
        return now - ReferencePointWithin(within);
    }
    // The stored offset outlives a change of the anchors or of the parent's size; the next Sync
    // moves the transform to match.
    return anchored_;
}

void UiRect::SetAnchoredPositionWithin(const Within& within, Vec2 position) {
    anchored_ = position;
    Vec2 at = within.worldRoot ? position : ReferencePointWithin(within) + position;
    transform().localPosition.x = at.x;
    transform().localPosition.y = at.y;
    // Must equal what the transform was just given, or the next read would take this write for a
    // move by other code.
    written_ = at;
    hasWritten_ = true;
}

void UiRect::SyncWithin(const Within& within) {
    if (within.worldRoot) {
        // A world canvas is placed by its transform alone.
        anchored_ = {transform().localPosition.x, transform().localPosition.y};
        written_ = anchored_;
        hasWritten_ = true;
        return;
    }
    // The argument is read before the transform is overwritten, so a move made elsewhere becomes
    // the new anchored position instead of being lost.
    SetAnchoredPositionWithin(within, AnchoredPositionWithin(within));
}

Mat4 UiRect::LocalMatrixWithin(const Within& within, bool withDrawOffset) const {
    // The place comes from the anchors, not the transform, so the matrix is right even before Sync
    // has run. Depth, rotation and scale still come from the transform.
    Vec2 at = ReferencePointWithin(within) + AnchoredPositionWithin(within);
    if (withDrawOffset) at += drawOffset;
    const Transform& t = transform();
    return Compose(Vec3(at, t.localPosition.z), t.localRotation, t.localScale);
}

Mat4 UiRect::CanvasMatrix(bool withDrawOffset) const {
    Mat4 m{1.0f};
    // Each parent multiplies from the left, so a point passes through the nearest rectangle first.
    // With draw offsets on, an ancestor's offset carries its children along.
    for (const UiRect* r = this; r && !r->IsCanvasRoot(); r = r->ParentRect()) m = r->LocalMatrix(withDrawOffset) * m;
    return m;
}

Mat4 UiRect::ScreenMatrix(bool withDrawOffset) const {
    Mat4 local = CanvasMatrix(withDrawOffset);
    Canvas* canvas = RootCanvas();
    if (!canvas || canvas->space == CanvasSpace::World) return local;
    const UiRect* root = canvas->object().Get<UiRect>();
    // The root's own matrix moves the origin from its pivot to the screen's bottom left.
    return root->LocalMatrix(withDrawOffset) * local;
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    Rect r = LocalRect();
    // Unlike ScreenCorners, this trusts the transform, so changed anchors show here only after a
    // Sync.
    const Transform& t = transform();
    return {t.TransformPoint({r.min.x, r.min.y, 0}), t.TransformPoint({r.min.x, r.max.y, 0}),
            t.TransformPoint({r.max.x, r.max.y, 0}), t.TransformPoint({r.max.x, r.min.y, 0})};
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
    Rect r = LocalRect();
    Mat4 m = ScreenMatrix();
    auto at = [&](float x, float y) { return Vec2(m * Vec4(x, y, 0, 1)); };
    return {at(r.min.x, r.min.y), at(r.min.x, r.max.y), at(r.max.x, r.max.y), at(r.max.x, r.min.y)};
}

Vec2 UiRect::ScreenCenter() const {
    return UiSpace::LocalToScreen(*this, LocalRect().Center());
}

namespace UiSpace {

bool ScreenToLocal(const UiRect& rect, Vec2 screen, Vec2& local) {
    Canvas* canvas = rect.RootCanvas();
    if (!canvas || canvas->space != CanvasSpace::Screen) return false;
    // Taken without the draw offset, so a graphic shifted by it is still hit at its layout place.
    Mat4 m = rect.ScreenMatrix();
    // The rectangle's plane is z = 0; with no tilt, undo the matrix in the plane.
    glm::mat2 linear{Vec2(m[0]), Vec2(m[1])};
    float det = glm::determinant(linear);
    // A zero scale on either axis makes the determinant zero, and there is no inverse; `local` is
    // then left as it was.
    if (std::abs(det) < 1e-8f) return false;
    local = glm::inverse(linear) * (screen - Vec2(m[3]));
    return true;
}

Vec2 LocalToScreen(const UiRect& rect, Vec2 local) {
    return Vec2(rect.ScreenMatrix() * Vec4(local, 0, 1));
}

Vec2 ScreenToViewport(Vec2 screen) {
    return screen / ReferenceScreen;
}
Vec2 ViewportToScreen(Vec2 viewport) {
    return viewport * ReferenceScreen;
}

bool Contains(const UiRect& rect, Vec2 screen) {
    Vec2 local;
    // `local` is read only when the conversion succeeded, as it holds nothing useful otherwise.
    return ScreenToLocal(rect, screen, local) && rect.LocalRect().Contains(local);
}

} // namespace UiSpace

UiRect& AddUiChild(Object& parent, std::string name) {
    Object& child = parent.AddChild(std::move(name));
    return child.Add<UiRect>();
}

} // namespace hr
