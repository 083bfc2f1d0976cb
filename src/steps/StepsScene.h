// The step view's base picture, drawn by the program's own routines so that every pixel of it is
// the program's: the grid and axes, the window, the segment, and at the end the press's green part.
#pragma once

#include "StepsProblem.h"
#include "scene/SceneState.h"

#include <QImage>

// The scene the program would hold: the standard field, the window's corners, the one segment.
// The canvas it was drawn on lays down the axes.
struct StepsBase
{
    SceneState scene;
    QImage image;
};

// A pending segment (its first end placed) is drawn as a point; clipped adds the press.
StepsBase DrawStepsBase(const StepsProblem &problem, bool clipped,
                        const std::optional<GridPoint> &pendingEnd = {});
