#include "engine/render/InterfacePlan.h"

#include <cmath>

namespace hr {

namespace {

// The corners of a quad as the interface builds one: bottom left, top left, top right, bottom right,
// drawn as (0, 1, 2) and (0, 2, 3).
bool IsQuad(const UiDrawList& ui, std::uint32_t at) {
    const std::uint32_t* i = ui.indices.data() + at;
    const std::uint32_t a = i[0];
    if (i[1] != a + 1 || i[2] != a + 2 || i[3] != a || i[4] != a + 2 || i[5] != a + 3) return false;
    if (static_cast<std::size_t>(a) + 3 >= ui.vertices.size()) return false;
    const Vec2 p0 = ui.vertices[a].position, p1 = ui.vertices[a + 1].position;
    const Vec2 p2 = ui.vertices[a + 2].position, p3 = ui.vertices[a + 3].position;
    // Upright, or turned by a quarter.
    return (p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y) ||
           (p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x);
}

// What a picture's texture gives wherever it is sampled at `uv` from a quad whose texture coordinates
// do not change across it: the texel there at its own level, blended from the two by two texels
// around the point. Found only where those four are the same texel and none lies past an edge, so
// that neither the blend nor the edge's wrapping can tell it apart.
bool SameTexelAround(const Picture& p, Vec2 uv, Vec4& texel) {
    if (p.Empty() || p.pixels.size() < static_cast<std::size_t>(p.width) * p.height * 4) return false;
    const float x = uv.x * static_cast<float>(p.width) - 0.5f, y = uv.y * static_cast<float>(p.height) - 0.5f;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const float x0 = std::floor(x), y0 = std::floor(y);
    if (x0 < 0 || y0 < 0 || x0 + 1 > static_cast<float>(p.width - 1) || y0 + 1 > static_cast<float>(p.height - 1))
        return false;
    const auto left = static_cast<std::size_t>(x0), top = static_cast<std::size_t>(y0);
    const auto rowBytes = static_cast<std::size_t>(p.width) * 4;
    const std::uint8_t* first = p.pixels.data() + top * rowBytes + left * 4;
    for (std::size_t dy = 0; dy < 2; ++dy)
        for (std::size_t dx = 0; dx < 2; ++dx)
            for (std::size_t c = 0; c < 4; ++c)
                if (first[dy * rowBytes + dx * 4 + c] != first[c]) return false;
    // Premultiplied as the texture holds it.
    const unsigned a = first[3];
    auto premultiplied = [a](unsigned c) {
        const unsigned byte = (c * a + 127) / 255;
        return static_cast<float>(byte) / 255.0f;
    };
    texel =
        Vec4(premultiplied(first[0]), premultiplied(first[1]), premultiplied(first[2]), static_cast<float>(a) / 255.0f);
    return true;
}

bool Apart(Vec2 aMin, Vec2 aMax, Vec2 bMin, Vec2 bMax) {
    return aMax.x <= bMin.x || bMax.x <= aMin.x || aMax.y <= bMin.y || bMax.y <= aMin.y;
}

} // namespace

void InterfacePlan::Build(const UiDrawList& ui) {
    Collect(ui);
    Trim();
    Arrange();
    Emit(ui);
}

void InterfacePlan::Collect(const UiDrawList& ui) {
    shapes_.clear();
    for (std::size_t b = 0; b < ui.batches.size(); ++b) {
        const UiBatch& batch = ui.batches[b];
        if (batch.worldSpace || batch.indexCount == 0) continue;
        const std::size_t end = static_cast<std::size_t>(batch.firstIndex) + batch.indexCount;
        if (end > ui.indices.size()) continue;
        // A mask's shape is where its picture is covered, which a plain colour cannot say.
        const bool mayBePlain = batch.stencilWrite == 0;
        for (std::uint32_t at = batch.firstIndex; at + 3 <= end;) {
            Shape s;
            s.batch = b;
            s.firstIndex = at;
            s.quad = at + 6 <= end && IsQuad(ui, at);
            s.indexCount = s.quad ? 6 : 3;
            s.min = Vec2(INFINITY);
            s.max = Vec2(-INFINITY);
            bool sameUv = true;
            s.oneColour = true;
            s.opaque = true;
            const UiVertex& first = ui.vertices[ui.indices[at]];
            for (std::uint32_t k = at; k < at + s.indexCount; ++k) {
                if (ui.indices[k] >= ui.vertices.size()) return shapes_.clear();
                const UiVertex& v = ui.vertices[ui.indices[k]];
                s.min = glm::min(s.min, v.position);
                s.max = glm::max(s.max, v.position);
                sameUv = sameUv && v.uv == first.uv;
                s.oneColour = s.oneColour && v.color.ToVec4() == first.color.ToVec4();
                s.opaque = s.opaque && v.color.a == 1.0f;
            }
            if (mayBePlain && s.quad) {
                if (!batch.picture)
                    s.plain = true; // drawn with a white texel
                else if (sameUv)
                    s.plain = SameTexelAround(*batch.picture, first.uv, s.texel);
            }
            s.opaque = s.plain && s.opaque && s.texel.a == 1.0f;
            s.coversAll = batch.stencilTest == 0;
            s.coverMin = s.min;
            s.coverMax = s.max;
            shapes_.push_back(s);
            at += s.indexCount;
        }
    }
}

void InterfacePlan::Trim() {
    // A plain quad of one colour loses what a later opaque plain quad covers, as long as what is left
    // is still a rectangle. Whatever the later quad's own fate, what covers it is later still.
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        Shape& e = shapes_[i];
        if (!e.plain || !e.quad || !e.oneColour) continue;
        for (std::size_t j = i + 1; j < shapes_.size() && !e.dropped; ++j) {
            const Shape& l = shapes_[j];
            if (!l.opaque || !l.coversAll) continue;
            const Vec2 lMin = l.coverMin, lMax = l.coverMax;
            if (lMin.x <= e.min.x && lMax.x >= e.max.x) {
                if (lMin.y <= e.min.y && lMax.y >= e.max.y)
                    e.dropped = true;
                else if (lMin.y <= e.min.y && lMax.y > e.min.y)
                    e.min.y = lMax.y, e.trimmed = true;
                else if (lMax.y >= e.max.y && lMin.y < e.max.y)
                    e.max.y = lMin.y, e.trimmed = true;
            } else if (lMin.y <= e.min.y && lMax.y >= e.max.y) {
                if (lMin.x <= e.min.x && lMax.x > e.min.x)
                    e.min.x = lMax.x, e.trimmed = true;
                else if (lMax.x >= e.max.x && lMin.x < e.max.x)
                    e.max.x = lMin.x, e.trimmed = true;
            }
        }
    }
}

void InterfacePlan::Arrange() {
    groupsUsed_ = 0;
    auto open = [this](const Shape& s, std::size_t index) {
        if (groupsUsed_ == groups_.size()) groups_.emplace_back();
        Group& g = groups_[groupsUsed_++];
        g.batch = s.batch;
        g.plain = s.plain;
        g.shapes.clear();
        g.shapes.push_back(index);
    };
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        const Shape& s = shapes_[i];
        if (s.dropped) continue;
        if (!s.plain) {
            if (groupsUsed_ > 0 && !groups_[groupsUsed_ - 1].plain && groups_[groupsUsed_ - 1].batch == s.batch)
                groups_[groupsUsed_ - 1].shapes.push_back(i);
            else
                open(s, i);
            continue;
        }
        // A plain quad joins the batch's last plain run if nothing drawn since overlaps it, so that
        // the middles of a box's layers go in one run.
        std::size_t g = groupsUsed_;
        while (g > 0) {
            const Group& before = groups_[g - 1];
            if (before.batch != s.batch || before.plain) break;
            bool apart = true;
            for (std::size_t k : before.shapes) apart = apart && Apart(s.min, s.max, shapes_[k].min, shapes_[k].max);
            if (!apart) break;
            --g;
        }
        if (g > 0) {
            Group& target = groups_[g - 1];
            const Shape& last = shapes_[target.shapes.back()];
            if (target.plain && target.batch == s.batch && last.opaque == s.opaque && last.texel == s.texel) {
                target.shapes.push_back(i);
                continue;
            }
        }
        open(s, i);
    }
}

void InterfacePlan::Emit(const UiDrawList& ui) {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    const auto listIndices = static_cast<std::uint32_t>(ui.indices.size());
    const auto listVertices = static_cast<std::uint32_t>(ui.vertices.size());
    for (std::size_t g = 0; g < groupsUsed_; ++g) {
        const Group& group = groups_[g];
        InterfaceRun run;
        run.batch = group.batch;
        run.plain = group.plain;
        run.firstIndex = listIndices + static_cast<std::uint32_t>(indices_.size());
        const Shape& first = shapes_[group.shapes.front()];
        run.opaque = first.opaque;
        run.texel = first.texel;
        for (std::size_t k : group.shapes) {
            const Shape& s = shapes_[k];
            if (!s.trimmed) {
                indices_.insert(indices_.end(), ui.indices.begin() + s.firstIndex,
                                ui.indices.begin() + s.firstIndex + s.indexCount);
                continue;
            }
            const auto base = listVertices + static_cast<std::uint32_t>(vertices_.size());
            UiVertex v = ui.vertices[ui.indices[s.firstIndex]];
            for (Vec2 corner : {s.min, Vec2(s.min.x, s.max.y), s.max, Vec2(s.max.x, s.min.y)}) {
                v.position = corner;
                vertices_.push_back(v);
            }
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
        }
        run.indexCount = listIndices + static_cast<std::uint32_t>(indices_.size()) - run.firstIndex;
        runs_.push_back(run);
    }
}

} // namespace hr
