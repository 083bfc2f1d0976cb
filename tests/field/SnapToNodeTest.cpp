/*
 * Checks how a pixel position becomes a node: a point in a cell goes to the cell's upper left
 * node, even when another is nearer, and a point outside the cells goes to the origin at (300,
 * 270). Chosen points come first, then a formula is compared over the whole field and a margin
 * around it. The answers depend on the node table and the axes in the FieldState, so both are set
 * up before SnapToNode is called.
 */
#include "field/SnapToNode.h"
#include "field/NodeTable.h"

#include "support/StandardField.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct SnapCase
{
    int x, y, sx, sy;
    const char *why;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its point and its
// reason.
std::ostream &operator<<(std::ostream &out, const SnapCase &c)
{
    return out << "(" << c.x << ", " << c.y << ") " << c.why;
}

class SnapToNodeExamples : public ::testing::TestWithParam<SnapCase>
{
};

TEST_P(SnapToNodeExamples, GoesToTheNodeOfItsCellOrToTheOrigin)
{
    const FieldState field = standardField();
    const SnapCase c = GetParam();
    const PixelPoint snapped =
        SnapToNode(field, static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y));
    EXPECT_EQ(snapped.x, c.sx);
    EXPECT_EQ(snapped.y, c.sy);
}

INSTANTIATE_TEST_SUITE_P(
    Field600x540, SnapToNodeExamples,
    ::testing::Values(
        SnapCase{45, 45, 30, 30, "inside a cell"}, SnapCase{59, 59, 30, 30, "the nearest node is not taken"},
        SnapCase{30, 30, 30, 30, "on a node"}, SnapCase{60, 45, 60, 30, "left edge of a cell"},
        SnapCase{45, 60, 30, 60, "top edge of a cell"}, SnapCase{60, 60, 60, 60, "on a node"},
        SnapCase{312, 250, 300, 240, "beside the axes"}, SnapCase{300, 270, 300, 270, "the origin node"},
        SnapCase{599, 539, 570, 510, "bottom-right pixel"}, SnapCase{29, 29, 300, 270, "left and top strips"},
        SnapCase{10, 100, 300, 270, "left strip"}, SnapCase{100, 29, 300, 270, "top strip"},
        SnapCase{-5, 200, 300, 270, "left of the field"}, SnapCase{650, 200, 300, 270, "right of the field"},
        SnapCase{200, 540, 300, 270, "below the field"},
        SnapCase{600, 200, 300, 270, "just right of the field"},
        SnapCase{-32768, 32767, 300, 270, "at the limits of the coordinates"}),
    [](const ::testing::TestParamInfo<SnapCase> &info) {
        // Test names may hold only letters, digits and underscores, so (-5, 200) becomes
        // Atminus5_200. The name comes from the point alone, so a point can be listed only once.
        const auto number = [](int n) { return n < 0 ? "minus" + std::to_string(-n) : std::to_string(n); };
        return "At" + number(info.param.x) + "_" + number(info.param.y);
    });

TEST(SnapToNode, AgreesWithTheCellFormulaEverywhereAroundTheField)
{
    const FieldState field = standardField();
    for (int y = -40; y < 580; ++y) {
        for (int x = -40; x < 640; ++x) {
            // Cells start at the first node and the last ones reach the field's edge: x = 599
            // gives 30 * (599 / 30) = 570, while 29 and 600 lie in no cell.
            const bool inCell = x >= 30 && x < 600 && y >= 30 && y < 540;
            const PixelPoint expected = inCell ? PixelPoint{static_cast<std::int16_t>(30 * (x / 30)),
                                                            static_cast<std::int16_t>(30 * (y / 30))}
                                               : PixelPoint{300, 270};
            const PixelPoint got =
                SnapToNode(field, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
            // Stopping at the first mismatch matters here, since the loops visit 680 * 620 =
            // 421600 points.
            ASSERT_EQ(got, expected) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST(SnapToNode, EveryNodeSnapsToItself)
{
    const FieldState field = standardField();
    for (int k = 0; k < field.NodeCount; ++k) {
        const PixelPoint node{field.Nodes.column(k)[NodePx], field.Nodes.column(k)[NodePy]};
        EXPECT_EQ(SnapToNode(field, node.x, node.y), node) << "node " << k;
    }
}

TEST(SnapToNode, WithoutNodesEverythingGoesToTheOrigin)
{
    // The node table stays empty, but the axes must be set because the origin is taken from them.
    // With nodes, (45, 45) would go to (30, 30).
    FieldState field;
    field.AxisX = standard_field::AxisX;
    field.AxisY = standard_field::AxisY;
    EXPECT_EQ(SnapToNode(field, 45, 45), (PixelPoint{300, 270}));
}

} // namespace
