// The step view's base picture, drawn by the program's own routines so that every pixel of it is
// the program's: the grid and axes, the window, the segments, and at the end the press's green parts.
#pragma once

#include "scene/SceneState.h"
#include "steps/core/Problem.h"

#include <QImage>

#include <optional>
#include <vector>

// The scene the program would hold: the standard field, the window's corners, the segments (a
// polygon window is no scene's, and its corners stay unset). The canvas it was drawn on lays down
// the axes.
struct BasePicture
{
    SceneState scene;
    QImage image;

    FieldAxes axes() const { return FieldAxes{scene.AxisX, scene.AxisY}; }
};

// The segments in list order; clipped adds the press. A pending segment (its first end placed) is
// drawn as a point instead of the segments.
BasePicture DrawBasePicture(const GivenWindow &window, const std::vector<GridSegment> &segments, bool clipped,
                            const std::optional<GridPoint> &pendingEnd = {});
// One problem's window and segment.
BasePicture DrawBasePicture(const Problem &problem, bool clipped,
                            const std::optional<GridPoint> &pendingEnd = {});
