/*
 * Runs the segment tool, random segments, deletion and clearing against one scene and canvas, and
 * checks the list, the pending flag, the pen and the pixels. The sequence cases replay a list of
 * steps on the same scene, so each step starts from what the previous one left. PendingEnd is 1
 * while the next click should supply a second end, and until then that end is stored as (0, 0).
 * Points snap down to multiples of 30, and scripted random numbers make the random segments
 * predictable.
 */
#include "scene/SegmentTools.h"

#include "scene/SceneDrawing.h"
#include "support/Pixels.h"
#include "support/SceneFixture.h"
#include "support/ScriptedRandom.h"

#include <set>

namespace {

using Column = FourRowTable::Column;

// One step of a sequence: a click of the segment tool, the tool switched off or on, a random
// segment, deleting the last segment, or clearing.
struct Step
{
    enum Kind { Click, ToolOn, ToolOff, Random, Delete, Clear } kind;
    int x = 0, y = 0; // the click, or the random point of both ends
};

Step click(int x, int y)
{
    return {Step::Click, x, y};
}
Step randomAt(int x, int y)
{
    return {Step::Random, x, y};
}
const Step toolOn{Step::ToolOn};
const Step toolOff{Step::ToolOff};
const Step deleteLast{Step::Delete};
const Step clearAll{Step::Clear};

// The steps to replay and the state they must leave: each segment as x1, y1, x2, y2, and the
// pending flag.
struct SequenceCase
{
    const char *name;
    std::vector<Step> steps;
    std::vector<Column> segments;
    int pendingEnd;
};

class SegmentSequences : public SceneFixture, public ::testing::WithParamInterface<SequenceCase>
{
protected:
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function,
    // so the remaining steps of the sequence still run.
    void run(const Step &step)
    {
        switch (step.kind) {
        case Step::Click:
            ASSERT_TRUE(SegmentToolClick(scene, canvas, static_cast<std::int16_t>(step.x),
                                         static_cast<std::int16_t>(step.y)));
            break;
        case Step::ToolOn:
            // Dropping the flag abandons a half-placed segment without removing it: its second end
            // stays (0, 0) and the next click opens a new segment.
            scene.PendingEnd = 0;
            break; // what switching the tool on does
        case Step::ToolOff:
            break; // switching it off leaves the scene
        case Step::Random: {
            // Random numbers are offsets from 30; both ends go to the same point.
            ScriptedRandom random({step.x - 30, step.y - 30, step.x - 30, step.y - 30});
            ASSERT_TRUE(AddRandomSegment(scene, canvas, random));
            break;
        }
        case Step::Delete:
            DeleteLastSegment(scene, canvas);
            break;
        case Step::Clear:
            ClearSegments(scene, canvas);
            break;
        }
    }
};

TEST_P(SegmentSequences, LeaveTheListAndThePendingFlag)
{
    const SequenceCase &c = GetParam();
    for (const Step &step : c.steps)
        run(step);
    EXPECT_EQ(segments(), c.segments);
    EXPECT_EQ(scene.PendingEnd, c.pendingEnd);
    // The counter and the table's own size are separate values and have to agree whatever mix of
    // steps was run.
    EXPECT_EQ(scene.SegmentCount, scene.Segments.columns());
}

// A click with either coordinate in the margin goes to (300, 270) as a whole: (10, 100) does not
// keep its row. The second click completes the last segment in the list, even if a random one was
// added in between, so {450, 450, 450, 450} becomes {450, 450, 30, 30} and the first stays half
// placed. Once the half-placed segment is deleted, neither a new click nor a random segment in its
// place may be taken for it, but deleting a later segment must leave it open for completion.
INSTANTIATE_TEST_SUITE_P(
    SegmentTool, SegmentSequences,
    ::testing::Values(
        SequenceCase{
            "TwoClicksPlaceASnappedSegment", {click(45, 45), click(100, 200)}, {{30, 30, 90, 180}}, 0},
        SequenceCase{"FirstClickLeavesAHalfPlacedSegment", {click(100, 200)}, {{90, 180, 0, 0}}, 1},
        SequenceCase{
            "DoubleClickPlacesAZeroLengthSegment", {click(70, 70), click(70, 70)}, {{60, 60, 60, 60}}, 0},
        SequenceCase{
            "ClickInTheStripGoesToTheOrigin", {click(10, 100), click(100, 15)}, {{300, 270, 300, 270}}, 0},
        SequenceCase{"RandomBetweenTheClicksGetsTheSecondEnd",
                     {click(100, 200), randomAt(455, 455), click(45, 45)},
                     {{90, 180, 0, 0}, {450, 450, 30, 30}},
                     0},
        SequenceCase{"ToolOffAndOnBetweenTheClicksStartsANewSegment",
                     {click(100, 200), toolOff, toolOn, click(45, 45)},
                     {{90, 180, 0, 0}, {30, 30, 0, 0}},
                     1},
        SequenceCase{"ClickAfterTheHalfPlacedSegmentWasDeletedStartsANewOne",
                     {click(45, 45), click(100, 100), click(200, 200), deleteLast, click(400, 400)},
                     {{30, 30, 90, 90}, {390, 390, 0, 0}},
                     1},
        SequenceCase{"ClickAfterClearingStartsANewSegment",
                     {click(200, 200), clearAll, click(400, 400)},
                     {{390, 390, 0, 0}},
                     1},
        SequenceCase{"RandomRefillingTheDeletedPlaceIsNotCompleted",
                     {click(200, 200), deleteLast, randomAt(455, 455), click(45, 45)},
                     {{450, 450, 450, 450}, {30, 30, 0, 0}},
                     1},
        SequenceCase{"DeletingAnotherSegmentKeepsTheHalfPlacedOne",
                     {randomAt(455, 455), click(200, 200), randomAt(95, 95), deleteLast, click(45, 45)},
                     {{450, 450, 450, 450}, {180, 180, 30, 30}},
                     0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SceneFixture, SecondClickDrawsTheSegmentBlueOverBothMarkers)
{
    SegmentToolClick(scene, canvas, 95, 95);
    const QImage afterFirst = canvas.image().copy();
    EXPECT_PIXEL(afterFirst, 91, 90, kBlack); // the first marker, and no line yet
    // One pixel below the grid line y = 90, so white means that no line has been drawn yet.
    EXPECT_PIXEL(afterFirst, 135, 91, kWhite);
    SegmentToolClick(scene, canvas, 185, 95);
    const QImage &image = canvas.image();
    EXPECT_PIXEL(image, 135, 91, kBlue);
    // The same pixel was black after the first click. Here the line is drawn last, unlike in
    // DrawSegments, where the markers cover the line's ends.
    EXPECT_PIXEL(image, 91, 90, kBlue); // the line lies over the markers
    // The line covers y = 89 to 91, so at 92 the marker still shows.
    EXPECT_PIXEL(image, 180, 92, kBlack);
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 255));
    EXPECT_EQ(canvas.penWidth(), 3);
}

TEST_F(SceneFixture, RandomSegmentDrawsFourNumbersInOrderAfterReseeding)
{
    ScriptedRandom random({100, 200, 300, 400});
    ASSERT_TRUE(AddRandomSegment(scene, canvas, random));
    EXPECT_EQ(random.reseeds, 1);
    // 570 is 19 columns of 30 and 510 is 17 rows of 30. The order of the requests matters, since
    // it decides which random number becomes which coordinate.
    EXPECT_EQ(random.ranges, (std::vector<int>{570, 510, 570, 510})); // x1, y1, x2, y2
    // 100 / 30 is 3 in whole numbers, so x1 is 30 + 30 * 3 = 120; likewise 200, 300 and 400 give
    // 210, 330 and 420.
    EXPECT_EQ(segments(), (std::vector<Column>{{120, 210, 330, 420}}));
    // The midpoint of (120, 210) and (330, 420), off the grid lines and away from both markers.
    EXPECT_PIXEL(canvas.image(), 225, 315, kBlue);
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 255));
}

TEST_F(SceneFixture, RandomEndsAreAlwaysNodesAndEveryNodeIsReachable)
{
    // Each random number from 0 to n − 1 reaches a node; 30 numbers land in each grid column and row.
    std::map<int, int> columnHits, rowHits;
    // x1 runs up through the 570 numbers while x2 runs down, so both ends meet every column in one
    // pass.
    for (int r = 0; r < 570; ++r) {
        ScriptedRandom random({r, r % 510, 569 - r, 0});
        ASSERT_TRUE(AddRandomSegment(scene, canvas, random));
        const Column &segment = scene.Segments.column(scene.SegmentCount - 1);
        ++columnHits[segment[SegX1]];
        EXPECT_EQ(segment[SegX1] % 30, 0);
        EXPECT_EQ(segment[SegY1], 30 + 30 * ((r % 510) / 30));
        EXPECT_EQ(segment[SegX2], 30 + 30 * ((569 - r) / 30));
    }
    // Rows need a pass of their own because their range is 510. The two passes add 1080 segments
    // to one scene, so kMaxSegments must not fall below that.
    for (int r = 0; r < 510; ++r) {
        ScriptedRandom random({0, r, 0, 509 - r});
        ASSERT_TRUE(AddRandomSegment(scene, canvas, random));
        ++rowHits[scene.Segments.column(scene.SegmentCount - 1)[SegY1]];
    }
    // A node that was never hit has no entry in the map, so the loops below would miss it; the
    // sizes are what prove that all 19 columns and 17 rows occur.
    ASSERT_EQ(columnHits.size(), 19u);
    ASSERT_EQ(rowHits.size(), 17u);
    for (const auto &[x, hits] : columnHits) {
        EXPECT_GE(x, 30);
        EXPECT_LE(x, 570);
        EXPECT_EQ(hits, 30) << "column " << x;
    }
    for (const auto &[y, hits] : rowHits)
        EXPECT_EQ(hits, 30) << "row " << y;
}

TEST(ClockRandomSource, StaysInRangeAndCoversIt)
{
    ClockRandomSource random;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Reseeding before every draw must not bring back the same number, or the set would stay
        // far short of 19 values.
        random.Reseed();
        const int value = random.Next(19);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 19);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 19u);
}

// With nothing to delete the call reports false, allocates no table and does not redraw.
TEST_F(SceneFixture, DeletingOnAnEmptyListTouchesNothing)
{
    const QImage before = canvas.image().copy();
    EXPECT_FALSE(DeleteLastSegment(scene, canvas));
    EXPECT_EQ(scene.SegmentCount, 0);
    EXPECT_FALSE(scene.Segments.holdsStorage());
    EXPECT_EQ(canvas.image(), before);
}

TEST_F(SceneFixture, DeletingTheLastSegmentRedrawsLikeAFullRedraw)
{
    addSegment(90, 90, 270, 180);
    addSegment(330, 330, 510, 420);
    setWindow(240, 180, 420, 330);
    // A label that belongs to no scene data; the redraw after the deletion has to wipe it.
    canvas.textOut(33, 33, QStringLiteral("-9,8"));
    ASSERT_TRUE(DeleteLastSegment(scene, canvas));
    EXPECT_EQ(segments(), (std::vector<Column>{{90, 90, 270, 180}}));
    // Kept before RedrawScene runs, since that call paints over the same canvas.
    const QImage afterDelete = canvas.image().copy();
    RedrawScene(scene, canvas);
    EXPECT_EQ(afterDelete, canvas.image());
}

TEST_F(SceneFixture, ClearingEmptiesTheListButKeepsTheWindow)
{
    addSegment(90, 90, 270, 180);
    setWindow(240, 180, 420, 330);
    scene.PendingEnd = 1;
    ClearSegments(scene, canvas);
    EXPECT_EQ(scene.SegmentCount, 0);
    EXPECT_FALSE(scene.Segments.holdsStorage());
    EXPECT_EQ(scene.WinX[0], 240);
    EXPECT_EQ(scene.WinY[1], 180);
    // The flag survives clearing. A click on the empty list still starts a new segment, as the
    // sequence case with clearAll shows.
    EXPECT_EQ(scene.PendingEnd, 1);
    EXPECT_PIXEL(canvas.image(), 345, 179, kWhite); // the window is not drawn now
}

TEST_F(SceneFixture, AFullListTakesNoMoreSegments)
{
    ResizeSegments(scene, kMaxSegments);
    // Marks the last place, so that a refused segment written over it would be noticed.
    scene.Segments.column(kMaxSegments - 1) = {30, 30, 60, 60};
    const QImage before = canvas.image().copy();

    ScriptedRandom random({1, 2, 3, 4});
    EXPECT_FALSE(AddRandomSegment(scene, canvas, random));
    // No segment is pending, so this click would need a new place and is refused without touching
    // the flag or the picture.
    EXPECT_FALSE(SegmentToolClick(scene, canvas, 100, 100));
    EXPECT_EQ(scene.SegmentCount, kMaxSegments);
    EXPECT_EQ(scene.Segments.columns(), kMaxSegments);
    EXPECT_EQ(scene.PendingEnd, 0);
    EXPECT_EQ(scene.Segments.column(kMaxSegments - 1), (Column{30, 30, 60, 60}));
    EXPECT_EQ(canvas.image(), before);
}

// Only the first click takes a place in the list. The second fills in the column already there, so
// the limit must be tested when a segment is started and not when it is completed.
TEST_F(SceneFixture, AHalfPlacedSegmentAtTheLimitCanStillBeCompleted)
{
    ResizeSegments(scene, kMaxSegments - 1);
    ASSERT_TRUE(SegmentToolClick(scene, canvas, 100, 100));
    ASSERT_EQ(scene.SegmentCount, kMaxSegments);
    ASSERT_TRUE(SegmentToolClick(scene, canvas, 200, 200));
    EXPECT_EQ(scene.Segments.column(kMaxSegments - 1), (Column{90, 90, 180, 180}));
    EXPECT_EQ(scene.PendingEnd, 0);
}

} // namespace
