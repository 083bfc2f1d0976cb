#include "Problem.h"

bool WindowOnField(const GridWindow &w)
{
    return WindowCornerRange.contains({w.left, w.bottom}) && WindowCornerRange.contains({w.right, w.top});
}

bool SegmentOnField(const GridSegment &s)
{
    return SegmentEndRange.contains(s.p1) && SegmentEndRange.contains(s.p2);
}

int EdgeCount(const GridWindow &window)
{
    return int(WindowCorners(window).size());
}

int EdgeCount(const ClipTrace &trace)
{
    return int(trace.edges.size());
}

ClipTrace TraceProblem(const Problem &problem, FieldAxes axes)
{
    return TraceClip(WindowCorners(problem.window), axes.x, axes.y, problem.segment.p1, problem.segment.p2);
}
