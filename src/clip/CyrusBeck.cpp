#include "CyrusBeck.h"

#include <algorithm>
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

bool NearTheOrigin(GridPoint p)
{
    return std::abs(p.x) <= ExactGridLimit && std::abs(p.y) <= ExactGridLimit;
}

} // namespace

ClipWindow::ClipWindow(const GridCorners &corners)
    : corners_(corners)
{
    const int L = corners[0].x, B = corners[0].y, T = corners[1].y, R = corners[2].x;
    const bool clockwise = corners[1].x == L && corners[2].y == T && corners[3].x == R && corners[3].y == B;
    if (clockwise && L < R && B < T && NearTheOrigin(corners[0]) && NearTheOrigin(corners[2]))
        upright_ = UprightWindow{L, B, R, T};
}

namespace {

// A parameter t = a/b held exactly, b > 0.
struct Fraction
{
    int a = 0;
    int b = 1;
};

bool Less(const Fraction &p, const Fraction &q)
{
    return static_cast<std::int64_t>(p.a) * q.b < static_cast<std::int64_t>(q.a) * p.b;
}

// The offset 30*(s + d*t) of a moved end from the axis, rounded to the nearest integer; nothing
// when it falls exactly on a half pixel, where only the extended steps tell which way it goes.
// With coordinates within ExactGridLimit every term stays far inside the int range.
std::optional<int> MovedOffset(int s, int d, const Fraction &t)
{
    const int n = ClipGridStep * (s * t.b + d * t.a);
    int q = n / t.b, r = n % t.b;
    if (r < 0) {
        --q;
        r += t.b;
    }
    if (2 * r == t.b)
        return std::nullopt;
    return 2 * r < t.b ? q : q + 1;
}

int AxisPlus(int axis, std::int64_t offset)
{
    return static_cast<int>(std::clamp<std::int64_t>(axis + offset, INT_MIN, INT_MAX));
}

// Clipping against an upright window in exact integers. Its edges 1..4 are the lines y = B,
// x = L, y = T and x = R with inner normals (0, w), (h, 0), (0, -w), (-h, 0), so each -WN/DN is
// one of the fractions below, scaled by w or h, which changes neither its value nor its rounding.
// The pass keeps the largest entering and the smallest leaving t and rejects on a parallel edge
// with the segment outside, an entering t beyond 1 or a leaving t below 0; all of that is the
// range [max(0, entering), min(1, leaving)] being empty. Distinct fractions with terms below 2^12
// differ by far more than their rounding to double, so comparing them exactly compares the
// stored t values. For the same reason a moved end's pixel is the exact value rounded, unless
// that value is a half pixel: then nothing is returned and the caller runs the pass as written.
enum class Exact { Hidden, Drawn, HalfPixel };

Exact ClipUpright(const UprightWindow &w, GridPoint S, GridPoint E, int AxisX, int AxisY, PixelLine &pixels)
{
    if ((S.x < w.L && E.x < w.L) || (S.x > w.R && E.x > w.R) || (S.y < w.B && E.y < w.B)
        || (S.y > w.T && E.y > w.T))
        return Exact::Hidden;

    Fraction enter{0, 1}, leave{1, 1};
    const auto crossSlab = [&](int s, int d, int low, int high) {
        Fraction in, out;
        if (d > 0) {
            in = {low - s, d};
            out = {high - s, d};
        } else if (d < 0) {
            in = {s - high, -d};
            out = {s - low, -d};
        } else {
            return; // parallel, and inside the slab: the test above took those outside it
        }
        if (Less(enter, in))
            enter = in;
        if (Less(out, leave))
            leave = out;
    };
    const int Dx = E.x - S.x, Dy = E.y - S.y;
    crossSlab(S.x, Dx, w.L, w.R);
    crossSlab(S.y, Dy, w.B, w.T);
    if (!Less(enter, leave))
        return Exact::Hidden;

    const auto place = [&](const Fraction &t, int &px, int &py) {
        const std::optional<int> ox = MovedOffset(S.x, Dx, t), oy = MovedOffset(S.y, Dy, t);
        if (!ox || !oy)
            return false;
        px = AxisPlus(AxisX, *ox);
        py = AxisPlus(AxisY, -static_cast<std::int64_t>(*oy));
        return true;
    };
    pixels = {AxisPlus(AxisX, std::int64_t{ClipGridStep} * S.x),
              AxisPlus(AxisY, -std::int64_t{ClipGridStep} * S.y),
              AxisPlus(AxisX, std::int64_t{ClipGridStep} * E.x),
              AxisPlus(AxisY, -std::int64_t{ClipGridStep} * E.y)};
    if (enter.a > 0 && !place(enter, pixels.x1, pixels.y1))
        return Exact::HalfPixel;
    if (Less(leave, Fraction{1, 1}) && !place(leave, pixels.x2, pixels.y2))
        return Exact::HalfPixel;
    return Exact::Drawn;
}

std::optional<PixelLine> ToPixels(int AxisX, int AxisY, const std::optional<GridLine> &line)
{
    if (!line)
        return std::nullopt;
    return PixelLine{GridToPixelX(AxisX, line->x1), GridToPixelY(AxisY, line->y1),
                     GridToPixelX(AxisX, line->x2), GridToPixelY(AxisY, line->y2)};
}

} // namespace

std::optional<PixelLine> ClipSegment(const ClipWindow &window, int AxisX, int AxisY, int x1, int y1, int x2,
                                     int y2)
{
    const GridPoint p1 = PixelToGrid(AxisX, AxisY, x1, y1);
    const GridPoint p2 = PixelToGrid(AxisX, AxisY, x2, y2);
    if (window.upright() && NearTheOrigin(p1) && NearTheOrigin(p2)) {
        PixelLine pixels;
        switch (ClipUpright(*window.upright(), p1, p2, AxisX, AxisY, pixels)) {
        case Exact::Hidden:
            return std::nullopt;
        case Exact::Drawn:
            return pixels;
        case Exact::HalfPixel:
            break;
        }
    }
    return ToPixels(AxisX, AxisY, ClipInGrid(window.corners(), p1, p2));
}

std::optional<PixelLine> ClipSegment(const std::optional<GridCorners> &corners, int AxisX, int AxisY, int x1,
                                     int y1, int x2, int y2)
{
    if (!corners)
        return std::nullopt;
    return ClipSegment(ClipWindow(*corners), AxisX, AxisY, x1, y1, x2, y2);
}
