/*
 * Builds closed outlines in the plane and fills them with triangles. The edge from the last point
 * back to the first is implied. Stroke checks its winding with SignedArea and reverses the points
 * if needed, and Triangulate uses the same sign to accept either winding before it clips corners
 * off a ring of indices.
 */
#include "art/kit/Outline.h"

#include <algorithm>
#include <cmath>

namespace hr::kit {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside; a, b, c must run counter-clockwise.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

void AddArc(Outline& out, Vec2 center, float radius, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = Lerp(from, to, float(i) / segments);
        out.push_back(center + radius * Vec2(std::cos(a), std::sin(a)));
    }
}

} // namespace

Outline RoundedRect(Vec2 size, float radius, int cornerSegments) {
    Vec2 half = size * 0.5f;
    // Capped at half the shorter side: a 2 by 1 rectangle asked for 0.8 gets 0.5.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    Vec2 inner = half - Vec2(radius);
    Outline out;
    const Vec2 corners[] = {{inner.x, -inner.y}, {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}};
    for (int k = 0; k < 4; ++k) {
        // Corners run from the lower right, their quarter turns starting at -90, 0, 90 and 180
        // degrees.
        float start = -0.5f * Pi + 0.5f * Pi * k;
        if (radius > 0)
            AddArc(out, corners[k], radius, start, start + 0.5f * Pi, cornerSegments);
        else
            out.push_back(corners[k]);
    }
    return out;
}

Outline Ellipse(Vec2 radii, int segments) {
    Outline out;
    for (int i = 0; i < segments; ++i) {
        float a = 2 * Pi * i / segments;
        out.push_back(radii * Vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

Outline Arc(float radius, float fromDegrees, float toDegrees, float thickness, int segments) {
    if (toDegrees < fromDegrees) std::swap(fromDegrees, toDegrees);
    float from = fromDegrees * DegToRad, to = toDegrees * DegToRad, half = thickness * 0.5f;
    Outline out;
    AddArc(out, {}, radius + half, from, to, segments);
    Vec2 endCenter = radius * Vec2(std::cos(to), std::sin(to));
    // Half a turn about the band's centre line, from the outer edge to the inner one; the inner
    // edge is then walked backwards so the outline stays one loop.
    AddArc(out, endCenter, half, to, to + Pi, 4);
    for (int i = segments; i >= 0; --i) {
        float a = Lerp(from, to, float(i) / segments);
        out.push_back((radius - half) * Vec2(std::cos(a), std::sin(a)));
    }
    Vec2 startCenter = radius * Vec2(std::cos(from), std::sin(from));
    AddArc(out, startCenter, half, from + Pi, from + 2 * Pi, 4);
    // The round ends repeat the band's corner points; drop the repeats.
    Outline clean;
    for (Vec2 p : out)
        if (clean.empty() || glm::distance(clean.back(), p) > 1e-6f) clean.push_back(p);
    if (clean.size() > 1 && glm::distance(clean.front(), clean.back()) < 1e-6f) clean.pop_back();
    return clean;
}

Outline Stroke(std::span<const Vec2> points, float width, int endSegments) {
    Outline out;
    std::size_t n = points.size();
    if (n < 2) return out;
    float half = width * 0.5f;
    auto normalAt = [&](std::size_t i) {
        // Runs from the previous point to the next, using the point itself at either end. The two
        // must differ, or there is no direction to normalise. At a 35 degree bend between equal
        // legs the band narrows to about 95 percent.
        Vec2 d = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        d = glm::normalize(d);
        return Vec2(-d.y, d.x);
    };
    // Left side forwards, a round end, the right side back, a round start.
    for (std::size_t i = 0; i < n; ++i) out.push_back(points[i] + normalAt(i) * half);
    Vec2 endN = normalAt(n - 1);
    float endAngle = std::atan2(endN.y, endN.x);
    // Steps 0 and endSegments are the side points themselves, so four segments add three points:
    // 45, 90 and 135 degrees clockwise from the left normal, the middle one straight ahead.
    for (int s = 1; s < endSegments; ++s) {
        float a = endAngle - Pi * s / endSegments;
        out.push_back(points[n - 1] + half * Vec2(std::cos(a), std::sin(a)));
    }
    for (std::size_t i = n; i-- > 0;) out.push_back(points[i] - normalAt(i) * half);
    Vec2 startN = -normalAt(0);
    float startAngle = std::atan2(startN.y, startN.x);
    for (int s = 1; s < endSegments; ++s) {
        float a = startAngle - Pi * s / endSegments;
        out.push_back(points[0] + half * Vec2(std::cos(a), std::sin(a)));
    }
    // Left side out and right side back runs clockwise on a straight band, so the flip is the
    // usual case.
    if (SignedArea(out) < 0) std::reverse(out.begin(), out.end());
    return out;
}

float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area * 0.5f;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline) {
    std::vector<std::uint32_t> out;
    std::vector<std::uint32_t> ring(outline.size());
    for (std::uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    // Reverses the ring, not the outline, so the indices still refer to the caller's order.
    if (SignedArea(outline) < 0) std::reverse(ring.begin(), ring.end());
    // Ear clipping: cut off a convex corner with no other point inside, until a triangle is left.
    std::size_t guard = ring.size() * ring.size() + 8;
    std::size_t i = 0, misses = 0;
    while (ring.size() > 3 && guard-- > 0) {
        std::size_t n = ring.size();
        std::uint32_t a = ring[(i + n - 1) % n], b = ring[i % n], c = ring[(i + 1) % n];
        Vec2 pa = outline[a], pb = outline[b], pc = outline[c];
        bool ear = Cross(pb - pa, pc - pb) > 1e-12f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            std::uint32_t q = ring[k];
            // Compared by index, so another point at the same place as a corner still blocks the
            // ear.
            if (q == a || q == b || q == c) continue;
            if (InTriangle(outline[q], pa, pb, pc)) ear = false;
        }
        if (ear || misses > n) {
            // After a full round without an ear only flat or tangled corners are left: drop one.
            if (Cross(pb - pa, pc - pb) > 1e-12f) out.insert(out.end(), {a, b, c});
            ring.erase(ring.begin() + long(i % n));
            // The next corner has moved into this slot; the modulo wraps round when the last one
            // was removed.
            i = i % ring.size();
            misses = 0;
        } else {
            i = (i + 1) % n;
            ++misses;
        }
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

} // namespace hr::kit
