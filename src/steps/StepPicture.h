// What the step view marks over the field at one step, in field pixels, read from the pass's
// record: the corners and edge numbers, the current edge with its inner normal, W and the point
// S + t·D, and the visible part's ends at the last step. The field widget only paints it.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/Field.h"

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The field's rectangle, in its own pixels.
inline const QRect kFieldRect(0, 0, FieldWidth, FieldHeight);

struct Label
{
    QPointF at; // the point the label belongs to
    QString text;
};

// A marked point. One beyond the field is shown at the field's edge by an arrow pointing to where
// it lies.
struct PointMark
{
    QPoint pixel; // where the press's rounding puts it
    QString text;
    bool onField = true;
    QLineF arrow; // beyond the field: from inside the edge towards the point
};

struct StepPicture
{
    std::array<Label, 4> corners;       // V1..V4
    std::array<Label, 4> edgeNumbers;   // at each edge's middle, outside the window
    std::optional<QLineF> segmentLine;  // the segment's whole line, across the field
    int edge = 0;                       // the edge this step works through, 1..4, or 0
    QLineF edgeLine;                    // that edge, from V(j-1) to Vj
    QColor colour;                      // what the edge did: entering, leaving, parallel, nothing, rejected
    QString effect;                     // the same in words
    std::optional<QLineF> normal;       // one grid unit from the edge's middle along Nj
    Label normalLabel;                  // "N2 = (5, 0)"
    std::optional<QLineF> w;            // from Vj to S
    std::optional<PointMark> point;     // S + t·D, labelled with t
    std::vector<PointMark> visibleEnds; // the last step's visible part
};

StepPicture PictureOfStep(const ClipTrace &trace, int AxisX, int AxisY, int step);

// The colours that tell the edges' effects apart.
QColor EffectColour(const EdgeStep &edge);

// A grid point or vector end in field pixels, before any rounding (for lines and arrows).
QPointF FieldPixel(int AxisX, int AxisY, double x, double y);
