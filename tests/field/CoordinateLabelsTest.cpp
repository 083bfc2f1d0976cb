#include "field/CoordinateLabels.h"

#include "scene/SceneDrawing.h"
#include "support/Pixels.h"
#include "support/SceneFixture.h"

#include <QFontMetrics>

namespace {

TEST(NodeLabel, IsGridXCommaGridYWithMinusSignsOnly)
{
    EXPECT_EQ(NodeLabel(-9, 8), QStringLiteral("-9,8"));
    EXPECT_EQ(NodeLabel(0, 0), QStringLiteral("0,0"));
    EXPECT_EQ(NodeLabel(9, -8), QStringLiteral("9,-8"));
    EXPECT_EQ(NodeLabel(-1, -10), QStringLiteral("-1,-10"));
}

using CoordinateLabels = SceneFixture;

// The rectangle that a label's opaque box covers.
QRect labelBox(const toolkit::Canvas &canvas, int px, int py, int gx, int gy)
{
    const QFontMetrics metrics(canvas.font(), &canvas.image());
    return QRect(px + 3, py + 3, metrics.horizontalAdvance(NodeLabel(gx, gy)), metrics.height());
}

TEST_F(CoordinateLabels, EachNodeGetsItsLabelInTheCellToItsLowerRight)
{
    DrawCoordinateLabels(scene, canvas);
    const QImage &image = canvas.image();
    struct Node
    {
        int px, py, gx, gy;
    };
    for (const Node n :
         {Node{30, 30, -9, 8}, Node{300, 270, 0, 0}, Node{570, 510, 9, -8}, Node{330, 240, 1, 1}}) {
        SCOPED_TRACE(NodeLabel(n.gx, n.gy).toStdString());
        const QRect box = labelBox(canvas, n.px, n.py, n.gx, n.gy);
        EXPECT_GT(countColour(image, kBlack, box), 5); // the glyphs
        EXPECT_LT(box.right(), n.px + 30);             // inside the node's cell
        EXPECT_LT(box.bottom(), n.py + 30);
        // Nothing is written left of the box.
        EXPECT_PIXEL(image, n.px + 2, n.py + 8, kWhite);
    }
    // Longer labels are wider: the minus signs are there.
    EXPECT_GT(labelBox(canvas, 30, 30, -9, 8).width(), labelBox(canvas, 300, 270, 0, 0).width());
}

TEST_F(CoordinateLabels, LeaveTheFontAtSevenPointsAndThePenAlone)
{
    canvas.setPenColor(QColor(0, 0, 255));
    DrawCoordinateLabels(scene, canvas);
    EXPECT_EQ(canvas.fontPointSize(), 7);
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 255));
    EXPECT_EQ(canvas.penWidth(), 3);
    RedrawScene(scene, canvas);
    EXPECT_EQ(canvas.fontPointSize(), 7);
}

TEST_F(CoordinateLabels, DrawingThemTwiceChangesNothing)
{
    DrawCoordinateLabels(scene, canvas);
    const QImage once = canvas.image().copy();
    DrawCoordinateLabels(scene, canvas);
    EXPECT_EQ(canvas.image(), once);
}

TEST_F(CoordinateLabels, ALabelHidesTheSegmentUnderItsBoxAndASegmentCoversALabel)
{
    // A segment running through the label cells of row y = 240, just below the labels' tops.
    addSegment(30, 246, 570, 246);
    DrawSegments(scene, canvas);
    DrawCoordinateLabels(scene, canvas);
    const QRect box = labelBox(canvas, 330, 240, 1, 1);
    ASSERT_TRUE(box.contains(QPoint(box.left() + 1, 246)));
    EXPECT_EQ(countColour(canvas.image(), kBlue, box), 0); // the white box hides the segment
    EXPECT_PIXEL(canvas.image(), 355, 246, kBlue);         // beyond the box it shows

    DrawSegments(scene, canvas); // drawn again, now over the labels
    EXPECT_GT(countColour(canvas.image(), kBlue, box), 0);
}

TEST_F(CoordinateLabels, RemovingThemRedrawsTheSceneWithoutLabelsOrClippingResults)
{
    addSegment(90, 90, 270, 180);
    setWindow(240, 180, 420, 330);
    RedrawScene(scene, canvas);
    const QImage scenePicture = canvas.image().copy();
    DrawCoordinateLabels(scene, canvas);
    canvas.setPenColor(QColor(0, 128, 0));
    canvas.moveTo(240, 322);
    canvas.lineTo(420, 188);
    RedrawScene(scene, canvas); // what "Удалить" does
    EXPECT_EQ(canvas.image(), scenePicture);
}

} // namespace
