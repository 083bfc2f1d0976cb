#include "CyrusBeck.h"

#include <cstdint>

namespace {

struct Vec
{
    double x = 0;
    double y = 0;
};

double Dot(const Vec &v, const GridPoint &n)
{
    return v.x * n.x + v.y * n.y;
}

// A difference of two ints that wraps instead of overflowing (corners far outside the field).
int WrappingDifference(int a, int b)
{
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// t = -WN/DN: the quotient in the Extended type, rounded to double on storing.
double EdgeParameter(double WN, double DN)
{
    return ToDouble(Extended(-WN) / Extended(DN));
}

// s + t*d: product and sum in the Extended type, rounded to double on storing.
double MoveAlong(double s, double t, double d)
{
    return ToDouble(Extended(s) + Extended(t) * Extended(d));
}

} // namespace

std::array<GridPoint, 4> EdgeNormals(const GridCorners &corners)
{
    std::array<GridPoint, 4> normals{};
    for (int j = 1; j <= 4; ++j) {
        const GridPoint &prev = corners[(j + 2) % 4]; // V(j-1), V0 being V4
        const GridPoint &cur = corners[j - 1];        // Vj
        normals[j - 1] = {WrappingDifference(cur.y, prev.y), WrappingDifference(prev.x, cur.x)};
    }
    return normals;
}

GridPoint PixelToGrid(int AxisX, int AxisY, int px, int py)
{
    return GridPoint{px / GridStep - AxisX / GridStep, AxisY / GridStep - py / GridStep};
}

Extended PixelValueX(int AxisX, double x)
{
    return Extended(AxisX) + Extended(GridStep) * Extended(x);
}

Extended PixelValueY(int AxisY, double y)
{
    return Extended(AxisY) - Extended(GridStep) * Extended(y);
}

int RoundPixel(const Extended &value)
{
    return RoundHalfToEven(value);
}

int GridToPixelX(int AxisX, double x)
{
    return RoundPixel(PixelValueX(AxisX, x));
}

int GridToPixelY(int AxisY, double y)
{
    return RoundPixel(PixelValueY(AxisY, y));
}

ClipTrace TraceClip(const GridCorners &corners, GridPoint p1, GridPoint p2)
{
    const std::array<GridPoint, 4> normals = EdgeNormals(corners);
    const Vec S{static_cast<double>(p1.x), static_cast<double>(p1.y)};
    const Vec D{p2.x - S.x, p2.y - S.y};

    ClipTrace trace;
    trace.t_enter = 0;
    trace.t_leave = 1;
    for (int j = 0; j < 4; ++j) { // edge j + 1, its reference point V(j+1) = corners[j]
        const GridPoint &N = normals[j];
        const Vec W{S.x - corners[j].x, S.y - corners[j].y};
        EdgeStep &step = trace.edges[j];
        step.DN = Dot(D, N);
        step.WN = Dot(W, N);

        bool reject = false;
        if (step.DN == 0) { // parallel to the edge: outside its line, or never crossing it
            reject = step.WN < 0;
        } else {
            step.hasT = true;
            step.t = EdgeParameter(step.WN, step.DN);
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
    }
    return trace;
}

std::optional<GridLine> ClipInGrid(const GridCorners &corners, GridPoint p1, GridPoint p2)
{
    const ClipTrace trace = TraceClip(corners, p1, p2);
    if (!trace.visible())
        return std::nullopt;

    const Vec S{static_cast<double>(p1.x), static_cast<double>(p1.y)};
    const Vec D{p2.x - S.x, p2.y - S.y};
    GridLine line{S.x, S.y, static_cast<double>(p2.x), static_cast<double>(p2.y)};
    if (trace.t_enter > 0) {
        line.x1 = MoveAlong(S.x, trace.t_enter, D.x);
        line.y1 = MoveAlong(S.y, trace.t_enter, D.y);
    }
    if (trace.t_leave < 1) { // from the saved start, not from a moved first end
        line.x2 = MoveAlong(S.x, trace.t_leave, D.x);
        line.y2 = MoveAlong(S.y, trace.t_leave, D.y);
    }
    return line;
}

std::optional<PixelLine> ClipSegment(const GridCorners &corners, int AxisX, int AxisY, int x1, int y1, int x2,
                                     int y2)
{
    const std::optional<GridLine> line =
        ClipInGrid(corners, PixelToGrid(AxisX, AxisY, x1, y1), PixelToGrid(AxisX, AxisY, x2, y2));
    if (!line)
        return std::nullopt;
    return PixelLine{GridToPixelX(AxisX, line->x1), GridToPixelY(AxisY, line->y1),
                     GridToPixelX(AxisX, line->x2), GridToPixelY(AxisY, line->y2)};
}
