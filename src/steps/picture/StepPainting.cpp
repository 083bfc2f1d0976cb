/*
 * Draws a finished StepPicture with QPainter; edges, arrows and label boxes come worked out
 * already. Marks are painted half a pixel along, the shift LayOutLabels gives the strokes when it
 * keeps labels clear of them, while labels are painted at their boxes as they stand.
 */
#include "StepPainting.h"

#include "PixelFont.h"
#include "StepPicture.h"
#include "ViewColours.h"
#include "field/Colour.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void DrawArrow(QPainter &painter, const QLineF &line, const QColor &colour, double width = 2)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
    // With no length there is no direction to turn a head by, as for W when S lies on Vj.
    if (line.length() == 0)
        return;
    // The head's sides run 9 pixels back from the tip, 25 degrees either side of the shaft: for an
    // arrow pointing right, back has angle 180 and the sides 205 and 155.
    QLineF back(line.p2(), line.p1());
    back.setLength(9);
    QLineF left = back, right = back;
    left.setAngle(back.angle() + 25);
    right.setAngle(back.angle() - 25);
    QPainterPath head;
    head.moveTo(line.p2());
    head.lineTo(left.p2());
    head.lineTo(right.p2());
    head.closeSubpath();
    painter.fillPath(head, colour);
}

// A ring around a marked point, leaving the point's own pixel to be seen; beyond the field, the
// arrow towards it.
void DrawPointMark(QPainter &painter, const PointMark &mark, const QColor &colour)
{
    // Radius 5 with a pen 2 wide reaches 6 pixels out, within the kRingReach of 7 that labels keep
    // clear of.
    if (mark.onField) {
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(mark.pixel), 5, 5);
    } else {
        DrawArrow(painter, mark.arrow, colour, 3);
    }
}

} // namespace

void PaintStepMarks(QPainter &painter, const StepPicture &picture)
{
    painter.save();
    painter.translate(kMiddleOfPixel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kLineColour, 1, Qt::DashLine));
    for (const QLineF &line : picture.lineBeyond)
        painter.drawLine(line);
    if (picture.d)
        DrawArrow(painter, *picture.d, kLabelColour, 1.5);
    // For edge 0 PictureOfStep sets neither colour nor edgeLine, so nothing here may be drawn.
    if (picture.edge != 0) {
        painter.setPen(QPen(picture.colour, 7, Qt::SolidLine, Qt::RoundCap));
        // The wide band lets the window's outline show through; opacity must return to 1 before
        // the arrows.
        painter.setOpacity(0.55);
        painter.drawLine(picture.edgeLine);
        painter.setOpacity(1);
        if (picture.w)
            DrawArrow(painter, *picture.w, kLineColour, 1.5);
        if (picture.normal)
            DrawArrow(painter, *picture.normal, picture.colour, 3);
        if (picture.point)
            DrawPointMark(painter, *picture.point, picture.colour);
    }
    // Empty unless the result has a visible part to show.
    for (const PointMark &end : picture.visibleEnds)
        DrawPointMark(painter, end, ToQColor(VisiblePartColour));
    painter.restore();
}

void PaintStepLabels(QPainter &painter, const StepPicture &picture)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PictureLabel &label : picture.labels) {
        if (label.leader) {
            painter.setPen(QPen(label.colour, 1));
            painter.drawLine(*label.leader);
        }
        // Painted after the leader, so that the line does not run through the text.
        painter.fillRect(label.box, kLabelBackground);
        painter.setFont(PixelFont(label.pixelSize));
        painter.setPen(label.colour);
        painter.drawText(label.box.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }
}

void PaintStepPicture(QPainter &painter, const StepPicture &picture)
{
    PaintStepMarks(painter, picture);
    PaintStepLabels(painter, picture);
}
