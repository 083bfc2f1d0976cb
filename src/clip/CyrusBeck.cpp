#include "CyrusBeck.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The integer form works on one segment at a time in ints, and on four at a time in the lanes of
// a vector (below); the decisions are written once for both. A truth is a mask, -1 for true and 0
// for false, in the int or in each lane: the choices depend on a random segment's direction and
// position, which a branch predictor keeps guessing wrong, so they are made with masks, the same on
// every path.
constexpr int kLanes = 4;
using Lanes = std::int32_t __attribute__((vector_size(kLanes * sizeof(std::int32_t))));

int Mask(bool truth)
{
    return -static_cast<int>(truth);
}

Lanes Mask(Lanes truth) // a vector comparison gives its masks already
{
    return truth;
}

template <class V>
V Select(V mask, V p, V q)
{
    return q ^ ((p ^ q) & mask);
}

// x where the mask is 0, -x where it is -1.
template <class V>
V NegateWhere(V mask, V x)
{
    return (x ^ mask) - mask;
}

// A parameter t = a/b held exactly, b > 0.
template <class V>
struct FractionOf
{
    V a, b;
};
using Fraction = FractionOf<int>;

// Exact for terms below 2^12, whose products stay below 2^24.
template <class V>
V Less(const FractionOf<V> &p, const FractionOf<V> &q)
{
    return Mask(p.a * q.b < q.a * p.b);
}

template <class V>
FractionOf<V> Pick(V first, const FractionOf<V> &p, const FractionOf<V> &q)
{
    return FractionOf<V>{Select(first, p.a, q.a), Select(first, p.b, q.b)};
}

// Where the segment S + t*D crosses the strip low <= s + t*d <= high: it enters at t = in and
// leaves at t = out. Going down the strip is going up it mirrored: s, d and both lines change
// sign, and the near line becomes the far one. A segment parallel to the strip never crosses it;
// with d = 0 the same fractions over 1 (out one more) narrow nothing while it lies inside, and
// leave nothing when it lies outside: in >= 1 below the strip, out <= 0 above it.
template <class V>
struct CrossingOf
{
    FractionOf<V> in, out;
};

template <class V>
CrossingOf<V> CrossStrip(V s, V d, V low, V high)
{
    const V down = Mask(d < 0), parallel = Mask(d == 0);
    const V b = NegateWhere(down, d) - parallel;
    const V in = NegateWhere(down, Select(down, high, low) - s);
    const V out = NegateWhere(down, Select(down, low, high) - s) - parallel;
    return CrossingOf<V>{{in, b}, {out, b}};
}

// The part of S + t*D, 0 <= t <= 1, inside an upright window with sides L, B, R, T: it enters
// at t = in across a line y = B or T (entersAcrossY) or x = L or R, and leaves at t = out likewise.
template <class V>
struct RangeOf
{
    FractionOf<V> in, out;
    V entersAcrossY, leavesAcrossY, visible;
};

template <class V>
RangeOf<V> UprightRange(V Sx, V Sy, V Dx, V Dy, V L, V B, V R, V T)
{
    const CrossingOf<V> x = CrossStrip(Sx, Dx, L, R), y = CrossStrip(Sy, Dy, B, T);
    const V entersAcrossY = Less(x.in, y.in), leavesAcrossY = Less(y.out, x.out);
    const FractionOf<V> in = Pick(entersAcrossY, y.in, x.in), out = Pick(leavesAcrossY, y.out, x.out);
    // The range [max(0, in), min(1, out)] is not empty.
    const V visible = Less(in, out) & Mask(in.a < in.b) & Mask(out.a > 0);
    return RangeOf<V>{in, out, entersAcrossY, leavesAcrossY, visible};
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
    const RangeOf<int> range = UprightRange(S.x, S.y, Dx, Dy, w.L, w.B, w.R, w.T);
    if (!range.visible)
        return std::nullopt;
    const bool firstMoves = range.in.a > 0, secondMoves = range.out.a < range.out.b;

    const auto nodeX = [&](int gx) { return AxisPlus(AxisX, std::int64_t{ClipGridStep} * gx); };
    const auto nodeY = [&](int gy) { return AxisPlus(AxisY, -std::int64_t{ClipGridStep} * gy); };
    PixelLine pixels{nodeX(S.x), nodeY(S.y), nodeX(E.x), nodeY(E.y)};
    // An end moved to t lies on the line x = lineX or y = lineY that it crossed; its other
    // coordinate is worked out.
    const auto move = [&](const Fraction &t, int acrossY, int lineX, int lineY, int &px, int &py) {
        const int along = MovedPixel(Select(acrossY, AxisX, AxisY), Select(acrossY, 1, -1),
                                     Select(acrossY, S.x, S.y), Select(acrossY, Dx, Dy), t);
        px = Select(acrossY, along, nodeX(lineX));
        py = Select(acrossY, nodeY(lineY), along);
    };
    const int right = Mask(Dx > 0), up = Mask(Dy > 0);
    if (firstMoves)
        move(range.in, range.entersAcrossY, Select(right, w.L, w.R), Select(up, w.B, w.T), pixels.x1,
             pixels.y1);
    if (secondMoves)
        move(range.out, range.leavesAcrossY, Select(right, w.R, w.L), Select(up, w.T, w.B), pixels.x2,
             pixels.y2);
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

namespace {

// Four segments side by side, one in each lane: ClipUpright for all four at once, with the same
// integers and the same double division, and no branch on any one segment. GCC's vector types
// keep it written as the scalar form is. It pays off only with AVX2's whole-width multiplies and
// conversions (the x86-64 baseline's SSE2 makes it slower than one segment at a time), so it is
// built for AVX2 and taken only on a processor that has it.
using Shorts = std::int16_t __attribute__((vector_size(2 * kLanes * sizeof(std::int16_t))));
using Doubles = double __attribute__((vector_size(kLanes * sizeof(double))));
static_assert(sizeof(PixelLine) == sizeof(Lanes), "a lane of each of x1, y1, x2, y2 makes one part");
static_assert(sizeof(SegmentEnds) * 2 == sizeof(Shorts), "two segments fill one vector of shorts");

// x / 30 truncated towards zero, for |x| <= 2^15: |x| * 34953 / 2^20 rounded down is exact there
// (34953 / 2^20 exceeds 1/30 by less than 1 / (30 * 2^15)), and the product stays below 2^31.
Lanes DivideBy30(Lanes x)
{
    const Lanes negative = x >> 31;
    return NegateWhere(negative, (NegateWhere(negative, x) * 34953) >> 20);
}

Lanes NearTheOrigin(Lanes g)
{
    return (g >= -ExactGridLimit) & (g <= ExactGridLimit);
}

// MovedPixel for every lane: the pixel axis + sign*30*(s + d*t) of an end moved to t, the line it
// lies on giving its other coordinate. Where a needed lane has its worked-out coordinate
// exactly on a half pixel, the extended steps decide it, as MovedPixel has them decide.
struct MovedLanes
{
    Lanes x, y;
};

MovedLanes MoveLanes(const FractionOf<Lanes> &t, Lanes acrossY, Lanes lineX, Lanes lineY, Lanes Sx, Lanes Sy,
                     Lanes Dx, Lanes Dy, int AxisX, int AxisY, Lanes needed)
{
    const Lanes s = Select(acrossY, Sx, Sy), d = Select(acrossY, Dx, Dy);
    const Lanes numerator = ClipGridStep * (s * t.b + d * t.a);
    const Doubles v = __builtin_convertvector(numerator, Doubles) / __builtin_convertvector(t.b, Doubles);
    const Lanes whole = __builtin_convertvector(v, Lanes); // towards zero
    const Doubles rest = v - __builtin_convertvector(whole, Doubles);
    const Lanes above = __builtin_convertvector(rest > 0.5, Lanes);
    const Lanes below = __builtin_convertvector(rest < -0.5, Lanes);
    const Lanes rounded = whole - above + below;
    Lanes along = Select(acrossY, AxisX + rounded, AxisY - rounded);
    const Lanes onAHalf = needed & __builtin_convertvector((rest == 0.5) | (rest == -0.5), Lanes);
    if (onAHalf[0] | onAHalf[1] | onAHalf[2] | onAHalf[3]) {
        for (int k = 0; k < kLanes; ++k)
            if (onAHalf[k])
                along[k] = MovedPixelOnAHalf(acrossY[k] ? AxisX : AxisY, acrossY[k] ? 1 : -1, s[k], d[k],
                                             Fraction{t.a[k], t.b[k]});
    }
    return MovedLanes{Select(acrossY, along, AxisX + ClipGridStep * lineX),
                      Select(acrossY, AxisY - ClipGridStep * lineY, along)};
}

// Segments [first, first + kLanes): the visible parts of those near the origin are written to
// parts, the others are clipped one by one. Returns how many parts were written.
int ClipFourUpright(const ClipWindow &window, int AxisX, int AxisY, const SegmentEnds *first,
                    PixelLine *parts)
{
    const UprightWindow &w = *window.upright();
    // The four segments' 16 values, x1 y1 x2 y2 of each in turn, sorted into a lane of each.
    Shorts lowHalf, highHalf;
    std::memcpy(&lowHalf, first, sizeof lowHalf);
    std::memcpy(&highHalf, first + 2, sizeof highHalf);
    const Lanes x1 = __builtin_convertvector(__builtin_shufflevector(lowHalf, highHalf, 0, 4, 8, 12), Lanes);
    const Lanes y1 = __builtin_convertvector(__builtin_shufflevector(lowHalf, highHalf, 1, 5, 9, 13), Lanes);
    const Lanes x2 = __builtin_convertvector(__builtin_shufflevector(lowHalf, highHalf, 2, 6, 10, 14), Lanes);
    const Lanes y2 = __builtin_convertvector(__builtin_shufflevector(lowHalf, highHalf, 3, 7, 11, 15), Lanes);
    // PixelToGrid; a segment beyond the exact range is zeroed here and clipped on its own below.
    const int axisX = AxisX / ClipGridStep, axisY = AxisY / ClipGridStep;
    Lanes Sx = DivideBy30(x1) - axisX, Sy = axisY - DivideBy30(y1);
    Lanes Ex = DivideBy30(x2) - axisX, Ey = axisY - DivideBy30(y2);
    const Lanes near = NearTheOrigin(Sx) & NearTheOrigin(Sy) & NearTheOrigin(Ex) & NearTheOrigin(Ey);
    Sx &= near;
    Sy &= near;
    Ex &= near;
    Ey &= near;

    const Lanes Dx = Ex - Sx, Dy = Ey - Sy;
    const Lanes L = Lanes{} + w.L, R = Lanes{} + w.R, B = Lanes{} + w.B, T = Lanes{} + w.T;
    const RangeOf<Lanes> range = UprightRange(Sx, Sy, Dx, Dy, L, B, R, T);
    const Lanes visible = range.visible;

    // The ends, lane by lane: each stays on its node or is moved to the line it crossed.
    const Lanes firstMoves = range.in.a > 0, secondMoves = range.out.a < range.out.b;
    const Lanes right = Dx > 0, up = Dy > 0;
    const MovedLanes entry = MoveLanes(range.in, range.entersAcrossY, Select(right, L, R), Select(up, B, T),
                                       Sx, Sy, Dx, Dy, AxisX, AxisY, visible & firstMoves);
    const MovedLanes exit = MoveLanes(range.out, range.leavesAcrossY, Select(right, R, L), Select(up, T, B),
                                      Sx, Sy, Dx, Dy, AxisX, AxisY, visible & secondMoves);
    const Lanes x1Pixel = Select(firstMoves, entry.x, AxisX + ClipGridStep * Sx);
    const Lanes y1Pixel = Select(firstMoves, entry.y, AxisY - ClipGridStep * Sy);
    const Lanes x2Pixel = Select(secondMoves, exit.x, AxisX + ClipGridStep * Ex);
    const Lanes y2Pixel = Select(secondMoves, exit.y, AxisY - ClipGridStep * Ey);

    // Far segments are clipped on their own.
    const Lanes alone = ~near;
    if (!(alone[0] | alone[1] | alone[2] | alone[3])) {
        // Each lane's part is written in turn to the next free place, which moves on past the
        // visible ones only: no branch on what a segment shows.
        const Lanes x1y1Low = __builtin_shufflevector(x1Pixel, y1Pixel, 0, 4, 1, 5);
        const Lanes x2y2Low = __builtin_shufflevector(x2Pixel, y2Pixel, 0, 4, 1, 5);
        const Lanes x1y1High = __builtin_shufflevector(x1Pixel, y1Pixel, 2, 6, 3, 7);
        const Lanes x2y2High = __builtin_shufflevector(x2Pixel, y2Pixel, 2, 6, 3, 7);
        const Lanes lines[kLanes] = {__builtin_shufflevector(x1y1Low, x2y2Low, 0, 1, 4, 5),
                                     __builtin_shufflevector(x1y1Low, x2y2Low, 2, 3, 6, 7),
                                     __builtin_shufflevector(x1y1High, x2y2High, 0, 1, 4, 5),
                                     __builtin_shufflevector(x1y1High, x2y2High, 2, 3, 6, 7)};
        int written = 0;
        for (int k = 0; k < kLanes; ++k) {
            std::memcpy(static_cast<void *>(&parts[written]), &lines[k], sizeof(PixelLine));
            written -= visible[k];
        }
        return written;
    }
    const Lanes todo = (visible | alone) & Lanes{1, 2, 4, 8};
    int written = 0;
    for (unsigned lanes = static_cast<unsigned>(todo[0] | todo[1] | todo[2] | todo[3]); lanes != 0;
         lanes &= lanes - 1) {
        const int k = __builtin_ctz(lanes);
        if (alone[k]) {
            const SegmentEnds &s = first[k];
            if (const auto part = ClipSegment(window, AxisX, AxisY, s[0], s[1], s[2], s[3]))
                parts[written++] = *part;
            continue;
        }
        parts[written++] = PixelLine{x1Pixel[k], y1Pixel[k], x2Pixel[k], y2Pixel[k]};
    }
    return written;
}

// Segments in runs of four; count is a multiple of four.
[[gnu::target("avx2"), gnu::flatten]] int ClipInLanes(const ClipWindow &window, int AxisX, int AxisY,
                                                      const SegmentEnds *segments, int count,
                                                      PixelLine *parts)
{
    int written = 0;
    for (int i = 0; i < count; i += kLanes)
        written += ClipFourUpright(window, AxisX, AxisY, segments + i, parts + written);
    return written;
}

} // namespace

bool ClipLanesAvailable()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

int ClipSegmentRun(const ClipWindow &window, int AxisX, int AxisY, const SegmentEnds *segments, int count,
                   PixelLine *parts)
{
    int written = 0, i = 0;
    // Every lane's pixels, a far segment's zeroed ones too, are plain int sums only for axes with room.
    const bool roomyAxes =
        -(1 << 24) <= AxisX && AxisX <= (1 << 24) && -(1 << 24) <= AxisY && AxisY <= (1 << 24);
    if (window.upright() && roomyAxes && ClipLanesAvailable()) {
        i = count - count % kLanes;
        written = ClipInLanes(window, AxisX, AxisY, segments, i, parts);
    }
    for (; i < count; ++i) {
        const SegmentEnds &s = segments[i];
        if (const auto part = ClipSegment(window, AxisX, AxisY, s[0], s[1], s[2], s[3]))
            parts[written++] = *part;
    }
    return written;
}
