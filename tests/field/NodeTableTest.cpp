/*
 * Checks the table that BuildNodeTable fills from the line counts and the axes, where a column
 * holds one node's pixel position and grid coordinates. The standard field has 17 rows of 19
 * nodes, numbered from left to right and then downwards, so k % 19 and k / 19 give a node's place.
 * The tests hold the table against this numbering, against the ranges in the field's header, and
 * against a second build.
 */
#include "field/NodeTable.h"

#include "support/StandardField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>
#include <utility>

namespace {

struct NodeCase
{
    int k, px, py, gx, gy;
};

TEST(BuildNodeTable, StandardFieldHas323NodesInRowMajorOrder)
{
    const FieldState field = standardField();
    ASSERT_EQ(field.NodeCount, 323);
    ASSERT_EQ(field.Nodes.columns(), 323);

    // Node 161 is 8 * 19 + 9, so row 8 and place 9: pixel (30 + 270, 30 + 240) = (300, 270), the
    // origin.
    const NodeCase cases[] = {
        {0, 30, 30, -9, 8},     {18, 570, 30, 9, 8},    {19, 30, 60, -9, 7},   {161, 300, 270, 0, 0},
        {322, 570, 510, 9, -8}, {160, 270, 270, -1, 0}, {170, 570, 270, 9, 0}, {171, 30, 300, -9, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.k);
        const auto &node = field.Nodes.column(c.k);
        EXPECT_EQ(node[NodePx], c.px);
        EXPECT_EQ(node[NodePy], c.py);
        EXPECT_EQ(node[NodeGx], c.gx);
        EXPECT_EQ(node[NodeGy], c.gy);
    }
}

TEST(BuildNodeTable, EveryNodeHasExactGridCoordinatesAndAPositionOfItsOwn)
{
    const FieldState field = standardField();
    std::set<std::pair<int, int>> positions;
    for (int k = 0; k < field.NodeCount; ++k) {
        SCOPED_TRACE(k);
        const auto &node = field.Nodes.column(k);
        EXPECT_EQ(node[NodePx], 30 + 30 * (k % 19));
        EXPECT_EQ(node[NodePy], 30 + 30 * (k / 19));
        // Multiplying the grid coordinate keeps the check exact, where dividing the pixel distance
        // could hide a remainder. Grid y grows upwards and pixel y downwards, hence the reversed
        // subtraction: node 0 gives 8 * 30 = 270 - 30.
        EXPECT_EQ(node[NodeGx] * 30, node[NodePx] - field.AxisX);
        EXPECT_EQ(node[NodeGy] * 30, field.AxisY - node[NodePy]);
        positions.insert({node[NodePx], node[NodePy]});
        if (k + 19 < field.NodeCount) {
            const auto &below = field.Nodes.column(k + 19);
            EXPECT_EQ(below[NodePx], node[NodePx]);
            EXPECT_EQ(below[NodePy], node[NodePy] + 30);
        }
    }
    // A set drops duplicates, so 323 entries mean that no two nodes share a position.
    EXPECT_EQ(positions.size(), 323u);
}

// A window corner may be any node of the table and nothing else; a segment end any grid point whose
// pixel lies on the field.
TEST(BuildNodeTable, TheFieldsRangesAreItsNodesAndItsGridPoints)
{
    const FieldState field = standardField();
    // The bounds start inverted, so the first node replaces all four.
    GridRange nodes{INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    for (int k = 0; k < field.NodeCount; ++k) {
        const auto &node = field.Nodes.column(k);
        nodes = {std::min<int>(nodes.left, node[NodeGx]), std::max<int>(nodes.right, node[NodeGx]),
                 std::min<int>(nodes.bottom, node[NodeGy]), std::max<int>(nodes.top, node[NodeGy])};
    }
    EXPECT_EQ(std::make_tuple(nodes.left, nodes.right, nodes.bottom, nodes.top),
              std::make_tuple(WindowCornerRange.left, WindowCornerRange.right, WindowCornerRange.bottom,
                              WindowCornerRange.top));
    // Equal bounds alone would allow gaps inside the rectangle; the count rules them out.
    EXPECT_EQ(field.NodeCount, (WindowCornerRange.right - WindowCornerRange.left + 1)
                                   * (WindowCornerRange.top - WindowCornerRange.bottom + 1));
    for (int x = -20; x <= 20; ++x)
        for (int y = -20; y <= 20; ++y) {
            // The range is not symmetric: x = -10 gives pixel 0, which is on the field, but x = 10
            // gives 600, one past its last column.
            const int px = field.AxisX + GridStep * x, py = field.AxisY - GridStep * y;
            const bool onField = px >= 0 && px < FieldWidth && py >= 0 && py < FieldHeight;
            EXPECT_EQ(SegmentEndRange.contains({x, y}), onField) << x << ", " << y;
        }
}

TEST(BuildNodeTable, TooFewLinesGiveNoNodes)
{
    for (const auto &[v, h] : {std::pair{1, 1}, {1, 18}, {20, 1}, {0, 5}}) {
        FieldState field;
        field.VLineCount = static_cast<std::int16_t>(v);
        field.HLineCount = static_cast<std::int16_t>(h);
        field.AxisX = standard_field::AxisX;
        field.AxisY = standard_field::AxisY;
        BuildNodeTable(field, 600);
        // The count may be zero or negative, and either way a loop over k < NodeCount does not
        // run; the table itself must have exactly zero columns.
        EXPECT_LE(field.NodeCount, 0) << v << "," << h;
        EXPECT_EQ(field.Nodes.columns(), 0);
    }
}

TEST(BuildNodeTable, BuildingAgainGivesTheSameTable)
{
    FieldState field = standardField();
    const FieldState first = field;
    BuildNodeTable(field, 600);
    ASSERT_EQ(field.NodeCount, first.NodeCount);
    for (int k = 0; k < field.NodeCount; ++k)
        EXPECT_EQ(field.Nodes.column(k), first.Nodes.column(k)) << k;
}

} // namespace
