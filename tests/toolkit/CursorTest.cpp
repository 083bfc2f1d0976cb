/*
 * Loads a cursor from a picture file and compares its hot spot and each of its pixels with a
 * pattern built in the test, then looks cursors up by number, directly and through a picture
 * control. Loading gives an optional, which is empty when the file is missing or is not an image.
 * A number has to be registered before setting it on a control gives the loaded picture.
 */
#include "toolkit/CursorTable.h"
#include "toolkit/PictureControl.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

const char *const kTargetCursor = PROJECT_SOURCE_DIR "/resources/crworadtarget.xpm";

TEST(TargetCursor, HasItsHotSpotAndPicture)
{
    const auto cursor = toolkit::loadCursor(QString::fromUtf8(kTargetCursor));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->hotSpot(), QPoint(15, 15));
    const QImage picture = cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(32, 32));

    std::set<std::pair<int, int>> white, black;
    // The white ring is a square from 11 to 19 without its corners: each side covers 12 to 18, so
    // (11, 11) stays out. The black ring below does the same from 13 to 17.
    for (int c = 12; c <= 18; ++c)
        white.insert({c, 11}), white.insert({c, 19});
    for (int r = 12; r <= 18; ++r)
        white.insert({11, r}), white.insert({19, r});
    for (int c = 14; c <= 16; ++c)
        black.insert({c, 13}), black.insert({c, 17});
    for (int r = 14; r <= 16; ++r)
        black.insert({13, r}), black.insert({17, r});

    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = picture.pixel(x, y);
            const bool opaque = qAlpha(p) == 255;
            const bool isWhite = opaque && (p & 0xFFFFFF) == 0xFFFFFF;
            const bool isBlack = opaque && (p & 0xFFFFFF) == 0;
            const std::pair<int, int> at{x, y};
            // Inside the black ring the cross-hair is broken: (15, 14) must be transparent and
            // only the centre (15, 15) is drawn.
            const bool insideBlackRing = x >= 14 && x <= 16 && y >= 14 && y <= 16;
            const bool crossHair = (x == 15 || y == 15) && (!insideBlackRing || (x == 15 && y == 15));
            // The rings are tried before the cross-hair because they cross it: (15, 11) has an
            // even sum and would be expected black, yet it belongs to the white ring.
            if (white.count(at)) {
                EXPECT_TRUE(isWhite) << x << "," << y;
            } else if (black.count(at)) {
                EXPECT_TRUE(isBlack) << x << "," << y;
            } else if (crossHair) {
                // Where the screen would be inverted: black and white in turn, seen on any background.
                EXPECT_TRUE((x + y) % 2 == 0 ? isBlack : isWhite) << x << "," << y;
            } else {
                EXPECT_EQ(qAlpha(p), 0) << x << "," << y;
            }
        }
    }
}

TEST(TargetCursor, UnreadableFileGivesNothing)
{
    EXPECT_FALSE(toolkit::loadCursor(QStringLiteral("/nonexistent/cursor.xpm")).has_value());
    QTemporaryFile garbage;
    ASSERT_TRUE(garbage.open());
    garbage.write("not an image");
    // Closing writes the bytes out but keeps the file, which lives until the object is destroyed,
    // so the loader finds a readable file that it cannot decode.
    garbage.close();
    EXPECT_FALSE(toolkit::loadCursor(garbage.fileName()).has_value());
}

TEST(CursorTable, StockNumbersAndRegisteredOnes)
{
    using toolkit::CursorTable;
    constexpr int kOwn = 7; // a number of the program's own, registered by nobody else in this test
    EXPECT_EQ(CursorTable::cursor(toolkit::crDefault).shape(), Qt::ArrowCursor);
    EXPECT_EQ(CursorTable::cursor(toolkit::crCross).shape(), Qt::CrossCursor);
    // Nothing under the number yet: the arrow stands in, and the control still keeps the number.
    toolkit::PictureControl control(QSize(60, 40));
    control.setCursorNumber(kOwn);
    EXPECT_EQ(control.cursorNumber(), kOwn);
    EXPECT_EQ(control.cursor().shape(), Qt::ArrowCursor);

    const auto target = toolkit::loadCursor(QString::fromUtf8(kTargetCursor));
    ASSERT_TRUE(target.has_value());
    CursorTable::registerCursor(kOwn, *target);
    // The number is set again after registering, so the test does not depend on a control
    // following later changes to the table.
    control.setCursorNumber(kOwn);
    EXPECT_EQ(control.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(control.cursor().hotSpot(), QPoint(15, 15));
    control.setCursorNumber(toolkit::crCross);
    EXPECT_EQ(control.cursor().shape(), Qt::CrossCursor);
}

} // namespace
