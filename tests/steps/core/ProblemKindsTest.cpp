// Problems at random: each kind's predicate on scenes built by hand to be of it or not, apart from
// the generator; the generator's range mapping; a thousand seeds of each kind finding only that
// kind; and a seed's problems the same each time.
#include "steps/core/ProblemKinds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct KindCase
{
    const char *name;
    Problem problem;
    std::set<ProblemKind> kinds; // every kind it is of
};

constexpr GridWindow kKindsWindow{-2, -2, 4, 3};

const KindCase kKindCases[] = {
    {"CrossingTwoEdges", {kKindsWindow, {{-5, -4}, {7, 5}}}, {ProblemKind::Crossing, ProblemKind::HalfPixel}},
    {"CrossingWithoutHalves", {kKindsWindow, {{-4, 0}, {6, 0}}}, {ProblemKind::Crossing}},
    {"StartsInside", {kKindsWindow, {{0, 0}, {6, 1}}}, {ProblemKind::StartsInside}},
    {"EndsInside", {kKindsWindow, {{-6, 1}, {0, 0}}}, {ProblemKind::EndsInside}},
    {"WhollyInside", {kKindsWindow, {{0, 0}, {1, 1}}}, {ProblemKind::Inside}},
    {"ParallelBelow", {kKindsWindow, {{-6, -5}, {8, -5}}}, {ProblemKind::ParallelOutside}},
    {"ParallelRightOfIt", {kKindsWindow, {{6, -6}, {6, 7}}}, {ProblemKind::ParallelOutside}},
    {"BeyondTheEnd", {kKindsWindow, {{-6, 5}, {-3, 6}}}, {ProblemKind::TBeyond}},
    {"EntersAfterItLeaves", {kKindsWindow, {{-4, 1}, {1, 6}}}, {ProblemKind::EnterAfterLeave}},
    {"AlongTheBottomEdge",
     {kKindsWindow, {{-5, -2}, {1, -2}}},
     {ProblemKind::AlongEdge, ProblemKind::EndsInside}},
    {"OnTheBottomEdgesLineBeyondIt",
     {kKindsWindow, {{6, -2}, {8, -2}}},
     {ProblemKind::AlongEdge, ProblemKind::TBeyond}},
    {"AStoredValueJustBelowAHalfIsNoHalf", {kKindsWindow, {{0, -3}, {7, 9}}}, {ProblemKind::Crossing}},
};

TEST(problemKinds, EachKindIsAPredicateOnThePass)
{
    for (const KindCase &c : kKindCases) {
        SCOPED_TRACE(c.name);
        const ClipTrace trace = TraceProblem(c.problem);
        for (const ProblemKind kind : kProblemKinds)
            EXPECT_EQ(IsOfKind(trace, kind), c.kinds.count(kind) == 1) << ProblemKindName(kind);
    }
}

TEST(problemKinds, NamesReadBack)
{
    for (const ProblemKind kind : kProblemKinds)
        EXPECT_TRUE(ProblemKindNamed(ProblemKindName(kind)) == kind) << ProblemKindName(kind);
    EXPECT_FALSE(ProblemKindNamed("Crossing"));
    EXPECT_FALSE(ProblemKindNamed(""));
}

// The range mapping: every value of a small range drawn, none outside, about as often as each other;
// and the whole range of a 32-bit draw.
TEST(problemKinds, WholeNumbersAreDrawnEvenlyFromTheRange)
{
    std::mt19937 random(5);
    std::map<int, int> seen;
    for (int i = 0; i < 70000; ++i)
        ++seen[UniformInt(random, -3, 3)];
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.begin()->first, -3);
    EXPECT_EQ(seen.rbegin()->first, 3);
    for (const auto &[value, count] : seen)
        EXPECT_NEAR(count, 10000, 500) << value;
    std::mt19937 wide(1);
    for (int i = 0; i < 1000; ++i) {
        const int v = UniformInt(wide, INT32_MIN, INT32_MAX);
        EXPECT_TRUE(v >= INT32_MIN && v <= INT32_MAX);
    }
    EXPECT_EQ(UniformInt(wide, 4, 4), 4);
}

TEST(problemKinds, AThousandSeedsOfEachKindFindOnlyThatKind)
{
    for (const ProblemKind kind : kProblemKinds) {
        SCOPED_TRACE(ProblemKindName(kind));
        std::set<std::pair<int, int>> windows; // of several shapes and places
        for (std::uint32_t seed = 0; seed < 1000; ++seed) {
            const Problem p = ProblemsOfSeed(seed, 1, kind).front();
            const GridWindow &w = p.window;
            ASSERT_TRUE(WindowOnField(w) && SegmentOnField(p.segment)) << "seed " << seed;
            ASSERT_TRUE(w.left < w.right && w.bottom < w.top) << "seed " << seed << ": a window with an area";
            ASSERT_NE(p.segment.p1, p.segment.p2) << "seed " << seed;
            ASSERT_TRUE(IsOfKind(TraceProblem(p), kind)) << "seed " << seed;
            windows.insert({w.right - w.left, w.top - w.bottom});
        }
        EXPECT_GT(windows.size(), 20u) << "windows of many sizes";
    }
}

// The same seed, the same problems; another seed, others. Without a kind, the kinds vary.
TEST(problemKinds, ASeedGivesTheSameProblems)
{
    const auto same = [](const Problem &a, const Problem &b) {
        return a.window.left == b.window.left && a.window.bottom == b.window.bottom
               && a.window.right == b.window.right && a.window.top == b.window.top
               && a.segment.p1 == b.segment.p1 && a.segment.p2 == b.segment.p2;
    };
    const std::vector<Problem> first = ProblemsOfSeed(1234, 20, std::nullopt);
    const std::vector<Problem> again = ProblemsOfSeed(1234, 20, std::nullopt);
    const std::vector<Problem> other = ProblemsOfSeed(1235, 20, std::nullopt);
    int differing = 0;
    std::set<int> kinds;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(same(first[i], again[i])) << "problem " << i + 1;
        differing += !same(first[i], other[i]);
        for (int k = 0; k < int(std::size(kProblemKinds)); ++k)
            if (IsOfKind(TraceProblem(first[i]), kProblemKinds[k]))
                kinds.insert(k);
    }
    EXPECT_GT(differing, 15);
    EXPECT_GE(kinds.size(), 6u);
    // The first problems of a longer run are those of a shorter one: the window's Ctrl+N and a
    // worksheet of the same seed give the same problems in the same order.
    const std::vector<Problem> longer = ProblemsOfSeed(1234, 25, std::nullopt);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(same(first[i], longer[i])) << "problem " << i + 1;
}

} // namespace
