/*
 * Draws the grid on a 600 by 540 canvas and checks both results of DrawGrid: the numbers it stores
 * in the FieldState, and the pixels, pen and brush it leaves on the canvas. Lines lie 30 pixels
 * apart and the axes cross at (300, 270), which is where the expected positions come from.
 * ClearField is called after DrawGrid on the same field and canvas, and must bring back the
 * picture of the bare grid.
 */
#include "field/Grid.h"
#include "field/Field.h"

#include "support/Pixels.h"
#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

namespace {

class GridTest : public ::testing::Test
{
protected:
    toolkit::Canvas canvas{QSize(600, 540)};
    FieldState field;
};

TEST_F(GridTest, SetsLineCountsAndAxesFromTheFieldSize)
{
    DrawGrid(field, canvas);
    // 600 / 30 = 20 and 540 / 30 = 18, so the counts include the lines at 600 and 540 that fall
    // outside the canvas. Half of each, 10 and 9 steps of 30, puts the axes at 300 and 270.
    EXPECT_EQ(field.VLineCount, 20);
    EXPECT_EQ(field.HLineCount, 18);
    EXPECT_EQ(field.AxisX, 300);
    EXPECT_EQ(field.AxisY, 270);
}

// The field's header says where the axes cross without drawing: it must be where drawing the grid
// puts them, on the field's size.
TEST(Field, TheHeaderSaysWhatDrawingTheGridDerives)
{
    toolkit::Canvas canvas{QSize(FieldWidth, FieldHeight)};
    FieldState field;
    DrawGrid(field, canvas);
    EXPECT_EQ(field.VLineCount, GridLineCount(FieldWidth));
    EXPECT_EQ(field.HLineCount, GridLineCount(FieldHeight));
    EXPECT_EQ(field.AxisX, FieldAxisX);
    EXPECT_EQ(field.AxisY, FieldAxisY);
    EXPECT_EQ(QSize(FieldWidth, FieldHeight), QSize(600, 540));
}

TEST_F(GridTest, RepeatedDrawingChangesNeitherValuesNorPixels)
{
    DrawGrid(field, canvas);
    const QImage first = canvas.image().copy();
    for (int i = 0; i < 3; ++i) {
        DrawGrid(field, canvas);
        ClearField(field, canvas);
    }
    EXPECT_EQ(field.VLineCount, 20);
    EXPECT_EQ(field.HLineCount, 18);
    EXPECT_EQ(field.AxisX, 300);
    EXPECT_EQ(field.AxisY, 270);
    EXPECT_EQ(canvas.image(), first);
}

TEST_F(GridTest, GridLinesAreOnePixelBlackAndTheLastOnesFallOutside)
{
    DrawGrid(field, canvas);
    const QImage &image = canvas.image();
    // Vertical lines at 30 … 570, one pixel wide, in a row between two horizontal lines.
    for (int x = 30; x <= 570; x += 30) {
        // The red vertical axis covers columns 299 to 301, so the check for a one-pixel black line
        // cannot hold here.
        if (x == 300)
            continue;
        EXPECT_PIXEL(image, x, 45, kBlack);
        EXPECT_PIXEL(image, x - 1, 45, kWhite);
        EXPECT_PIXEL(image, x + 1, 45, kWhite);
    }
    for (int y = 30; y <= 510; y += 30) {
        if (y == 270)
            continue;
        EXPECT_PIXEL(image, 45, y, kBlack);
        EXPECT_PIXEL(image, 45, y - 1, kWhite);
        EXPECT_PIXEL(image, 45, y + 1, kWhite);
    }
    // Nothing at x = 0 or y = 0, and the lines at 600 and 540 do not show.
    EXPECT_PIXEL(image, 0, 45, kWhite);
    EXPECT_PIXEL(image, 599, 45, kWhite);
    EXPECT_PIXEL(image, 45, 0, kWhite);
    EXPECT_PIXEL(image, 45, 539, kWhite);
    EXPECT_PIXEL(image, 15, 15, kWhite);
}

TEST_F(GridTest, AxesAreRedThreePixelsWideWithBlackMarksOnlyOnTheVerticalOne)
{
    DrawGrid(field, canvas);
    const QImage &image = canvas.image();
    for (int y = 0; y < 540; ++y) {
        // Row 0 is a multiple of 30 but carries no line, so it is ruled out. In the axis columns y
        // = 60 is then black, y = 61 red, and y = 270 red again because the horizontal axis covers
        // it.
        const bool gridLine = y % 30 == 0 && y != 0;
        const bool horizontalAxis = y >= 269 && y <= 271;
        // The horizontal grid lines cross the vertical axis as 1-pixel black marks, except on the
        // horizontal axis, which is drawn last and lies over it.
        const QRgb expected = horizontalAxis ? kRed : gridLine ? kBlack : kRed;
        for (int x = 299; x <= 301; ++x)
            EXPECT_PIXEL(image, x, y, expected);
        const QRgb beside = horizontalAxis ? kRed : gridLine ? kBlack : kWhite;
        // Columns 298 and 302 are the first ones outside the vertical axis, so white there between
        // the lines limits the axis to three pixels.
        EXPECT_PIXEL(image, 298, y, beside);
        EXPECT_PIXEL(image, 302, y, beside);
    }
    for (int x = 0; x < 600; ++x) {
        for (int y = 269; y <= 271; ++y)
            EXPECT_PIXEL(image, x, y, kRed);
        // Row 268 touches the horizontal axis from above: vertical grid lines show black, as at x
        // = 270, while the vertical axis keeps its red at 299 to 301.
        EXPECT_PIXEL(image, x, 268,
                     x % 30 == 0 && x != 0 && x != 300 ? kBlack : (x >= 299 && x <= 301 ? kRed : kWhite));
    }
}

TEST_F(GridTest, LeavesPenRedThreeWideAndBrushWhite)
{
    // These values differ from the ones expected below, so the test fails if DrawGrid leaves any
    // of them as it found it.
    canvas.setPenColor(Qt::blue);
    canvas.setPenWidth(7);
    canvas.setBrushColor(Qt::green);
    DrawGrid(field, canvas);
    EXPECT_EQ(canvas.penColor(), QColor(255, 0, 0));
    EXPECT_EQ(canvas.penWidth(), 3);
    EXPECT_EQ(canvas.brushColor(), QColor(255, 255, 255));
}

TEST_F(GridTest, ClearFieldLeavesOnlyTheGrid)
{
    DrawGrid(field, canvas);
    const QImage bare = canvas.image().copy();
    canvas.setPenColor(Qt::blue);
    canvas.setPenWidth(3);
    canvas.moveTo(10, 10);
    canvas.lineTo(590, 530);
    canvas.textOut(100, 100, QStringLiteral("1,2"));
    ClearField(field, canvas);
    EXPECT_EQ(canvas.image(), bare);
    EXPECT_EQ(canvas.penColor(), QColor(255, 0, 0));
    EXPECT_EQ(canvas.penWidth(), 3);
}

} // namespace
