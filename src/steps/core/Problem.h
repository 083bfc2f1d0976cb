// What the step view works on: one window, a rectangle or a convex polygon, and one segment in grid
// units (the worked example at first), held to the grid points the field shows, and the pass's
// record for them. Pure C++.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/FieldAxes.h"
#include "reading/GivenWindow.h"

struct Problem
{
    GivenWindow window = WorkedExampleWindow;
    GridSegment segment = WorkedExampleSegment;
};

// Whether the field can show it: a window's corners (a polygon's vertices) on its nodes, a
// segment's ends on its grid points.
bool WindowOnField(const GivenWindow &window);
bool SegmentOnField(const GridSegment &segment);

// The edges of the window's pass, as many as its record has rows.
int EdgeCount(const GivenWindow &window);
int EdgeCount(const ClipTrace &trace);

// The pass for the problem on the field whose axes cross as given.
ClipTrace TraceProblem(const Problem &problem, FieldAxes axes = {});
