// Cyrus–Beck clipping of one segment: normals, pixel/grid conversion, the edge-by-edge parameter
// pass, and whole clips on the standard field (axes at pixel (300, 270), 30 pixels per unit).
#include "clip/CyrusBeck.h"

#include "ClipPrinters.h"
#include "ClipWindows.h"
#include "support/StandardAxes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int AxisX = StandardAxisX;
constexpr int AxisY = StandardAxisY;

// The window of the worked example: grid x -2..4, y -2..3, pixels (240..420, 180..330).
const GridCorners kExample = Window(-2, -2, 4, 3);

// Pixel of a grid node on the standard field.
int Px(int gx)
{
    return AxisX + 30 * gx;
}
int Py(int gy)
{
    return AxisY - 30 * gy;
}

// ---------------------------------------------------------------------------------------------
// Edge normals

struct NormalsCase
{
    const char *name;
    GridCorners corners;
    std::array<GridPoint, 4> normals;
};

const NormalsCase kNormalsCases[] = {
    {"ExampleWindow", kExample, {{{0, 6}, {5, 0}, {0, -6}, {-5, 0}}}},
    // Zero width on x = 1: edges 1 and 3 have no length.
    {"ZeroWidth", Window(1, -2, 1, 3), {{{0, 0}, {5, 0}, {0, 0}, {-5, 0}}}},
    // Zero height on y = 1: edges 2 and 4 have no length.
    {"ZeroHeight", Window(-2, 1, 4, 1), {{{0, 6}, {0, 0}, {0, -6}, {0, 0}}}},
    {"OneNode", Window(1, 1, 1, 1), {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    // Mirrored order (counter-clockwise): every normal points out.
    {"Mirrored", {{{4, -2}, {4, 3}, {-2, 3}, {-2, -2}}}, {{{0, -6}, {5, 0}, {0, 6}, {-5, 0}}}},
    // A general quadrilateral, so that a swapped component or a wrong neighbour shows:
    // edge 1 V4(2,-1)->V1(0,0), edge 2 V1->V2(1,3), edge 3 V2->V3(4,4), edge 4 V3->V4.
    {"Quadrilateral", {{{0, 0}, {1, 3}, {4, 4}, {2, -1}}}, {{{1, 2}, {3, -1}, {1, -3}, {-5, 2}}}},
};

void PrintTo(const NormalsCase &c, std::ostream *os)
{
    *os << c.name;
}

class EdgeNormalsTest : public ::testing::TestWithParam<NormalsCase>
{
};

TEST_P(EdgeNormalsTest, NormalOfEachEdge)
{
    const NormalsCase &c = GetParam();
    const std::array<GridPoint, 4> n = EdgeNormals(c.corners);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(n[j], c.normals[j]) << "N" << j + 1;
}

INSTANTIATE_TEST_SUITE_P(clip, EdgeNormalsTest, ::testing::ValuesIn(kNormalsCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Pixel ends to grid units (truncating division) and grid units back to pixels

struct ToGridCase
{
    const char *name;
    int axisX, axisY, px, py;
    GridPoint grid;
};

const ToGridCase kToGridCases[] = {
    {"NodeLowerLeft", 300, 270, 150, 390, {-5, -4}},
    {"NodeUpperRight", 300, 270, 510, 120, {7, 5}},
    {"FieldCorner", 300, 270, 0, 0, {-10, 9}},
    // Inside a cell: each coordinate is truncated on its own, x down to 10, y down to 8.
    {"InsideCell", 300, 270, 329, 241, {0, 1}},
    // Left of and above the field: division truncates toward zero, it does not floor.
    {"NegativePixelsTruncateTowardZero", 300, 270, -29, -29, {-10, 9}},
    {"NegativePixelsPastOneStep", 300, 270, -31, -31, {-11, 10}},
    // Axes off the nodes: the axes are truncated too (315/30 = 10, 285/30 = 9).
    {"AxesOffNodes", 315, 285, 345, 255, {1, 1}},
    {"NegativeAxis", -45, 270, 0, 270, {1, 0}},
};

void PrintTo(const ToGridCase &c, std::ostream *os)
{
    *os << c.name;
}

class PixelToGridTest : public ::testing::TestWithParam<ToGridCase>
{
};

TEST_P(PixelToGridTest, Converts)
{
    const ToGridCase &c = GetParam();
    EXPECT_EQ(PixelToGrid(c.axisX, c.axisY, c.px, c.py), c.grid);
}

INSTANTIATE_TEST_SUITE_P(clip, PixelToGridTest, ::testing::ValuesIn(kToGridCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ToPixelCase
{
    double grid;
    int pixelX; // 300 + 30*grid
    int pixelY; // 270 - 30*grid
};

TEST(clipGridToPixel, ExactHalvesGoToTheEvenNeighbour)
{
    const ToPixelCase cases[] = {
        {0, 300, 270},     {1, 330, 240}, {-1.75, 248, 322}, // 247.5 -> 248, 322.5 -> 322
        {2.75, 382, 188},                                    // 382.5 -> 382, 187.5 -> 188
        {0.25, 308, 262},                                    // 307.5 -> 308, 262.5 -> 262
        {-0.25, 292, 278},                                   // 292.5 -> 292, 277.5 -> 278
    };
    for (const ToPixelCase &c : cases) {
        EXPECT_EQ(GridToPixelX(AxisX, c.grid), c.pixelX) << "x " << c.grid;
        EXPECT_EQ(GridToPixelY(AxisY, c.grid), c.pixelY) << "y " << c.grid;
    }
}

TEST(clipGridToPixel, NearHalvesAreNotRoundedToDoubleFirst)
{
    // The double nearest to each decimal lies a little off it, so 30*x is a little off a half
    // (by 3*2^-51 for -1.45). Formed exactly, the pixel rounds to the side the error points to;
    // with 30*x and the sum rounded to double, the value lands on the half itself and goes to the
    // even neighbour (the pixels after "double first").
    const ToPixelCase cases[] = {
        {-1.45, 257, 313}, // 256.5 + 3*2^-51 and 313.5 - 3*2^-51 (double first: 256, 314)
        {1.45, 343, 227},  // double first: 344, 226
        {-3.05, 209, 361}, // double first: 208, 362
        {-0.85, 275, 295}, // double first: 274, 296
        {-2.35, 229, 341}, // 229.5 - 3*2^-50 (double first: 230, 340)
    };
    for (const ToPixelCase &c : cases) {
        EXPECT_EQ(GridToPixelX(AxisX, c.grid), c.pixelX) << "x " << c.grid;
        EXPECT_EQ(GridToPixelY(AxisY, c.grid), c.pixelY) << "y " << c.grid;
    }
}

TEST(clipGridToPixel, NegativePixelsRoundHalvesToEven)
{
    // With the axis at 0 the pixel is 30*x itself.
    EXPECT_EQ(GridToPixelX(0, -0.25), -8);  // -7.5 -> -8
    EXPECT_EQ(GridToPixelX(0, -0.75), -22); // -22.5 -> -22
    EXPECT_EQ(GridToPixelY(0, 0.75), -22);
    EXPECT_EQ(GridToPixelY(0, -0.25), 8); // 7.5 -> 8
}

// ---------------------------------------------------------------------------------------------
// The parameter pass, edge by edge, for the two segments of the worked example

struct ExpectedStep
{
    double DN, WN;
    double t;
    EdgeAction action;
};

void ExpectSteps(const ClipTrace &trace, const ExpectedStep (&steps)[4])
{
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE("edge " + std::to_string(j + 1));
        EXPECT_EQ(trace.edges[j].DN, steps[j].DN);
        EXPECT_EQ(trace.edges[j].WN, steps[j].WN);
        EXPECT_TRUE(trace.edges[j].hasT);
        EXPECT_DOUBLE_EQ(trace.edges[j].t, steps[j].t);
        EXPECT_EQ(trace.edges[j].action, steps[j].action);
    }
}

TEST(clipWorkedExample, SegmentAEntersTwiceAndLeavesTwice)
{
    // Pixel (150,390)->(510,120): S = (-5,-4), P2 = (7,5), D = (12,9).
    const ClipTrace trace = TraceClip(kExample, GridPoint{-5, -4}, GridPoint{7, 5});
    const ExpectedStep steps[4] = {
        {54, -12, 2.0 / 9, EdgeAction::Enter},
        {60, -15, 0.25, EdgeAction::Enter},
        {-54, 42, 7.0 / 9, EdgeAction::Leave},
        {-60, 45, 0.75, EdgeAction::Leave},
    };
    ExpectSteps(trace, steps);
    EXPECT_EQ(trace.t_enter, 0.25);
    EXPECT_EQ(trace.t_leave, 0.75);
    EXPECT_TRUE(trace.visible());
}

TEST(clipWorkedExample, SegmentBIsRejectedAndThePassGoesOn)
{
    // Pixel (120,120)->(210,90): S = (-6,5), P2 = (-3,6), D = (3,1). Edge 2 rejects; edges 3 and 4
    // are still worked through (edge 3 rejects again, edge 4 changes nothing).
    const ClipTrace trace = TraceClip(kExample, GridPoint{-6, 5}, GridPoint{-3, 6});
    const ExpectedStep steps[4] = {
        {6, 42, -7, EdgeAction::Nothing},
        {15, -20, 4.0 / 3, EdgeAction::Reject},
        {-6, -12, -2, EdgeAction::Reject},
        {-15, 50, 10.0 / 3, EdgeAction::Nothing},
    };
    ExpectSteps(trace, steps);
    EXPECT_EQ(trace.t_enter, 1);
    EXPECT_EQ(trace.t_leave, 0);
    EXPECT_FALSE(trace.visible());
}

TEST(clipWorkedExample, SegmentAMovesBothEndsFromTheSavedStart)
{
    const std::optional<GridLine> line = ClipInGrid(kExample, GridPoint{-5, -4}, GridPoint{7, 5});
    ASSERT_TRUE(line.has_value());
    // Start at t 0.25, end at t 0.75, both from S = (-5,-4) (not the end from the moved start).
    EXPECT_EQ(line->x1, -2);
    EXPECT_EQ(line->y1, -1.75);
    EXPECT_EQ(line->x2, 4);
    EXPECT_EQ(line->y2, 2.75);
}

TEST(clipWorkedExample, SegmentAInPixels)
{
    // (240, 322.5) -> (420, 187.5): the halves go to the even neighbours 322 and 188.
    EXPECT_EQ(ClipSegment(kExample, AxisX, AxisY, 150, 390, 510, 120), (PixelLine{240, 322, 420, 188}));
}

TEST(clipWorkedExample, SegmentBDrawsNothing)
{
    EXPECT_EQ(ClipSegment(kExample, AxisX, AxisY, 120, 120, 210, 90), std::nullopt);
}

TEST(clipParameterPass, ThroughTwoCornersEachParameterCountsOnce)
{
    // Grid (-8,-7)->(10,8), D = (18,15), runs through C0 (-2,-2) at t = 1/3 and C2 (4,3) at t = 2/3.
    // Edge 1 raises t_enter to 1/3 and edge 2 finds the same t, which changes nothing; edge 3 lowers
    // t_leave to 2/3, and edge 4 again changes nothing.
    const ClipTrace trace = TraceClip(kExample, GridPoint{-8, -7}, GridPoint{10, 8});
    const ExpectedStep steps[4] = {
        {90, -30, 1.0 / 3, EdgeAction::Enter},
        {90, -30, 1.0 / 3, EdgeAction::Nothing},
        {-90, 60, 2.0 / 3, EdgeAction::Leave},
        {-90, 60, 2.0 / 3, EdgeAction::Nothing},
    };
    ExpectSteps(trace, steps);
    EXPECT_EQ(ClipSegment(kExample, AxisX, AxisY, Px(-8), Py(-7), Px(10), Py(8)),
              (PixelLine{240, 330, 420, 180}));
}

TEST(clipParameterPass, ParallelEdgesFormNoParameter)
{
    // Grid (-5,-1)->(-5,2) is parallel to edges 2 and 4; edge 2 sees it outside (WN = -15).
    const ClipTrace trace = TraceClip(kExample, GridPoint{-5, -1}, GridPoint{-5, 2});
    EXPECT_FALSE(trace.edges[1].hasT);
    EXPECT_EQ(trace.edges[1].DN, 0);
    EXPECT_EQ(trace.edges[1].WN, -15);
    EXPECT_EQ(trace.edges[1].action, EdgeAction::Reject);
    EXPECT_FALSE(trace.edges[3].hasT);
    EXPECT_EQ(trace.edges[3].action, EdgeAction::Nothing); // WN = 45, inner side of edge 4
    EXPECT_TRUE(trace.edges[0].hasT);
    EXPECT_TRUE(trace.edges[2].hasT);
    EXPECT_FALSE(trace.visible());
}

TEST(clipParameterPass, TouchingInOnePointLeavesAnEmptyRange)
{
    // Ends at C0: t_enter and t_leave both 1.
    const ClipTrace atCorner = TraceClip(kExample, GridPoint{-4, -4}, GridPoint{-2, -2});
    EXPECT_EQ(atCorner.t_enter, 1);
    EXPECT_EQ(atCorner.t_leave, 1);
    EXPECT_FALSE(atCorner.visible());
    // Starts on the right side and goes away: both 0.
    const ClipTrace fromSide = TraceClip(kExample, GridPoint{4, 0}, GridPoint{6, 0});
    EXPECT_EQ(fromSide.t_enter, 0);
    EXPECT_EQ(fromSide.t_leave, 0);
    EXPECT_FALSE(fromSide.visible());
}

// ---------------------------------------------------------------------------------------------
// Whole clips in pixels

struct ClipCase
{
    const char *name;
    GridCorners corners;
    int axisX, axisY;
    int x1, y1, x2, y2;
    std::optional<PixelLine> expected;
};

const GridCorners kZeroWidth = Window(1, -2, 1, 3);
const GridCorners kZeroHeight = Window(-2, 1, 4, 1);
const GridCorners kOneNode = Window(1, 1, 1, 1);
// The example window with its corners in the mirrored (counter-clockwise) order.
const GridCorners kMirrored{GridPoint{4, -2}, GridPoint{4, 3}, GridPoint{-2, 3}, GridPoint{-2, -2}};
// The example window half-turned: C0 = (R,T), C1 = (R,B), C2 = (L,B), C3 = (L,T).
const GridCorners kHalfTurned{GridPoint{4, 3}, GridPoint{4, -2}, GridPoint{-2, -2}, GridPoint{-2, 3}};

const ClipCase kClipCases[] = {
    {"WhollyInside", kExample, 300, 270, Px(0), Py(0), Px(1), Py(1), PixelLine{300, 270, 330, 240}},
    {"ParallelOutside", kExample, 300, 270, Px(-5), Py(-1), Px(-5), Py(2), std::nullopt},
    {"OnTheLineOfASide", kExample, 300, 270, 240, 390, 240, 120, PixelLine{240, 330, 240, 180}},
    {"TouchingAtCorner", kExample, 300, 270, Px(-4), Py(-4), Px(-2), Py(-2), std::nullopt},
    {"TouchingFromSide", kExample, 300, 270, Px(4), Py(0), Px(6), Py(0), std::nullopt},
    {"ZeroLengthInside", kExample, 300, 270, Px(1), Py(1), Px(1), Py(1), PixelLine{330, 240, 330, 240}},
    {"ZeroLengthAtCorner", kExample, 300, 270, 240, 330, 240, 330, PixelLine{240, 330, 240, 330}},
    {"ZeroLengthOutside", kExample, 300, 270, Px(5), Py(0), Px(5), Py(0), std::nullopt},
    // Enters through x = -2 at t 1/4: y 0.25, pixel 262.5 -> 262.
    {"HalfToEven", kExample, 300, 270, Px(-3), Py(0), Px(1), Py(1), PixelLine{240, 262, 330, 240}},
    // The end (0,0) is grid (-10, 9); the end moves to (-1.75, 3), pixel x 247.5 -> 248.
    {"HalfPlacedEnd", kExample, 300, 270, 330, 240, 0, 0, PixelLine{330, 240, 248, 180}},
    {"ReversedSegmentA", kExample, 300, 270, 510, 120, 150, 390, PixelLine{420, 188, 240, 322}},
    // Ends inside a cell go to the cell's top-left node (each pixel coordinate is truncated).
    {"EndsOffNodes", kExample, 300, 270, 329, 299, 359, 269, PixelLine{300, 270, 330, 240}},
    // Axes off the nodes: grid (0,0)->(1,1) drawn from the axis crossing (315, 285).
    {"AxesOffNodes", kExample, 315, 285, 329, 299, 359, 269, PixelLine{315, 285, 345, 255}},
    {"ZeroWidthOnTheLine", kZeroWidth, 300, 270, 330, 420, 330, 90, PixelLine{330, 420, 330, 90}},
    {"ZeroWidthCrossing", kZeroWidth, 300, 270, Px(0), Py(0), Px(2), Py(1), std::nullopt},
    {"ZeroWidthParallelBeside", kZeroWidth, 300, 270, Px(2), Py(-1), Px(2), Py(2), std::nullopt},
    {"ZeroWidthMissing", kZeroWidth, 300, 270, Px(2), Py(0), Px(3), Py(1), std::nullopt},
    {"ZeroHeightOnTheLine", kZeroHeight, 300, 270, 150, 240, 510, 240, PixelLine{150, 240, 510, 240}},
    {"ZeroHeightCrossing", kZeroHeight, 300, 270, Px(0), Py(0), Px(1), Py(2), std::nullopt},
    {"ZeroHeightParallelBeside", kZeroHeight, 300, 270, Px(-1), Py(2), Px(3), Py(2), std::nullopt},
    {"OneNodeSegmentA", kOneNode, 300, 270, 150, 390, 510, 120, PixelLine{150, 390, 510, 120}},
    {"OneNodeFarAway", kOneNode, 300, 270, Px(-9), Py(8), Px(-7), Py(8), PixelLine{30, 30, 90, 30}},
    {"MirroredWhollyInside", kMirrored, 300, 270, Px(0), Py(0), Px(1), Py(1), std::nullopt},
    {"MirroredSegmentA", kMirrored, 300, 270, 150, 390, 510, 120, std::nullopt},
    {"MirroredZeroLengthInside", kMirrored, 300, 270, Px(1), Py(1), Px(1), Py(1), std::nullopt},
    {"HalfTurnedSegmentA", kHalfTurned, 300, 270, 150, 390, 510, 120, PixelLine{240, 322, 420, 188}},
    {"HalfTurnedHalfToEven", kHalfTurned, 300, 270, Px(-3), Py(0), Px(1), Py(1),
     PixelLine{240, 262, 330, 240}},
};

void PrintTo(const ClipCase &c, std::ostream *os)
{
    *os << c.name;
}

class ClipSegmentTest : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(ClipSegmentTest, DrawsTheVisiblePart)
{
    const ClipCase &c = GetParam();
    const std::optional<PixelLine> first = ClipSegment(c.corners, c.axisX, c.axisY, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(first, c.expected);
    // A second call gives the same answer: nothing is carried from one call to the next.
    EXPECT_EQ(ClipSegment(c.corners, c.axisX, c.axisY, c.x1, c.y1, c.x2, c.y2), first);
}

INSTANTIATE_TEST_SUITE_P(clip, ClipSegmentTest, ::testing::ValuesIn(kClipCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Properties over every segment between nodes of a part of the field

struct NodeSegment
{
    int x1, y1, x2, y2; // pixels
};

// Every ordered pair of nodes with grid x -6..8, y -5..6 (the example window and around it).
std::vector<NodeSegment> SegmentsAroundTheExample()
{
    std::vector<GridPoint> nodes;
    for (int gy = -5; gy <= 6; ++gy)
        for (int gx = -6; gx <= 8; ++gx)
            nodes.push_back(GridPoint{gx, gy});
    std::vector<NodeSegment> segments;
    for (const GridPoint &a : nodes)
        for (const GridPoint &b : nodes)
            segments.push_back({Px(a.x), Py(a.y), Px(b.x), Py(b.y)});
    return segments;
}

TEST(clipProperties, VisiblePartsStayInsideTheWindow)
{
    int visible = 0;
    for (const NodeSegment &s : SegmentsAroundTheExample()) {
        const std::optional<PixelLine> r = ClipSegment(kExample, AxisX, AxisY, s.x1, s.y1, s.x2, s.y2);
        if (!r)
            continue;
        ++visible;
        for (int x : {r->x1, r->x2}) {
            EXPECT_GE(x, 240);
            EXPECT_LE(x, 420);
        }
        for (int y : {r->y1, r->y2}) {
            EXPECT_GE(y, 180);
            EXPECT_LE(y, 330);
        }
        // An end already inside the window stays where it was.
        auto inside = [](int px, int py) { return px >= 240 && px <= 420 && py >= 180 && py <= 330; };
        if (inside(s.x1, s.y1)) {
            EXPECT_TRUE(r->x1 == s.x1 && r->y1 == s.y1);
        }
        if (inside(s.x2, s.y2)) {
            EXPECT_TRUE(r->x2 == s.x2 && r->y2 == s.y2);
        }
        if (HasFailure()) {
            ADD_FAILURE() << "segment (" << s.x1 << "," << s.y1 << ")->(" << s.x2 << "," << s.y2 << ")";
            return;
        }
    }
    EXPECT_GT(visible, 0);
}

TEST(clipProperties, SegmentsWithBothEndsInsideAreDrawnWhole)
{
    for (int gx1 = -2; gx1 <= 4; ++gx1)
        for (int gy1 = -2; gy1 <= 3; ++gy1)
            for (int gx2 = -2; gx2 <= 4; ++gx2)
                for (int gy2 = -2; gy2 <= 3; ++gy2) {
                    const PixelLine whole{Px(gx1), Py(gy1), Px(gx2), Py(gy2)};
                    ASSERT_EQ(ClipSegment(kExample, AxisX, AxisY, whole.x1, whole.y1, whole.x2, whole.y2),
                              whole);
                }
}

TEST(clipProperties, SegmentsWhollyOnOneOuterSideAreNotDrawn)
{
    // Both ends left of x = -2, or both right of x = 4, below y = -2 or above y = 3.
    for (const NodeSegment &s : SegmentsAroundTheExample()) {
        const bool left = s.x1 < 240 && s.x2<240, right = s.x1> 420 && s.x2 > 420;
        const bool above = s.y1 < 180 && s.y2<180, below = s.y1> 330 && s.y2 > 330;
        if (!(left || right || above || below))
            continue;
        ASSERT_EQ(ClipSegment(kExample, AxisX, AxisY, s.x1, s.y1, s.x2, s.y2), std::nullopt)
            << "(" << s.x1 << "," << s.y1 << ")->(" << s.x2 << "," << s.y2 << ")";
    }
}

TEST(clipProperties, MirroredCornersDrawNothingAndHalfTurnedClipAsUsual)
{
    for (const NodeSegment &s : SegmentsAroundTheExample()) {
        ASSERT_EQ(ClipSegment(kMirrored, AxisX, AxisY, s.x1, s.y1, s.x2, s.y2), std::nullopt)
            << "(" << s.x1 << "," << s.y1 << ")->(" << s.x2 << "," << s.y2 << ")";
        ASSERT_EQ(ClipSegment(kHalfTurned, AxisX, AxisY, s.x1, s.y1, s.x2, s.y2),
                  ClipSegment(kExample, AxisX, AxisY, s.x1, s.y1, s.x2, s.y2))
            << "(" << s.x1 << "," << s.y1 << ")->(" << s.x2 << "," << s.y2 << ")";
    }
}

TEST(clipProperties, OneNodeWindowDrawsEverySegmentWhole)
{
    for (const NodeSegment &s : SegmentsAroundTheExample())
        ASSERT_EQ(ClipSegment(kOneNode, AxisX, AxisY, s.x1, s.y1, s.x2, s.y2),
                  (PixelLine{s.x1, s.y1, s.x2, s.y2}));
}

TEST(clipProperties, ReversingASegmentKeepsWhetherItIsVisible)
{
    // The parameters of the reversed segment are 1 - t of the forward one, so the range is empty
    // for both or for neither (the pixels may differ where an end falls on a half pixel).
    for (const NodeSegment &s : SegmentsAroundTheExample()) {
        const auto forward = ClipSegment(kExample, AxisX, AxisY, s.x1, s.y1, s.x2, s.y2);
        const auto backward = ClipSegment(kExample, AxisX, AxisY, s.x2, s.y2, s.x1, s.y1);
        ASSERT_EQ(forward.has_value(), backward.has_value())
            << "(" << s.x1 << "," << s.y1 << ")->(" << s.x2 << "," << s.y2 << ")";
    }
}

} // namespace
