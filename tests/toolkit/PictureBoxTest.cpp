/*
 * Checks how a picture box looks when it has no picture and what its mouse callback receives. The
 * first test renders a window with a label under the box and counts the pixels that differ from
 * the window colour; the second sends made-up mouse events and compares the recorded presses.
 */
#include "toolkit/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PictureBox, WithoutAPictureItHidesWhatLiesUnderIt)
{
    // The about window's fallback when its picture cannot be read: blank in the window colour,
    // with Label1 still covered.
    QWidget window;
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(200, 190, 180));
    window.setPalette(colours);
    window.resize(120, 80);
    QLabel under(QStringLiteral("Label1"), &window);
    under.move(10, 10);
    // Made after the label, so it is stacked above it; the other way round the label would show.
    toolkit::PictureBox box(&window);
    box.setGeometry(0, 0, 120, 80);
    ASSERT_TRUE(box.picture().isNull());

    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int other = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            other += shown.pixel(x, y) != qRgb(200, 190, 180);
    EXPECT_EQ(other, 0);
}

// Presses are reported as the field's picture control reports them: button, shift state, and the
// position rounded and held to 16 bits.
TEST(PictureBox, ReportsPressesAsThePictureControlDoes)
{
    toolkit::PictureBox box;
    box.resize(500, 300);
    struct Press
    {
        toolkit::MouseButton button;
        toolkit::ShiftState shift;
        int x, y;
    };
    std::vector<Press> seen;
    box.onMouseDown = [&](toolkit::MouseButton b, toolkit::ShiftState s, int x, int y) {
        seen.push_back({b, s, x, y});
    };
    const auto press = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, pos, box.mapToGlobal(pos), button, held, Qt::ShiftModifier);
        QApplication::sendEvent(&box, &event);
    };
    // 10.6 becomes 11 and 20.4 becomes 20, where cutting off the fraction would give 10. The shift
    // state holds both buttons that are down, not just the one pressed.
    press(QEvent::MouseButtonPress, {10.6, 20.4}, Qt::RightButton, Qt::RightButton | Qt::LeftButton);
    press(QEvent::MouseButtonDblClick, {-100000, 100000}, Qt::LeftButton, Qt::LeftButton);
    // The back button has no counterpart among the reported ones, so three events leave two
    // entries.
    press(QEvent::MouseButtonPress, {5, 5}, Qt::BackButton, Qt::BackButton);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].button, toolkit::MouseButton::Right);
    EXPECT_EQ(seen[0].shift, toolkit::ssRight | toolkit::ssLeft | toolkit::ssShift);
    EXPECT_EQ(seen[0].x, 11);
    EXPECT_EQ(seen[0].y, 20);
    EXPECT_EQ(seen[1].button, toolkit::MouseButton::Left);
    EXPECT_EQ(seen[1].shift, toolkit::ssLeft | toolkit::ssShift | toolkit::ssDouble);
    EXPECT_EQ(seen[1].x, -32768);
    EXPECT_EQ(seen[1].y, 32767);
}

} // namespace
