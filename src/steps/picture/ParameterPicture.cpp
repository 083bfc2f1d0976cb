/*
 * Draws the interval [0, 1] of t as a horizontal line with markers for the open range and for one
 * optional t. Each t, including the ends of the range, goes through the same mapping to x, so
 * ticks, bar, triangles and the current mark agree. Values outside [0, 1] are parked at a fixed
 * spot in the margin, and the painting then shows an arrow in place of a tick. The painter's own
 * settings are saved on entry and restored at the end.
 */
#include "ParameterPicture.h"

#include "ViewColours.h"
#include "field/Colour.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kMargin = 56; // room at either end for a t beyond [0, 1]
constexpr int kLineY = 52;  // below the two labels of the range and their markers

// A filled triangle pointing along (ux, uy), a unit vector, with its point at tip.
void Triangle(QPainter &painter, QPointF tip, double ux, double uy, const QColor &colour)
{
    // The triangle is 9 long and 9 wide: across is (ux, uy) turned a quarter and scaled to half
    // the width. A direction that is not of unit length would change both.
    constexpr double size = 9;
    const QPointF base = tip - QPointF(ux, uy) * size, across(-uy * size / 2, ux * size / 2);
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(base + across);
    path.lineTo(base - across);
    path.closeSubpath();
    painter.fillPath(path, colour);
}

// A label's box centred on x, held inside the line's width.
QRectF LabelBox(double x, double y, double width)
{
    // The width must be at least 160, or the clamp's upper bound falls below its lower one. A mark
    // at x = 28 would put the box at -52, so it is held at 0 and its text is no longer centred on
    // the mark.
    constexpr double boxWidth = 160, height = 16;
    return QRectF(std::clamp(x - boxWidth / 2, 0.0, width - boxWidth), y, boxWidth, height);
}

} // namespace

// At width 360 the line runs from 56 to 304, so t = 0.25 lies at 56 + 248 * 0.25 = 118. A t below
// 0 gives 28 and one above 1 gives 332, however far out it is. Exactly 0 and 1 count as on the
// line.
ParameterPlace PlaceOnParameterLine(double t, double width)
{
    const double left = kMargin, right = width - kMargin;
    if (t < 0)
        return {left - kMargin / 2.0, true};
    if (t > 1)
        return {right + kMargin / 2.0, true};
    return {left + (right - left) * t, false};
}

void PaintParameterLine(QPainter &painter, double width, const ParameterState &state)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    const double left = kMargin, right = width - kMargin;
    const auto placeOf = [width](double t) { return PlaceOnParameterLine(t, width); };

    painter.setPen(QPen(kAxisNumberColour, 2));
    painter.drawLine(QPointF(left, kLineY), QPointF(right, kLineY));
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const double x = placeOf(t).x;
        painter.drawLine(QPointF(x, kLineY - 4), QPointF(x, kLineY + 4));
    }
    painter.drawText(QRectF(left - 20, kLineY + 6, 40, 16), Qt::AlignCenter, QStringLiteral("0"));
    painter.drawText(QRectF(right - 20, kLineY + 6, 40, 16), Qt::AlignCenter, QStringLiteral("1"));

    // The range still open, green while t_enter < t_leave.
    const double a = placeOf(state.tEnter).x, b = placeOf(state.tLeave).x;
    // When the two are equal or have crossed there is no bar, which also keeps b - a from going
    // negative.
    if (state.tEnter < state.tLeave)
        painter.fillRect(QRectF(a, kLineY - 5, b - a, 10), ToQColor(VisiblePartColour, 110));
    const QColor enterColour = ToQColor(EnteringColour), leaveColour = ToQColor(LeavingColour);
    Triangle(painter, QPointF(a, kLineY - 6), 0, 1, enterColour);
    Triangle(painter, QPointF(b, kLineY - 6), 0, 1, leaveColour);
    painter.setPen(enterColour);
    // The two range labels have rows of their own, at y 2 and y 18, so they stay readable when
    // t_enter and t_leave are close together or equal.
    painter.drawText(LabelBox(a, 2, width), Qt::AlignCenter, QStringLiteral("t_enter = ") + state.tEnterText);
    painter.setPen(leaveColour);
    painter.drawText(LabelBox(b, 18, width), Qt::AlignCenter,
                     QStringLiteral("t_leave = ") + state.tLeaveText);

    if (state.t) {
        const ParameterPlace p = placeOf(*state.t);
        painter.setPen(QPen(state.tColour, 2));
        if (p.beyond) {
            // The shaft and head point away from the interval. For t = -0.5 the place is x = 28:
            // the shaft runs from 44 to 20 and the head's tip is at 14, so the shaft ends inside
            // the head.
            const double direction = *state.t < 0 ? -1 : 1;
            painter.drawLine(QPointF(p.x - direction * 16, kLineY + 22),
                             QPointF(p.x + direction * 8, kLineY + 22));
            Triangle(painter, QPointF(p.x + direction * 14, kLineY + 22), direction, 0, state.tColour);
        } else {
            painter.drawLine(QPointF(p.x, kLineY - 10), QPointF(p.x, kLineY + 16));
        }
        painter.drawText(LabelBox(p.x, kLineY + 24, width), Qt::AlignCenter,
                         QStringLiteral("t = ") + state.tText);
    }
    painter.restore();
}
