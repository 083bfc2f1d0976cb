// Practice's checking: each edge's row checked cell by cell with the usual mistakes named, a named
// row a case, including where a mistake coincides with the right answer or with another mistake;
// and the end of a problem, the pixel halves among it.
#include "steps/practice/PracticeCheck.h"
#include "clip/RandomWindows.h"
#include "steps/core/Problem.h"
#include "support/ExactEffect.h"

#include <gtest/gtest.h>

namespace {

// A row as a student fills it in: the right one of the worked example's edge unless changed.
struct Row
{
    const char *w = nullptr, *dn = nullptr, *wn = nullptr, *t = nullptr;
    std::optional<EdgeCase> edgeCase = std::nullopt;
    std::optional<EdgeAction> action = std::nullopt;
};

struct MistakeCase
{
    const char *name;
    GridSegment segment;
    int edge;
    Row row; // the cells given; the others are the right ones
    RowCell cell;
    Verdict verdict;
    Mistake mistake;
    GivenWindow window = WorkedExampleWindow;
};

// A pentagon whose edge 4 runs from V3 (0, 4) to V4 (4, 2), slanted: N4 = (-2, -4), E = (4, -2).
ConvexOutline Pentagon()
{
    ConvexOutline p;
    for (const GridPoint v :
         {GridPoint{-3, -2}, GridPoint{-4, 2}, GridPoint{0, 4}, GridPoint{4, 2}, GridPoint{3, -2}})
        p.window.V[std::size_t(p.window.count++)] = v;
    return p;
}
const GridSegment kThroughThePentagon{{-5, -1}, {5, 3}}; // edge 4: W (-9, -3), D·N -36, W·N 30

using C = EdgeCase;
using A = EdgeAction;
const GridSegment kExample = WorkedExampleSegment; // edge 1: W (-3, -2), D·N 54, W·N -12, t 2/9, entering
const GridSegment kBeyond{{-6, 5}, {-3, 6}};       // edge 2 entering t = 4/3: rejected; edge 3 leaving t = -2
const GridSegment kFromInside{
    {0, -3}, {7, 9}}; // edge 2 entering t = -2/7 < t_enter = 1/12; edge 4 t = 4/7 > t_leave = 1/2
const GridSegment kToTheLeftEdge{{-5, 0}, {-2, 0}};   // edge 2 entering t = 1
const GridSegment kFromTheRightEdge{{4, 0}, {7, 1}};  // edge 4 leaving t = 0
const GridSegment kAlongTheBottom{{-5, -2}, {1, -2}}; // edge 1 parallel, W·N = 0
const GridSegment kBelow{{-6, -5}, {8, -5}};          // edges 1 and 3 parallel
const GridSegment kThroughCorners{{-8, -7}, {10, 8}}; // edge 2 t = 1/3 = t_enter: a tie

const MistakeCase kMistakeCases[] = {
    {"RightRow", kExample, 1, {}, RowCell::Effect, Verdict::Right, Mistake::None},
    // W = S - Vj.
    {"WReversed", kExample, 1, {"(3, 2)"}, RowCell::W, Verdict::Wrong, Mistake::VjMinusS},
    {"WFromTheOtherEnd", kExample, 1, {"(-9, -2)"}, RowCell::W, Verdict::Wrong, Mistake::OtherEnd},
    {"WFromTheOtherEndGivesTheRightWN",
     kExample,
     1,
     {"(-9, -2)"},
     RowCell::WN,
     Verdict::Right,
     Mistake::None},
    {"WOtherwise", kExample, 1, {"(1, 1)"}, RowCell::W, Verdict::Wrong, Mistake::Givens},
    {"WUnreadable", kExample, 1, {"(1.5, 2)"}, RowCell::W, Verdict::Unreadable, Mistake::None},
    {"WBlank", kExample, 1, {""}, RowCell::W, Verdict::Blank, Mistake::None},
    // D·N.
    {"DNReversed", kExample, 1, {nullptr, "-54"}, RowCell::DN, Verdict::Wrong, Mistake::Reversed},
    {"DNOtherwise", kExample, 1, {nullptr, "50"}, RowCell::DN, Verdict::Wrong, Mistake::Givens},
    // The edge's own vector for its normal: D·E = -72 on edge 1, E = (-6, 0); 32 on the pentagon's
    // slanted edge 4.
    {"DNWithTheEdge", kExample, 1, {nullptr, "-72"}, RowCell::DN, Verdict::Wrong, Mistake::EdgeAsNormal},
    {"DNWithTheEdgeTheOtherWay",
     kExample,
     1,
     {nullptr, "72"},
     RowCell::DN,
     Verdict::Wrong,
     Mistake::EdgeAsNormal},
    {"DNWithASlantedEdge",
     kThroughThePentagon,
     4,
     {nullptr, "32"},
     RowCell::DN,
     Verdict::Wrong,
     Mistake::EdgeAsNormal,
     Pentagon()},
    {"DNOfASlantedEdgeReversed",
     kThroughThePentagon,
     4,
     {nullptr, "36"},
     RowCell::DN,
     Verdict::Wrong,
     Mistake::Reversed,
     Pentagon()},
    {"DNZeroOfAParallelEdge", kBelow, 1, {nullptr, "0"}, RowCell::DN, Verdict::Right, Mistake::None},
    // W·N.
    {"WNFromAReversedW",
     kExample,
     1,
     {"(3, 2)", nullptr, "12"},
     RowCell::WN,
     Verdict::Wrong,
     Mistake::VjMinusS},
    {"WNNormalReversed",
     kExample,
     1,
     {nullptr, nullptr, "12"},
     RowCell::WN,
     Verdict::Wrong,
     Mistake::NormalReversed},
    {"WNFromYourW", kExample, 1, {"(1, 1)", nullptr, "6"}, RowCell::WN, Verdict::Wrong, Mistake::FromYourW},
    {"WNOtherwise", kExample, 1, {nullptr, nullptr, "7"}, RowCell::WN, Verdict::Wrong, Mistake::Givens},
    {"WNWithTheEdge",
     kExample,
     1,
     {nullptr, nullptr, "18"},
     RowCell::WN,
     Verdict::Wrong,
     Mistake::EdgeAsNormal},
    // t = -W·N / D·N.
    {"TFourEighteenths",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "4/18"},
     RowCell::T,
     Verdict::Right,
     Mistake::None},
    {"TStoredDecimal",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "0.2222222222222222"},
     RowCell::T,
     Verdict::Right,
     Mistake::None},
    {"TShortDecimal",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "0.22"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::Givens},
    {"TMinusDropped",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "-2/9"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::MinusDropped},
    {"TMinusDroppedDecimal",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "-0.2222222222222222"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::MinusDropped},
    {"TUpsideDown",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "9/2"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::UpsideDown},
    {"TUpsideDownNegated",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "-4.5"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::UpsideDown},
    // Carried from a wrong D·N, though it is the minus dropped too: carried first.
    {"TFromYourDN",
     kExample,
     1,
     {nullptr, "-54", nullptr, "-2/9"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::FromYourDN},
    {"TFromYourWN",
     kExample,
     1,
     {nullptr, nullptr, "12", "-2/9"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::FromYourWN},
    {"TFromBoth",
     kExample,
     1,
     {nullptr, "50", "-10", "1/5"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::FromYourDNAndWN},
    // t = 1: upside down is t itself; -1 is the minus dropped.
    {"TOneNegated",
     kToTheLeftEdge,
     2,
     {nullptr, nullptr, nullptr, "-1"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::MinusDropped},
    {"NoTOfAParallelEdge",
     kBelow,
     1,
     {nullptr, nullptr, nullptr, "—"},
     RowCell::T,
     Verdict::Right,
     Mistake::None},
    {"NoTInWords", kBelow, 1, {nullptr, nullptr, nullptr, "no t"}, RowCell::T, Verdict::Right, Mistake::None},
    {"ATOfAParallelEdge",
     kBelow,
     1,
     {nullptr, nullptr, nullptr, "1/2"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::NoTWhenParallel},
    {"NoTWhereThereIsOne",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "—"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::TWhenNotParallel},
    {"NoTFromYourDN",
     kExample,
     1,
     {nullptr, "0", nullptr, "—"},
     RowCell::T,
     Verdict::Wrong,
     Mistake::FromYourDN},
    {"TUnreadable",
     kExample,
     1,
     {nullptr, nullptr, nullptr, "1/0"},
     RowCell::T,
     Verdict::Unreadable,
     Mistake::None},
    // The effect.
    {"EnteringAndLeavingSwapped",
     kExample,
     1,
     {nullptr, nullptr, nullptr, nullptr, C::Leaving, A::Leave},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::CaseSwapped},
    {"EffectFromYourDN",
     kExample,
     1,
     {nullptr, "-54", nullptr, nullptr, C::Leaving, A::Leave},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::FromYourDN},
    {"EffectFromYourT",
     kExample,
     2,
     {nullptr, nullptr, nullptr, "1/5", C::Entering, A::Nothing},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::FromYourT},
    {"TEnterNotRaised",
     kExample,
     2,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Nothing},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::MaxMinSwapped},
    {"TEnterLowered",
     kFromInside,
     2,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Enter},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::MaxMinSwapped},
    {"TLeaveRaised",
     kFromInside,
     4,
     {nullptr, nullptr, nullptr, nullptr, C::Leaving, A::Leave},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::MaxMinSwapped},
    {"AnEnteringTBeyondOneKept",
     kBeyond,
     2,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Enter},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::OutsideKept},
    {"AnEnteringTBeyondOneKeptAndMaxMinSwapped",
     kBeyond,
     2,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Nothing},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::MaxMinSwappedAndOutsideKept},
    {"ALeavingTBelowZeroKept",
     kBeyond,
     3,
     {nullptr, nullptr, nullptr, nullptr, C::Leaving, A::Leave},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::OutsideKept},
    {"RejectedAgainIsRejected",
     kBeyond,
     3,
     {nullptr, nullptr, nullptr, nullptr, C::Leaving, A::Reject},
     RowCell::Effect,
     Verdict::Right,
     Mistake::None},
    {"AnEnteringTOfOneRejectsNothing",
     kToTheLeftEdge,
     2,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Reject},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::BoundaryRejectsNothing},
    {"ALeavingTOfZeroRejectsNothing",
     kFromTheRightEdge,
     4,
     {nullptr, nullptr, nullptr, nullptr, C::Leaving, A::Reject},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::BoundaryRejectsNothing},
    {"OnTheEdgesLineIsInside",
     kAlongTheBottom,
     1,
     {nullptr, nullptr, nullptr, nullptr, C::Parallel, A::Reject},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::OnTheLineIsInside},
    {"ATieMayBeNoChange",
     kThroughCorners,
     2,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Nothing},
     RowCell::Effect,
     Verdict::Right,
     Mistake::None},
    {"ATieMayBeTheAssignment",
     kThroughCorners,
     2,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Enter},
     RowCell::Effect,
     Verdict::Right,
     Mistake::None},
    {"AnEffectThatIsNoneOfThese",
     kExample,
     1,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Leave},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::Givens},
    // The parallel rule, and a parallel taken where D·N ≠ 0.
    {"AnOutsideParallelEdgeRejects",
     kBelow,
     1,
     {nullptr, nullptr, nullptr, nullptr, C::Parallel, A::Nothing},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::ParallelRule},
    {"AnInsideParallelEdgeRejectsNothing",
     kBelow,
     3,
     {nullptr, nullptr, nullptr, nullptr, C::Parallel, A::Reject},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::ParallelRule},
    {"AParallelEdgeNeitherEntersNorLeaves",
     kBelow,
     3,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Enter},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::ParallelRule},
    {"AnEnteringEdgeIsNoParallelOne",
     kExample,
     1,
     {nullptr, nullptr, nullptr, nullptr, C::Parallel, A::Nothing},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::NotParallel},
    // After a rejection t_enter = 1 and t_leave = 0 stay: a t within [0, 1] moves neither.
    {"ARejectionForgottenByAnEnteringEdge",
     kBelow,
     2,
     {nullptr, nullptr, nullptr, nullptr, C::Entering, A::Enter},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::RejectionForgotten},
    {"ARejectionForgottenByALeavingEdge",
     kBelow,
     4,
     {nullptr, nullptr, nullptr, nullptr, C::Leaving, A::Leave},
     RowCell::Effect,
     Verdict::Wrong,
     Mistake::RejectionForgotten},
    // Whole numbers however written; a number that is none in a whole number's cell.
    {"DNWithAPointZero", kExample, 1, {nullptr, "54.0"}, RowCell::DN, Verdict::Right, Mistake::None},
    {"ZeroDNWithAPointZero", kBelow, 1, {nullptr, "0.0"}, RowCell::DN, Verdict::Right, Mistake::None},
    {"WNAsAFractionOverOne",
     kExample,
     1,
     {nullptr, nullptr, "-12/1"},
     RowCell::WN,
     Verdict::Right,
     Mistake::None},
    {"DNThatIsNoWholeNumber", kExample, 1, {nullptr, "54/5"}, RowCell::DN, Verdict::Wrong, Mistake::NotWhole},
    {"WInSquareBrackets", kExample, 1, {"[-3, -2]"}, RowCell::W, Verdict::Right, Mistake::None},
    {"TBetweenDirectionMarks",
     kExample,
     1,
     {nullptr, nullptr, nullptr,
      "\xE2\x80\x8F"
      "2/9"
      "\xE2\x80\x8E"},
     RowCell::T,
     Verdict::Right,
     Mistake::None},
};

std::string Coordinates(const GridVector &v)
{
    return "(" + std::to_string(int(v.x)) + ", " + std::to_string(int(v.y)) + ")";
}

std::string WholeText(double v)
{
    return std::to_string(static_cast<long long>(v));
}

class practiceCheckRow : public testing::TestWithParam<MistakeCase>
{
};

TEST_P(practiceCheckRow, EachCellIsRightOrTheMistakeIsNamed)
{
    const MistakeCase &c = GetParam();
    const ClipTrace trace = TraceProblem(Problem{c.window, c.segment});
    const EdgeStep &e = trace.edges[std::size_t(c.edge - 1)];
    const EdgeEffect effect = EffectOfEdge(trace, c.edge);
    RowAnswer answer;
    answer.w = c.row.w ? c.row.w : Coordinates(e.W);
    answer.dn = c.row.dn ? c.row.dn : WholeText(e.DN);
    answer.wn = c.row.wn ? c.row.wn : WholeText(e.WN);
    answer.t = c.row.t ? c.row.t : e.hasT ? FractionText(EdgeT(e)) : "—";
    answer.edgeCase = c.row.edgeCase ? c.row.edgeCase : effect.edgeCase;
    answer.action = c.row.action ? c.row.action : effect.action;
    const RowVerdict verdict = CheckRow(trace, c.edge, answer, {"no t"});
    EXPECT_EQ(int(verdict[c.cell].verdict), int(c.verdict));
    EXPECT_EQ(int(verdict[c.cell].mistake), int(c.mistake));
}

INSTANTIATE_TEST_SUITE_P(mistakes, practiceCheckRow, testing::ValuesIn(kMistakeCases),
                         [](const testing::TestParamInfo<MistakeCase> &info) {
                             return std::string(info.param.name);
                         });

// On random polygons the field shows (triangles to octagons, degenerate ones included), the row
// worked out with exact integers is right in every cell, and its D·N with the sign turned is a
// reversed normal.
TEST(practiceCheck, OnPolygonsTheExactRowIsRightInEveryCell)
{
    exact::RandomWindows draw(33);
    int rows = 0;
    for (int w = 0; w < 300 && !HasFailure();) {
        const WindowPolygon pass = exact::PassOrder(draw.window());
        if (!WindowOnField(GivenWindow(ConvexOutline{pass, false})))
            continue;
        ++w;
        for (int k = 0; k < 5; ++k) {
            const GridSegment segment = draw.segment(pass);
            if (!SegmentOnField(segment))
                continue;
            const ClipTrace trace = TraceClip(pass, 300, 270, segment.p1, segment.p2);
            const auto model = exact::Rows(pass, segment.p1, segment.p2);
            for (int j = 1; j <= int(model.size()); ++j) {
                const exact::EdgeRow &m = model[std::size_t(j - 1)];
                const EdgeEffect effect = Effect(m);
                RowAnswer answer;
                answer.w = "(" + std::to_string(m.wx) + ", " + std::to_string(m.wy) + ")";
                answer.dn = std::to_string(m.DN);
                answer.wn = std::to_string(m.WN);
                answer.t = m.hasT ? FractionText(m) : "—";
                answer.edgeCase = effect.edgeCase;
                answer.action = effect.action;
                const std::string where = "polygon " + std::to_string(w) + " segment " + std::to_string(k)
                                          + " edge " + std::to_string(j);
                const RowVerdict verdict = CheckRow(trace, j, answer);
                EXPECT_TRUE(verdict.right()) << where;
                if (m.DN != 0) {
                    answer.dn = std::to_string(-m.DN);
                    EXPECT_EQ(int(CheckRow(trace, j, answer)[RowCell::DN].mistake), int(Mistake::Reversed))
                        << where;
                }
                ++rows;
            }
        }
    }
    EXPECT_GT(rows, 0);
}

TEST(practiceCheck, TheEndOfAProblem)
{
    const auto check = [](const GridSegment &segment, const ResultAnswer &answer) {
        return CheckResult(TraceProblem(Problem{WorkedExampleWindow, segment}), FieldAxes{}, answer);
    };
    ResultAnswer example{"1/4", "3/4", true, {"-2", "-7/4", "4", "11/4"}, {"240", "322", "420", "188"}};
    EXPECT_TRUE(check(kExample, example).right());
    example.tEnter = "0.25";
    example.ends[1] = "-1.75";
    EXPECT_TRUE(check(kExample, example).right()) << "decimals that read back as the stored values";
    // 322.5 stored exactly: the half goes to the even pixel alone.
    example.pixels[1] = "323";
    EXPECT_EQ(check(kExample, example)[ResultCell::StartPixelY].verdict, Verdict::Wrong);
    example.pixels[1] = "322";
    example.visible = false;
    EXPECT_EQ(check(kExample, example)[ResultCell::Visible].verdict, Verdict::Wrong);
    example.tLeave = "1/0";
    EXPECT_FALSE(check(kExample, example).readable());

    // x = 7/12 gives 317.5 exactly, but the stored value is just below it: both neighbours count.
    ResultAnswer below{"1/12", "1/2", true, {"7/12", "-2", "7/2", "3"}, {"317", "330", "405", "180"}};
    EXPECT_TRUE(check(kFromInside, below).right());
    below.pixels[0] = "318";
    EXPECT_TRUE(check(kFromInside, below).right());
    below.pixels[0] = "316";
    EXPECT_EQ(check(kFromInside, below)[ResultCell::StartPixelX].verdict, Verdict::Wrong);

    // Not visible: the ends are not asked.
    const ResultVerdict hidden = check(kBeyond, ResultAnswer{"1", "0", false, {}, {}});
    EXPECT_TRUE(hidden.right());
    EXPECT_EQ(check(kBeyond, ResultAnswer{"1", "", false, {}, {}})[ResultCell::TLeave].verdict,
              Verdict::Blank);
}

// Each wrong cell of a result has its reason, named apart from the right answer: the pixel's half,
// the rule after a rejection, a point touch, the ends' order; a part that is not visible asks no end.
TEST(practiceCheck, AResultsWrongCellsHaveTheirReasons)
{
    const auto check = [](const GridWindow &window, const GridSegment &segment, const ResultAnswer &answer) {
        return CheckResult(TraceProblem(Problem{window, segment}), FieldAxes{}, answer);
    };
    // Window -4,-6,1,1 and segment -7,-7,1,3: the end x is -3/5 exactly, stored as -0.5999999999999996.
    const GridWindow w{-4, -6, 1, 1};
    const GridSegment s{{-7, -7}, {1, 3}};
    ResultAnswer typed{"3/8",
                       "4/5",
                       true,
                       {"\xE2\x88\x92"
                        "4",
                        "\xE2\x88\x92"
                        "13/4",
                        "\xE2\x88\x92"
                        "0.6",
                        "1"},
                       {"180", "368", "282", "240"}};
    EXPECT_TRUE(check(w, s, typed).right()) << "-0.6 is -3/5 exactly";
    typed.ends = {"-0.5999999999999996", "1.0000000000000004", "-4", "-3.25"}; // the ends in the other order
    const ResultVerdict swapped = check(w, s, typed);
    EXPECT_EQ(swapped[ResultCell::StartX].mistake, Mistake::EndsSwapped);
    EXPECT_EQ(swapped[ResultCell::EndY].mistake, Mistake::EndsSwapped);
    typed.pixels[1] = "367"; // 367.5 exactly: the half goes to the even pixel, 368
    EXPECT_EQ(check(w, s, typed)[ResultCell::StartPixelY].mistake, Mistake::HalfToEven);
    typed.pixels[1] = "367.5";
    EXPECT_EQ(check(w, s, typed)[ResultCell::StartPixelY].mistake, Mistake::NotWhole);
    // Window -2,-1,2,5 and segment -7,-4,5,7: the start's y is 7/12, stored 0.5833333333333335; the
    // double nearest 7/12 is right too.
    for (const char *y : {"7/12", "0.5833333333333335", "0.5833333333333334"})
        EXPECT_EQ(check({-2, -1, 2, 5}, {{-7, -4}, {5, 7}},
                        ResultAnswer{"", "", std::nullopt, {"", y, "", ""}, {}})[ResultCell::StartY]
                      .verdict,
                  Verdict::Right)
            << y;

    // Rejected: the rule sets the range, and nothing is visible; the ends are not asked.
    const GridSegment beyond{{-6, 5}, {-3, 6}};
    const ResultVerdict rejected =
        check(WorkedExampleWindow, beyond,
              ResultAnswer{"4/3", "0", true, {"1", "2", "3", "4"}, {"1", "2", "3", "4"}});
    EXPECT_EQ(rejected[ResultCell::TEnter].mistake, Mistake::RangeAfterRejection);
    EXPECT_EQ(rejected[ResultCell::TLeave].verdict, Verdict::Right);
    EXPECT_EQ(rejected[ResultCell::Visible].mistake, Mistake::RangeAfterRejection);
    for (int k = int(ResultCell::StartX); k < kResultCells; ++k)
        EXPECT_EQ(rejected.cells[std::size_t(k)].verdict, Verdict::NotAsked)
            << "a typed end is not marked at all";

    // Through the corner V1 alone: t_enter = t_leave = 1/2, a single point, not visible.
    const ResultVerdict touch =
        check(WorkedExampleWindow, {{-4, 0}, {0, -4}}, ResultAnswer{"1/2", "1/2", true, {}, {}});
    EXPECT_EQ(touch[ResultCell::Visible].mistake, Mistake::PointTouch);
    EXPECT_EQ(touch[ResultCell::TEnter].verdict, Verdict::Right);
    EXPECT_FALSE(touch.right());
}

} // namespace
