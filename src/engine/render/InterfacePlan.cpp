#include "engine/render/InterfacePlan.h"

#include <algorithm>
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

// A picture's texel as its texture holds it, premultiplied.
Vec4 Premultiplied(const std::uint8_t* texel) {
    const unsigned a = texel[3];
    auto premultiplied = [a](unsigned c) {
        const unsigned byte = (c * a + 127) / 255;
        return static_cast<float>(byte) / 255.0f;
    };
    return Vec4(premultiplied(texel[0]), premultiplied(texel[1]), premultiplied(texel[2]),
                static_cast<float>(a) / 255.0f);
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
    texel = Premultiplied(first);
    return true;
}

bool Apart(Vec2 aMin, Vec2 aMax, Vec2 bMin, Vec2 bMax) {
    return aMax.x <= bMin.x || bMax.x <= aMin.x || aMax.y <= bMin.y || bMax.y <= aMin.y;
}

} // namespace

Vec2 InterfacePlan::Shape::UvAt(Vec2 corner) const {
    const float at = corner[axis];
    if (at == from) return uvFrom;
    if (at == to) return uvTo;
    return uvFrom + (uvTo - uvFrom) * ((at - from) / (to - from));
}

void InterfacePlan::Build(const UiDrawList& ui, bool plain, float pixelsPerUnit) {
    Collect(ui, plain, pixelsPerUnit);
    Trim();
    Arrange();
    Emit(ui);
}

void InterfacePlan::Collect(const UiDrawList& ui, bool plain, float pixelsPerUnit) {
    shapes_.clear();
    for (std::size_t b = 0; b < ui.batches.size(); ++b) {
        const UiBatch& batch = ui.batches[b];
        if (batch.worldSpace || batch.indexCount == 0) continue;
        const std::size_t end = static_cast<std::size_t>(batch.firstIndex) + batch.indexCount;
        if (end > ui.indices.size()) continue;
        // A mask's shape is where its picture is covered, which a plain colour cannot say.
        const bool mayBePlain = plain && batch.stencilWrite == 0;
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
            s.writesMask = batch.stencilWrite > 0;
            s.oneUv = s.quad && sameUv;
            s.coverMin = s.min;
            s.coverMax = s.max;
            at += s.indexCount;
            if (mayBePlain && s.quad && !sameUv && s.oneColour && batch.picture &&
                CutStrip(ui, s, batch.picture, pixelsPerUnit))
                continue;
            shapes_.push_back(s);
        }
    }
}

bool InterfacePlan::CutStrip(const UiDrawList& ui, const Shape& strip, const std::shared_ptr<const Picture>& picture,
                             float pixelsPerUnit) {
    const Picture& p = *picture;
    if (pixelsPerUnit <= 0 || p.Empty() || p.pixels.size() < static_cast<std::size_t>(p.width) * p.height * 4)
        return false;
    const UiVertex* corners = ui.vertices.data() + ui.indices[strip.firstIndex];
    // A strip's picture point changes along one screen axis alone, and in one of its two coordinates.
    int axis = -1;
    for (int k = 0; k < 2 && axis < 0; ++k) {
        bool alone = true;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                alone = alone && (corners[i].position[k] == corners[j].position[k]) == (corners[i].uv == corners[j].uv);
        if (alone) axis = k;
    }
    if (axis < 0) return false;
    const UiVertex* low = &corners[0];
    const UiVertex* high = &corners[0];
    for (int i = 1; i < 4; ++i) {
        if (corners[i].position[axis] < low->position[axis]) low = &corners[i];
        if (corners[i].position[axis] > high->position[axis]) high = &corners[i];
    }
    const Vec2 uvFrom = low->uv, uvTo = high->uv;
    const int along = uvFrom.x != uvTo.x ? 0 : 1;
    if (uvFrom[1 - along] != uvTo[1 - along]) return false;
    const float from = low->position[axis], to = high->position[axis];
    Shape whole = strip;
    whole.strip = true;
    whole.axis = axis;
    whole.from = from;
    whole.to = to;
    whole.uvFrom = uvFrom;
    whole.uvTo = uvTo;
    // Without a band the strip is kept whole, sampled; knowing its mapping, what covers it can trim it.
    auto keepWhole = [&] {
        shapes_.push_back(whole);
        return true;
    };
    const int size = along == 0 ? p.width : p.height;
    const float sFrom = uvFrom[along] * static_cast<float>(size), sTo = uvTo[along] * static_cast<float>(size);
    const float across = uvFrom[1 - along] * static_cast<float>(along == 0 ? p.height : p.width);
    // Texels to a pixel along the strip. The sampler blends the two levels round that shrink; the
    // level above them is looked at too, for a sampler that works the shrink out roughly.
    const float shrink = std::abs(sTo - sFrom) / ((to - from) * pixelsPerUnit);
    if (!std::isfinite(shrink) || !std::isfinite(across) || shrink <= 0) return keepWhole();
    const int levels = 2 + static_cast<int>(std::max(0.0f, std::floor(std::log2(2 * shrink))));
    const int block = 1 << (levels - 1);
    if (levels > 12 || p.width % block != 0 || p.height % block != 0) return keepWhole();
    const float middle = std::clamp(std::floor((sFrom + sTo) * 0.5f), 0.0f, static_cast<float>(size - 1));
    const Line& line = LineOf(picture, along, across, levels, static_cast<int>(middle));
    if (!line.found) return keepWhole();

    // The band in screen units: a pixel in from where its samples stop being that colour, and out to
    // the strip's end where they do not.
    const float margin = 1.0f / pixelsPerUnit + 0.02f / (shrink * pixelsPerUnit);
    auto onScreen = [&](float s) { return from + (s - sFrom) / (sTo - sFrom) * (to - from); };
    const bool reachesLow = line.low <= std::min(sFrom, sTo), reachesHigh = line.high >= std::max(sFrom, sTo);
    const bool rising = sTo > sFrom;
    float bandFrom = from, bandTo = to;
    if (rising ? !reachesLow : !reachesHigh) bandFrom = onScreen(rising ? line.low : line.high) + margin;
    if (rising ? !reachesHigh : !reachesLow) bandTo = onScreen(rising ? line.high : line.low) - margin;
    bandFrom = std::max(bandFrom, from);
    bandTo = std::min(bandTo, to);
    if (bandTo - bandFrom < 2.0f / pixelsPerUnit) return keepWhole();

    Shape piece = whole;
    piece.piece = true;
    piece.oneUv = false;
    piece.plain = false;
    piece.opaque = false;
    auto add = [&](float start, float end, bool plain) {
        if (end <= start) return;
        Shape s = piece;
        s.min[axis] = start;
        s.max[axis] = end;
        s.coverMin = s.min;
        s.coverMax = s.max;
        if (plain) {
            s.plain = true;
            s.texel = Premultiplied(line.colour);
            s.opaque = low->color.a == 1.0f && s.texel.a == 1.0f;
        }
        shapes_.push_back(s);
    };
    add(from, bandFrom, false);
    add(bandFrom, bandTo, true);
    add(bandTo, to, false);
    return true;
}

const InterfacePlan::Line& InterfacePlan::LineOf(const std::shared_ptr<const Picture>& picture, int along, float across,
                                                 int levels, int start) {
    for (const Line& l : lines_)
        if (!l.picture.owner_before(picture) && !picture.owner_before(l.picture) && l.version == picture->version &&
            l.along == along && l.across == across && l.levels == levels && l.start == start)
            return l;
    if (lines_.size() >= 256) lines_.clear();
    Line& line = lines_.emplace_back();
    line.picture = picture;
    line.version = picture->version;
    line.along = along;
    line.across = across;
    line.levels = levels;
    line.start = start;

    const Picture& p = *picture;
    const int size = along == 0 ? p.width : p.height, other = along == 0 ? p.height : p.width;
    auto texel = [&](int a, int o) {
        const int x = along == 0 ? a : o, y = along == 0 ? o : a;
        return p.pixels.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
    };
    const int acrossTexel = std::clamp(static_cast<int>(std::floor(across)), 0, other - 1);
    std::copy_n(texel(start, acrossTexel), 4, line.colour);
    auto isColour = [&](const std::uint8_t* t) { return std::equal(t, t + 4, line.colour); };

    // At each level the sampler blends two by two texels; each of those is the average of a block of
    // the picture's own. A point is one colour where every texel of those blocks is.
    float low = -INFINITY, high = INFINITY;
    std::vector<bool> same(static_cast<std::size_t>(size));
    for (int level = 0; level < levels; ++level) {
        const int block = 1 << level;
        const int first = static_cast<int>(std::floor(across / static_cast<float>(block) - 0.5f));
        if (first < 0 || (first + 2) * block > other) return line;
        for (int a = 0; a < size; ++a) {
            bool all = true;
            for (int o = first * block; o < (first + 2) * block && all; ++o) all = isColour(texel(a, o));
            same[static_cast<std::size_t>(a)] = all;
        }
        auto blends = [&](int j) {
            if (j < 0 || (j + 2) * block > size) return false;
            for (int a = j * block; a < (j + 2) * block; ++a)
                if (!same[static_cast<std::size_t>(a)]) return false;
            return true;
        };
        const int middle =
            static_cast<int>(std::floor((static_cast<float>(start) + 0.5f) / static_cast<float>(block) - 0.5f));
        if (!blends(middle)) return line;
        int lowest = middle, highest = middle;
        while (blends(lowest - 1)) --lowest;
        while (blends(highest + 1)) ++highest;
        low = std::max(low, (static_cast<float>(lowest) + 0.5f) * static_cast<float>(block));
        high = std::min(high, (static_cast<float>(highest) + 1.5f) * static_cast<float>(block));
    }
    line.found = low < high;
    line.low = low;
    line.high = high;
    return line;
}

void InterfacePlan::Trim() {
    // What a later opaque plain quad covers is not seen. A shape wholly under one is dropped; a quad
    // of one colour showing one point of its picture (the same all over it), or a strip, loses the
    // covered part, as long as what is left is still a rectangle. Whatever the covering quad's own fate, what
    // covers it is later still. A mask's shape is kept: the stencil needs it.
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        Shape& e = shapes_[i];
        if (e.writesMask) continue;
        const bool trimmable = e.quad && e.oneColour && (e.plain || e.oneUv || e.strip);
        for (std::size_t j = i + 1; j < shapes_.size() && !e.dropped; ++j) {
            const Shape& l = shapes_[j];
            if (!l.opaque || !l.coversAll) continue;
            const Vec2 lMin = l.coverMin, lMax = l.coverMax;
            if (lMin.x <= e.min.x && lMax.x >= e.max.x && lMin.y <= e.min.y && lMax.y >= e.max.y) {
                e.dropped = true;
            } else if (!trimmable) {
                continue;
            } else if (lMin.x <= e.min.x && lMax.x >= e.max.x) {
                if (lMin.y <= e.min.y && lMax.y > e.min.y)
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
            if (!s.trimmed && !s.piece) {
                indices_.insert(indices_.end(), ui.indices.begin() + s.firstIndex,
                                ui.indices.begin() + s.firstIndex + s.indexCount);
                continue;
            }
            const auto base = listVertices + static_cast<std::uint32_t>(vertices_.size());
            UiVertex v = ui.vertices[ui.indices[s.firstIndex]];
            for (Vec2 corner : {s.min, Vec2(s.min.x, s.max.y), s.max, Vec2(s.max.x, s.min.y)}) {
                v.position = corner;
                if (s.strip) v.uv = s.UvAt(corner);
                vertices_.push_back(v);
            }
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
        }
        run.indexCount = listIndices + static_cast<std::uint32_t>(indices_.size()) - run.firstIndex;
        runs_.push_back(run);
    }
}

} // namespace hr
