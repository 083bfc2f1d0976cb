// cyrusbeck-steps' zoom for the back of the room: whole factors by Ctrl++, Ctrl+= and Ctrl+−, back
// to 1 by Ctrl+0; the field's pixels as crisp squares, the mouse landing on the same grid points, a
// field larger than the window scrolled to keep the current edge in view, and the zoom kept for
// the next start.
#include "steps/picture/BasePicture.h"
#include "steps/ui/FieldView.h"
#include "steps/ui/StepsWindow.h"
#include "support/Parts.h"
#include "support/StandardAxes.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using standard_field::Axes;
using standard_field::AxisX;
using standard_field::AxisY;

TEST(stepsZoom, TheFieldsPixelsBecomeCrispSquares)
{
    const BasePicture base = DrawBasePicture(Problem{}, true);
    FieldView field;
    field.showStep(base.image, StepPicture{}, Axes);
    for (int zoom : {1, 2, 3}) {
        field.setZoom(zoom);
        ASSERT_EQ(field.size(), QSize(FieldWidth, FieldHeight) * zoom);
        const QImage shown = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage squares = base.image.scaled(field.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, squares) << "zoom " << zoom;
    }
}

// A drag and two clicks at each zoom, on the screen pixels that show the field pixels the test at
// zoom 1 uses: the same window and segment.
TEST(stepsZoom, TheMouseFindsTheSameGridPointsAtEveryZoom)
{
    for (int zoom : {1, 2, 3}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        StepsWindow window(WorkedExampleWindow, {WorkedExampleSegment});
        window.setZoom(zoom);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        FieldView *field = Part<FieldView>(window, "field");
        // The last screen pixel of those that show the field pixel near grid (x, y).
        const auto at = [zoom](int x, int y, QPoint off) {
            return (QPoint(PixelX(Axes, x), PixelY(Axes, y)) + off) * zoom + QPoint(zoom - 1, zoom - 1);
        };
        QTest::mousePress(field, Qt::LeftButton, {}, at(-3, 4, {8, -9}));
        QTest::mouseMove(field, at(0, 2, {}));
        QMouseEvent move(QEvent::MouseMove, QPointF(at(2, -1, {-10, 12})),
                         field->mapToGlobal(QPointF(at(2, -1, {}))), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(field, &move);
        QTest::mouseRelease(field, Qt::LeftButton, {}, at(2, -1, {-10, 12}));
        const GridWindow w = *window.problem().window.sides();
        EXPECT_EQ((std::array<int, 4>{w.left, w.bottom, w.right, w.top}), (std::array<int, 4>{-3, -1, 2, 4}));
        QTest::mouseClick(field, Qt::LeftButton, {}, at(-6, -5, {14, 0}));
        QTest::mouseClick(field, Qt::LeftButton, {}, at(5, 6, {0, -14}));
        EXPECT_EQ(window.problem().segment.p1, (GridPoint{-6, -5}));
        EXPECT_EQ(window.problem().segment.p2, (GridPoint{5, 6}));
        window.setZoom(1);
    }
}

TEST(stepsZoom, TheKeysZoomByWholeFactorsAndTheZoomIsKeptForTheNextStart)
{
    {
        StepsWindow window(WorkedExampleWindow, {WorkedExampleSegment});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_EQ(window.zoom(), 1);
        const QSize sizeAtOne = window.size();
        const int fontSize = Part<QLabel>(window, "sentence")->fontInfo().pixelSize();
        const struct
        {
            QKeySequence keys;
            int zoom;
        } presses[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), 2},  {QKeySequence(Qt::CTRL | Qt::Key_Equal), 3},
            {QKeySequence(Qt::CTRL | Qt::Key_Minus), 2}, {QKeySequence(Qt::CTRL | Qt::Key_0), 1},
            {QKeySequence(Qt::CTRL | Qt::Key_Minus), 1}, // not below 1
        };
        for (const auto &p : presses) {
            QTest::keySequence(&window, p.keys);
            EXPECT_EQ(window.zoom(), p.zoom) << p.keys.toString().toStdString();
            EXPECT_EQ(Part<FieldView>(window, "field")->size(), QSize(FieldWidth, FieldHeight) * p.zoom);
            // The text is laid out anew at the larger size (the font's rounding aside).
            EXPECT_NEAR(Part<QLabel>(window, "sentence")->fontInfo().pixelSize(), fontSize * p.zoom, p.zoom);
            if (p.zoom == 1) {
                EXPECT_EQ(window.size(), sizeAtOne) << "Actual Size gives the window its size at zoom 1 back";
            }
        }
        for (int i = 0; i < 6; ++i)
            QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_Plus));
        EXPECT_EQ(window.zoom(), StepsWindow::kMaxZoom);
        window.setZoom(3);
    }
    StepsWindow next(WorkedExampleWindow, {WorkedExampleSegment});
    EXPECT_EQ(next.zoom(), 3) << "the zoom of the last window closed";
    next.setZoom(1);
}

// At zoom 3 in a window of a projector's size the field scrolls: at each edge's step of a clipping
// window wider and higher than the view, whichever side the edge lies on, its normal is in view and
// as much of the edge as the view can hold.
TEST(stepsZoom, AFieldLargerThanTheWindowKeepsTheCurrentEdgeInView)
{
    constexpr int zoom = 3;
    StepsWindow window(GridWindow{-8, -7, 8, 7}, {{{-9, -8}, {9, 8}}});
    window.setZoom(zoom);
    window.show();
    window.resize(1024, 704);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto *scroll = Part<QScrollArea>(window, "scroll");
    const FieldView *field = Part<FieldView>(window, "field");
    const auto shown = [&](const QRectF &r) {
        const QRect zoomed = QRectF(r.topLeft() * zoom, r.size() * zoom).toAlignedRect();
        return QRect(field->mapTo(scroll->viewport(), zoomed.topLeft()), zoomed.size());
    };
    QSet<QPair<int, int>> scrolledTo;
    for (int edge = 1; edge <= 4; ++edge) {
        window.setStep(edge);
        const StepPicture &picture = window.frame().picture;
        ASSERT_TRUE(picture.normal);
        const QRect view = scroll->viewport()->rect();
        // Where the normal and the edge (drawn seven pixels wide) stand in the view as it scrolls.
        const auto normal = [&] {
            return shown(QRectF(picture.normal->p1(), picture.normal->p2()).normalized());
        };
        const auto edgeRect = [&] {
            return shown(
                QRectF(picture.edgeLine.p1(), picture.edgeLine.p2()).normalized().adjusted(-3, -3, 3, 3));
        };
        const auto inView = [&] {
            const QRect e = edgeRect(), seen = e.intersected(view);
            const bool across = e.width() > e.height();
            return view.contains(normal())
                   && (across ? seen.width() : seen.height())
                          >= std::min(across ? e.width() : e.height(), across ? view.width() : view.height())
                                 - 2 * 24 * zoom;
        };
        EXPECT_TRUE(QTest::qWaitFor(inView)) << "edge " << edge;
        scrolledTo.insert({scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()});
    }
    EXPECT_GT(scrolledTo.size(), 1) << "the view scrolled between the edges";
    window.setZoom(1);
}

} // namespace
