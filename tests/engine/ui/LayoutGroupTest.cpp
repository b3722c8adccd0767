/*
 * Checks where row, column and grid groups put their children, and what size they give them,
 * inside one fixed area. Each test adds a group to the area, fills it through Children, and calls
 * ui.Refresh before reading positions, because the groups do their placing in that pass. Later
 * changes to a group or a child likewise show after another Refresh. Expected values are screen
 * corners with y growing upwards, so content that runs down from the top has falling y values.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

using testing::UiTest;

class Layouts : public UiTest {
protected:
    Object& canvas = ScreenCanvas();
    // A 600 x 400 area at (100, 100), so its top left is (100, 500).
    UiRect& area = Box(canvas, "Area", {100, 100}, {600, 400});

    // The items become siblings in index order, which is the order the groups place them in. The
    // size is the starting one, which a group may replace.
    std::vector<UiRect*> Children(int n, Vec2 size) {
        std::vector<UiRect*> out;
        for (int i = 0; i < n; ++i) {
            UiRect& r = AddUiChild(area.object(), "Item" + std::to_string(i));
            r.sizeDelta = size;
            out.push_back(&r);
        }
        return out;
    }
    // Corner 1 is the top left one; the expected positions in all these tests depend on that
    // order.
    static Vec2 TopLeft(const UiRect& r) { return r.ScreenCorners()[1]; }
};

TEST_F(Layouts, ARowPlacesItsChildrenWithPaddingSpacingAndAlignment) {
    auto& row = area.object().Add<HorizontalLayoutGroup>();
    row.padding = {10, 10, 20, 20};
    row.spacing = 30;
    auto items = Children(3, {100, 50});
    ui.Refresh();
    // Left edge 100 plus 10 of padding is 110, and the top 500 less 20 is 480. Each next item
    // starts 100 + 30 further right.
    EXPECT_EQ(TopLeft(*items[0]), Vec2(110, 480));
    EXPECT_EQ(TopLeft(*items[1]), Vec2(240, 480));
    EXPECT_EQ(TopLeft(*items[2]), Vec2(370, 480));

    row.childAlignment = Alignment::LowerRight;
    ui.Refresh();
    // Against the padded corner: 700 - 10 - 100 = 590 across, and the bottom 100 + 20 plus the
    // item's height of 50 gives a top of 170.
    EXPECT_EQ(TopLeft(*items[2]), Vec2(590, 170));
    row.childAlignment = Alignment::MiddleCenter;
    ui.Refresh();
    // The row is 360 wide in a padded room of 580, so half of the spare 220 moves it from 110 to
    // 220. Down the other way, half of 360 - 50 is 155, and 480 - 155 = 325.
    EXPECT_EQ(TopLeft(*items[0]), Vec2(220, 325));
}

TEST_F(Layouts, AColumnCanSizeItsChildrenToShareTheRoom) {
    auto& column = area.object().Add<VerticalLayoutGroup>();
    column.spacing = 20;
    column.controlChildWidth = column.controlChildHeight = true;
    column.forceExpandWidth = column.forceExpandHeight = true;
    auto items = Children(3, {100, 50});
    // Makes the shares uneven: with equal preferred heights each item would end up 120 high, and
    // the test could not tell sharing the spare from sharing the whole.
    items[1]->object().Add<LayoutElement>().preferredSize = {-1, 110};
    ui.Refresh();
    // 400 high less two gaps leaves 360: the preferred 50 + 110 + 50 and an equal share of the 150 spare.
    EXPECT_EQ(items[0]->Size(), Vec2(600, 100));
    EXPECT_EQ(items[1]->Size(), Vec2(600, 160));
    EXPECT_EQ(TopLeft(*items[1]), Vec2(100, 380));
    EXPECT_EQ(TopLeft(*items[2]), Vec2(100, 200));
}

TEST_F(Layouts, HiddenAndIgnoredChildrenTakeNoPlace) {
    auto& row = area.object().Add<HorizontalLayoutGroup>();
    auto items = Children(3, {100, 50});
    items[0]->object().Hide();
    items[1]->object().Add<LayoutElement>().ignoreLayout = true;
    // Set before the pass, so a group that wrongly placed this child would overwrite it.
    items[1]->SetAnchoredPosition({7, 7});
    ui.Refresh();
    // The third item takes the very first place, so neither of the others leaves a gap behind.
    EXPECT_EQ(TopLeft(*items[2]), Vec2(100, 500));
    EXPECT_EQ(items[1]->AnchoredPosition(), Vec2(7, 7));
    (void)row;
}

TEST_F(Layouts, AGridFillsRowsFromTheTopLeftAndWrapsAtItsWidthOrCount) {
    auto& grid = area.object().Add<GridLayoutGroup>();
    grid.cellSize = {180, 100};
    grid.spacing = {20, 10};
    auto items = Children(5, {1, 1});
    ui.Refresh();
    // Three cells fit across 600.
    EXPECT_EQ(TopLeft(*items[2]), Vec2(500, 500));
    EXPECT_EQ(TopLeft(*items[3]), Vec2(100, 390));
    EXPECT_EQ(items[4]->Size(), Vec2(180, 100));

    grid.constraint = GridLayoutGroup::Constraint::FixedColumns;
    grid.constraintCount = 2;
    grid.childAlignment = Alignment::UpperCenter;
    ui.Refresh();
    // Two columns are 380 wide, and half of the spare 220 shifts them to 210. The fifth item opens
    // the third row, at 500 - 2 * 110 = 280.
    EXPECT_EQ(TopLeft(*items[0]), Vec2(210, 500));
    EXPECT_EQ(TopLeft(*items[4]), Vec2(210, 280));
}

TEST_F(Layouts, ASwitchedOffGroupLeavesItsChildrenWhereTheyWere) {
    auto& row = area.object().Add<HorizontalLayoutGroup>();
    row.spacing = 50;
    auto items = Children(2, {100, 50});
    ui.Refresh();
    Vec2 before = TopLeft(*items[1]);
    row.SetEnabled(false);
    // Either of these changes would pull item 1 from x = 250 to the area's left edge if the group
    // were still at work.
    items[0]->object().Hide();
    items[1]->object().SetSiblingIndex(0);
    ui.Refresh();
    EXPECT_EQ(TopLeft(*items[1]), before);
}

} // namespace
} // namespace hr
