// The step view's labels as laid out over a sweep of windows (every shape: no width, no height, one
// node, 1 × 1 cells among them) × segments × steps: each lies on the field, apart from every other
// label, clear of every mark as it is painted (the base picture's window, segment and green part,
// found as the pixels it adds to the bare grid, and the step's own marks), and beside the point it
// names or joined to it by a leader line. Then the press's end pixels in the rendered field.
#include "field/Colour.h"
#include "field/Grid.h"
#include "steps/RectangleSteps.h"
#include "steps/core/ProblemKinds.h"
#include "steps/picture/BasePicture.h"
#include "steps/picture/StepFrame.h"
#include "steps/picture/StepPainting.h"
#include "steps/picture/StepPicture.h"
#include "support/StandardAxes.h"
#include "toolkit/Canvas.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using standard_field::Axes;
using standard_field::AxisX;
using standard_field::AxisY;

constexpr double kNear = 40; // a label farther than this from its point needs a leader line

QImage BareGrid()
{
    toolkit::Canvas canvas(QSize(FieldWidth, FieldHeight));
    SceneState scene;
    ClearField(scene, canvas);
    return canvas.image().convertToFormat(QImage::Format_RGB32);
}

// The pixels any part of which lies in the box.
QRect PixelsUnder(const QRectF &box)
{
    return QRect(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                 QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
}

double Distance(QPointF p, const QRectF &box)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// The labels that name a mark: all but the axis numbers.
int Named(const StepPicture &picture)
{
    int count = 0;
    for (const PictureLabel &label : picture.labels)
        count += !label.fixedAt;
    return count;
}

std::string Describe(const Problem &p, int step)
{
    const GridWindow &w = *p.window.sides();
    const GridSegment &s = p.segment;
    return "window " + std::to_string(w.left) + "," + std::to_string(w.bottom) + "," + std::to_string(w.right)
           + "," + std::to_string(w.top) + " segment " + std::to_string(s.p1.x) + "," + std::to_string(s.p1.y)
           + "," + std::to_string(s.p2.x) + "," + std::to_string(s.p2.y) + " step "
           + std::to_string(step + 1);
}

// Every problem a label may be shown in: the checks of one picture, failures named by the problem.
void ExpectLabelsClear(const Problem &problem, int step, const QImage &bareGrid)
{
    const std::string where = Describe(problem, step);
    const ClipTrace trace = TraceProblem(problem);
    StepPicture picture = PictureOfStep(trace, Axes, step);
    const int named = Named(picture);
    LayOutLabels(picture);

    // The marks as painted: what the base picture adds to the grid, and the step's marks. The dashed
    // line that carries the segment on across the field is a guide that labels may cross.
    const QImage base =
        DrawBasePicture(problem, step == kRectangleSteps - 1).image.convertToFormat(QImage::Format_RGB32);
    QImage marks(FieldWidth, FieldHeight, QImage::Format_ARGB32);
    marks.fill(Qt::transparent);
    {
        StepPicture strokesOnly = picture;
        strokesOnly.lineBeyond.clear();
        QPainter painter(&marks);
        PaintStepMarks(painter, strokesOnly);
    }
    const auto marked = [&](int x, int y) {
        return base.pixel(x, y) != bareGrid.pixel(x, y) || qAlpha(marks.pixel(x, y)) != 0;
    };

    // Every label is laid out but an axis number whose place is taken.
    EXPECT_EQ(Named(picture), named) << where;
    for (std::size_t i = 0; i < picture.labels.size(); ++i) {
        const PictureLabel &label = picture.labels[i];
        const std::string what = where + ", label \"" + label.text.toStdString() + "\"";
        ASSERT_TRUE(QRectF(kFieldRect).contains(label.box)) << what;
        for (std::size_t k = i + 1; k < picture.labels.size(); ++k)
            ASSERT_FALSE(label.box.intersects(picture.labels[k].box))
                << what << " and \"" << picture.labels[k].text.toStdString() << "\" overlap";
        const QRect pixels = PixelsUnder(label.box);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ASSERT_FALSE(marked(x, y)) << what << " covers a mark at pixel (" << x << ", " << y << ")";
        if (label.leader) { // from the point to the box
            ASSERT_EQ(label.leader->p1(), label.point) << what;
            ASSERT_LT(Distance(label.leader->p2(), label.box), 1e-9) << what;
        } else if (!label.fixedAt) {
            ASSERT_LE(Distance(label.point, label.box), kNear) << what << " stands far from its point";
        }
    }
}

TEST(stepLabels, StayClearOfTheMarksAndOfEachOtherOverASweep)
{
    const GridWindow windows[] = {
        {-2, -2, 4, 3},   // the worked example's
        {-9, -8, 9, 8},   // the whole field
        {7, 7, 8, 8},     // 1 × 1 in the field's corner
        {0, 0, 1, 1},     // 1 × 1 on the axes
        {1, -3, 1, 4},    // no width
        {-3, 1, 4, 1},    // no height
        {0, 0, 0, 0},     // one node
        {-9, -8, -9, -8}, // one node in the field's corner
        {3, -6, 8, 7},
    };
    const GridSegment segments[] = {
        {{-5, -4}, {7, 5}},  // the worked example's
        {{-10, 9}, {9, -8}}, // the longest
        {{1, -8}, {1, 9}},   // upright, along the no-width window
        {{-10, 1}, {9, 1}},  // level, along the no-height window
        {{1, 1}, {1, 1}},    // a point
        {{2, 5}, {6, 5}},    // level, above
        {{-6, 5}, {-3, 6}},  // outside, its t points far off the field
        {{-2, -4}, {-2, 5}}, // along an edge
        {{0, 0}, {1, 1}},    // short, at the origin
        {{9, -8}, {8, -8}},  // short, in the field's corner
    };
    const QImage bareGrid = BareGrid();
    for (const GridWindow &w : windows)
        for (const GridSegment &s : segments)
            for (int step = 0; step < kRectangleSteps; ++step) {
                ExpectLabelsClear({w, s}, step, bareGrid);
                if (HasFatalFailure())
                    return;
            }
}

// On a worksheet the axes' numbers are laid out first: each keeps its place unless a mark crosses
// it, and the other labels find places of their own, still clear of each other and of the marks.
TEST(stepLabels, OnAWorksheetOnlyAMarkTakesAnAxisNumbersPlace)
{
    int numbers = 0, kept = 0;
    for (const Problem &problem : ProblemsOfSeed(3, 60, std::nullopt)) {
        const ClipTrace trace = TraceProblem(problem, Axes);
        const StepPicture drawn = PictureOfStep(trace, Axes, 0);
        StepPicture laidOut = drawn;
        LayOutLabels(laidOut, true);
        for (const PictureLabel &label : drawn.labels) {
            if (!label.fixedAt)
                continue;
            ++numbers;
            const bool placed =
                std::any_of(laidOut.labels.begin(), laidOut.labels.end(), [&](const PictureLabel &l) {
                    return l.fixedAt == label.fixedAt && l.text == label.text;
                });
            kept += placed;
            if (placed)
                continue;
            // Dropped: its place alone, with the marks and no other label, is not free.
            LabelLayout marksOnly(QRectF(kFieldRect).adjusted(1, 1, -1, -1));
            for (const Stroke &stroke : drawn.strokes)
                marksOnly.addStroke({stroke.line.translated(kMiddleOfPixel), stroke.reach});
            PictureLabel alone = label;
            EXPECT_FALSE(marksOnly.place(alone))
                << "axis number " << label.text.toStdString() << " dropped for a label";
        }
    }
    EXPECT_GT(kept, numbers / 2);
}

// At the last step the press's own end pixels stay in sight: nothing is drawn over them.
TEST(stepLabels, TheLastStepLeavesThePressEndPixelsInSight)
{
    const Problem problems[] = {
        {GridWindow{-2, -2, 4, 3}, {{-5, -4}, {7, 5}}}, // the worked example: (240, 322) and (420, 188)
        {GridWindow{-2, -2, 4, 3}, {{0, -3}, {7, 9}}},  // an end at x = 7/12, just short of a half pixel
        {GridWindow{-2, -2, 4, 3}, {{1, 1}, {1, 1}}},   // a point
        {GridWindow{1, -3, 1, 4}, {{1, -8}, {1, 9}}},   // along a window of no width
        {GridWindow{7, 7, 8, 8}, {{-10, -8}, {9, 9}}},  // across a 1 × 1 window
    };
    for (const Problem &p : problems) {
        const StepFrame frame = FrameAt(p.window, {p.segment}, StepPlace{0, kRectangleSteps - 1});
        QImage field = frame.base.image.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&field);
        PaintStepPicture(painter, frame.picture);
        painter.end();
        const QImage base = DrawBasePicture(p, true).image.convertToFormat(QImage::Format_RGB32);
        const std::optional<PixelLine> part = ClipSegment(
            WindowCorners(*p.window.sides()), AxisX, AxisY, PixelX(Axes, p.segment.p1.x),
            PixelY(Axes, p.segment.p1.y), PixelX(Axes, p.segment.p2.x), PixelY(Axes, p.segment.p2.y));
        ASSERT_TRUE(part) << Describe(p, kRectangleSteps - 1);
        for (const QPoint end : {QPoint(part->x1, part->y1), QPoint(part->x2, part->y2)})
            EXPECT_EQ(field.pixelColor(end).name().toStdString(), base.pixelColor(end).name().toStdString())
                << Describe(p, kRectangleSteps - 1) << " end pixel (" << end.x() << ", " << end.y() << ")";
        if (p.segment.p1 != p.segment.p2) {
            EXPECT_EQ(base.pixelColor(part->x1, part->y1), ToQColor(VisiblePartColour));
        }
    }
}

} // namespace
