/*
 * Draws lines, ellipses, text and white fills on a canvas and checks the pixels, the drawing state
 * and the rectangles reported as changed. The fixture gives each test a new 600 by 540 canvas and
 * appends what its dirty handler receives to a list. The canvas keeps state, so a test sets pen,
 * brush or font before it draws, and a line starts from the position left by the call before it.
 */
#include "toolkit/Canvas.h"

#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CanvasTest : public ::testing::Test
{
protected:
    CanvasTest()
    {
        canvas.setDirtyHandler([this](const QRect &rect) { dirty.push_back(rect); });
    }

    toolkit::Canvas canvas{QSize(600, 540)};
    std::vector<QRect> dirty;
};

TEST_F(CanvasTest, BitmapIsMadeWhiteByTheFirstDrawing)
{
    EXPECT_TRUE(canvas.image().isNull());
    canvas.moveTo(10, 10); // moving draws nothing
    EXPECT_TRUE(canvas.image().isNull());
    // Even a line of no length counts as drawing and makes the bitmap; the white pixel checked
    // below lies far from it.
    canvas.lineTo(10, 10);
    ASSERT_FALSE(canvas.image().isNull());
    EXPECT_EQ(canvas.image().size(), QSize(600, 540));
    EXPECT_EQ(canvas.image().format(), QImage::Format_RGB32);
    EXPECT_PIXEL(canvas.image(), 300, 300, kWhite);
}

TEST_F(CanvasTest, PenBrushFontAndPositionPersistBetweenCalls)
{
    canvas.setPenColor(QColor(0, 0, 255));
    canvas.setPenWidth(3);
    canvas.setBrushColor(QColor(255, 255, 255));
    canvas.setFontPointSize(7);
    canvas.moveTo(40, 40);
    canvas.lineTo(100, 40);
    canvas.lineTo(100, 100); // continues from where the last line ended
    EXPECT_EQ(canvas.penPos(), QPoint(100, 100));
    EXPECT_EQ(canvas.penColor(), QColor(0, 0, 255));
    EXPECT_EQ(canvas.penWidth(), 3);
    EXPECT_EQ(canvas.fontPointSize(), 7);
    // Three pixels wide on y = 40 means rows 39 to 41, so 41 is blue and 42 is still white;
    // likewise column 101 belongs to the line at x = 100.
    EXPECT_PIXEL(canvas.image(), 70, 41, kBlue);
    EXPECT_PIXEL(canvas.image(), 101, 70, kBlue);
    EXPECT_PIXEL(canvas.image(), 70, 42, kWhite);
}

TEST_F(CanvasTest, LinesOfThreePixelsAreCentredOnTheirCoordinate)
{
    canvas.setPenColor(QColor(0, 0, 0));
    canvas.setPenWidth(3);
    canvas.moveTo(100, 200);
    canvas.lineTo(200, 200);
    canvas.moveTo(300, 100);
    canvas.lineTo(300, 150);
    const QImage &image = canvas.image();
    for (int d = -1; d <= 1; ++d) {
        EXPECT_PIXEL(image, 150, 200 + d, kBlack);
        EXPECT_PIXEL(image, 300 + d, 125, kBlack);
    }
    // 198 and 202 are the nearest rows outside 199 to 201; a line one pixel off centre would reach
    // one of them.
    EXPECT_PIXEL(image, 150, 198, kWhite);
    EXPECT_PIXEL(image, 150, 202, kWhite);
    EXPECT_PIXEL(image, 298, 125, kWhite);
    EXPECT_PIXEL(image, 302, 125, kWhite);
    // Both ends are covered.
    EXPECT_PIXEL(image, 100, 200, kBlack);
    EXPECT_PIXEL(image, 200, 200, kBlack);
    EXPECT_PIXEL(image, 300, 100, kBlack);
    EXPECT_PIXEL(image, 300, 150, kBlack);
}

TEST_F(CanvasTest, NoAntialiasing)
{
    canvas.setPenColor(QColor(0, 0, 255));
    canvas.setPenWidth(3);
    canvas.moveTo(31, 47);
    canvas.lineTo(517, 389);
    canvas.ellipse(300, 100, 320, 113);
    const QImage &image = canvas.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = pixelAt(image, x, y);
            // The assertion leaves the test at the first blended pixel instead of reporting
            // thousands.
            ASSERT_TRUE(p == kWhite || p == kBlue) << x << "," << y;
        }
}

TEST_F(CanvasTest, DrawingMarksWhatItTouchedAndNothingElseDoes)
{
    canvas.setPenWidth(3);
    canvas.moveTo(50, 60);
    EXPECT_TRUE(dirty.empty());
    canvas.lineTo(80, 90);
    ASSERT_EQ(dirty.size(), 1u);
    // With one pixel either side, 50 to 80 becomes 49 to 81, which is 33 columns, and the rows go
    // the same way. A larger rectangle passes too.
    EXPECT_TRUE(dirty.back().contains(QRect(49, 59, 33, 33)));

    canvas.fillWhiteness(QRect(0, 0, 785, 540));
    EXPECT_EQ(dirty.size(), 1u); // the white fill marks nothing

    canvas.ellipse(10, 10, 14, 14);
    ASSERT_EQ(dirty.size(), 2u);
    EXPECT_TRUE(dirty.back().contains(QRect(9, 9, 7, 7)));

    canvas.textOut(200, 200, QStringLiteral("-9,8"));
    ASSERT_EQ(dirty.size(), 3u);
    EXPECT_TRUE(dirty.back().contains(QPoint(201, 201)));
}

TEST_F(CanvasTest, WhitenessFillsOnlyInsideTheBitmapAndKeepsPenAndBrush)
{
    canvas.setPenColor(QColor(255, 0, 0));
    canvas.setPenWidth(3);
    canvas.moveTo(0, 270);
    canvas.lineTo(600, 270);
    canvas.setBrushColor(QColor(0, 0, 255));
    canvas.fillWhiteness(QRect(0, 0, 785, 540)); // wider than the bitmap
    EXPECT_EQ(countColour(canvas.image(), kWhite), 600 * 540);
    EXPECT_EQ(canvas.penColor(), QColor(255, 0, 0));
    EXPECT_EQ(canvas.brushColor(), QColor(0, 0, 255));
}

TEST_F(CanvasTest, TextHasAnOpaqueBoxInTheBrushColour)
{
    canvas.setPenColor(QColor(0, 0, 255));
    canvas.setPenWidth(3);
    canvas.moveTo(100, 100);
    canvas.lineTo(200, 100);
    canvas.setBrushColor(QColor(255, 255, 255));
    canvas.setFontPointSize(7);
    // The box starts at row 95 and so lies across the line's rows 99 to 101. The pen is blue, so
    // the black counted below comes from the glyphs.
    canvas.textOut(120, 95, QStringLiteral("0,0"));
    const QImage &image = canvas.image();
    // Under the text's box the blue line is gone; beyond it the line stays.
    EXPECT_EQ(countColour(image, kBlue, QRect(121, 96, 8, 8)), 0);
    EXPECT_GT(countColour(image, kBlack, QRect(120, 95, 20, 12)), 0);
    EXPECT_PIXEL(image, 180, 100, kBlue);
}

TEST_F(CanvasTest, PixelsOutsideTheBitmapAreDroppedSilently)
{
    canvas.setPenColor(QColor(0, 0, 0));
    canvas.setPenWidth(3);
    canvas.moveTo(-32768, -32768);
    canvas.lineTo(32767, 32767);
    canvas.ellipse(-2, -2, 2, 2);
    canvas.ellipse(598, 538, 602, 542);
    EXPECT_PIXEL(canvas.image(), 300, 300, kBlack);
    EXPECT_PIXEL(canvas.image(), 0, 1, kBlack);
    // Row 538 is 61 rows off the long diagonal here, so this pixel comes from the ellipse cut by
    // the bottom right corner.
    EXPECT_PIXEL(canvas.image(), 599, 538, kBlack);
}

} // namespace
