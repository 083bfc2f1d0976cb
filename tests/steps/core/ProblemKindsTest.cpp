// Problems at random: each kind's predicate on scenes built by hand to be of it or not, apart from
// the generator; the generator's range mapping; a thousand seeds of each kind finding only that
// kind; and a seed's problems the same each time.
#include "steps/core/ProblemKinds.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

struct KindCase
{
    const char *name;
    Problem problem;
    std::map<ProblemKind, ProblemLevel> kinds; // every kind it is of, at its level
};

constexpr GridWindow kKindsWindow{-2, -2, 4, 3};
constexpr ProblemLevel kPlain = ProblemLevel::Plain, kTricky = ProblemLevel::Tricky;

const KindCase kKindCases[] = {
    {"CrossingTwoEdges",
     {kKindsWindow, {{-5, -4}, {7, 5}}},
     {{ProblemKind::Crossing, kPlain}, {ProblemKind::HalfPixel, kPlain}}},
    {"CrossingWithoutHalves", {kKindsWindow, {{-4, 0}, {6, 0}}}, {{ProblemKind::Crossing, kPlain}}},
    {"CrossingInThroughACorner", {kKindsWindow, {{-4, -4}, {6, 6}}}, {{ProblemKind::Crossing, kTricky}}},
    {"CrossingWithAnEndOnAnEdgesLine", {kKindsWindow, {{-4, 0}, {6, 3}}}, {{ProblemKind::Crossing, kTricky}}},
    {"StartsInside", {kKindsWindow, {{0, 0}, {6, 1}}}, {{ProblemKind::StartsInside, kPlain}}},
    {"StartsOnTheOutline", {kKindsWindow, {{-2, 0}, {6, 2}}}, {{ProblemKind::StartsInside, kTricky}}},
    {"EndsInside", {kKindsWindow, {{-6, 1}, {0, 0}}}, {{ProblemKind::EndsInside, kPlain}}},
    {"WhollyInside", {kKindsWindow, {{0, 0}, {1, 1}}}, {{ProblemKind::Inside, kPlain}}},
    {"InsideToTheOutline", {kKindsWindow, {{0, 0}, {4, 1}}}, {{ProblemKind::Inside, kTricky}}},
    {"ParallelBelow", {kKindsWindow, {{-6, -5}, {8, -5}}}, {{ProblemKind::ParallelOutside, kPlain}}},
    {"ParallelRightOfIt", {kKindsWindow, {{6, -6}, {6, 7}}}, {{ProblemKind::ParallelOutside, kPlain}}},
    {"ParallelBelowEndingUnderACorner",
     {kKindsWindow, {{-6, -5}, {4, -5}}},
     {{ProblemKind::ParallelOutside, kTricky}}},
    {"BeyondTheEnd", {kKindsWindow, {{-6, 5}, {-3, 6}}}, {{ProblemKind::TBeyond, kPlain}}},
    {"EntersAfterItLeaves", {kKindsWindow, {{-5, 1}, {0, 7}}}, {{ProblemKind::EnterAfterLeave, kPlain}}},
    {"EntersAfterItLeavesPastACorner",
     {kKindsWindow, {{-4, 1}, {1, 6}}},
     {{ProblemKind::EnterAfterLeave, kTricky}}},
    {"TouchesACornerAtItsEnd", {kKindsWindow, {{6, 5}, {4, 3}}}, {{ProblemKind::EnterAfterLeave, kTricky}}},
    {"AlongTheBottomEdge",
     {kKindsWindow, {{-5, -2}, {1, -2}}},
     {{ProblemKind::AlongEdge, kPlain}, {ProblemKind::EndsInside, kTricky}}},
    {"AlongTheBottomEdgeCornerToCorner",
     {kKindsWindow, {{-2, -2}, {4, -2}}},
     {{ProblemKind::AlongEdge, kTricky}, {ProblemKind::Inside, kTricky}}},
    {"OnTheBottomEdgesLineBeyondIt",
     {kKindsWindow, {{6, -2}, {8, -2}}},
     {{ProblemKind::AlongEdge, kTricky}, {ProblemKind::TBeyond, kTricky}}},
    {"AStoredValueJustBelowAHalfIsNoHalf",
     {kKindsWindow, {{0, -3}, {7, 9}}},
     {{ProblemKind::Crossing, kPlain}}},
};

TEST(problemKinds, EachKindAndLevelIsAPredicateOnThePass)
{
    for (const KindCase &c : kKindCases) {
        SCOPED_TRACE(c.name);
        const ClipTrace trace = TraceProblem(c.problem);
        for (const ProblemKind kind : kProblemKinds) {
            const auto found = c.kinds.find(kind);
            EXPECT_EQ(IsOfKind(trace, kind), found != c.kinds.end()) << ProblemKindName(kind);
            for (const ProblemLevel level : {kPlain, kTricky})
                EXPECT_EQ(IsOfKind(trace, kind, level), found != c.kinds.end() && found->second == level)
                    << ProblemKindName(kind) << " " << ProblemLevelName(level);
        }
    }
}

TEST(problemKinds, NamesReadBack)
{
    for (const ProblemKind kind : kProblemKinds)
        EXPECT_TRUE(ProblemKindNamed(ProblemKindName(kind)) == kind) << ProblemKindName(kind);
    EXPECT_FALSE(ProblemKindNamed("Crossing"));
    EXPECT_FALSE(ProblemKindNamed(""));
    for (const ProblemLevel level : {kPlain, kTricky})
        EXPECT_TRUE(ProblemLevelNamed(ProblemLevelName(level)) == level) << ProblemLevelName(level);
    EXPECT_FALSE(ProblemLevelNamed("hard"));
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
            const GridWindow &w = *p.window.sides();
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
        return a.window.sides()->left == b.window.sides()->left
               && a.window.sides()->bottom == b.window.sides()->bottom
               && a.window.sides()->right == b.window.sides()->right
               && a.window.sides()->top == b.window.sides()->top && a.segment.p1 == b.segment.p1
               && a.segment.p2 == b.segment.p2;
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

// A sheet holds no problem twice, even where the generator's own draws repeat one (the same window
// and segment, or the segment the other way round); kinds by count come in their order, the first
// kind's problems those a sheet of that kind alone begins with.
TEST(problemKinds, ASheetHoldsNoProblemTwiceAndAMixKeepsItsOrder)
{
    const auto same = [](const Problem &a, const Problem &b) {
        const GridWindow &u = *a.window.sides(), &v = *b.window.sides();
        return u.left == v.left && u.bottom == v.bottom && u.right == v.right && u.top == v.top
               && ((a.segment.p1 == b.segment.p1 && a.segment.p2 == b.segment.p2)
                   || (a.segment.p1 == b.segment.p2 && a.segment.p2 == b.segment.p1));
    };
    const auto repeats = [&](const std::vector<Problem> &problems) {
        for (std::size_t i = 0; i < problems.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                if (same(problems[i], problems[k]))
                    return true;
        return false;
    };
    // A seed whose draws repeat a problem within a full sheet (about one in two hundred do).
    const ProblemKind kind = ProblemKind::ParallelOutside;
    std::optional<std::uint32_t> repeating;
    for (std::uint32_t seed = 0; seed < 1000 && !repeating; ++seed) {
        std::mt19937 random(seed);
        std::vector<Problem> drawn;
        for (int i = 0; i < kMaxWorksheetProblems; ++i)
            drawn.push_back(DrawProblem(random, kind, ProblemLevel::Plain));
        if (repeats(drawn))
            repeating = seed;
    }
    ASSERT_TRUE(repeating) << "no seed whose draws repeat a problem";
    const std::vector<Problem> sheet =
        ProblemsOfSeed(*repeating, kMaxWorksheetProblems, kind, ProblemLevel::Plain);
    ASSERT_EQ(sheet.size(), std::size_t(kMaxWorksheetProblems));
    EXPECT_FALSE(repeats(sheet));
    for (const Problem &p : sheet)
        EXPECT_TRUE(IsOfKind(TraceProblem(p), kind, ProblemLevel::Plain));

    const std::vector<Problem> mix =
        ProblemsOfSeed(11, {{ProblemKind::Crossing, 3}, {ProblemKind::ParallelOutside, 2}});
    ASSERT_EQ(mix.size(), 5u);
    const std::vector<Problem> crossing = ProblemsOfSeed(11, 3, ProblemKind::Crossing);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const ProblemKind expected = i < 3 ? ProblemKind::Crossing : ProblemKind::ParallelOutside;
        EXPECT_TRUE(IsOfKind(TraceProblem(mix[i]), expected, ProblemLevel::Plain)) << "problem " << i + 1;
        if (i < 3) {
            EXPECT_TRUE(same(mix[i], crossing[i])) << "problem " << i + 1;
        }
    }
}

// A class set: variant 1 is the sheet of the seed alone, each variant the same whatever the number
// of variants after it, and no problem twice in the whole set.
TEST(problemKinds, AClassSetsVariantsStayTheSameAndShareNoProblem)
{
    const std::vector<KindCount> mix{{ProblemKind::Crossing, 2}, {std::nullopt, 1}};
    const auto three = VariantsOfSeed(11, mix, 3), thirty = VariantsOfSeed(11, mix, 30);
    ASSERT_EQ(three.size(), 3u);
    ASSERT_EQ(thirty.size(), 30u);
    const auto same = [](const Problem &a, const Problem &b) {
        const GridWindow &u = *a.window.sides(), &v = *b.window.sides();
        return u.left == v.left && u.bottom == v.bottom && u.right == v.right && u.top == v.top
               && ((a.segment.p1 == b.segment.p1 && a.segment.p2 == b.segment.p2)
                   || (a.segment.p1 == b.segment.p2 && a.segment.p2 == b.segment.p1));
    };
    const std::vector<Problem> alone = ProblemsOfSeed(11, mix);
    for (std::size_t v = 0; v < thirty.size(); ++v) {
        ASSERT_EQ(thirty[v].size(), 3u) << "variant " << v + 1;
        for (std::size_t k = 0; k < 3; ++k) {
            if (v < 3) {
                EXPECT_TRUE(same(three[v][k], thirty[v][k])) << "variant " << v + 1 << " problem " << k + 1;
            }
            if (v == 0) {
                EXPECT_TRUE(same(alone[k], thirty[v][k])) << "problem " << k + 1;
            }
            if (k < 2) {
                EXPECT_TRUE(IsOfKind(TraceProblem(thirty[v][k]), ProblemKind::Crossing, ProblemLevel::Plain));
            }
            for (std::size_t w = 0; w <= v; ++w) {
                for (std::size_t j = 0; j < (w == v ? k : 3); ++j) {
                    EXPECT_FALSE(same(thirty[v][k], thirty[w][j]))
                        << "variant " << v + 1 << " problem " << k + 1 << " again as " << w + 1 << "."
                        << j + 1;
                }
            }
        }
    }
}

} // namespace
