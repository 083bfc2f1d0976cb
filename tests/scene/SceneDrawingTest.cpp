/*
 * Draws markers, segments, the clipping window and the whole scene on the fixture's canvas, then
 * checks single pixels, whole images and the pen left behind. Tests put their data straight into
 * the scene, call one drawing function and read the canvas image. The pen state matters as much as
 * the picture, because the canvas keeps it for whatever is drawn next. Many coordinates are
 * multiples of 30, where grid lines run, so several checks look one pixel beside a line to tell an
 * edge from the grid.
 */
#include "scene/SceneDrawing.h"

#include "support/Pixels.h"
#include "support/SceneFixture.h"

namespace {

using SceneDrawing = SceneFixture;

TEST_F(SceneDrawing, PointMarkerIsASymmetricBlackMarkWithAWhiteCentre)
{
    const int x = 135, y = 105; // inside a cell, away from grid lines
    DrawPoint(canvas, x, y);
    const QImage &image = canvas.image();
    EXPECT_PIXEL(image, x, y, kWhite); // filled with the white brush
    // The first element names std::pair so that the plain braces after it can be converted to the
    // same type.
    for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 0}, {0, -2}})
        EXPECT_PIXEL(image, x + dx, y + dy, kBlack);
    // Nothing reaches 4 pixels from the centre, and the mark is the same in all four directions.
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -5; dx <= 5; ++dx) {
            const QRgb here = pixelAt(image, x + dx, y + dy);
            // The larger of the two offsets is the distance in square rings, so everything outside
            // the 7 by 7 square around the centre must be untouched.
            if (std::max(std::abs(dx), std::abs(dy)) >= 4) {
                EXPECT_PIXEL(image, x + dx, y + dy, kWhite);
            }
            // Mirroring left to right, top to bottom and across the diagonal together covers all
            // eight symmetric positions.
            EXPECT_EQ(here, pixelAt(image, x - dx, y + dy)) << dx << "," << dy;
            EXPECT_EQ(here, pixelAt(image, x + dx, y - dy)) << dx << "," << dy;
            EXPECT_EQ(here, pixelAt(image, x + dy, y + dx)) << dx << "," << dy;
        }
    }
}

TEST_F(SceneDrawing, PointMarkerLeavesPenBlackThreeWideAndThePositionAlone)
{
    // Values unlike the expected ones, so the checks show that DrawPoint itself sets the pen and
    // leaves the position at (17, 23).
    canvas.setPenColor(Qt::red);
    canvas.setPenWidth(1);
    canvas.moveTo(17, 23);
    DrawPoint(canvas, 200, 200);
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 0));
    EXPECT_EQ(canvas.penWidth(), 3);
    EXPECT_EQ(canvas.brushColor(), QColor(255, 255, 255));
    EXPECT_EQ(canvas.penPos(), QPoint(17, 23));
}

TEST_F(SceneDrawing, SegmentsAreBlueWithMarkersOverTheirEnds)
{
    addSegment(90, 90, 270, 90);
    DrawSegments(scene, canvas);
    const QImage &image = canvas.image();
    // Blue at y = 89, 90 and 91 shows a line three pixels wide centred on the segment.
    EXPECT_PIXEL(image, 180, 90, kBlue);
    EXPECT_PIXEL(image, 180, 89, kBlue);
    EXPECT_PIXEL(image, 180, 91, kBlue);
    EXPECT_PIXEL(image, 90, 90, kWhite); // the marker's centre lies over the line's end
    EXPECT_PIXEL(image, 91, 90, kBlack);
    EXPECT_PIXEL(image, 269, 90, kBlack);
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 0));
    EXPECT_EQ(canvas.penWidth(), 3);
}

TEST_F(SceneDrawing, EmptyListDrawsNothingAndLeavesThePen)
{
    // A deep copy, so later drawing on the canvas cannot alter the picture kept for comparison.
    const QImage before = canvas.image().copy();
    DrawSegments(scene, canvas);
    EXPECT_EQ(canvas.image(), before);
    EXPECT_EQ(canvas.penColor(), QColor(255, 0, 0)); // as the grid left it
}

// A segment still waiting for its second end holds (0, 0) there and is drawn like any other, so
// the line passes through (75, 75).
TEST_F(SceneDrawing, HalfPlacedSegmentRunsToTheTopLeftCorner)
{
    addSegment(150, 150, 0, 0);
    DrawSegments(scene, canvas);
    const QImage &image = canvas.image();
    EXPECT_PIXEL(image, 75, 75, kBlue);
    EXPECT_PIXEL(image, 1, 0, kBlack); // the quarter of the marker inside the field
}

TEST_F(SceneDrawing, WindowOutlineIsBlackWithCornerMarkers)
{
    setWindow(240, 180, 420, 330);
    DrawClipWindow(scene, canvas);
    const QImage &image = canvas.image();
    // The middles of the four sides: 330 lies halfway between 240 and 420, and 255 halfway between
    // 180 and 330.
    for (const auto &[x, y] : {std::pair{330, 180}, {330, 330}, {240, 255}, {420, 255}}) {
        EXPECT_PIXEL(image, x, y, kBlack);
        // Steps one pixel inwards or outwards across the side, down for a horizontal side and
        // right for a vertical one: (330, 180) leads to (330, 181), which the grid line does not
        // cover.
        EXPECT_PIXEL(image, x + (y == 180 || y == 330 ? 0 : 1), y + (y == 180 || y == 330 ? 1 : 0), kBlack);
    }
    EXPECT_PIXEL(image, 345, 255, kWhite); // inside stays as it was
    EXPECT_PIXEL(image, 345, 179, kBlack); // the 3-pixel edge beside the grid line
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 0));
    EXPECT_EQ(canvas.penWidth(), 3);
}

// All four corners are still (0, 0), so the outline and its markers fall on one point and only the
// part inside the image shows.
TEST_F(SceneDrawing, StartUpWindowIsOnlyAMarkInTheTopLeftCorner)
{
    const QImage before = canvas.image().copy();
    DrawClipWindow(scene, canvas);
    const QImage &image = canvas.image();
    int changed = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                EXPECT_LE(std::max(x, y), 3) << x << "," << y;
            }
    EXPECT_GT(changed, 0);
}

TEST_F(SceneDrawing, RedrawShowsExactlyTheSceneState)
{
    addSegment(90, 90, 270, 180);
    setWindow(240, 180, 420, 330);
    RedrawScene(scene, canvas);
    const QImage expected = canvas.image().copy();

    // Clipping results and labels drawn on top are gone after the next full redraw.
    canvas.setPenColor(QColor(0, 128, 0));
    canvas.moveTo(240, 322);
    canvas.lineTo(420, 188);
    canvas.setFontPointSize(7);
    canvas.textOut(33, 33, QStringLiteral("-9,8"));
    // Makes sure the extra line and label really changed the picture; otherwise the comparison
    // after the second redraw would prove nothing.
    ASSERT_NE(canvas.image(), expected);
    RedrawScene(scene, canvas);
    EXPECT_EQ(canvas.image(), expected);
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 0));
    EXPECT_EQ(canvas.penWidth(), 3);
}

} // namespace
