#include "CyrusBeck.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64,
              "clipcore needs long double to be the x87 80-bit extended type (64-bit significand): "
              "the clipped pixels depend on t and the moved ends being formed in it. Build for "
              "x86-64 with GCC or Clang and without -mlong-double-64 / -mlong-double-128.");

namespace {

using Extended = long double;

struct Vec
{
    double x = 0;
    double y = 0;
};

// A 32-bit difference that wraps instead of overflowing (corners far outside the field).
int Wrap32(std::int64_t v)
{
    return static_cast<int>(static_cast<std::uint32_t>(v));
}

double Dot(const Vec &a, const GridPoint &n)
{
    return a.x * n.x + a.y * n.y;
}

// t = -WN/DN: quotient in the extended type, rounded to double on storing.
double EdgeParameter(double WN, double DN)
{
    const Extended q = static_cast<Extended>(-WN) / static_cast<Extended>(DN);
    return static_cast<double>(q);
}

// s + t*d: product and sum in the extended type, rounded to double on storing.
double MoveAlong(double s, double t, double d)
{
    const Extended v = static_cast<Extended>(s) + static_cast<Extended>(t) * static_cast<Extended>(d);
    return static_cast<double>(v);
}

// An extended pixel value to int, halves to even, held inside the int range. llrint rounds in the
// current mode, which the program never changes from nearest-even; unlike nearbyint it need not
// save and restore the floating-point environment, and it converts without switching the mode.
int RoundPixel(Extended v)
{
    if (!(v > static_cast<Extended>(INT_MIN)))
        return INT_MIN;
    if (!(v < static_cast<Extended>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(std::llrint(v));
}

} // namespace

std::array<GridPoint, 4> EdgeNormals(const GridCorners &corners)
{
    std::array<GridPoint, 4> normals{};
    for (int j = 1; j <= 4; ++j) {
        const GridPoint &prev = corners[(j + 2) % 4]; // V(j-1), V0 being V4
        const GridPoint &cur = corners[j - 1];        // Vj
        normals[j - 1].x = Wrap32(static_cast<std::int64_t>(cur.y) - prev.y);
        normals[j - 1].y = Wrap32(static_cast<std::int64_t>(prev.x) - cur.x);
    }
    return normals;
}

GridPoint PixelToGrid(int AxisX, int AxisY, int px, int py)
{
    return GridPoint{px / ClipGridStep - AxisX / ClipGridStep, AxisY / ClipGridStep - py / ClipGridStep};
}

int GridToPixelX(int AxisX, double x)
{
    return RoundPixel(static_cast<Extended>(AxisX)
                      + static_cast<Extended>(ClipGridStep) * static_cast<Extended>(x));
}

int GridToPixelY(int AxisY, double y)
{
    return RoundPixel(static_cast<Extended>(AxisY)
                      - static_cast<Extended>(ClipGridStep) * static_cast<Extended>(y));
}

ClipTrace TraceClip(const GridCorners &corners, GridPoint p1, GridPoint p2)
{
    const std::array<GridPoint, 4> normals = EdgeNormals(corners);
    const Vec S{static_cast<double>(p1.x), static_cast<double>(p1.y)};
    const Vec D{static_cast<double>(p2.x) - S.x, static_cast<double>(p2.y) - S.y};

    ClipTrace trace;
    trace.t_enter = 0;
    trace.t_leave = 1;
    for (int j = 0; j < 4; ++j) {
        const GridPoint &N = normals[j];
        const Vec W{S.x - corners[j].x, S.y - corners[j].y};
        EdgeStep &step = trace.edges[j];
        step.DN = Dot(D, N);
        step.WN = Dot(W, N);

        bool reject = false;
        if (step.DN == 0) {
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
        if (reject) {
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
    const Vec D{static_cast<double>(p2.x) - S.x, static_cast<double>(p2.y) - S.y};
    GridLine line{S.x, S.y, static_cast<double>(p2.x), static_cast<double>(p2.y)};
    if (trace.t_enter > 0) {
        line.x1 = MoveAlong(S.x, trace.t_enter, D.x);
        line.y1 = MoveAlong(S.y, trace.t_enter, D.y);
    }
    if (trace.t_leave < 1) {
        line.x2 = MoveAlong(S.x, trace.t_leave, D.x);
        line.y2 = MoveAlong(S.y, trace.t_leave, D.y);
    }
    return line;
}

namespace {

enum class Outcome { Hidden, Whole, NeedsThePass };

// For a window with the corners in their clockwise order and a width and height, two outcomes
// need no parameters: both ends beyond the same side (that side's edge rejects the segment:
// parallel with W.N < 0, or a t beyond [0, 1]), and both ends inside or on the outline (no edge
// narrows [0, 1], so the ends stay as they are). Deciding them in integers gives the same
// answer as the pass and spares most segments of a press its four extended divisions.
Outcome Classify(const GridCorners &c, GridPoint p1, GridPoint p2)
{
    const int L = c[0].x, B = c[0].y, T = c[1].y, R = c[2].x;
    const bool clockwiseRectangle =
        c[1].x == L && c[2].y == T && c[3].x == R && c[3].y == B && L < R && B < T;
    if (!clockwiseRectangle)
        return Outcome::NeedsThePass;
    if ((p1.x < L && p2.x < L) || (p1.x > R && p2.x > R) || (p1.y < B && p2.y < B) || (p1.y > T && p2.y > T))
        return Outcome::Hidden;
    const auto inside = [&](GridPoint p) { return L <= p.x && p.x <= R && B <= p.y && p.y <= T; };
    if (inside(p1) && inside(p2))
        return Outcome::Whole;
    return Outcome::NeedsThePass;
}

} // namespace

std::optional<PixelLine> ClipSegment(const std::optional<GridCorners> &corners, int AxisX, int AxisY, int x1,
                                     int y1, int x2, int y2)
{
    if (!corners)
        return std::nullopt;
    const GridPoint p1 = PixelToGrid(AxisX, AxisY, x1, y1);
    const GridPoint p2 = PixelToGrid(AxisX, AxisY, x2, y2);
    switch (Classify(*corners, p1, p2)) {
    case Outcome::Hidden:
        return std::nullopt;
    case Outcome::Whole:
        return PixelLine{GridToPixelX(AxisX, p1.x), GridToPixelY(AxisY, p1.y), GridToPixelX(AxisX, p2.x),
                         GridToPixelY(AxisY, p2.y)};
    case Outcome::NeedsThePass:
        break;
    }
    const std::optional<GridLine> line = ClipInGrid(*corners, p1, p2);
    if (!line)
        return std::nullopt;
    return PixelLine{GridToPixelX(AxisX, line->x1), GridToPixelY(AxisY, line->y1),
                     GridToPixelX(AxisX, line->x2), GridToPixelY(AxisY, line->y2)};
}
