#include "CyrusBeck.h"

#include <cassert>

namespace {

double Dot(const GridVector &v, const GridPoint &n)
{
    return v.x * n.x + v.y * n.y;
}

// t = -WN/DN: the quotient in the Extended type, rounded to double on storing.
double EdgeParameter(double WN, double DN)
{
    return ToDouble(Extended(-WN) / Extended(DN));
}

// S + t*D, each coordinate's product and sum in the Extended type, rounded to double on storing.
GridVector MoveAlong(const GridVector &S, double t, const GridVector &D)
{
    return GridVector{ToDouble(Extended(S.x) + Extended(t) * Extended(D.x)),
                      ToDouble(Extended(S.y) + Extended(t) * Extended(D.y))};
}

} // namespace

GridPoint InnerNormal(GridPoint from, GridPoint to)
{
    return {to.y - from.y, from.x - to.x};
}

std::array<GridPoint, 4> EdgeNormals(const GridCorners &corners)
{
    std::array<GridPoint, 4> normals{};
    for (int j = 1; j <= 4; ++j) // edge j from V(j-1) to Vj, V0 being V4
        normals[j - 1] = InnerNormal(corners[(j + 2) % 4], corners[j - 1]);
    return normals;
}

GridPoint PixelToGrid(int AxisX, int AxisY, int px, int py)
{
    return GridPoint{px / GridStep - AxisX / GridStep, AxisY / GridStep - py / GridStep};
}

PixelValue GridToPixelX(int AxisX, double x)
{
    const Extended value = Extended(AxisX) + Extended(GridStep) * Extended(x);
    return PixelValue{value, RoundHalfToEven(value)};
}

PixelValue GridToPixelY(int AxisY, double y)
{
    const Extended value = Extended(AxisY) - Extended(GridStep) * Extended(y);
    return PixelValue{value, RoundHalfToEven(value)};
}

ClipTrace TraceClip(const WindowPolygon &window, int AxisX, int AxisY, GridPoint p1, GridPoint p2)
{
    assert(window.count >= kMinWindowVertices && window.count <= kMaxWindowVertices);
    const std::size_t n = std::size_t(window.count);
    ClipTrace trace;
    trace.S = GridVector{static_cast<double>(p1.x), static_cast<double>(p1.y)};
    trace.D = GridVector{p2.x - trace.S.x, p2.y - trace.S.y};
    trace.t_enter = 0;
    trace.t_leave = 1;
    GridPoint from = window.V[n - 1];     // edge 1 runs from Vn to V1
    for (std::size_t j = 0; j < n; ++j) { // edge j + 1, its reference point V(j+1) = V[j]
        EdgeStep step;
        step.V = window.V[j];
        step.N = InnerNormal(from, step.V);
        from = step.V;
        step.W = GridVector{trace.S.x - step.V.x, trace.S.y - step.V.y};
        step.DN = Dot(trace.D, step.N);
        step.WN = Dot(step.W, step.N);

        bool reject = false;
        if (step.DN == 0) { // parallel to the edge: outside its line, or never crossing it
            reject = step.WN < 0;
        } else {
            step.hasT = true;
            step.t = EdgeParameter(step.WN, step.DN);
            step.point = MoveAlong(trace.S, step.t, trace.D);
            if (step.DN > 0) { // entering the inner side of this edge
                if (step.t > 1) {
                    reject = true;
                } else if (step.t > trace.t_enter) {
                    trace.t_enter = step.t;
                    step.action = EdgeAction::Enter;
                }
            } else { // leaving it
                if (step.t < 0) {
                    reject = true;
                } else if (step.t < trace.t_leave) {
                    trace.t_leave = step.t;
                    step.action = EdgeAction::Leave;
                }
            }
        }
        if (reject) { // final for the segment, but the pass goes on over the other edges
            trace.t_enter = 1;
            trace.t_leave = 0;
            step.action = EdgeAction::Reject;
        }
        step.t_enter = trace.t_enter;
        step.t_leave = trace.t_leave;
        trace.edges.push_back(step);
    }
    if (!trace.visible())
        return trace;

    // An end that does not move keeps its own whole value, and so its own pixel.
    const GridVector first = trace.t_enter > 0 ? MoveAlong(trace.S, trace.t_enter, trace.D) : trace.S;
    const GridVector last = trace.t_leave < 1
                                ? MoveAlong(trace.S, trace.t_leave, trace.D) // from S
                                : GridVector{static_cast<double>(p2.x), static_cast<double>(p2.y)};
    trace.part = GridLine{first.x, first.y, last.x, last.y};
    trace.start = PixelEnd{GridToPixelX(AxisX, first.x), GridToPixelY(AxisY, first.y)};
    trace.end = PixelEnd{GridToPixelX(AxisX, last.x), GridToPixelY(AxisY, last.y)};
    return trace;
}

std::optional<PixelLine> ClipSegment(const GridCorners &corners, int AxisX, int AxisY, int x1, int y1, int x2,
                                     int y2)
{
    const ClipTrace trace = TraceClip(corners, AxisX, AxisY, PixelToGrid(AxisX, AxisY, x1, y1),
                                      PixelToGrid(AxisX, AxisY, x2, y2));
    if (!trace.visible())
        return std::nullopt;
    return trace.pixels();
}
