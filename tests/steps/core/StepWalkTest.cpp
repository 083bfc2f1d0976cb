// The walk through several segments' steps: each segment's steps in turn (a rectangle's six, n + 2
// for a window of n edges), then the overview; End and Home first to the current segment's result or
// set-up, then to the walk's ends.
#include "steps/core/StepWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks StepWalk, which turns a place and a move into the next place for a given number of
// segments and window edges. The table holds single moves, one test a row; two further tests
// follow whole walks from end to end and hand in places that lie outside them. A place is
// {segment, step}, both counted from 0, and with several segments the overview is {segments, 0}. A
// walk of one segment ends at its result instead.
enum class WalkMove { Next, Back, End, Home };

struct WalkCase
{
    const char *name;
    int segments;
    int edges;
    StepPlace from;
    WalkMove move;
    StepPlace to;
};

// Three segments are numbered 0, 1 and 2, so segment 3 stands for the overview, with step 0 as its
// one step.
constexpr StepPlace kOverviewOfThree{3, 0};

// A segment's result is step edges + 1: step 5 with 4 edges, 4 with 3 and 9 with 8.
const WalkCase kWalkCases[] = {
    {"NextStep", 3, 4, {0, 0}, WalkMove::Next, {0, 1}},
    {"NextAfterTheResultIsTheNextSegment", 3, 4, {0, 5}, WalkMove::Next, {1, 0}},
    {"NextAfterTheLastSegmentIsTheOverview", 3, 4, {2, 5}, WalkMove::Next, kOverviewOfThree},
    {"NextAtTheOverviewStays", 3, 4, kOverviewOfThree, WalkMove::Next, kOverviewOfThree},
    {"BackStep", 3, 4, {1, 3}, WalkMove::Back, {1, 2}},
    {"BackBeforeTheSetUpIsThePreviousResult", 3, 4, {1, 0}, WalkMove::Back, {0, 5}},
    {"BackFromTheOverviewIsTheLastResult", 3, 4, kOverviewOfThree, WalkMove::Back, {2, 5}},
    {"BackAtTheStartStays", 3, 4, {0, 0}, WalkMove::Back, {0, 0}},
    {"EndGoesToTheSegmentsResult", 3, 4, {1, 2}, WalkMove::End, {1, 5}},
    {"ASecondEndGoesToTheOverview", 3, 4, {1, 5}, WalkMove::End, kOverviewOfThree},
    {"EndAtTheOverviewStays", 3, 4, kOverviewOfThree, WalkMove::End, kOverviewOfThree},
    {"HomeGoesToTheSegmentsSetUp", 3, 4, {2, 4}, WalkMove::Home, {2, 0}},
    {"ASecondHomeGoesToTheFirstSegment", 3, 4, {2, 0}, WalkMove::Home, {0, 0}},
    {"HomeFromTheOverview", 3, 4, kOverviewOfThree, WalkMove::Home, {0, 0}},
    // One segment: its six steps and no overview.
    {"OneSegmentNextAtTheResultStays", 1, 4, {0, 5}, WalkMove::Next, {0, 5}},
    {"OneSegmentEndAtTheResultStays", 1, 4, {0, 5}, WalkMove::End, {0, 5}},
    {"OneSegmentEnd", 1, 4, {0, 1}, WalkMove::End, {0, 5}},
    {"OneSegmentHome", 1, 4, {0, 4}, WalkMove::Home, {0, 0}},
    // Windows of other edge counts: a triangle's five steps, an octagon's ten.
    {"ATrianglesResultIsItsFifthStep", 1, 3, {0, 1}, WalkMove::End, {0, 4}},
    {"ATriangleNextAtTheResultStays", 1, 3, {0, 4}, WalkMove::Next, {0, 4}},
    {"AnOctagonNextAfterItsResultIsTheNextSegment", 2, 8, {0, 9}, WalkMove::Next, {1, 0}},
    {"AnOctagonBackBeforeTheSetUp", 2, 8, {1, 0}, WalkMove::Back, {0, 9}},
};

class stepWalkMoves : public testing::TestWithParam<WalkCase>
{
};

TEST_P(stepWalkMoves, ThroughEachSegmentAndThenTheOverview)
{
    const WalkCase &c = GetParam();
    const StepWalk walk(c.segments, c.edges);
    StepPlace to;
    switch (c.move) {
    case WalkMove::Next:
        to = walk.next(c.from);
        break;
    case WalkMove::Back:
        to = walk.back(c.from);
        break;
    case WalkMove::End:
        to = walk.end(c.from);
        break;
    case WalkMove::Home:
        to = walk.home(c.from);
        break;
    }
    // Compared number by number, so a failure prints which of the two differs.
    EXPECT_EQ(to.segment, c.to.segment);
    EXPECT_EQ(to.step, c.to.step);
}

INSTANTIATE_TEST_SUITE_P(cases, stepWalkMoves, testing::ValuesIn(kWalkCases),
                         [](const testing::TestParamInfo<WalkCase> &info) {
                             return std::string(info.param.name);
                         });

// Next from the first place visits every step of every segment once, in order, then the overview,
// as the PDF's pages follow them; Back retraces them.
TEST(stepWalk, NextVisitsEveryPlaceOnceAndBackRetracesIt)
{
    for (int edges : {3, 4, 8})
        for (int segments : {1, 2, 3}) {
            const StepWalk walk(segments, edges);
            const int steps = StepCount(edges);
            ASSERT_EQ(walk.stepCount(), steps);
            std::vector<StepPlace> places{walk.first()};
            // The limit of 100 ends the loop should next never arrive at last. The longest walk
            // here has 3 * 10 + 1 = 31 places, so a right one is not cut short.
            while (places.back() != walk.last() && places.size() < 100)
                places.push_back(walk.next(places.back()));
            // The overview adds its one place when there are several segments: 3 segments of 4
            // edges make 3 * 6 + 1 = 19 places, 1 segment makes 6.
            const std::size_t expected = std::size_t(segments * steps + (segments > 1 ? 1 : 0));
            ASSERT_EQ(places.size(), expected) << segments << " segments, " << edges << " edges";
            // Stops one short because the body reads places[i + 1]; the last place is met as the
            // start of a Back.
            for (std::size_t i = 0; i + 1 < places.size(); ++i) {
                const StepPlace &p = places[i];
                // With 4 edges, i = 8 must be segment 8 / 6 = 1 and step 8 % 6 = 2.
                EXPECT_EQ(p.segment, int(i) / steps);
                EXPECT_EQ(p.step, int(i) % steps);
                // Steps 1 to n stand for edges 1 to n; the set-up (step 0) and the result (step n
                // + 1) have no edge, which EdgeOfStep reports as 0.
                EXPECT_EQ(EdgeOfStep(p.step, edges), p.step > 0 && p.step <= edges ? p.step : 0);
                EXPECT_EQ(walk.isResult(p), p.step == steps - 1);
                EXPECT_TRUE(walk.back(places[i + 1]) == p) << "back from place " << i + 1;
            }
            EXPECT_EQ(walk.isOverview(walk.last()), segments > 1);
        }
}

TEST(stepWalk, APlaceIsClampedToTheWalk)
{
    const StepWalk three(3, 4), one(1, 4);
    // Past the last segment the step is dropped as well: {7, 4} becomes {3, 0}.
    EXPECT_TRUE(three.clamped({7, 4}) == kOverviewOfThree);
    EXPECT_TRUE(three.clamped({1, 9}) == (StepPlace{1, 5}));
    EXPECT_TRUE(three.clamped({-1, -1}) == (StepPlace{0, 0}));
    EXPECT_TRUE(one.clamped({1, 0}) == (StepPlace{0, 0})) << "one segment has no overview";
}

} // namespace
