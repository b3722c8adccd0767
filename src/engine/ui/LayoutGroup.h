#pragma once

// Layout groups place the shown children of their object in a row, a column or a grid, with padding
// round the edge and spacing between. They take over each child's anchors (top left) and position,
// and its size along the axes they control. A child with a LayoutElement can ask for its own size
// or stay out of the layout. Switching the group off leaves the children where they last were.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class UiRect;

// Where the laid-out block sits inside the padded area.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
// 0, 0.5 or 1 across (x) and up (y) for an alignment.
Vec2 AlignmentFraction(Alignment alignment);

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    // A size below 0 means "the rectangle's own".
    Vec2 preferredSize{-1, -1};
    // A share of the row's or column's spare room (0: none).
    float flexibleWeight = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Places the children now (the interface does this before drawing each frame).
    virtual void Arrange() = 0;
};

// A row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Controlled axes: the group sets the children's size along them (their preferred size, grown
    // by the spare room when forced to expand).
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool forceExpandWidth = false;
    bool forceExpandHeight = false;
    bool reverseOrder = false;

    void Arrange() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Equal cells filled along rows from the top left (or along columns), wrapping at the width or at a
// fixed count.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    bool fillColumnsFirst = false;

    void Arrange() override;
};

} // namespace hr
