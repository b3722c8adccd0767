/*
 * Places a group's children in two steps: LaidOutChildren picks those that take part and their
 * wished sizes, then Arrange works out a size and a top-left offset for each and hands them to
 * PlaceTopLeft. Offsets are reckoned with y down, and PlaceTopLeft alone turns them into y-up
 * anchored positions. The group's own size is read but not changed, so it has to be settled before
 * Arrange runs. Nothing is stored between calls.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

namespace hr {

namespace {

struct Child {
    UiRect* rect;
    Vec2 preferred;
    float weight;
};

std::vector<Child> LaidOutChildren(const Object& parent) {
    std::vector<Child> out;
    for (auto& child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        UiRect* rect = child->Get<UiRect>();
        if (!rect) continue;
        Vec2 preferred = rect->Size();
        float weight = 0;
        // A disabled element counts as absent: neither its ignoreLayout nor its sizes apply.
        if (LayoutElement* e = child->Get<LayoutElement>(); e && e->Enabled()) {
            if (e->ignoreLayout) continue;
            if (e->preferredSize.x >= 0) preferred.x = e->preferredSize.x;
            if (e->preferredSize.y >= 0) preferred.y = e->preferredSize.y;
            weight = e->flexibleWeight;
        }
        out.push_back({rect, preferred, weight});
    }
    return out;
}

// Puts a child's top-left corner at `topLeft` (x right, y down from the parent's top left).
void PlaceTopLeft(UiRect& rect, Vec2 topLeft, Vec2 size) {
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.sizeDelta = size;
    // With a size of 100 x 40, a centre pivot and `topLeft` (10, 20), the position is (60, -40).
    rect.SetAnchoredPosition({topLeft.x + rect.pivot.x * size.x, -(topLeft.y + (1 - rect.pivot.y) * size.y)});
}

} // namespace

// Relies on the enum's order, three to a row from the top: LowerCenter is 7, so column 1, row 2,
// giving (0.5, 0).
Vec2 AlignmentFraction(Alignment alignment) {
    const int i = static_cast<int>(alignment);
    const int column = i % 3, row = i / 3;
    return {float(column) * 0.5f, 1.0f - float(row) * 0.5f};
}

void LinearLayoutGroup::Arrange() {
    UiRect* self = object().Get<UiRect>();
    if (!self) return;
    std::vector<Child> children = LaidOutChildren(object());
    if (reverseOrder) std::reverse(children.begin(), children.end());
    // Also keeps size() - 1 below from wrapping round.
    if (children.empty()) return;

    // Indices into Vec2 (0 is x, 1 is y), so one body serves rows and columns.
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    Vec2 area = self->Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
    bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
    bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    bool expandMain = vertical_ ? forceExpandHeight : forceExpandWidth;
    bool expandCross = vertical_ ? forceExpandWidth : forceExpandHeight;

    std::vector<Vec2> sizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    float weights = 0;
    for (const Child& c : children) {
        Vec2 size = c.rect->Size();
        if (controlMain) size[main] = c.preferred[main];
        if (controlCross) size[cross] = expandCross ? area[cross] : c.preferred[cross];
        sizes.push_back(size);
        used += size[main];
        // Forced expansion counts each child as at least 1, so one without a weight grows too. The
        // sharing loop below must use the same rule, or the shares would not add up to `spare`.
        weights += expandMain ? std::max(c.weight, 1.0f) : c.weight;
    }
    // Children that overflow are not shrunk; they run past the far edge.
    float spare = std::max(0.0f, area[main] - used);
    if (controlMain && weights > 0) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            float w = expandMain ? std::max(children[i].weight, 1.0f) : children[i].weight;
            // In an area of 300, children of 50 and 100 with spacing 10 leave 140; weights 1 and 3
            // take 35 and 105.
            sizes[i][main] += spare * w / weights;
        }
        // The room is handed out, so alignment must not shift the row as well.
        spare = 0;
    }

    Vec2 align = AlignmentFraction(childAlignment);
    // Fractions measured from the top left: across as given, down flipped.
    Vec2 fromTopLeft{align.x, 1 - align.y};
    float cursor = fromTopLeft[main] * spare;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 topLeft;
        topLeft[main] = cursor;
        topLeft[cross] = (area[cross] - sizes[i][cross]) * fromTopLeft[cross];
        topLeft += Vec2(padding.left, padding.top);
        PlaceTopLeft(*children[i].rect, topLeft, sizes[i]);
        cursor += sizes[i][main] + spacing;
    }
}

void GridLayoutGroup::Arrange() {
    UiRect* self = object().Get<UiRect>();
    if (!self) return;
    std::vector<Child> children = LaidOutChildren(object());
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    Vec2 area = self->Size() - Vec2(padding.left + padding.right, padding.top + padding.bottom);

    int columns = 1;
    switch (constraint) {
    case Constraint::Flexible:
        // k cells need only k - 1 gaps, so one gap is added to the width: 320 with cells of 100
        // and gaps of 10 gives 330 / 110 = 3. The small term keeps rounding from losing a column.
        columns = std::max(1, static_cast<int>(std::floor((area.x + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
        break;
    case Constraint::FixedColumns: columns = std::max(1, constraintCount); break;
    // Rounds up: 7 children in 2 rows need 4 columns.
    case Constraint::FixedRows: columns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount); break;
    }
    // Columns that would stay empty are dropped, so alignment goes by the cells in use.
    columns = std::min(columns, n);
    int rows = (n + columns - 1) / columns;

    Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    Vec2 align = AlignmentFraction(childAlignment);
    Vec2 start{padding.left + (area.x - block.x) * align.x, padding.top + (area.y - block.y) * (1 - align.y)};
    for (int i = 0; i < n; ++i) {
        int column = fillColumnsFirst ? i / rows : i % columns;
        int row = fillColumnsFirst ? i % rows : i / columns;
        Vec2 topLeft = start + Vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
        PlaceTopLeft(*children[i].rect, topLeft, cellSize);
    }
}

} // namespace hr
