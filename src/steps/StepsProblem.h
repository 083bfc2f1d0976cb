// What the step view works on: one window and one segment in grid units (the worked example at
// first), held to the grid points the field shows, and the pass's record for them. Pure C++.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/Field.h"

struct StepsProblem
{
    GridWindow window = WorkedExampleWindow;
    GridSegment segment = WorkedExampleSegment;
};

// Whether the field can show it: a window's corners on its nodes, a segment's ends on its grid
// points.
bool WindowOnField(const GridWindow &window);
bool SegmentOnField(const GridSegment &segment);

// The grid point nearest to a pixel of the field, held within the range.
GridPoint NearestGridPoint(int AxisX, int AxisY, int px, int py, const GridRange &range);

// The pass for the problem on the field whose axes cross at (AxisX, AxisY).
ClipTrace TraceProblem(const StepsProblem &problem, int AxisX, int AxisY);
