/*
 * Checks that a window or segment fits the field, turns pixels into grid points and runs the pass
 * for a problem.
 */
#include "StepsProblem.h"

#include <algorithm>
#include <cmath>

bool WindowOnField(const GridWindow &w)
{
    return WindowCornerRange.contains({w.left, w.bottom}) && WindowCornerRange.contains({w.right, w.top});
}

bool SegmentOnField(const GridSegment &s)
{
    return SegmentEndRange.contains(s.p1) && SegmentEndRange.contains(s.p2);
}

GridPoint NearestGridPoint(int AxisX, int AxisY, int px, int py, const GridRange &range)
{
    // Rounds to the nearest grid point, with y reversed because pixel rows grow downwards; a pixel
    // outside the range lands on its border.
    const int x = static_cast<int>(std::lround((px - AxisX) / static_cast<double>(GridStep)));
    const int y = static_cast<int>(std::lround((AxisY - py) / static_cast<double>(GridStep)));
    return GridPoint{std::clamp(x, range.left, range.right), std::clamp(y, range.bottom, range.top)};
}

ClipTrace TraceProblem(const StepsProblem &problem, int AxisX, int AxisY)
{
    return TraceClip(WindowCorners(problem.window), AxisX, AxisY, problem.segment.p1, problem.segment.p2);
}
