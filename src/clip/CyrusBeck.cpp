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

// Exact for terms below 2^12, whose products stay below 2^24.
bool Less(const Fraction &p, const Fraction &q)
{
    return p.a * q.b < q.a * p.b;
}

// The choices below depend on a random segment's direction and position, which a branch
// predictor keeps guessing wrong: they are made with masks, the same on every path.
int Select(bool first, int p, int q)
{
    return q ^ ((p ^ q) & -static_cast<int>(first));
}

Fraction Pick(bool first, const Fraction &p, const Fraction &q)
{
    return Fraction{Select(first, p.a, q.a), Select(first, p.b, q.b)};
}

// Where the segment S + t*D crosses the strip low <= s + t*d <= high: it enters at t = in and
// leaves at t = out. Going down the strip is going up it mirrored: s, d and both lines change
// sign, and the near line becomes the far one. A segment parallel to the strip never crosses it;
// with d = 0 the same fractions over 1 (out one more) narrow nothing while it lies inside, and
// leave nothing when it lies outside: in >= 1 below the strip, out <= 0 above it.
struct Crossing
{
    Fraction in, out;
};

Crossing CrossStrip(int s, int d, int low, int high)
{
    const bool down = d < 0, parallel = d == 0;
    const int sign = 1 - 2 * down;
    const int b = sign * d + parallel;
    const int in = sign * (Select(down, high, low) - s);
    const int out = sign * (Select(down, low, high) - s) + parallel;
    return Crossing{{in, b}, {out, b}};
}

// The rare paths are kept out of line, so that they do not weigh on the common one.
[[gnu::cold, gnu::noinline]] int MovedPixelOnAHalf(int axis, int sign, int s, int d, const Fraction &t)
{
    const double stored = MoveAlong(s, EdgeParameter(-t.a, t.b), d);
    return sign > 0 ? GridToPixelX(axis, stored) : GridToPixelY(axis, stored);
}

int AxisPlus(int axis, std::int64_t offset)
{
    return static_cast<int>(std::clamp<std::int64_t>(axis + offset, INT_MIN, INT_MAX));
}

// The pixel axis + sign*30*(s + d*t) of a moved end along one axis (sign 1 for x, -1 for y),
// rounded as the extended steps round it. The numerator here stays below 2^28 and the denominator
// below 2^12, so the quotient is within 2^-25 of the exact value and never closer than 2^-13 to
// a half unless it is one: off a half, the exact value rounded is the answer. On a half the tiny
// errors of the extended steps decide, so they are taken: t rounded as EdgeParameter rounds -WN/DN
// (the same fraction), the end moved as MoveAlong moves it, and its pixel formed.
int MovedPixel(int axis, int sign, int s, int d, const Fraction &t)
{
    const double v = static_cast<double>(ClipGridStep * (s * t.b + d * t.a)) / t.b;
    const int whole = static_cast<int>(v); // towards zero
    const double rest = v - whole;         // exact, in (-1, 1)
    if (rest != 0.5 && rest != -0.5)
        return AxisPlus(axis, sign * std::int64_t{whole + (rest > 0.5) - (rest < -0.5)});
    return MovedPixelOnAHalf(axis, sign, s, d, t);
}

// Clipping against an upright window in exact integers. Its edges 1..4 are the lines y = B,
// x = L, y = T and x = R with inner normals (0, w), (h, 0), (0, -w), (-h, 0), so each -WN/DN is
// one of the strip fractions, scaled by w or h, which changes neither its value nor its rounding.
// The pass keeps the largest entering and the smallest leaving t and rejects on a parallel edge
// with the segment outside, an entering t beyond 1 or a leaving t below 0; all of that is the
// range [max(0, entering), min(1, leaving)] being empty. Distinct fractions with terms below 2^12
// differ by far more than their rounding to double, so comparing them exactly compares the
// stored t values. A moved end lies on the line it crossed, so only its other coordinate needs
// working out (MovedPixel).
std::optional<PixelLine> ClipUpright(const UprightWindow &w, GridPoint S, GridPoint E, int AxisX, int AxisY)
{
    const int Dx = E.x - S.x, Dy = E.y - S.y;
    const Crossing x = CrossStrip(S.x, Dx, w.L, w.R), y = CrossStrip(S.y, Dy, w.B, w.T);
    const bool entersAcrossY = Less(x.in, y.in), leavesAcrossY = Less(y.out, x.out);
    const Fraction in = Pick(entersAcrossY, y.in, x.in), out = Pick(leavesAcrossY, y.out, x.out);
    // The range [max(0, in), min(1, out)] is not empty.
    const bool visible = Less(in, out) & (in.a < in.b) & (out.a > 0);
    if (!visible)
        return std::nullopt;
    const bool firstMoves = in.a > 0, secondMoves = out.a < out.b;

    const auto nodeX = [&](int gx) { return AxisPlus(AxisX, std::int64_t{ClipGridStep} * gx); };
    const auto nodeY = [&](int gy) { return AxisPlus(AxisY, -std::int64_t{ClipGridStep} * gy); };
    PixelLine pixels{nodeX(S.x), nodeY(S.y), nodeX(E.x), nodeY(E.y)};
    // An end moved to t lies on the line x = lineX or y = lineY that it crossed; its other
    // coordinate is worked out.
    const auto move = [&](const Fraction &t, bool acrossY, int lineX, int lineY, int &px, int &py) {
        const int along = MovedPixel(Select(acrossY, AxisX, AxisY), Select(acrossY, 1, -1),
                                     Select(acrossY, S.x, S.y), Select(acrossY, Dx, Dy), t);
        px = Select(acrossY, along, nodeX(lineX));
        py = Select(acrossY, nodeY(lineY), along);
    };
    if (firstMoves)
        move(in, entersAcrossY, Select(Dx > 0, w.L, w.R), Select(Dy > 0, w.B, w.T), pixels.x1, pixels.y1);
    if (secondMoves)
        move(out, leavesAcrossY, Select(Dx > 0, w.R, w.L), Select(Dy > 0, w.T, w.B), pixels.x2, pixels.y2);
    return pixels;
}

[[gnu::cold, gnu::noinline]] std::optional<PixelLine> ByThePass(const GridCorners &corners, GridPoint p1,
                                                                GridPoint p2, int AxisX, int AxisY)
{
    const std::optional<GridLine> line = ClipInGrid(corners, p1, p2);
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
    if (window.upright() && NearTheOrigin(p1) && NearTheOrigin(p2))
        return ClipUpright(*window.upright(), p1, p2, AxisX, AxisY);
    return ByThePass(window.corners(), p1, p2, AxisX, AxisY);
}

std::optional<PixelLine> ClipSegment(const std::optional<GridCorners> &corners, int AxisX, int AxisY, int x1,
                                     int y1, int x2, int y2)
{
    if (!corners)
        return std::nullopt;
    return ClipSegment(ClipWindow(*corners), AxisX, AxisY, x1, y1, x2, y2);
}
