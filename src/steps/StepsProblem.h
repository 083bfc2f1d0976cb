// What the step view works on: one window and one segment in grid units (the worked example at
// first), held to the grid points the field shows, and the pass's record for them. Pure C++.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/Field.h"

#include <optional>
#include <string>

struct StepsProblem
{
    GridWindow window = WorkedExampleWindow;
    GridSegment segment = WorkedExampleSegment;
};

// Why the field cannot show this, in one line, or nothing when it can.
std::optional<std::string> WindowOutsideField(const GridWindow &window);
std::optional<std::string> SegmentOutsideField(const GridSegment &segment);

// The grid point nearest to a pixel of the field, held within the range.
GridPoint NearestGridPoint(int AxisX, int AxisY, int px, int py, const GridRange &range);

// The pass for the problem on the field whose axes cross at (AxisX, AxisY).
ClipTrace TraceProblem(const StepsProblem &problem, int AxisX, int AxisY);
