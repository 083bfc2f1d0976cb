// What the step view works on: one window and one segment in grid units (the worked example at
// first), held to the grid points the field shows, and the pass's record for them. Pure C++.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/FieldAxes.h"

struct Problem
{
    GridWindow window = WorkedExampleWindow;
    GridSegment segment = WorkedExampleSegment;
};

// Whether the field can show it: a window's corners on its nodes, a segment's ends on its grid
// points.
bool WindowOnField(const GridWindow &window);
bool SegmentOnField(const GridSegment &segment);

// The edges of the window's pass, as many as its record has rows.
int EdgeCount(const GridWindow &window);
int EdgeCount(const ClipTrace &trace);

// The pass for the problem on the field whose axes cross as given.
ClipTrace TraceProblem(const Problem &problem, FieldAxes axes = {});
