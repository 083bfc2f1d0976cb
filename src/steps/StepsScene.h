// The step view's base picture, drawn by the program's own routines so that every pixel of it is
// the program's: the grid and axes, the window, the segments, and at the end the press's green parts.
#pragma once

#include "StepsProblem.h"
#include "scene/SceneState.h"

#include <QImage>

#include <optional>
#include <vector>

// The scene the program would hold: the standard field, the window's corners, the segments.
// The canvas it was drawn on lays down the axes.
struct StepsBase
{
    SceneState scene;
    QImage image;
};

// The segments in list order; clipped adds the press. A pending segment (its first end placed) is
// drawn as a point instead of the segments.
StepsBase DrawStepsBase(const GridWindow &window, const std::vector<GridSegment> &segments, bool clipped,
                        const std::optional<GridPoint> &pendingEnd = {});
// One problem's window and segment.
StepsBase DrawStepsBase(const StepsProblem &problem, bool clipped,
                        const std::optional<GridPoint> &pendingEnd = {});
