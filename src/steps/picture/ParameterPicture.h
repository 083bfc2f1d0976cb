// The parameter line: the interval [0, 1] of t, with t_enter and t_leave where the current step
// leaves them and the current edge's t marked; a t beyond [0, 1] is shown at the line's end with an
// arrow and its value. The view's widget and the exported pages paint it alike.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QPainter;

// What the line shows: the range, as values and as the fractions written over it, and the edge's t.
struct ParameterState
{
    double tEnter = 0, tLeave = 1;
    QString tEnterText = QStringLiteral("0"), tLeaveText = QStringLiteral("1");
    std::optional<double> t; // the current edge's, when it has one
    QString tText;
    QColor tColour;
};

// The line's height, and the least width its labels need, in its own units (pixels at zoom 1).
constexpr int kParameterLineHeight = 96;
constexpr int kParameterLineMinimumWidth = 360;

// Where a t lies on a line of the given width, and whether it had to be held at an end.
struct ParameterPlace
{
    double x;
    bool beyond;
};
ParameterPlace PlaceOnParameterLine(double t, double width);

// Paints the line into (0, 0, width, kParameterLineHeight) of the painter's units.
void PaintParameterLine(QPainter &painter, double width, const ParameterState &state);
