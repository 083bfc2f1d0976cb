/*
 * Tests how the scene's segments are clipped against the window and drawn in green, mostly by
 * comparing whole canvas images. A test sets a window and segments in the scene, calls
 * RedrawScene, then ClipSegments on the same canvas. The expected image is drawn on a second
 * canvas, from worked end points or from ClipSegment called for one segment at a time.
 * CornersToGrid is tested on its own first, because clipping works on the corners in grid units
 * that it finds in the node table.
 */
#include "clip/ClipPress.h"

#include "field/Grid.h"
#include "scene/SceneDrawing.h"
#include "support/Pixels.h"
#include "support/SceneFixture.h"

namespace {

class ClipPress : public SceneFixture
{
protected:
    // The window of the worked example: grid x from −2 to 4 and y from −2 to 3.
    void exampleWindow() { setWindow(240, 180, 420, 330); }

    // The field as it is before the press, with the given green lines drawn over it by hand.
    QImage expectedWith(std::initializer_list<PixelLine> greens)
    {
        // The order matters: the green lines go last, over the segments and the window. Their pen
        // width is whatever the earlier drawing left, since only the colour is set here.
        toolkit::Canvas expected(canvas.size());
        FieldState field;
        ClearField(field, expected);
        DrawSegments(scene, expected);
        DrawClipWindow(scene, expected);
        expected.setPenColor(QColor(0, 128, 0));
        for (const PixelLine &line : greens) {
            expected.moveTo(line.x1, line.y1);
            expected.lineTo(line.x2, line.y2);
        }
        return expected.image();
    }
};

TEST_F(ClipPress, CornersTurnIntoGridUnitsThroughTheNodeTable)
{
    exampleWindow();
    const auto corners = CornersToGrid(scene);
    ASSERT_TRUE(corners.has_value());
    // With the axes at pixel (300, 270) and a step of 30, the bottom left corner (240, 330) gives
    // x = (240 - 300) / 30 = -2 and y = (270 - 330) / 30 = -2. Pixel y grows downwards and grid y
    // upwards. The corners run bottom left, top left, top right, bottom right.
    EXPECT_EQ(*corners, (GridCorners{{{-2, -2}, {-2, 3}, {4, 3}, {4, -2}}}));
}

TEST_F(ClipPress, CornersAreFoundWhereverTheTableHoldsTheirNodes)
{
    // Puts all four corners on one node, so each of them must give that node's grid units.
    const auto cornersAllAt = [&](const FourRowTable::Column &node) {
        setWindow(node[NodePx], node[NodePy], node[NodePx], node[NodePy]);
        return CornersToGrid(scene);
    };
    for (int k = 0; k < scene.NodeCount; ++k) {
        const auto node = scene.Nodes.column(k);
        const auto corners = cornersAllAt(node);
        ASSERT_TRUE(corners.has_value()) << "node " << k;
        for (const GridPoint &corner : *corners)
            ASSERT_EQ(corner, (GridPoint{node[NodeGx], node[NodeGy]})) << "node " << k;
    }
    // Two nodes trade places in the table: each is still found, with its own grid units.
    const auto first = scene.Nodes.column(0), last = scene.Nodes.column(scene.NodeCount - 1);
    // Both columns were copied beforehand, as this assignment overwrites column 0. After the swap
    // a corner can only be found by its pixels, not by a position worked out from them.
    scene.Nodes.column(0) = last;
    scene.Nodes.column(scene.NodeCount - 1) = first;
    EXPECT_EQ(cornersAllAt(first).value()[0], (GridPoint{first[NodeGx], first[NodeGy]}));
    EXPECT_EQ(cornersAllAt(last).value()[2], (GridPoint{last[NodeGx], last[NodeGy]}));
}

TEST_F(ClipPress, CornersThatAreNoNodesGiveNothing)
{
    EXPECT_FALSE(CornersToGrid(scene).has_value()); // all four at (0, 0)
    exampleWindow();
    // One corner off the nodes is enough to lose the whole result: 425 is no multiple of 30.
    scene.WinX[2] = 425;
    EXPECT_FALSE(CornersToGrid(scene).has_value());
}

TEST_F(ClipPress, WorkedExampleDrawsTheVisiblePartOfAAndNothingForB)
{
    exampleWindow();
    addSegment(150, 390, 510, 120); // A
    addSegment(120, 120, 210, 90);  // B
    RedrawScene(scene, canvas);
    ClipSegments(scene, canvas);
    // A falls 0.75 pixels in y for each pixel in x, so it meets x = 240 at y = 322.5 and x = 420
    // at y = 187.5. The expected ends are the even neighbours, 322 and 188.
    EXPECT_EQ(canvas.image(), expectedWith({{240, 322, 420, 188}}));
    EXPECT_PIXEL(canvas.image(), 330, 255, kGreen);
    EXPECT_EQ(countColour(canvas.image(), kGreen, QRect(90, 60, 150, 90)), 0); // around B
    EXPECT_EQ(canvas.penColor(), QColor(0, 128, 0));
    EXPECT_EQ(canvas.penWidth(), 3);
}

TEST_F(ClipPress, GreenLinesAreThreePixelsWideAfterAFullRedraw)
{
    exampleWindow();
    addSegment(270, 270, 390, 270); // along the horizontal axis, wholly inside
    RedrawScene(scene, canvas);
    ClipSegments(scene, canvas);
    // Column 345 lies midway between the grid lines at 330 and 360, so neither can colour the
    // pixels read here.
    for (int y = 269; y <= 271; ++y)
        EXPECT_PIXEL(canvas.image(), 345, y, kGreen);
    EXPECT_PIXEL(canvas.image(), 345, 272, kWhite);
}

TEST_F(ClipPress, HalfPlacedSegmentIsClippedTowardsTheTopLeftCorner)
{
    exampleWindow();
    addSegment(330, 240, 0, 0);
    RedrawScene(scene, canvas);
    ClipSegments(scene, canvas);
    // The line to (0, 0) leaves through the top edge, y = 180, at x = 330 * 180 / 240 = 247.5,
    // drawn as 248. That is before it would reach the left edge at 240.
    EXPECT_EQ(canvas.image(), expectedWith({{330, 240, 248, 180}}));
}

TEST_F(ClipPress, WithoutAWindowNothingIsDrawnAndThePenIsLeftAlone)
{
    addSegment(150, 390, 510, 120);
    addSegment(300, 270, 330, 240);
    RedrawScene(scene, canvas);
    // Blue differs from the green of clipping, so a pen changed without any drawing would show
    // too.
    canvas.setPenColor(QColor(0, 0, 255));
    const QImage before = canvas.image().copy();
    ClipSegments(scene, canvas);
    EXPECT_EQ(canvas.image(), before);
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 255));
}

TEST_F(ClipPress, EmptyListDrawsNothing)
{
    exampleWindow();
    RedrawScene(scene, canvas);
    const QImage before = canvas.image().copy();
    const QColor pen = canvas.penColor();
    ClipSegments(scene, canvas);
    EXPECT_EQ(canvas.image(), before);
    EXPECT_EQ(canvas.penColor(), pen);
}

TEST_F(ClipPress, ALongListIsDrawnAsEachSegmentClippedInTurn)
{
    // Segments between nodes, some wholly inside, some cut, some outside.
    exampleWindow();
    std::uint32_t state = 12345;
    const auto node = [&](int count) {
        // Unsigned arithmetic wraps, so the fixed seed gives a repeatable sequence. The shift
        // drops the low bits, which repeat soonest in such a generator. For a count of 19 the
        // result runs from 30 to 570.
        state = state * 1664525u + 1013904223u;
        return GridStep * (1 + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(count)));
    };
    for (int i = 0; i < 301; ++i)
        addSegment(node(19), node(17), node(19), node(17));
    RedrawScene(scene, canvas);
    toolkit::Canvas expected(canvas.size());
    RedrawScene(scene, expected);
    const GridCorners window = CornersToGrid(scene).value();
    int shown = 0;
    for (int i = 0; i < scene.SegmentCount; ++i) {
        const auto &s = scene.Segments.column(i);
        if (const auto part =
                ClipSegment(window, scene.AxisX, scene.AxisY, s[SegX1], s[SegY1], s[SegX2], s[SegY2])) {
            expected.setPenColor(QColor(0, 128, 0));
            expected.moveTo(part->x1, part->y1);
            expected.lineTo(part->x2, part->y2);
            ++shown;
        }
    }
    // Guards the sample itself: it must hold many visible segments and at least one that is
    // rejected, or the comparison would prove little.
    ASSERT_GT(shown, 50);
    ASSERT_LT(shown, 301);
    ClipSegments(scene, canvas);
    EXPECT_EQ(canvas.image(), expected.image());
}

TEST_F(ClipPress, ASecondPressDrawsTheSamePixelsAndTheSceneIsUntouched)
{
    exampleWindow();
    addSegment(150, 390, 510, 120);
    addSegment(30, 60, 570, 450);
    addSegment(330, 240, 0, 0);
    RedrawScene(scene, canvas);
    const SceneState before = scene;
    ClipSegments(scene, canvas);
    // A deep copy, so the second press cannot change the image it is compared with.
    const QImage once = canvas.image().copy();
    ClipSegments(scene, canvas);
    EXPECT_EQ(canvas.image(), once);
    for (int i = 0; i < scene.SegmentCount; ++i)
        EXPECT_EQ(scene.Segments.column(i), before.Segments.column(i));
    EXPECT_EQ(scene.WinX, before.WinX);
    EXPECT_EQ(scene.WinY, before.WinY);
    EXPECT_EQ(scene.SegmentCount, before.SegmentCount);
}

} // namespace
