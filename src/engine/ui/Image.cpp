/*
 * Turns a picture, its region and the fill settings into quads or a fan, and keeps the resulting
 * mesh until an input changes. Built compares the current inputs with those of the last build and
 * calls Build only when they differ. Build fits the rectangle, lets the image type choose the
 * shape, then maps the new vertices' uv into the region. The shape builders therefore work in 0..1
 * of the region, with y up on screen and v down the picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/UiRect.h"

namespace hr {

namespace {

// Fits a picture of `aspect` (width / height) inside `r`, centred.
Rect FitAspect(const Rect& r, float aspect) {
    Vec2 size = r.Size();
    if (size.x <= 0 || size.y <= 0 || aspect <= 0) return r;
    // The tighter side decides: a 200 x 100 rectangle with aspect 1 gives 100 x 100, with 50 left
    // free at either side.
    Vec2 fitted = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
    Vec2 min = r.Center() - fitted * 0.5f;
    return {min, min + fitted};
}

// The point where a ray from the centre at `degrees` leaves the rectangle.
Vec2 RimPoint(const Rect& r, float degrees) {
    Vec2 half = r.Size() * 0.5f;
    Vec2 dir{std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
    // The nearer side is the one hit; a direction almost parallel to a side gets a huge distance
    // instead of a division by nearly zero.
    float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return r.Center() + dir * std::min(tx, ty);
}

float OriginDegrees(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: return 270;
    }
    return 270;
}

} // namespace

void Image::SetFillAmount(float amount) {
    // Not-a-number is tested first because clamp would let it through, and as it never equals
    // itself Built would rebuild on every call.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

// Reads the picture without a check, so callers must have made sure there is one.
Vec2 Image::RegionPixels() const {
    return Vec2(static_cast<float>(picture->width), static_cast<float>(picture->height)) * region.Size();
}

void Image::Build(UiMesh& mesh) const {
    UiRect* rect = Rectangle();
    if (!rect) return;
    Rect r = rect->LocalRect();
    Color c = DrawColor();
    bool hasPicture = picture && !picture->Empty();
    if (preserveAspect && hasPicture && type != ImageType::Sliced && RegionPixels().y > 0)
        r = FitAspect(r, RegionPixels().x / RegionPixels().y);
    // The mesh may already hold other vertices, so only those from here on are remapped. With a
    // region from 0.5 to 0.75 across, u 0.5 becomes 0.625.
    std::size_t first = mesh.vertices.size();
    switch (type) {
    case ImageType::Simple: mesh.Quad(picture, r.min, r.max, {0, 0}, {1, 1}, c); break;
    case ImageType::Sliced:
        if (hasPicture)
            BuildSliced(mesh, r, c);
        else
            mesh.Quad(picture, r.min, r.max, {0, 0}, {1, 1}, c);
        break;
    case ImageType::Filled: BuildFilled(mesh, r, c); break;
    }
    // The shapes above map the whole picture; narrow that to the region.
    if (region != Rect{{0, 0}, {1, 1}})
        for (std::size_t i = first; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].uv = region.min + mesh.vertices[i].uv * region.Size();
}

// A new field that Build reads must be added here and to the tuple in the same order, or changing
// it would leave the old mesh showing.
Image::Inputs Image::CurrentInputs(const Rect& area) const {
    return {picture.get(),
            picture ? picture->width : 0,
            picture ? picture->height : 0,
            region,
            area,
            type,
            preserveAspect,
            border,
            borderScale,
            fillMethod,
            fillOrigin,
            fillClockwise,
            fillAmount_,
            DrawColor()};
}

const UiMesh& Image::Built(UiMesh&, const Rect& area) const {
    Inputs now = CurrentInputs(area);
    if (!hasBuilt_ || !(now == builtFrom_)) {
        built_.Clear();
        Build(built_);
        builtFrom_ = now;
        hasBuilt_ = true;
    }
    return built_;
}

void Image::OnDisabled() {
    built_.Clear();
    hasBuilt_ = false;
}

void Image::BuildSliced(UiMesh& mesh, const Rect& r, Color c) const {
    Vec2 pixels = RegionPixels();
    float w = std::max(pixels.x, 1.0f), h = std::max(pixels.y, 1.0f);
    // Margins on screen; squeezed evenly when the rectangle is smaller than both margins together.
    float left = border.x * borderScale, bottom = border.y * borderScale;
    float right = border.z * borderScale, top = border.w * borderScale;
    // Margins of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each; their uv stays whole, so
    // corners shrink rather than get cropped.
    float kx = left + right > r.Width() && left + right > 0 ? r.Width() / (left + right) : 1.0f;
    float ky = bottom + top > r.Height() && bottom + top > 0 ? r.Height() / (bottom + top) : 1.0f;
    float xs[4] = {r.min.x, r.min.x + left * kx, r.max.x - right * kx, r.max.x};
    float ys[4] = {r.min.y, r.min.y + bottom * ky, r.max.y - top * ky, r.max.y};
    float us[4] = {0, border.x / w, 1 - border.z / w, 1};
    float vs[4] = {1, 1 - border.y / h, border.w / h, 0}; // v runs down the picture
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            mesh.Quad(picture, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, c);
}

void Image::BuildFilled(UiMesh& mesh, const Rect& r, Color c) const {
    float a = fillAmount_;
    // An empty fill adds nothing, which also keeps the sweep that BuildRadial divides by from
    // being zero.
    if (a <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        BuildRadial(mesh, r, c);
        return;
    }
    Rect part = r;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == FillOrigin::Right) {
            part.min.x = r.max.x - r.Width() * a;
            uvMin.x = 1 - a;
        } else {
            part.max.x = r.min.x + r.Width() * a;
            uvMax.x = a;
        }
    } else {
        if (fillOrigin == FillOrigin::Top) {
            part.min.y = r.max.y - r.Height() * a;
            // The top of the picture is v 0, so a fill from the top keeps 0..a and one from the
            // bottom keeps 1 - a..1.
            uvMax.y = a;
        } else {
            part.max.y = r.min.y + r.Height() * a;
            uvMin.y = 1 - a;
        }
    }
    mesh.Quad(picture, part.min, part.max, uvMin, uvMax, c);
}

void Image::BuildRadial(UiMesh& mesh, const Rect& r, Color c) const {
    // A fan from the centre to the rim; between the start, the corners passed and the end the rim runs
    // straight, so those points are all it needs.
    float start = OriginDegrees(fillOrigin);
    float sweep = 360.0f * fillAmount_ * (fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    Vec2 half = r.Size() * 0.5f;
    float cornerAngle = std::atan2(half.y, half.x) * RadToDeg;
    float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
    std::vector<float> passed;
    for (float corner : corners) {
        // The sweep can run below 0 or past 360 degrees, so each corner is also tried a turn
        // earlier and later. From 180 clockwise at 0.4 it ends at 36, and a square's corners at
        // 135 and 45 are passed.
        for (float k = -1; k <= 1; ++k) {
            float at = corner + 360 * k;
            float t = (at - start) / sweep;
            if (t > 0 && t < 1) passed.push_back(at);
        }
    }
    // Ordered by share of the sweep, not by angle, so that clockwise fans also meet their corners
    // in turn.
    std::sort(passed.begin(), passed.end(),
              [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    angles.insert(angles.end(), passed.begin(), passed.end());
    angles.push_back(start + sweep);

    auto vertex = [&](Vec2 p) {
        Vec2 t = (p - r.min) / r.Size();
        return UiVertex{p, {t.x, 1 - t.y}, c};
    };
    std::vector<UiVertex> fan{vertex(r.Center())};
    for (float angle : angles) fan.push_back(vertex(RimPoint(r, angle)));
    mesh.Fan(picture, fan);
}

} // namespace hr
