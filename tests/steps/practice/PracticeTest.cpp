// The practice of a problem, held in one object: each segment's sheet and typed rows, the row the
// editors hold, and the gate that keeps the walk from passing a step not worked out; and a sheet's
// summary, counting only the checks that count.
#include "steps/practice/Practice.h"
#include "steps/core/Problem.h"
#include "steps/practice/PracticeRecord.h"
#include "vocabulary/PassWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The worked example's edge 1 as a student writes it rightly.
RowAnswer RightRow(const ClipTrace &trace, int edge)
{
    // Edges are numbered from 1 and stored from 0. An edge of 0 would wrap to a huge index, so
    // callers start at 1.
    const EdgeStep &e = trace.edges[std::size_t(edge - 1)];
    const EdgeEffect effect = EffectOfEdge(trace, edge);
    RowAnswer row;
    row.w = "(" + std::to_string(int(e.W.x)) + ", " + std::to_string(int(e.W.y)) + ")";
    row.dn = std::to_string(static_cast<long long>(e.DN));
    row.wn = std::to_string(static_cast<long long>(e.WN));
    // An edge without a t gets the dash as its answer, and EdgeT is asked only where hasT holds.
    row.t = e.hasT ? FractionText(EdgeT(e)) : "—";
    row.edgeCase = effect.edgeCase;
    row.action = effect.action;
    return row;
}

TEST(practice, TheWalkStopsAtTheFirstStepNotWorkedOut)
{
    const ClipTrace trace = TraceProblem(Problem{});
    const StepWalk walk(2, EdgeCount(trace));
    Practice practice(2, EdgeCount(trace));
    const StepPlace overview = walk.last();
    // reachable() takes the place wanted and gives back the first unsettled step on the way to it:
    // asked for the overview, it stops at edge 1.
    EXPECT_EQ(practice.reachable(walk, overview), (StepPlace{0, 1})) << "the set-up is given, edge 1 is not";
    EXPECT_TRUE(practice.settledAt(walk, StepPlace{0, 0}));
    EXPECT_FALSE(practice.settledAt(walk, StepPlace{0, 1}));
    EXPECT_EQ(practice.reachable(walk, StepPlace{0, 0}), (StepPlace{0, 0})) << "back is never held";

    // This goes through check() rather than show(), so the step is settled by a right answer.
    practice.sheet(0).check(trace, 1, RightRow(trace, 1), {});
    EXPECT_TRUE(practice.sheet(0).settled(1)) << "a right row settles its step";
    EXPECT_EQ(practice.reachable(walk, overview), (StepPlace{0, 2}));
    // Showing a row settles its step just as a right check does. With edges 1 to 4 settled, the
    // gate moves to step 5, the result.
    for (int edge = 2; edge <= 4; ++edge)
        practice.sheet(0).show(edge);
    EXPECT_EQ(practice.reachable(walk, overview), (StepPlace{0, 5})) << "then the result waits";
    practice.sheet(0).showResult(trace);
    // The gate passes {1, 0} as well, since a segment's set-up is given and needs no work.
    EXPECT_EQ(practice.reachable(walk, overview), (StepPlace{1, 1})) << "on to the second segment's edge 1";
    EXPECT_FALSE(practice.sheet(1).settled(1)) << "each segment has a sheet of its own";
    // settledAt() judges one step by itself: the overview counts as settled although the walk to
    // it is still held at {1, 1}.
    EXPECT_TRUE(practice.settledAt(walk, overview)) << "the overview asks nothing";
}

TEST(practice, AWindowOfOtherEdgeCountsHasAsManyRowsAndTheResultAfterThem)
{
    // Three edges: steps 0..4, the result at 4; eight: the result at 9.
    const ClipTrace trace = TraceProblem(Problem{}); // a visible part: the result asks every cell
    // A walk of one segment ends at its result, with no overview after it, so last() is {0, 4} for
    // three edges and {0, 9} for eight.
    for (const int edges : {3, 8}) {
        const StepWalk walk(1, edges);
        Practice practice(1, edges);
        for (int edge = 1; edge <= edges; ++edge) {
            // Asked before the row is shown, so each turn finds the gate at the very edge about to
            // be settled, one further than the turn before.
            EXPECT_EQ(practice.reachable(walk, walk.last()), (StepPlace{0, edge})) << edges << " edges";
            practice.sheet(0).show(edge);
        }
        EXPECT_EQ(practice.reachable(walk, walk.last()), (StepPlace{0, edges + 1})) << edges << " edges";
        EXPECT_FALSE(practice.settledAt(walk, walk.last()));
        practice.sheet(0).showResult(trace);
        EXPECT_TRUE(practice.settledAt(walk, walk.last()));
    }
}

TEST(practice, KeepsEachRowAsTypedAndWhichRowTheEditorsHold)
{
    Practice practice(2, 4);
    RowAnswer typed;
    typed.w = "(3, 2)";
    typed.edgeCase = EdgeCase::Leaving;
    // Segments count from 0 and edges from 1. type() keeps the row without checking it, and that
    // alone makes the segment unfinished below.
    practice.type(1, 3, typed);
    EXPECT_EQ(practice.typed(1, 3).w, "(3, 2)");
    EXPECT_EQ(practice.typed(1, 3).edgeCase, EdgeCase::Leaving);
    EXPECT_TRUE(practice.typed(0, 3).w.empty()) << "the other segment's row is its own";
    EXPECT_FALSE(practice.typed(1, 2).edgeCase);

    EXPECT_TRUE(practice.unfinished(1)) << "a row typed in is work to keep";
    EXPECT_FALSE(practice.unfinished(0));

    EXPECT_FALSE(practice.editing());
    // edit() answers whether the held row changed, which tells a caller when the editors need
    // filling anew.
    EXPECT_TRUE(practice.edit(1, 3)) << "a row the editors did not hold";
    EXPECT_FALSE(practice.edit(1, 3)) << "the same row again: what is typed stays in the editors";
    // The held row is segment and edge together: the same edge 3 of another segment is a different
    // row.
    EXPECT_TRUE(practice.edit(0, 3));
    ASSERT_TRUE(practice.editing());
    EXPECT_EQ(practice.editing()->segment, 0);
    EXPECT_EQ(practice.editing()->edge, 3);
    // Forgetting the held row is what makes the next edit(0, 3) answer true, though it was the
    // last row held.
    practice.stopEditing();
    EXPECT_FALSE(practice.editing());
    EXPECT_TRUE(practice.edit(0, 3)) << "after a step with no row, the row is taken up afresh";
}

TEST(practiceSheet, ACellScoresAtItsFirstCheckFilledInAndAShownCellAsNotRight)
{
    const ClipTrace trace = TraceProblem(Problem{});
    PracticeSheet sheet(EdgeCount(trace));
    RowAnswer row = RightRow(trace, 1);
    // One unreadable cell voids the whole check, so the right cells beside it are not scored
    // either.
    row.t = "1/0"; // cannot be read: the check does not count
    sheet.check(trace, 1, row, {});
    sheet.check(trace, 1, RowAnswer{}, {}); // nothing filled in: no check either
    EXPECT_EQ(sheet.summary().checks, 0);
    EXPECT_EQ(sheet.summary().cells, 0);
    EXPECT_FALSE(sheet.begun());

    row = RightRow(trace, 1);
    row.w = "(3, 2)"; // wrong
    // This check counts and scores the filled cells, W as wrong among them. The empty t stays
    // unscored until the next check.
    row.t.clear();    // not yet: it scores at its first check filled in
    sheet.check(trace, 1, row, {});
    EXPECT_TRUE(sheet.begun());
    // Putting W right now does not mend its score, which was fixed at the check before.
    row.w = RightRow(trace, 1).w;
    row.t = "-2/9"; // wrong at its first check filled in
    sheet.check(trace, 1, row, {});
    sheet.check(trace, 1, RightRow(trace, 1), {});
    EXPECT_TRUE(sheet.settled(1));
    // The row was settled by the check above, so this wrong t adds neither a check nor a mistake,
    // and checks stays at 3.
    sheet.check(trace, 1, row, {}); // a settled row is checked no more
    sheet.show(2);
    sheet.show(2);
    const PracticeSheet::Summary s = sheet.summary();
    EXPECT_EQ(s.checks, 3);
    EXPECT_EQ(s.cells, 2 * kRowCells) << "row 1 checked, row 2 shown";
    // Only row 1 can give right cells, all but two of them. Row 2 was shown and gives none.
    EXPECT_EQ(s.rightAtFirst, kRowCells - 2) << "W and t were wrong at their first checks";
    EXPECT_EQ(s.shown, kRowCells) << "a row is shown once, and its cells count as not right";
    EXPECT_EQ(s.mistakes.at(Mistake::VjMinusS), 1);
    EXPECT_EQ(s.mistakes.at(Mistake::MinusDropped), 1);
    EXPECT_TRUE(sheet.stepSettled(2));
    EXPECT_FALSE(sheet.stepSettled(3));

    // A segment that is not visible asks three cells of the result: t_enter, t_leave, visible.
    const ClipTrace hidden = TraceProblem(Problem{WorkedExampleWindow, {{-6, 5}, {-3, 6}}});
    PracticeSheet other(EdgeCount(hidden));
    // Entering at 1 and leaving at 0 leaves no visible part, so false is right, and the empty end
    // points are not asked for.
    other.checkResult(hidden, FieldAxes{}, ResultAnswer{"1", "0", false, {}, {}});
    EXPECT_TRUE(other.resultSettled());
    EXPECT_EQ(other.summary().cells, 3);
    EXPECT_EQ(other.summary().rightAtFirst, 3);
    PracticeSheet shown(EdgeCount(hidden));
    shown.showResult(hidden);
    EXPECT_EQ(shown.summary().cells, 3);
    EXPECT_EQ(shown.summary().shown, 3);
}

TEST(practiceRecord, TotalsTheProblemsFinishedAndTheMistakesNamedMostOften)
{
    PracticeRecord record;
    EXPECT_EQ(record.problems(), 0);
    // With no mistakes recorded the list is empty, not padded to the three asked for.
    EXPECT_TRUE(record.mostOften(3).empty());
    PracticeSheet::Summary a;
    a.cells = 25;
    a.rightAtFirst = 20;
    a.shown = 5;
    a.checks = 6;
    a.mistakes = {{Mistake::MinusDropped, 2}, {Mistake::VjMinusS, 1}};
    // b.shown is left at its default, so the total of 5 shown below comes from a alone.
    PracticeSheet::Summary b;
    b.cells = 25;
    b.rightAtFirst = 24;
    b.checks = 5;
    b.mistakes = {{Mistake::VjMinusS, 3}, {Mistake::UpsideDown, 1}, {Mistake::CaseSwapped, 1}};
    record.add(a);
    record.add(b);
    EXPECT_EQ(record.problems(), 2);
    EXPECT_EQ(record.total().cells, 50);
    EXPECT_EQ(record.total().rightAtFirst, 44);
    EXPECT_EQ(record.total().shown, 5);
    EXPECT_EQ(record.total().checks, 11);
    const auto often = record.mostOften(3);
    ASSERT_EQ(often.size(), 3u);
    // Counts are added across problems before ranking: 1 from a and 3 from b make 4, ahead of
    // MinusDropped's 2.
    EXPECT_EQ(often[0], (std::pair<Mistake, int>{Mistake::VjMinusS, 4}));
    EXPECT_EQ(often[1], (std::pair<Mistake, int>{Mistake::MinusDropped, 2}));
    // UpsideDown and CaseSwapped tie at 1 for the last of the three places, so only the count is
    // checked, not which of them is named.
    EXPECT_EQ(often[2].second, 1);
}

} // namespace
