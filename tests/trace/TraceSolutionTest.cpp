// The worked solution: the example a student works by hand, edge by edge and to the printed digit,
// and the cases where the numbers teach something (a half pixel, a parallel side, a flat window).
#include "trace/TraceSolution.h"
#include "trace/TraceNumbers.h"
#include "trace/TraceText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the solver, its text and JSON and the number formatting against known answers. A window
// and a segment go through SolveSegment; the tests then read the four edge rows, the narrowed
// range of t and the visible part, or pass the solution on to TraceText or TraceJson. Edges run
// bottom, left, top, right with inward normals, and t is -W·N / D·N. A grid point (x, y) lies at
// pixel (300 + 30x, 270 - 30y), so y turns over.
const TraceWindow kExampleWindow{-2, -2, 4, 3};

// One row of the table worked by hand. W runs from the edge's corner V to the segment's start:
// (-5, -4) - (-2, -2) = (-3, -2) for edge 1 of the first example.
struct ExpectedEdge
{
    GridPoint V, N;
    double Wx, Wy, DN, WN;
    const char *t; // as printed, with its fraction; "-" when D·N = 0
    EdgeAction action;
    const char *effect;
};

// Walks the rows in the pass's order, because an effect's wording depends on whether an earlier
// edge has already rejected the segment.
void ExpectEdges(const TraceSolution &s, const ExpectedEdge (&expected)[4])
{
    bool rejected = false;
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE("edge " + std::to_string(j + 1));
        const EdgeRow &row = s.edges[j];
        const ExpectedEdge &e = expected[j];
        EXPECT_EQ(row.V, e.V);
        EXPECT_EQ(row.N, e.N);
        EXPECT_EQ(row.Wx, e.Wx);
        EXPECT_EQ(row.Wy, e.Wy);
        EXPECT_EQ(row.step.DN, e.DN);
        EXPECT_EQ(row.step.WN, e.WN);
        // The fraction takes the negated W·N, as t does: 12 / 54 becomes 2/9. Without hasT, D·N is
        // 0 and there is nothing to divide.
        const std::string t = row.step.hasT ? DoubleText(row.step.t) + " ("
                                                  + FractionText(LowestTerms(-row.step.WN, row.step.DN)) + ")"
                                            : "-";
        EXPECT_EQ(t, e.t);
        EXPECT_EQ(row.step.action, e.action);
        EXPECT_EQ(EdgeEffectText(row.step, rejected), e.effect);
        // Updated only after the row's text is checked, so the first rejecting row reads
        // "rejected" and a later one "rejected again".
        rejected = rejected || row.step.action == EdgeAction::Reject;
    }
}

TEST(traceWorkedExample, SegmentAIsClippedAtAQuarterAndThreeQuarters)
{
    const TraceSolution s = SolveSegment(kExampleWindow, TraceSegment{{-5, -4}, {7, 5}});
    EXPECT_EQ(s.Dx, 12);
    EXPECT_EQ(s.Dy, 9);
    const ExpectedEdge edges[4] = {
        {{-2, -2},
         {0, 6},
         -3,
         -2,
         54,
         -12,
         "0.2222222222222222 (2/9)",
         EdgeAction::Enter,
         "entering: t_enter := t"},
        {{-2, 3}, {5, 0}, -3, -7, 60, -15, "0.25 (1/4)", EdgeAction::Enter, "entering: t_enter := t"},
        {{4, 3},
         {0, -6},
         -9,
         -7,
         -54,
         42,
         "0.7777777777777778 (7/9)",
         EdgeAction::Leave,
         "leaving: t_leave := t"},
        {{4, -2}, {-5, 0}, -9, -2, -60, 45, "0.75 (3/4)", EdgeAction::Leave, "leaving: t_leave := t"},
    };
    ExpectEdges(s, edges);
    // Entering edges raise t_enter to the larger of 2/9 and 1/4, leaving edges lower t_leave to
    // the smaller of 7/9 and 3/4. Both results are exact in a double, so plain equality works, and
    // y1 = -4 + 9 * 0.25 = -1.75.
    EXPECT_EQ(s.t_enter, 0.25);
    EXPECT_EQ(s.t_leave, 0.75);
    ASSERT_TRUE(s.visible);
    EXPECT_EQ(s.visible->x1, -2);
    EXPECT_EQ(s.visible->y1, -1.75);
    EXPECT_EQ(s.visible->x2, 4);
    EXPECT_EQ(s.visible->y2, 2.75);
    // 322.5 goes to the even 322, 187.5 to the even 188.
    EXPECT_EQ(ExtendedText(s.visibleStart.y.value), "322.5");
    EXPECT_EQ(ExtendedText(s.visibleEnd.y.value), "187.5");
    EXPECT_EQ(s.visibleStart.x.pixel, 240);
    EXPECT_EQ(s.visibleStart.y.pixel, 322);
    EXPECT_EQ(s.visibleEnd.x.pixel, 420);
    EXPECT_EQ(s.visibleEnd.y.pixel, 188);
}

TEST(traceWorkedExample, SegmentBIsRejectedTwice)
{
    // D = (3, 1). Edge 2 has t = 20/15, past the segment's end, and rejects; the pass still works
    // out edges 3 and 4, so the table has all its rows.
    const TraceSolution s = SolveSegment(kExampleWindow, TraceSegment{{-6, 5}, {-3, 6}});
    const ExpectedEdge edges[4] = {
        {{-2, -2}, {0, 6}, -4, 7, 6, 42, "-7 (-7)", EdgeAction::Nothing, "entering, t ≤ t_enter: nothing"},
        {{-2, 3},
         {5, 0},
         -4,
         2,
         15,
         -20,
         "1.3333333333333333 (4/3)",
         EdgeAction::Reject,
         "entering, t > 1: rejected"},
        {{4, 3}, {0, -6}, -10, 2, -6, -12, "-2 (-2)", EdgeAction::Reject, "leaving, t < 0: rejected again"},
        {{4, -2},
         {-5, 0},
         -10,
         7,
         -15,
         50,
         "3.3333333333333335 (10/3)",
         EdgeAction::Nothing,
         "leaving, t ≥ t_leave: nothing"},
    };
    ExpectEdges(s, edges);
    EXPECT_EQ(s.t_enter, 1);
    EXPECT_EQ(s.t_leave, 0);
    EXPECT_FALSE(s.visible);
}

TEST(traceWorkedExample, TextReadsAsTheTableAStudentWrites)
{
    const std::string text = TraceText(SolveSegment(kExampleWindow, TraceSegment{{-5, -4}, {7, 5}}));
    // Compared whole, so spacing counts too: each column is as wide as its longest entry, and a
    // longer number in one row shifts the other rows.
    EXPECT_EQ(text, "Segment (-5, -4) -> (7, 5), in pixels (150, 390) -> (510, 120)\n"
                    "  window: left -2, bottom -2, right 4, top 3\n"
                    "  S = (-5, -4)   D = (12, 9)\n"
                    "  V1 = (-2, -2)  N1 = (0, 6)\n"
                    "  V2 = (-2, 3)   N2 = (5, 0)\n"
                    "  V3 = (4, 3)    N3 = (0, -6)\n"
                    "  V4 = (4, -2)   N4 = (-5, 0)\n"
                    "  edge  W         D·N  W·N  t                         effect\n"
                    "  1     (-3, -2)  54   -12  0.2222222222222222 (2/9)  entering: t_enter := t\n"
                    "  2     (-3, -7)  60   -15  0.25 (1/4)                entering: t_enter := t\n"
                    "  3     (-9, -7)  -54  42   0.7777777777777778 (7/9)  leaving: t_leave := t\n"
                    "  4     (-9, -2)  -60  45   0.75 (3/4)                leaving: t_leave := t\n"
                    "  t_enter = 0.25   t_leave = 0.75\n"
                    "  visible: (-2, -1.75) -> (4, 2.75)\n"
                    "  pixels:  (240, 322) -> (420, 188), rounded from (240, 322.5) -> (420, 187.5)\n");
    const std::string rejected = TraceText(SolveSegment(kExampleWindow, TraceSegment{{-6, 5}, {-3, 6}}));
    EXPECT_NE(rejected.find("  t_enter = 1   t_leave = 0\n  not visible (t_enter ≥ t_leave)\n"),
              std::string::npos)
        << rejected;
}

TEST(traceWorkedExample, JsonCarriesTheSameNumbers)
{
    const std::string json = TraceJson(SolveSegment(kExampleWindow, TraceSegment{{-5, -4}, {7, 5}}));
    for (const char *part :
         {"\"window\":{\"left\":-2,\"bottom\":-2,\"right\":4,\"top\":3}",
          "{\"edge\":1,\"V\":[-2,-2],\"N\":[0,6],\"W\":[-3,-2],\"DN\":54,\"WN\":-12,"
          "\"t\":0.2222222222222222,\"t_fraction\":\"2/9\",\"case\":\"entering\",\"action\":\"enter\"}",
          "\"t_enter\":0.25,\"t_leave\":0.75",
          "\"visible\":{\"grid\":[[-2,-1.75],[4,2.75]],\"pixels\":[[240,322],[420,188]],"
          "\"pixel_values\":[[240,322.5],[420,187.5]]}}"})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    EXPECT_EQ(json.find('\n'), std::string::npos);
    const std::string rejected = TraceJson(SolveSegment(kExampleWindow, TraceSegment{{-6, 5}, {-3, 6}}));
    EXPECT_NE(rejected.find("\"visible\":null}"), std::string::npos) << rejected;
}

// Grid (-4, 8) -> (1, -4) enters through the top at t = 5/12, stored a hair high; the start's x is
// exactly 242.5 pixels in exact arithmetic, and the extended steps put it just above the half, so it
// goes to 243, where plain double arithmetic lands on 242.5 itself and gives 242.
TEST(traceHalfPixel, TheExtendedStepsDecideTheRounding)
{
    // D = (5, -12). The left side is entered at t = 2/5 and the top later, at 30/72 = 5/12, which
    // sets the start: x = -4 + 25/12 = -23/12, and 300 - 57.5 = 242.5.
    const TraceSolution s = SolveSegment(kExampleWindow, TraceSegment{{-4, 8}, {1, -4}});
    ASSERT_TRUE(s.visible);
    EXPECT_EQ(s.edges[2].step.action, EdgeAction::Enter);
    EXPECT_EQ(FractionText(LowestTerms(-s.edges[2].step.WN, s.edges[2].step.DN)), "5/12");
    // Bounded from both sides: the value must lie above the half, or it would round to the even
    // 242, yet by less than a ten-millionth of a pixel.
    EXPECT_GT(s.visibleStart.x.value, static_cast<Extended>(242.5));
    EXPECT_LT(s.visibleStart.x.value, static_cast<Extended>(242.5000001));
    EXPECT_EQ(s.visibleStart.x.pixel, 243);
    EXPECT_EQ(s.visibleStart.y.pixel, 180);

    // The plain double sum is exactly the half, which would go to the even 242.
    const double plain = 300.0 + 30.0 * s.visible->x1;
    EXPECT_EQ(plain, 242.5);

    const std::string text = TraceText(s);
    EXPECT_NE(text.find("pixels:  (243, 180) -> (305, 330), rounded from (242.50000000000000"),
              std::string::npos)
        << text;
}

TEST(traceCases, ParallelSegmentOutsideIsRejectedByTheLeftSide)
{
    // D = (0, 3) runs along the left side, so there is no t and the sign of W·N decides alone: -3
    // * 5 = -15 is outside, since N points inward.
    const TraceSolution s = SolveSegment(kExampleWindow, TraceSegment{{-5, -1}, {-5, 2}});
    EXPECT_EQ(s.edges[1].step.DN, 0);
    EXPECT_EQ(s.edges[1].step.WN, -15);
    EXPECT_FALSE(s.edges[1].step.hasT);
    EXPECT_EQ(s.edges[1].step.action, EdgeAction::Reject);
    EXPECT_EQ(EdgeEffectText(s.edges[1].step, false), "parallel, W·N < 0: rejected");
    EXPECT_FALSE(s.visible);
    // The row of edge 2, its columns padded to the widths of the others.
    const std::string text = TraceText(s);
    const std::size_t start = text.find("\n  2 ") + 1;
    const std::string row = text.substr(start, text.find('\n', start) - start);
    // rfind at position 0 is a starts-with test. The two ends are checked apart because the
    // padding after the dash depends on the longest t in the other rows.
    EXPECT_EQ(row.rfind("  2     (-3, -4)  0    -15  -  ", 0), 0u) << text;
    const std::string effect = "  parallel, W·N < 0: rejected";
    EXPECT_EQ(row.substr(row.size() - effect.size()), effect) << text;
}

TEST(traceCases, SegmentOnASideIsNotRejectedByIt)
{
    // W·N = 0 on the line itself counts as inside. The bottom and top then cut at t = 2/9 and 7/9,
    // giving y = -2 and 3.
    const TraceSolution s = SolveSegment(kExampleWindow, TraceSegment{{-2, -4}, {-2, 5}});
    EXPECT_EQ(s.edges[1].step.DN, 0);
    EXPECT_EQ(s.edges[1].step.WN, 0);
    EXPECT_EQ(EdgeEffectText(s.edges[1].step, false), "parallel, W·N ≥ 0: nothing");
    ASSERT_TRUE(s.visible);
    EXPECT_EQ(s.visibleStart.y.pixel, 330);
    EXPECT_EQ(s.visibleEnd.y.pixel, 180);
}

// The window tool makes a window of zero width from a release in the start's cell: every corner on
// the line x = 1. Edges 1 and 3 get zero normals; only a segment on that line is drawn, and whole.
TEST(traceCases, WindowOfZeroWidthDrawsOnlySegmentsOnItsLine)
{
    const TraceWindow flat{1, -2, 1, 3};
    // Edges 2 and 4 keep their normals, but this segment runs along x = 1, so their D·N and W·N
    // are 0 too. No edge narrows the range, and the parts beyond y = -2 and y = 3 are drawn as
    // well.
    const TraceSolution along = SolveSegment(flat, TraceSegment{{1, -5}, {1, 6}});
    EXPECT_EQ(along.edges[0].N, (GridPoint{0, 0}));
    EXPECT_EQ(along.edges[2].N, (GridPoint{0, 0}));
    for (int j : {0, 2}) {
        EXPECT_EQ(along.edges[j].step.DN, 0);
        EXPECT_EQ(along.edges[j].step.WN, 0);
        EXPECT_EQ(along.edges[j].step.action, EdgeAction::Nothing);
    }
    EXPECT_EQ(along.t_enter, 0);
    EXPECT_EQ(along.t_leave, 1);
    ASSERT_TRUE(along.visible);
    EXPECT_EQ(along.visibleStart.x.pixel, 330);
    EXPECT_EQ(along.visibleStart.y.pixel, 420);
    EXPECT_EQ(along.visibleEnd.y.pixel, 90);

    // Edges 2 and 4 give the same t = 5/10, one entering and one leaving. Equal ends count as not
    // visible, though the segment crosses the window's line.
    const TraceSolution across = SolveSegment(flat, TraceSegment{{0, 0}, {2, 0}});
    EXPECT_EQ(across.t_enter, 0.5);
    EXPECT_EQ(across.t_leave, 0.5);
    EXPECT_FALSE(across.visible);
    EXPECT_NE(TraceText(across).find("not visible"), std::string::npos);
}

struct FractionCase
{
    double numerator, denominator;
    const char *text;
};

TEST(traceNumbers, FractionsInLowestTermsWithEveryDigit)
{
    // The sign goes to the numerator and cancels when both are negative, a denominator of 1 is not
    // written, and zero is plain 0.
    const FractionCase cases[] = {
        {12, 54, "2/9"},
        {-20, 15, "-4/3"},
        {-42, 6, "-7"},
        {12, -54, "-2/9"},
        {-12, -54, "2/9"},
        {0, -7, "0"},
        {1840, 4102, "920/2051"},
        // Past 2^53 the doubles are still whole: 2^62 / (3 * 2^60) and an odd part to the 2^64s.
        {std::ldexp(1.0, 62), 3 * std::ldexp(1.0, 60), "4/3"},
        {std::ldexp(3.0, 64), 9, "18446744073709551616/3"},
        {std::ldexp(1.0, 70), std::ldexp(6.0, 2), "147573952589676412928/3"},
    };
    // 3 * 2^64 / 9 reduces to 2^64 / 3, whose numerator is one more than a 64-bit unsigned integer
    // can hold, so the digits cannot come from such an integer.
    for (const FractionCase &c : cases)
        EXPECT_EQ(FractionText(LowestTerms(c.numerator, c.denominator)), c.text)
            << c.numerator << "/" << c.denominator;
}

TEST(traceNumbers, DoublesAreWrittenInTheirShortestExactForm)
{
    EXPECT_EQ(DoubleText(0.25), "0.25");
    EXPECT_EQ(DoubleText(2.0 / 9.0), "0.2222222222222222");
    EXPECT_EQ(DoubleText(-7), "-7");
    EXPECT_EQ(DoubleText(10.0 / 3.0), "3.3333333333333335");
    EXPECT_EQ(DoubleText(0.1 + 0.2), "0.30000000000000004");
    // Short must still mean exact: 0.1 + 0.2 written as 0.3 would read back as a different double.
    for (double v : {2.0 / 9.0, 10.0 / 3.0, 0.1 + 0.2, -1.7500000000000004, 1e300})
        EXPECT_EQ(std::stod(DoubleText(v)), v) << DoubleText(v);
}

} // namespace
