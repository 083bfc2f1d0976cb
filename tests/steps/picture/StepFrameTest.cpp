// What a place of the walk shows, made with no window: each step's table filled as far as the pass
// has gone, its row tinted, the parameter line and the ends where the result has them; the overview
// a row a segment; a half-placed segment explaining nothing of the old one; and in practice a step
// not worked out giving nothing away while the row as typed stands in the table.
#include "steps/picture/StepFrame.h"
#include "steps/RectangleSteps.h"
#include "steps/ThreeSegments.h"
#include "steps/practice/Practice.h"

#include <gtest/gtest.h>

namespace {

// Runs through the steps of one segment and checks the frame against EdgeOfStep, the edge a step
// is about, and EdgesDone, how many edges the pass has finished by then. Both are asked for four
// edges, matching the four table rows.
TEST(stepFrame, EachStepFillsTheTableAsFarAsThePassHasGone)
{
    const GridWindow window = WorkedExampleWindow;
    for (int step = 0; step < kRectangleSteps; ++step) {
        const StepFrame frame = FrameAt(window, {WorkedExampleSegment}, StepPlace{0, step});
        SCOPED_TRACE(step);
        EXPECT_FALSE(frame.overview);
        EXPECT_FALSE(frame.withheld);
        EXPECT_EQ(frame.title, QStringLiteral("Step %1 of %2").arg(step + 1).arg(kRectangleSteps));
        ASSERT_EQ(frame.table.rows.size(), 4u);
        // Edges count from 1 and 0 means the step is about no edge, so the highlighted row below
        // is edge - 1: row 0 for edge 1, and -1 for no row at all.
        const int edge = EdgeOfStep(step, 4), done = EdgesDone(step, 4);
        for (int j = 1; j <= 4; ++j) {
            const QStringList &row = frame.table.rows[std::size_t(j - 1)];
            EXPECT_EQ(row.value(0), QString::number(j));
            // Column 0 carries the edge number at every step; column 5 is filled only once the
            // edge is done, so it shows how far the pass has gone.
            EXPECT_EQ(!row.value(5).isEmpty(), j <= done) << "edge " << j;
        }
        EXPECT_EQ(frame.table.highlighted, edge - 1);
        EXPECT_EQ(frame.picture.edge, edge);
        // The test for edge 0 has to come first: without it edge - 1 would wrap round to a huge
        // index into the trace. An edge can also have no t, and then the parameter line has none
        // either.
        EXPECT_EQ(frame.parameters.t.has_value(), edge != 0 && frame.trace.edges[std::size_t(edge - 1)].hasT);
        const bool result = step == kRectangleSteps - 1;
        EXPECT_EQ(frame.endsShown, result) << "the worked example is visible";
        EXPECT_EQ(frame.picture.visibleEnds.size(), result ? 2u : 0u);
        EXPECT_EQ(frame.statement.size(), 3) << "the window, the segment, the result";
    }
    // t_enter and t_leave as the last edge leaves them: 1/4 and 3/4.
    const StepFrame result = FrameAt(window, {WorkedExampleSegment}, StepPlace{0, kRectangleSteps - 1});
    // The segment runs from (-5, -4) to (7, 5) and the window spans -2..4 by -2..3. It enters at t
    // = 3/12 and 2/9, of which the larger, 1/4, counts; it leaves at 9/12 and 7/9, of which the
    // smaller, 3/4, counts.
    EXPECT_EQ(result.parameters.tEnterText, QStringLiteral("1/4"));
    EXPECT_EQ(result.parameters.tLeaveText, QStringLiteral("3/4"));
    const StepFrame hidden =
        FrameAt(window, {kThreeSegments[2]}, StepPlace{0, kRectangleSteps - 1}); // wholly outside
    EXPECT_FALSE(hidden.endsShown);
    EXPECT_TRUE(hidden.picture.visibleEnds.empty());
}

TEST(stepFrame, TheOverviewHasARowASegment)
{
    const int count = int(kThreeSegments.size());
    // A segment index one past the last, here equal to count, selects the overview.
    const StepFrame frame = FrameAt(WorkedExampleWindow, kThreeSegments, StepPlace{count, 0});
    EXPECT_TRUE(frame.overview);
    EXPECT_EQ(frame.title, QStringLiteral("All segments together"));
    ASSERT_EQ(frame.table.rows.size(), kThreeSegments.size());
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(frame.table.rows[std::size_t(i)].value(0), QString::number(i + 1));
    EXPECT_EQ(frame.table.rows[2].value(4), QStringLiteral("not visible"));
    EXPECT_EQ(frame.statement.back(), QStringLiteral("Segments: 3; visible: 2."));
    EXPECT_EQ(frame.picture.edge, 0);
}

TEST(stepFrame, WhileANewSegmentWaitsNothingOfTheOldOneIsExplained)
{
    // The last argument is the first end of a segment still being placed. It overrides the place:
    // step 2 would otherwise tint a row and mark an edge.
    const StepFrame frame =
        FrameAt(WorkedExampleWindow, {WorkedExampleSegment}, StepPlace{0, 2}, GridPoint{1, 1});
    EXPECT_TRUE(frame.sentence.contains(QStringLiteral("(1, 1)"))) << frame.sentence.toStdString();
    EXPECT_EQ(frame.table.highlighted, -1);
    for (const QStringList &row : frame.table.rows)
        EXPECT_TRUE(row.value(1).isEmpty());
    EXPECT_EQ(frame.picture.edge, 0);
    EXPECT_TRUE(frame.picture.labels.empty()) << "no marks and no labels";
    EXPECT_FALSE(frame.parameters.t);
}

TEST(stepFrame, InPracticeAStepNotWorkedOutGivesNothingAwayButTheRowAsTyped)
{
    const std::vector<GridSegment> segments{WorkedExampleSegment};
    Practice practice(1, 4);
    // Rows count from 1 here and from 0 in the table: row 1 shown is rows[0], row 2 typed is
    // rows[1].
    practice.sheet(0).show(1);
    RowAnswer typed;
    typed.w = "(3, 2)";
    typed.t = "1/4";
    typed.edgeCase = EdgeCase::Leaving;
    practice.type(0, 2, typed);

    const StepFrame shown = FrameAt(WorkedExampleWindow, segments, StepPlace{0, 1}, std::nullopt, &practice);
    EXPECT_FALSE(shown.withheld) << "a row shown is worked out";
    EXPECT_TRUE(shown.picture.w);

    const StepFrame working =
        FrameAt(WorkedExampleWindow, segments, StepPlace{0, 2}, std::nullopt, &practice);
    // Typing into row 2 does not work it out, so the step stays withheld.
    EXPECT_TRUE(working.withheld);
    EXPECT_FALSE(working.picture.w) << "no W";
    EXPECT_FALSE(working.picture.point) << "no t";
    EXPECT_TRUE(working.picture.normal) << "the normal is a given";
    EXPECT_FALSE(working.parameters.t);
    EXPECT_EQ(working.table.highlighted, -1);
    EXPECT_FALSE(working.table.rows[0].value(5).isEmpty()) << "the row worked out before";
    const QStringList &row = working.table.rows[1];
    EXPECT_EQ(row.value(1), QStringLiteral("(3, 2)"));
    EXPECT_EQ(row.value(4), QStringLiteral("1/4"));
    EXPECT_EQ(row.value(5), QStringLiteral("leaving: …"));
    // This column was not typed, so it stays empty instead of being filled from the trace.
    EXPECT_TRUE(row.value(2).isEmpty());
    EXPECT_TRUE(working.table.rows[2].value(1).isEmpty()) << "nothing of the rows after it";
    EXPECT_EQ(working.statement.size(), 3);
    EXPECT_TRUE(working.statement.back().startsWith(QStringLiteral("Corners: ")))
        << "the givens, not the result";

    const StepFrame result =
        FrameAt(WorkedExampleWindow, segments, StepPlace{0, kRectangleSteps - 1}, std::nullopt, &practice);
    EXPECT_TRUE(result.withheld);
    EXPECT_FALSE(result.endsShown);
    EXPECT_TRUE(result.picture.visibleEnds.empty());
}

} // namespace
