/*
 * Both the field check and the clip take the window as its pass() polygon, so a rectangle and a
 * convex polygon follow the same path here.
 */
#include "Problem.h"

bool WindowOnField(const GivenWindow &window)
{
    const WindowPolygon vertices = window.pass();
    // A window with no vertices passes, since nothing in it lies off the field.
    for (int i = 0; i < vertices.count; ++i)
        if (!WindowCornerRange.contains(vertices.V[std::size_t(i)]))
            return false;
    return true;
}

bool SegmentOnField(const GridSegment &s)
{
    return SegmentEndRange.contains(s.p1) && SegmentEndRange.contains(s.p2);
}

int EdgeCount(const GivenWindow &window)
{
    return window.pass().count;
}

int EdgeCount(const ClipTrace &trace)
{
    return int(trace.edges.size());
}

ClipTrace TraceProblem(const Problem &problem, FieldAxes axes)
{
    return TraceClip(problem.window.pass(), axes.x, axes.y, problem.segment.p1, problem.segment.p2);
}
