// The problem stated, in grid units and pixels, as the view, its pages and its copied table state it.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/FieldAxes.h"
#include "reading/GivenWindow.h"

#include <QStringList>

#include <vector>

// The window; the segment, S and D; t_enter, t_leave and the visible part.
QStringList SegmentStatement(const GivenWindow &window, const ClipTrace &trace, FieldAxes axes);
// What a problem gives a student to work from: the window and the segment as above, the corners
// V1..Vn and the inner normals N1..Nn.
QStringList GivensStatement(const GivenWindow &window, const ClipTrace &trace, FieldAxes axes);
// The overview's: the window, how many segments, how many visible.
QStringList OverviewStatement(const GivenWindow &window, const std::vector<ClipTrace> &traces,
                              FieldAxes axes);
