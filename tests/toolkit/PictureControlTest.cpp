/*
 * Sends mouse events to a picture control and checks what its callbacks report, then checks that
 * the control shows its canvas's bitmap and repaints after drawing. The fixture connects the three
 * callbacks to one list, so the order of the entries is the order of the events. Events are
 * delivered directly and handled before the sending call returns, so the mouse tests can read the
 * list at once; the repaint test has to let the event loop run.
 */
#include "toolkit/PictureControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using toolkit::MouseButton;

// One callback's report, with presses, moves and releases in the same shape so that they fit in
// one list.
struct Seen
{
    char kind; // 'd'own, 'm'ove, 'u'p
    MouseButton button;
    toolkit::ShiftState shift;
    int x, y;
};

class PictureControlTest : public ::testing::Test
{
protected:
    PictureControlTest()
    {
        control.onMouseDown = [this](MouseButton b, toolkit::ShiftState s, int x, int y) {
            seen.push_back({'d', b, s, x, y});
        };
        control.onMouseMove = [this](toolkit::ShiftState s, int x, int y) {
            // A move has no button of its own; Left only fills the field and must not be checked
            // for an 'm' entry.
            seen.push_back({'m', MouseButton::Left, s, x, y});
        };
        control.onMouseUp = [this](MouseButton b, toolkit::ShiftState s, int x, int y) {
            seen.push_back({'u', b, s, x, y});
        };
        // The repaint test needs a window that is on screen. The wait's result is dropped, so a
        // window that is not exposed in time does not fail the other tests here.
        control.show();
        (void)QTest::qWaitForWindowExposed(&control);
    }

    // Follows Qt's convention: button is the one that changed, buttons are those down after the
    // event. A press therefore lists its button in both, and a release leaves it out of the
    // second.
    void send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = {})
    {
        QMouseEvent event(type, pos, control.mapToGlobal(pos), button, buttons, modifiers);
        QApplication::sendEvent(&control, &event);
    }

    toolkit::PictureControl control{QSize(600, 540)};
    std::vector<Seen> seen;
};

TEST_F(PictureControlTest, ReportsButtonShiftStateAndPosition)
{
    send(QEvent::MouseButtonPress, {45, 60}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    send(QEvent::MouseMove, {-20, 700}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    send(QEvent::MouseButtonRelease, {650, -5}, Qt::LeftButton, Qt::RightButton,
         Qt::ControlModifier | Qt::AltModifier);
    send(QEvent::MouseButtonPress, {1, 2}, Qt::MiddleButton, Qt::MiddleButton);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].kind, 'd');
    EXPECT_EQ(seen[0].button, MouseButton::Left);
    EXPECT_EQ(seen[0].shift, toolkit::ssLeft | toolkit::ssShift);
    EXPECT_EQ(seen[0].x, 45);
    EXPECT_EQ(seen[0].y, 60);
    EXPECT_EQ(seen[1].kind, 'm');
    EXPECT_EQ(seen[1].shift, toolkit::ssLeft | toolkit::ssRight);
    EXPECT_EQ(seen[1].x, -20); // outside the control, as it is while the button holds the pointer
    EXPECT_EQ(seen[1].y, 700);
    EXPECT_EQ(seen[2].kind, 'u');
    EXPECT_EQ(seen[2].button, MouseButton::Left);
    // Left has just gone up and is no longer in the state; the right button, still held, remains.
    EXPECT_EQ(seen[2].shift, toolkit::ssRight | toolkit::ssCtrl | toolkit::ssAlt);
    EXPECT_EQ(seen[3].button, MouseButton::Middle);
    EXPECT_EQ(seen[3].shift, toolkit::ssMiddle);
}

TEST_F(PictureControlTest, PositionsStopAtTheLimitsOfSixteenBits)
{
    send(QEvent::MouseMove, {-100000, 100000}, Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].x, -32768);
    EXPECT_EQ(seen[0].y, 32767);
}

TEST_F(PictureControlTest, SecondPressOfADoubleClickIsAPressOfItsOwn)
{
    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    // Qt sends this event in place of the second press, so the third entry must still be a press,
    // marked as double.
    send(QEvent::MouseButtonDblClick, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].kind, 'd');
    EXPECT_TRUE(seen[2].shift & toolkit::ssDouble);
}

TEST_F(PictureControlTest, OtherButtonsAreNotReported)
{
    send(QEvent::MouseButtonPress, {10, 10}, Qt::BackButton, Qt::BackButton);
    send(QEvent::MouseButtonRelease, {10, 10}, Qt::BackButton, Qt::NoButton);
    EXPECT_TRUE(seen.empty());
}

TEST_F(PictureControlTest, PaintsFromTheBitmapOnly)
{
    control.canvas().setPenColor(QColor(0, 0, 255));
    control.canvas().setPenWidth(3);
    control.canvas().moveTo(10, 10);
    control.canvas().lineTo(100, 10);
    // Converted to the canvas's own format, since images in different formats do not compare
    // equal. A frame or any other decoration painted by the control would show up as a difference.
    const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, control.canvas().image());
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget; returning true would swallow the paint being
        // counted.
        return false;
    }
};

TEST_F(PictureControlTest, DrawingAfterAPaintIsPaintedAgain)
{
    PaintCounter counter;
    control.installEventFilter(&counter);
    toolkit::Canvas &canvas = control.canvas();
    canvas.setPenWidth(3);
    for (const QColor &colour : {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)}) {
        // Taken before drawing, so paints from earlier rounds cannot satisfy the wait. The wait
        // runs the event loop, which delivers the paint, and gives up after five seconds.
        const int before = counter.paints;
        canvas.setPenColor(colour);
        canvas.moveTo(10, 10); // the same place each time: only the paint between tells it anew
        canvas.lineTo(100, 10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }, 5000))
            << "no paint after drawing in " << colour.name().toStdString();
    }
}

} // namespace
