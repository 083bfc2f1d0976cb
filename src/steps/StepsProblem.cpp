#include "StepsProblem.h"

#include <algorithm>
#include <cmath>

namespace {

std::string RangeText(const GridRange &r)
{
    return "x from " + std::to_string(r.left) + " to " + std::to_string(r.right) + " and y from "
           + std::to_string(r.bottom) + " to " + std::to_string(r.top);
}

} // namespace

std::optional<std::string> WindowOutsideField(const GridWindow &w)
{
    if (WindowCornerRange.contains({w.left, w.bottom}) && WindowCornerRange.contains({w.right, w.top}))
        return std::nullopt;
    return "the window's corners must be nodes of the field: " + RangeText(WindowCornerRange);
}

std::optional<std::string> SegmentOutsideField(const GridSegment &s)
{
    if (SegmentEndRange.contains(s.p1) && SegmentEndRange.contains(s.p2))
        return std::nullopt;
    return "the segment's ends must lie on the field: " + RangeText(SegmentEndRange);
}

GridPoint NearestGridPoint(int AxisX, int AxisY, int px, int py, const GridRange &range)
{
    const int x = static_cast<int>(std::lround((px - AxisX) / static_cast<double>(GridStep)));
    const int y = static_cast<int>(std::lround((AxisY - py) / static_cast<double>(GridStep)));
    return GridPoint{std::clamp(x, range.left, range.right), std::clamp(y, range.bottom, range.top)};
}

ClipTrace TraceProblem(const StepsProblem &problem, int AxisX, int AxisY)
{
    return TraceClip(WindowCorners(problem.window), AxisX, AxisY, problem.segment.p1, problem.segment.p2);
}
