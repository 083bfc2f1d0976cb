/*
 * Drives the window tool through press, move and release, and checks the window's corners, the
 * drag state and the rubber band on the canvas. A press stores the snapped start in the scene's
 * drag state, a move with the left button draws the band, and a release turns start and end into
 * four corners. The release takes effect only if a move with the left button came in the same
 * drag. Corners run clockwise on the screen from the left bottom one, where y grows downwards and
 * the bottom therefore has the larger y.
 */
#include "scene/WindowTool.h"

#include "scene/SceneDrawing.h"
#include "support/Pixels.h"
#include "support/SceneFixture.h"

namespace {

using toolkit::ssLeft;
using toolkit::ssRight;

class WindowTool : public SceneFixture
{
protected:
    // The drag state is created here because the handlers and several tests reach into scene.Drag;
    // it starts out fresh, with no start point pressed and no move made.
    WindowTool() { scene.Drag.emplace(); }

    // One complete drag with the left button. The order is fixed: the press supplies the start,
    // and without the move the release would leave the window alone.
    void drag(int fromX, int fromY, int toX, int toY, int releaseX, int releaseY)
    {
        WindowToolMouseDown(scene, canvas, static_cast<std::int16_t>(fromX),
                            static_cast<std::int16_t>(fromY));
        WindowToolMouseMove(scene, canvas, ssLeft, static_cast<std::int16_t>(toX),
                            static_cast<std::int16_t>(toY));
        WindowToolMouseUp(scene, static_cast<std::int16_t>(releaseX), static_cast<std::int16_t>(releaseY));
    }

    // Pairs the scene's separate x and y arrays into points so that a whole window can be compared
    // at once.
    std::array<PixelPoint, 4> corners() const
    {
        std::array<PixelPoint, 4> result;
        for (int k = 0; k < 4; ++k)
            result[k] = {scene.WinX[k], scene.WinY[k]};
        return result;
    }
};

using Corners = std::array<PixelPoint, 4>;
// Four points at (0, 0), the window before any drag has set it.
const Corners kStartUp{};

// The move and the release are given separately, as the handlers receive them, although each row
// uses the same point for both.
struct ReleaseCase
{
    const char *name;
    int pressX, pressY, moveX, moveY, releaseX, releaseY;
    Corners expected;
};

class WindowReleases : public WindowTool, public ::testing::WithParamInterface<ReleaseCase>
{
};

// Whichever corner the drag starts from, the same rectangle gives the same corners: (250, 340)
// snaps to (240, 330) and (425, 185) to (420, 180). A release at x = 165 snaps back to the start's
// 150 and sets a window of zero width, but a release at exactly 150 changes nothing, so the raw
// position decides whether a window is set. A release outside the field, such as (700, 600),
// counts as (300, 270).
TEST_P(WindowReleases, SetTheCornersClockwiseFromTheLeftBottomOne)
{
    const ReleaseCase &c = GetParam();
    drag(c.pressX, c.pressY, c.moveX, c.moveY, c.releaseX, c.releaseY);
    EXPECT_EQ(corners(), c.expected);
}

// Corners are (L, B), (L, T), (R, T), (R, B) on the screen.
INSTANTIATE_TEST_SUITE_P(
    Releases, WindowReleases,
    ::testing::Values(
        ReleaseCase{
            "RightAndUp", 250, 340, 425, 185, 425, 185, {{{240, 330}, {240, 180}, {420, 180}, {420, 330}}}},
        ReleaseCase{
            "LeftAndUp", 425, 335, 245, 185, 245, 185, {{{240, 330}, {240, 180}, {420, 180}, {420, 330}}}},
        ReleaseCase{
            "LeftAndDown", 425, 185, 245, 335, 245, 335, {{{240, 330}, {240, 180}, {420, 180}, {420, 330}}}},
        ReleaseCase{
            "RightAndDown", 245, 185, 425, 335, 425, 335, {{{240, 330}, {240, 180}, {420, 180}, {420, 330}}}},
        ReleaseCase{"ZeroWidthInTheStartsColumn",
                    150,
                    150,
                    165,
                    245,
                    165,
                    245,
                    {{{150, 240}, {150, 150}, {150, 150}, {150, 240}}}},
        ReleaseCase{"ZeroHeightInTheStartsRow",
                    150,
                    150,
                    245,
                    165,
                    245,
                    165,
                    {{{150, 150}, {150, 150}, {240, 150}, {240, 150}}}},
        ReleaseCase{"InsideTheStartsOwnCell",
                    150,
                    150,
                    160,
                    170,
                    160,
                    170,
                    {{{150, 150}, {150, 150}, {150, 150}, {150, 150}}}},
        ReleaseCase{"OnTheStartsVerticalLine", 150, 150, 150, 245, 150, 245, kStartUp},
        ReleaseCase{"OnTheStartsHorizontalLine", 150, 150, 245, 150, 245, 150, kStartUp},
        // Out of the field the free corner goes to the axis crossing, right of and below the start,
        // while the raw release lies left of it: the corners still run clockwise.
        ReleaseCase{"OutsideTheFieldMirrored",
                    150,
                    150,
                    -20,
                    200,
                    -20,
                    200,
                    {{{150, 270}, {150, 150}, {300, 150}, {300, 270}}}},
        ReleaseCase{"OutsideTheFieldBothWays",
                    450,
                    400,
                    700,
                    600,
                    700,
                    600,
                    {{{300, 390}, {300, 270}, {450, 270}, {450, 390}}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTool, ReleaseWithoutAMoveLeavesTheWindow)
{
    drag(245, 185, 425, 335, 425, 335);
    // The first drag has set a window and gone through a move, so the checks below also show that
    // this earlier move does not count for later drags.
    const Corners set = corners();
    // A click without moving, and a right-button press and release, after an earlier drag.
    WindowToolMouseDown(scene, canvas, 100, 100);
    // The release lies 60 pixels from the press in both directions, so only the missing move can
    // be what keeps the window unchanged.
    WindowToolMouseUp(scene, 100 + 60, 100 + 60);
    EXPECT_EQ(corners(), set);
    WindowToolMouseDown(scene, canvas, 500, 500);
    WindowToolMouseMove(scene, canvas, ssRight, 60, 60); // no left button: no rubber band
    WindowToolMouseUp(scene, 60, 60);
    EXPECT_EQ(corners(), set);
}

// The release comes with no press at all, as when the button went down before the tool was
// switched on.
TEST_F(WindowTool, ReleaseRightAfterTheToolWentOnLeavesTheWindow)
{
    WindowToolMouseUp(scene, 400, 400);
    EXPECT_EQ(corners(), kStartUp);
}

// A left-button move without a press has no start to stretch a band from, and it must not set the
// flag that lets a later release change the window.
TEST_F(WindowTool, MoveBeforeAnyPressDrawsNothing)
{
    const QImage before = canvas.image().copy();
    WindowToolMouseMove(scene, canvas, ssLeft, 400, 400);
    EXPECT_EQ(canvas.image(), before);
    EXPECT_FALSE(scene.Drag->MovedInDrag);
}

TEST_F(WindowTool, PressMarksTheSnappedStart)
{
    WindowToolMouseDown(scene, canvas, 155, 165);
    // Both 155 and 165 snap down to 150; the marker is drawn at the snapped point, not under the
    // mouse.
    EXPECT_EQ(scene.Drag->DragStartX, 150);
    EXPECT_EQ(scene.Drag->DragStartY, 150);
    EXPECT_PIXEL(canvas.image(), 151, 150, kBlack);
    EXPECT_PIXEL(canvas.image(), 150, 150, kWhite);
}

TEST_F(WindowTool, RightButtonPressSetsTheStartButDrawsNoBand)
{
    WindowToolMouseDown(scene, canvas, 155, 165);
    const QImage afterPress = canvas.image().copy();
    // The press handler is not told which button it was, so it stores the start either way. The
    // button state passed with the move decides whether a band appears.
    WindowToolMouseMove(scene, canvas, ssRight, 400, 400);
    EXPECT_EQ(canvas.image(), afterPress);
    EXPECT_EQ(scene.Drag->DragStartX, 150);
}

TEST_F(WindowTool, RubberBandIsTheRectangleWithMarkersOverTheRedrawnSegments)
{
    // Placed below the band, so its colour can be checked without the band crossing it.
    addSegment(60, 480, 540, 480);
    WindowToolMouseDown(scene, canvas, 245, 185);
    WindowToolMouseMove(scene, canvas, ssLeft, 425, 335);

    // The same picture drawn step by step: bare grid, segments, then the band in its own order.
    toolkit::Canvas expected(QSize(600, 540));
    // A separate field state, so drawing the reference picture does not disturb the scene under
    // test.
    FieldState field;
    ClearField(field, expected);
    DrawSegments(scene, expected);
    expected.setPenColor(QColor(0, 0, 0));
    expected.setPenWidth(3);
    expected.moveTo(240, 180);
    expected.lineTo(420, 180);
    expected.lineTo(420, 330);
    // Whole images are compared, so the order counts. The markers at (420, 330) and (240, 330) are
    // drawn before the next side starts there, and that side runs over their white centres; those
    // at (420, 180) and (240, 180) stay on top.
    DrawPoint(expected, 420, 180);
    DrawPoint(expected, 420, 330);
    expected.moveTo(420, 330);
    expected.lineTo(240, 330);
    DrawPoint(expected, 240, 330);
    expected.moveTo(240, 330);
    expected.lineTo(240, 180);
    DrawPoint(expected, 240, 180);
    EXPECT_EQ(canvas.image(), expected.image());

    const QImage &image = canvas.image();
    EXPECT_PIXEL(image, 330, 180, kBlack);
    EXPECT_PIXEL(image, 240, 255, kBlack);
    EXPECT_PIXEL(image, 300, 480, kBlue);
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 0));
    EXPECT_EQ(canvas.penWidth(), 3);
}

TEST_F(WindowTool, AMoveErasesLabelsClippingResultsAndTheOldWindow)
{
    // Kept well away from the new band, which spans (240, 180) to (270, 210), so whatever remains
    // at the old place was not erased.
    setWindow(60, 60, 120, 120);
    RedrawScene(scene, canvas);
    canvas.setPenColor(QColor(0, 128, 0));
    canvas.moveTo(400, 400);
    canvas.lineTo(500, 450);
    canvas.textOut(453, 483, QStringLiteral("5,-7"));
    WindowToolMouseDown(scene, canvas, 245, 185);
    WindowToolMouseMove(scene, canvas, ssLeft, 275, 215);
    const QImage &image = canvas.image();
    EXPECT_EQ(countColour(image, kGreen), 0);
    EXPECT_PIXEL(image, 75, 59, kWhite);                              // beside the old window's top edge
    // The rectangle lies inside one grid cell, between the lines at 450 and 480 across and 480 and
    // 510 down, so any black in it could come only from the label.
    EXPECT_EQ(countColour(image, kBlack, QRect(455, 485, 20, 8)), 0); // the label's text
}

// Two opposite corners are enough in either order and on either diagonal: the smaller x is left,
// the larger y is bottom, and the result is always listed from (90, 300).
TEST(CornersFromDrag, AnyTwoNodesGiveClockwiseCorners)
{
    const PixelPoint a{90, 120}, b{210, 300};
    const Corners expected{{{90, 300}, {90, 120}, {210, 120}, {210, 300}}};
    EXPECT_EQ(CornersFromDrag(a, b), expected);
    EXPECT_EQ(CornersFromDrag(b, a), expected);
    EXPECT_EQ(CornersFromDrag({90, 300}, {210, 120}), expected);
    EXPECT_EQ(CornersFromDrag({210, 120}, {90, 300}), expected);
}

} // namespace
