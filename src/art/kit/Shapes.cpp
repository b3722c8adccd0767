#include "art/kit/Shapes.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "art/kit/Outline.h"

namespace hr::kit {
namespace {

constexpr float Tau = 2.0f * Pi;

bool SamePlace(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-7f;
}

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    if (SamePlace(v[a].position, v[b].position) || SamePlace(v[b].position, v[c].position) ||
        SamePlace(v[a].position, v[c].position))
        return;
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::uint32_t AddVertex(MeshData& mesh, Vec3 position, Vec3 normal = Axis::Up, Vec2 uv = Vec2(0)) {
    Vertex v;
    v.position = position;
    v.normal = normal;
    v.uv = uv;
    mesh.vertices.push_back(v);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// A grid of (columns + 1) x (rows + 1) vertices, `at(column, row)`. Seen from the front, columns run
// right and rows run up, so each quad is bottom-left, top-left, top-right (clockwise).
template <typename At>
MeshData Grid(int columns, int rows, At at) {
    MeshData mesh;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) AddVertex(mesh, at(c, r), Axis::Up, {float(c) / columns, float(r) / rows});
    auto index = [&](int c, int r) { return static_cast<std::uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            std::uint32_t bl = index(c, r), br = index(c + 1, r), tl = index(c, r + 1), tr = index(c + 1, r + 1);
            AddTriangle(mesh, bl, tl, tr);
            AddTriangle(mesh, bl, tr, br);
        }
    RecomputeNormals(mesh);
    return mesh;
}

struct WeldKey {
    long long x, y, z;
    bool operator==(const WeldKey&) const = default;
};
struct WeldHash {
    std::size_t operator()(const WeldKey& k) const {
        return std::hash<long long>()(k.x * 73856093LL ^ k.y * 19349663LL ^ k.z * 83492791LL);
    }
};

// A fan closing a ring of vertices around `center`, facing `normal`.
void Cap(MeshData& mesh, std::span<const Vec3> ring, Vec3 center, Vec3 normal) {
    std::uint32_t hub = AddVertex(mesh, center, normal, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec3 p : ring) AddVertex(mesh, p, normal);
    for (std::uint32_t i = 0; i + 1 < ring.size(); ++i) {
        std::uint32_t a = first + i, b = first + i + 1;
        Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position;
        if (glm::dot(glm::cross(pa - center, pb - center), normal) > 0)
            AddTriangle(mesh, hub, a, b);
        else
            AddTriangle(mesh, hub, b, a);
    }
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

} // namespace

void RecomputeNormals(MeshData& mesh, std::size_t firstVertex) {
    const float weldStep = 1e-5f;
    auto key = [&](Vec3 p) {
        return WeldKey{std::llround(p.x / weldStep), std::llround(p.y / weldStep), std::llround(p.z / weldStep)};
    };
    std::unordered_map<WeldKey, Vec3, WeldHash> sums;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a < firstVertex || b < firstVertex || c < firstVertex) continue;
        Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
        Vec3 n = glm::cross(pb - pa, pc - pa); // area-weighted, outward for clockwise-from-outside
        for (Vec3 p : {pa, pb, pc}) sums[key(p)] += n;
    }
    for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i) {
        auto it = sums.find(key(mesh.vertices[i].position));
        if (it == sums.end()) continue;
        float len = glm::length(it->second);
        if (len > 1e-12f) mesh.vertices[i].normal = it->second / len;
    }
}

MeshData Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& at) {
    return Grid(columns, rows, [&](int c, int r) { return at(float(c) / columns, float(r) / rows); });
}

MeshData RoundedBox(Vec3 size, float bevel, int bevelSegments) {
    Vec3 half = size * 0.5f;
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    Vec3 inner = half - Vec3(bevel);
    bevelSegments = std::max(1, bevelSegments);
    // Coordinates along one axis of a face: the flat middle is one cell, each bevel several.
    auto steps = [&](int axis) {
        std::vector<float> s;
        for (int i = 0; i <= bevelSegments; ++i) s.push_back(-half[axis] + bevel * float(i) / bevelSegments);
        for (int i = 0; i <= bevelSegments; ++i) s.push_back(inner[axis] + bevel * float(i) / bevelSegments);
        if (inner[axis] <= 0) s.erase(s.begin() + bevelSegments); // no flat middle: drop the repeat
        return s;
    };
    MeshData mesh;
    // Each face: its normal axis and sign and two in-plane axes. The grid's columns must run right seen
    // from outside, which holds when cross(right, up) points inwards.
    struct Face {
        int axis;
        float sign;
        int right, up;
    };
    const Face faces[] = {{0, 1, 2, 1}, {0, -1, 2, 1}, {1, 1, 0, 2}, {1, -1, 0, 2}, {2, 1, 0, 1}, {2, -1, 0, 1}};
    for (const Face& f : faces) {
        Vec3 normal(0), right(0), up(0);
        normal[f.axis] = f.sign;
        right[f.right] = 1;
        up[f.up] = 1;
        float rightSign = glm::dot(glm::cross(right, up), normal) < 0 ? 1.0f : -1.0f;
        std::vector<float> us = steps(f.right), vs = steps(f.up);
        int columns = int(us.size()) - 1, rows = int(vs.size()) - 1;
        MeshData part = Grid(columns, rows, [&](int c, int r) {
            Vec3 p;
            p[f.axis] = f.sign * half[f.axis];
            p[f.right] = rightSign * us[c];
            p[f.up] = vs[r];
            return p;
        });
        for (Vertex& v : part.vertices) {
            Vec3 core = glm::clamp(v.position, -inner, inner);
            Vec3 out = v.position - core;
            float len = glm::length(out);
            Vec3 n = len > 1e-9f ? out / len : Vec3(0);
            if (len <= 1e-9f) n[f.axis] = f.sign;
            v.position = core + n * bevel;
            v.normal = n;
        }
        mesh.Append(part);
    }
    return mesh;
}

MeshData Ellipsoid(Vec3 radii, int segments, int rings) {
    MeshData mesh = Grid(segments, rings, [&](int c, int r) {
        float a = Tau * float(c % segments) / segments, polar = Pi * float(r) / rings;
        return Vec3(std::sin(polar) * std::cos(a), -std::cos(polar), std::sin(polar) * std::sin(a)) * radii;
    });
    for (Vertex& v : mesh.vertices) v.normal = glm::normalize(v.position / (radii * radii));
    return mesh;
}

MeshData Sphere(float radius, int segments, int rings) {
    return Ellipsoid(Vec3(radius), segments, rings);
}

MeshData Lathe(std::span<const Vec2> profile, int segments) {
    return Grid(segments, int(profile.size()) - 1, [&](int c, int r) {
        float a = Tau * float(c % segments) / segments;
        return Vec3(profile[r].x * std::cos(a), profile[r].y, profile[r].x * std::sin(a));
    });
}

MeshData Capsule(float radius, float height, int segments, int capRings) {
    height = std::max(height, 2 * radius);
    std::vector<Vec2> profile;
    for (int i = 0; i <= capRings; ++i) {
        float a = 0.5f * Pi * i / capRings;
        profile.push_back({radius * std::sin(a), radius * (1 - std::cos(a))});
    }
    for (int i = 0; i <= capRings; ++i) {
        float a = 0.5f * Pi * i / capRings;
        profile.push_back({radius * std::cos(a), height - radius + radius * std::sin(a)});
    }
    return Lathe(profile, segments);
}

MeshData Frustum(float bottomRadius, float topRadius, float height, float bevel, int segments) {
    bevel = std::clamp(bevel, 0.0f, std::min(bottomRadius, height * 0.5f));
    const int arcSteps = 3;
    std::vector<Vec2> profile{{0, 0}};
    Vec2 bottomRim{bottomRadius, 0}, topRim{topRadius, height};
    Vec2 side = glm::normalize(topRim - bottomRim);
    if (bevel > 0) {
        // Round the bottom rim between the floor and the side.
        for (int i = 0; i <= arcSteps; ++i) {
            float t = float(i) / arcSteps;
            Vec2 a = bottomRim - Vec2(bevel, 0), b = bottomRim + side * bevel;
            Vec2 q = Lerp(Lerp(a, bottomRim, t), Lerp(bottomRim, b, t), t);
            profile.push_back(q);
        }
    } else {
        profile.push_back(bottomRim);
    }
    if (topRadius > 0 && bevel > 0) {
        float topBevel = std::min(bevel, topRadius);
        for (int i = 0; i <= arcSteps; ++i) {
            float t = float(i) / arcSteps;
            Vec2 a = topRim - side * topBevel, b = topRim - Vec2(topBevel, 0);
            profile.push_back(Lerp(Lerp(a, topRim, t), Lerp(topRim, b, t), t));
        }
    } else {
        profile.push_back(topRim);
    }
    profile.push_back({0, height});
    return Lathe(profile, segments);
}

MeshData Cylinder(float radius, float height, float bevel, int segments) {
    return Frustum(radius, radius, height, bevel, segments);
}

MeshData Torus(float ringRadius, float tubeRadius, int segments, int sides) {
    // Rows run around the tube from the inside, under, to the outside and over; columns around the ring.
    return Grid(segments, sides, [&](int c, int r) {
        float a = Tau * float(c % segments) / segments, b = Pi + Tau * float(r % sides) / sides;
        float radial = ringRadius + tubeRadius * std::cos(b);
        return Vec3(radial * std::cos(a), tubeRadius * std::sin(b), radial * std::sin(a));
    });
}

MeshData Loft(std::span<const LoftSection> sections, int segments, Vec3 forward, bool capEnds) {
    std::size_t n = sections.size();
    if (n < 2) return {};
    std::vector<Vec3> tangents(n), rights(n), forwards(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 d = sections[std::min(i + 1, n - 1)].center - sections[i > 0 ? i - 1 : 0].center;
        tangents[i] = glm::length(d) > 1e-9f ? glm::normalize(d) : Axis::Up;
    }
    // The first frame is square to `forward`; later ones are carried along without twist.
    Vec3 f = forward - tangents[0] * glm::dot(forward, tangents[0]);
    if (glm::length(f) < 1e-4f) f = Axis::Right - tangents[0] * glm::dot(Axis::Right, tangents[0]);
    forwards[0] = glm::normalize(f);
    rights[0] = glm::cross(tangents[0], forwards[0]);
    for (std::size_t i = 1; i < n; ++i) {
        Vec3 axis = glm::cross(tangents[i - 1], tangents[i]);
        Quat turn{1, 0, 0, 0};
        if (glm::length(axis) > 1e-6f) {
            float angle = std::acos(std::clamp(glm::dot(tangents[i - 1], tangents[i]), -1.0f, 1.0f));
            turn = glm::angleAxis(angle, glm::normalize(axis));
        }
        forwards[i] = glm::normalize(turn * forwards[i - 1]);
        rights[i] = glm::cross(tangents[i], forwards[i]);
    }
    auto ringPoint = [&](std::size_t i, int c) {
        const LoftSection& s = sections[i];
        float a = Tau * float(c % segments) / segments;
        float ca = std::cos(a), sa = std::sin(a);
        float e = 2.0f / (2.0f + 6.0f * std::clamp(s.squareness, 0.0f, 1.0f));
        float x = std::copysign(std::pow(std::abs(ca), e), ca), z = std::copysign(std::pow(std::abs(sa), e), sa);
        return s.center + rights[i] * (x * s.radii.x) + forwards[i] * (z * s.radii.y);
    };
    MeshData mesh = Grid(segments, int(n) - 1, [&](int c, int r) { return ringPoint(std::size_t(r), c); });
    if (capEnds) {
        for (std::size_t end : {std::size_t(0), n - 1}) {
            if (std::max(sections[end].radii.x, sections[end].radii.y) < 1e-5f) continue;
            std::vector<Vec3> ring;
            for (int c = 0; c <= segments; ++c) ring.push_back(ringPoint(end, c));
            Cap(mesh, ring, sections[end].center, end == 0 ? -tangents[0] : tangents[n - 1]);
        }
    }
    return mesh;
}

MeshData Tube(std::span<const Vec3> points, std::span<const float> radii, int segments, int samplesPerSpan) {
    std::size_t n = std::min(points.size(), radii.size());
    if (n < 2) return {};
    std::vector<LoftSection> sections;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Vec3 p0 = points[i > 0 ? i - 1 : 0], p1 = points[i], p2 = points[i + 1], p3 = points[std::min(i + 2, n - 1)];
        for (int s = 0; s < samplesPerSpan; ++s) {
            float t = float(s) / samplesPerSpan, eased = t * t * (3 - 2 * t);
            sections.push_back({CatmullRom(p0, p1, p2, p3, t), Vec2(Lerp(radii[i], radii[i + 1], eased))});
        }
    }
    sections.push_back({points[n - 1], Vec2(radii[n - 1])});
    return Loft(sections, segments);
}

MeshData Tube(std::span<const Vec3> points, float startRadius, float endRadius, int segments, int samplesPerSpan) {
    std::vector<float> radii;
    for (std::size_t i = 0; i < points.size(); ++i)
        radii.push_back(Lerp(startRadius, endRadius, points.size() > 1 ? float(i) / float(points.size() - 1) : 0.0f));
    return Tube(points, radii, segments, samplesPerSpan);
}

MeshData Disc(Vec2 radii, int segments) {
    return FlatShape(Ellipse(radii, segments));
}

MeshData FlatShape(std::span<const Vec2> outline) {
    MeshData mesh;
    for (Vec2 p : outline) AddVertex(mesh, Vec3(p, 0), -Axis::Forward, p);
    std::vector<std::uint32_t> tris = Triangulate(outline);
    // A viewer on the -z side sees x to the right and y up, so the plane's counter-clockwise triangles
    // are reversed to read clockwise.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) AddTriangle(mesh, tris[i], tris[i + 2], tris[i + 1]);
    return mesh;
}

MeshData Extrude(std::span<const Vec2> outline, float depth) {
    MeshData mesh = FlatShape(outline);
    MeshData back = FlatShape(outline);
    mesh.Append(back, Compose(Vec3(0, 0, depth), Quat(1, 0, 0, 0), Vec3(1, 1, -1)));
    Outline ring(outline.begin(), outline.end());
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        Vec2 d = b - a;
        if (glm::length(d) < 1e-7f) continue;
        Vec3 n = glm::normalize(Vec3(d.y, -d.x, 0));
        std::uint32_t fa = AddVertex(mesh, Vec3(a, 0), n), fb = AddVertex(mesh, Vec3(b, 0), n);
        std::uint32_t ba = AddVertex(mesh, Vec3(a, depth), n), bb = AddVertex(mesh, Vec3(b, depth), n);
        AddTriangle(mesh, fa, bb, ba);
        AddTriangle(mesh, fa, fb, bb);
    }
    return mesh;
}

Quat FromTo(Vec3 a, Vec3 b) {
    a = glm::normalize(a);
    b = glm::normalize(b);
    Vec3 axis = glm::cross(a, b);
    float d = glm::dot(a, b);
    if (glm::length(axis) < 1e-6f) return d > 0 ? Quat(1, 0, 0, 0) : glm::angleAxis(Pi, Axis::Right);
    return glm::angleAxis(std::acos(std::clamp(d, -1.0f, 1.0f)), glm::normalize(axis));
}

} // namespace hr::kit
