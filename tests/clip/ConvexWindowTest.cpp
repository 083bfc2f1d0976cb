// A window given by its vertices: which outlines are convex windows, in what order the pass takes
// them, and the reason given for those that are not.
#include "clip/ConvexWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Appends the vertices in list order, with count serving both as next free index and final length.
// The list must fit in V, as its length is not checked here; the longest in the tables has eight
// vertices.
WindowPolygon Given(const std::vector<GridPoint> &vertices)
{
    WindowPolygon p;
    for (const GridPoint &v : vertices)
        p.V[std::size_t(p.count++)] = v;
    return p;
}

// Reads just the first count entries, so comparing two texts checks number, order and coordinates
// at once, and a failure shows both outlines whole, such as "(0,0)(2,3)(4,0)".
std::string Text(const WindowPolygon &p)
{
    std::string s;
    for (int i = 0; i < p.count; ++i)
        s += "(" + std::to_string(p.V[std::size_t(i)].x) + "," + std::to_string(p.V[std::size_t(i)].y) + ")";
    return s;
}

struct Taken
{
    const char *name;
    std::vector<GridPoint> given;
    std::vector<GridPoint> pass; // V1..Vn
    // True for counter-clockwise input: the first vertex keeps its place and the rest follow
    // backwards. ATriangle has twice the signed area 4*3 = 12, positive, so v1 v2 v3 becomes v1 v3
    // v2. Outlines of no area stay as given.
    bool reversed;
};

// Repeated and collinear vertices are kept, not merged. At the octagon's limits, the first two
// edges (0,800000) and (600000,600000) have cross product -480000000000, which a 32-bit integer
// cannot hold.
const Taken kTaken[] = {
    {"ClockwiseStaysAsGiven",
     {{-3, -2}, {-4, 2}, {0, 4}, {4, 2}, {3, -2}},
     {{-3, -2}, {-4, 2}, {0, 4}, {4, 2}, {3, -2}},
     false},
    {"CounterClockwiseTurnsAboutTheFirst",
     {{-3, -2}, {3, -2}, {4, 2}, {0, 4}, {-4, 2}},
     {{-3, -2}, {-4, 2}, {0, 4}, {4, 2}, {3, -2}},
     true},
    {"ARectangleFromItsLowerLeftEitherWayHasTheMainWindowsCorners",
     {{-2, -2}, {4, -2}, {4, 3}, {-2, 3}},
     {{-2, -2}, {-2, 3}, {4, 3}, {4, -2}},
     true},
    {"ATriangle", {{0, 0}, {4, 0}, {2, 3}}, {{0, 0}, {2, 3}, {4, 0}}, true},
    {"AVertexInTheMiddleOfAnEdge",
     {{0, 0}, {0, 2}, {0, 4}, {4, 4}, {4, 0}},
     {{0, 0}, {0, 2}, {0, 4}, {4, 4}, {4, 0}},
     false},
    {"ARepeatedVertex", {{0, 0}, {0, 4}, {0, 4}, {4, 0}}, {{0, 0}, {0, 4}, {0, 4}, {4, 0}}, false},
    {"TheLastVertexRepeatingTheFirst",
     {{0, 0}, {4, 0}, {2, 3}, {0, 0}},
     {{0, 0}, {0, 0}, {2, 3}, {4, 0}},
     true},
    {"OnOneLineInAnyOrderIsAWindowOfNoArea", {{-2, 0}, {4, 0}, {1, 0}}, {{-2, 0}, {4, 0}, {1, 0}}, false},
    {"OneNode", {{3, 3}, {3, 3}, {3, 3}}, {{3, 3}, {3, 3}, {3, 3}}, false},
    {"AnOctagonAtTheLimits",
     {{-1000000, -400000},
      {-1000000, 400000},
      {-400000, 1000000},
      {400000, 1000000},
      {1000000, 400000},
      {1000000, -400000},
      {400000, -1000000},
      {-400000, -1000000}},
     {{-1000000, -400000},
      {-1000000, 400000},
      {-400000, 1000000},
      {400000, 1000000},
      {1000000, 400000},
      {1000000, -400000},
      {400000, -1000000},
      {-400000, -1000000}},
     false},
};

TEST(convexWindow, TakesConvexOutlinesInThePassOrder)
{
    for (const Taken &c : kTaken) {
        SCOPED_TRACE(c.name);
        const auto outline = ConvexWindow(Given(c.given));
        // Must stop the test on failure, because std::get on the other alternative throws.
        ASSERT_TRUE(std::holds_alternative<ConvexOutline>(outline));
        EXPECT_EQ(Text(std::get<ConvexOutline>(outline).window), Text(Given(c.pass)));
        EXPECT_EQ(std::get<ConvexOutline>(outline).reversed, c.reversed);
    }
}

struct Refused
{
    const char *name;
    std::vector<GridPoint> given;
    OutlineFault::What what;
    // Counted from 1 in the order given, not the pass order: the reflex (2,1) is 4 one way round
    // and 2 the other. The rows that cross themselves expect 0, naming no single vertex.
    int vertex;
};

// The star and the doubled triangle turn the same way at every vertex but go round twice, so
// checking turn directions alone would accept them.
const Refused kRefused[] = {
    {"AReflexVertex", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, OutlineFault::What::TurnsOtherWay, 4},
    {"AReflexVertexGivenTheOtherWay",
     {{0, 4}, {2, 1}, {4, 4}, {4, 0}, {0, 0}},
     OutlineFault::What::TurnsOtherWay,
     2},
    {"AZigzag", {{0, 0}, {1, 3}, {2, 0}, {3, 3}, {4, 0}}, OutlineFault::What::TurnsOtherWay, 3},
    {"ASpikeBackAlongAnEdge", {{0, 0}, {4, 0}, {2, 0}, {2, 3}}, OutlineFault::What::TurnsBack, 2},
    {"ASpikeAtARepeatedVertexNamesTheFirst",
     {{0, 0}, {4, 0}, {4, 0}, {2, 0}, {2, 3}},
     OutlineFault::What::TurnsBack,
     2},
    {"ABowTie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, OutlineFault::What::CrossesItself, 0},
    {"AFivePointedStar", {{0, 0}, {5, 2}, {1, 4}, {4, -1}, {2, 5}}, OutlineFault::What::CrossesItself, 0},
    {"ATriangleGoneRoundTwice",
     {{0, 0}, {0, 4}, {4, 0}, {0, 0}, {0, 4}, {4, 0}},
     OutlineFault::What::CrossesItself,
     0},
};

TEST(convexWindow, RefusesAnOutlineThatIsNoConvexWindowWithItsReason)
{
    for (const Refused &c : kRefused) {
        SCOPED_TRACE(c.name);
        const auto outline = ConvexWindow(Given(c.given));
        ASSERT_TRUE(std::holds_alternative<OutlineFault>(outline));
        EXPECT_EQ(std::get<OutlineFault>(outline).what, c.what);
        EXPECT_EQ(std::get<OutlineFault>(outline).vertex, c.vertex);
    }
}

} // namespace
