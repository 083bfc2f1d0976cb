// What the step view works on: one window and one segment in grid units, the part of the grid its
// field shows, and the pass's record for them. Pure C++.
#pragma once

#include "trace/TraceInput.h"

#include <optional>
#include <string>

struct StepsProblem
{
    // The worked example: window (-2, -2)-(4, 3), segment (-5, -4)-(7, 5).
    TraceWindow window{-2, -2, 4, 3};
    TraceSegment segment{{-5, -4}, {7, 5}};
};

// The field's grid, 600 × 540 pixels with the axes crossing at (300, 270). A segment end may lie on
// any grid point the field shows, its top-left corner included; a window corner must be one of the
// field's nodes, which the program's clipping looks its corners up in.
struct GridRange
{
    int left, right, bottom, top;
    bool contains(GridPoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};
constexpr GridRange kSegmentRange{-10, 9, -8, 9};
constexpr GridRange kWindowRange{-9, 9, -8, 8};

// Why the field cannot show this, in one line, or nothing when it can.
std::optional<std::string> WindowOutsideField(const TraceWindow &window);
std::optional<std::string> SegmentOutsideField(const TraceSegment &segment);

// The grid point nearest to a pixel of the field, held within the range.
GridPoint NearestGridPoint(int AxisX, int AxisY, int px, int py, const GridRange &range);

// The pass for the problem on the field whose axes cross at (AxisX, AxisY).
ClipTrace TraceProblem(const StepsProblem &problem, int AxisX, int AxisY);
