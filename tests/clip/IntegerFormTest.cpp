// ClipSegment reaches the pixels of an upright window in integers. Whatever path it takes, its
// answer must be the pass as written (ClipInGrid, then GridToPixelX/Y): near the origin, where
// the integer form applies and half pixels are common, and out to the limits of the int range,
// where it must hand over to the pass.
#include "clip/CyrusBeck.h"

#include "ClipPrinters.h"
#include "ClipWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>

namespace {

// The reference answer: both pixel ends go to grid units, the segment is clipped there, and the
// ends that come back are turned into pixels only as the last step. A segment with nothing visible
// gives an empty optional, so a comparison with it also checks that both sides reject the same
// segments.
std::optional<PixelLine> ByThePass(const GridCorners &corners, int AxisX, int AxisY, int x1, int y1, int x2,
                                   int y2)
{
    const std::optional<GridLine> line =
        ClipInGrid(corners, PixelToGrid(AxisX, AxisY, x1, y1), PixelToGrid(AxisX, AxisY, x2, y2));
    if (!line)
        return std::nullopt;
    return PixelLine{GridToPixelX(AxisX, line->x1), GridToPixelY(AxisY, line->y1),
                     GridToPixelX(AxisX, line->x2), GridToPixelY(AxisY, line->y2)};
}

TEST(clipIntegerForm, AgreesWithThePassForEverySmallWindowAndSegment)
{
    // Both axes are multiples of 30, so each grid node falls on a pixel that is itself a multiple
    // of 30 and an unclipped segment comes back with its own pixels.
    constexpr int AxisX = 300, AxisY = 270;
    int drawn = 0, moved = 0;
    // R and T start one above L and B, which leaves out windows of zero width or height: 21 pairs
    // each way, 441 windows.
    for (int L = -3; L <= 3; ++L)
        for (int R = L + 1; R <= 3; ++R)
            for (int B = -3; B <= 3; ++B)
                for (int T = B + 1; T <= 3; ++T) {
                    const GridCorners corners = Window(L, B, R, T);
                    const ClipWindow window(corners);
                    ASSERT_TRUE(window.upright());
                    // Each index packs a node of a 9 by 9 block, column a % 9 - 4 and row a / 9 -
                    // 4, reaching one cell beyond the largest window. Index 0 is grid (-4,-4),
                    // pixel (180,390); index 80 is (4,4), pixel (420,150). Equal indices give a
                    // segment of no length.
                    for (int a = 0; a < 81; ++a)
                        for (int b = 0; b < 81; ++b) {
                            const int x1 = AxisX + 30 * (a % 9 - 4), y1 = AxisY - 30 * (a / 9 - 4);
                            const int x2 = AxisX + 30 * (b % 9 - 4), y2 = AxisY - 30 * (b / 9 - 4);
                            const auto expected = ByThePass(corners, AxisX, AxisY, x1, y1, x2, y2);
                            ASSERT_EQ(ClipSegment(window, AxisX, AxisY, x1, y1, x2, y2), expected)
                                << "window x " << L << ".." << R << ", y " << B << ".." << T << "; segment ("
                                << x1 << "," << y1 << ")->(" << x2 << "," << y2 << ")";
                            // Two empty answers also compare equal, so these counts prove that
                            // some segments were visible and some had an end moved.
                            drawn += expected.has_value();
                            moved += expected && *expected != PixelLine{x1, y1, x2, y2};
                        }
                }
    EXPECT_GT(drawn, 0);
    EXPECT_GT(moved, 0);
}

// A random position of a given reach around an axis, anywhere inside a grid cell, held in the
// int range.
int PixelAround(std::mt19937 &random, int axis, int reach, int sign)
{
    std::uniform_int_distribution<int> grid(-reach, reach), inCell(0, ClipGridStep - 1);
    // Summed in 64 bits, since an axis near INT_MAX plus millions of cells would overflow int; the
    // clamp then makes the narrowing lossless.
    const std::int64_t v = axis + std::int64_t{sign} * ClipGridStep * grid(random) + inCell(random);
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

TEST(clipIntegerForm, AgreesWithThePassFromTheFieldToTheEndsOfTheIntRange)
{
    std::mt19937 random(8128);
    std::uniform_int_distribution<int> axisKind(0, 3), reachKind(0, 3), offset(0, 40000);
    // The third reach lets coordinates fall on either side of ExactGridLimit.
    const int reaches[] = {6, 200, ExactGridLimit + 8, 1 << 22};
    for (int n = 0; n < 200000; ++n) {
        int AxisX = 300, AxisY = 270;
        // Kind 0 keeps the axes at (300,270); kinds 2 and 3 put them within 40000 of opposite ends
        // of the int range.
        switch (axisKind(random)) {
        case 1:
            AxisX = offset(random) - 20000;
            AxisY = offset(random) - 20000;
            break;
        case 2:
            AxisX = INT_MAX - offset(random);
            AxisY = INT_MIN + offset(random);
            break;
        case 3:
            AxisX = INT_MIN + offset(random);
            AxisY = INT_MAX - offset(random);
            break;
        default:
            break;
        }
        const int reach = reaches[reachKind(random)];
        std::uniform_int_distribution<int> corner(-reach, reach);
        // Sorting leaves equal corners alone, so windows of zero width or height do occur here.
        int L = corner(random), R = corner(random), B = corner(random), T = corner(random);
        if (L > R)
            std::swap(L, R);
        if (B > T)
            std::swap(B, T);
        const GridCorners corners = Window(L, B, R, T);
        const int x1 = PixelAround(random, AxisX, reach, 1), y1 = PixelAround(random, AxisY, reach, -1);
        const int x2 = PixelAround(random, AxisX, reach, 1), y2 = PixelAround(random, AxisY, reach, -1);
        ASSERT_EQ(ClipSegment(ClipWindow(corners), AxisX, AxisY, x1, y1, x2, y2),
                  ByThePass(corners, AxisX, AxisY, x1, y1, x2, y2))
            << "axes (" << AxisX << "," << AxisY << "), window x " << L << ".." << R << ", y " << B << ".."
            << T << "; segment (" << x1 << "," << y1 << ")->(" << x2 << "," << y2 << ")";
    }
}

} // namespace
