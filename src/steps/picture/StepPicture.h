// What the step view marks over the field at one step, in field pixels, read from the pass's
// record: the current edge with its inner normal, W, D at the set-up, the point S + t·D, the
// visible part's ends at the last step, and the labels that name them all (corners, edge numbers,
// normal and effect, W, S, D, t, t_enter and t_leave, the axes' units), laid out so that none
// covers a mark or another label. The field widget only paints it.
#pragma once

#include "LabelLayout.h"
#include "clip/CyrusBeck.h"
#include "field/FieldAxes.h"
#include "reading/GivenWindow.h"

#include <QColor>
#include <QLineF>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

// The field's rectangle, in its own pixels.
inline const QRect kFieldRect(0, 0, FieldWidth, FieldHeight);
// The marks are given by the pixels they pass through, as the program draws them; painted, a line
// through pixel (x, y) runs through that pixel's middle.
inline const QPointF kMiddleOfPixel(0.5, 0.5);

// A marked point. One beyond the field is shown by an arrow at the field's edge, on the segment's
// line where it leaves the field, pointing along it towards the point.
struct PointMark
{
    QPoint pixel; // where the press's rounding puts it
    bool onField = true;
    QLineF arrow; // beyond the field: from inside the edge towards the point
};

struct StepPicture
{
    std::vector<QLineF> lineBeyond;     // the segment's line carried on past its ends, across the field
    int edge = 0;                       // the edge this step works through, 1..n, or 0
    QLineF edgeLine;                    // that edge, from V(j-1) to Vj
    QColor colour;                      // what the edge did: entering, leaving, parallel, nothing, rejected
    std::optional<QLineF> normal;       // one grid unit from the edge's middle along Nj
    std::optional<QLineF> w;            // from Vj to S
    std::optional<QLineF> d;            // at the set-up: D, beside the segment
    std::optional<PointMark> point;     // S + t·D
    std::vector<PointMark> visibleEnds; // the last step's visible part

    // What no label may cover: the marks above and the field's own (the window's edges, the segment
    // and its ends).
    std::vector<Stroke> strokes;
    std::vector<PictureLabel> labels; // the most important first
};

// The step's marks and labels, the labels not yet laid out. Withheld, as in practice before the
// student has worked the step out, they give nothing of it away: the edge in a neutral colour with
// its normal (a given) and no W, no t, no effect, and at the result no visible part.
StepPicture PictureOfStep(const ClipTrace &trace, FieldAxes axes, int step, bool withheld = false);
// The overview's: each segment numbered at its start, as the table lists them, and the axes' units.
StepPicture PictureOfOverview(const GivenWindow &window, const std::vector<GridSegment> &segments,
                              FieldAxes axes);
// Gives each label its place, clear of the strokes and of each other, in order; drops a label with
// a fixed place that is taken. fixedFirst places those first (the axes' numbers, on a worksheet),
// so that only a mark through its place drops one, and the other labels keep clear of them.
void LayOutLabels(StepPicture &picture, bool fixedFirst = false);

// The colours that tell the edges' effects apart.
QColor EffectColour(const EdgeStep &edge);

// A grid point or vector end in field pixels, before any rounding (for lines and arrows).
QPointF FieldPixel(FieldAxes axes, double x, double y);
