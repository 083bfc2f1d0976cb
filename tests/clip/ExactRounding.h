// A model of the clipping's arithmetic done with exact integers: each rounding the program
// performs (to a 64-bit significand for the extended type, to 53 bits for double, to the nearest
// integer for a pixel, always halves to even) is carried out on exact dyadic numbers, so the
// model depends on neither the Extended type nor the FPU. The precision tests check the program's
// pixels against it, and check the Extended type's and double's own operations against it.
#pragma once

#include "clip/CyrusBeck.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace exact {

using Int = __int128;
using UInt = unsigned __int128;

// The number m * 2^e.
struct Dyadic
{
    Int m = 0;
    int e = 0;
};

inline Dyadic FromInt(std::int64_t v)
{
    return Dyadic{v, 0};
}

inline int BitLength(UInt v)
{
    int n = 0;
    for (; v; v >>= 1)
        ++n;
    return n;
}

// m * 2^shift, refusing to overflow (which would only happen far outside the field).
inline Int ShiftUp(Int m, int shift)
{
    if (shift < 0 || shift > 125)
        throw std::overflow_error("exact model: shift out of range");
    Int r;
    if (__builtin_mul_overflow(m, Int(1) << shift, &r))
        throw std::overflow_error("exact model: overflow");
    return r;
}

inline Dyadic Add(Dyadic a, Dyadic b)
{
    if (a.m == 0)
        return b;
    if (b.m == 0)
        return a;
    const int e = a.e < b.e ? a.e : b.e;
    Int r;
    if (__builtin_add_overflow(ShiftUp(a.m, a.e - e), ShiftUp(b.m, b.e - e), &r))
        throw std::overflow_error("exact model: overflow");
    return Dyadic{r, e};
}

inline Dyadic Negate(Dyadic a)
{
    return Dyadic{-a.m, a.e};
}

inline Dyadic Mul(Dyadic a, Dyadic b)
{
    Int r;
    if (__builtin_mul_overflow(a.m, b.m, &r))
        throw std::overflow_error("exact model: overflow");
    return Dyadic{r, a.e + b.e};
}

inline int Compare(Dyadic a, Dyadic b)
{
    const Dyadic d = Add(a, Negate(b));
    return d.m < 0 ? -1 : (d.m > 0 ? 1 : 0);
}

// p/q (q > 0) rounded to `bits` significand bits, halves to even.
inline Dyadic RoundQuotient(Int p, Int q, int bits)
{
    if (q <= 0)
        throw std::invalid_argument("exact model: divisor must be positive");
    if (p == 0)
        return Dyadic{};
    const bool negative = p < 0;
    const UInt a = negative ? UInt(-p) : UInt(p);
    const UInt b = UInt(q);
    const UInt low = UInt(1) << (bits - 1), high = UInt(1) << bits;
    // Scale a/b by 2^k into [2^(bits-1), 2^bits); the first guess is off by at most one.
    int k = bits - 1 - (BitLength(a) - BitLength(b));
    UInt num, den, m;
    for (;;) {
        num = k >= 0 ? UInt(ShiftUp(Int(a), k)) : a;
        den = k >= 0 ? b : UInt(ShiftUp(Int(b), -k));
        m = num / den;
        if (m >= high)
            --k;
        else if (m < low)
            ++k;
        else
            break;
    }
    const UInt rem = num % den;
    if (2 * rem > den || (2 * rem == den && (m & 1)))
        ++m;
    if (m == high) {
        m >>= 1;
        --k;
    }
    return Dyadic{negative ? -Int(m) : Int(m), -k};
}

inline Dyadic Round(Dyadic v, int bits)
{
    Dyadic r = RoundQuotient(v.m, 1, bits);
    r.e += v.e;
    return r;
}

// To the nearest integer, halves to even.
inline std::int64_t RoundToInteger(Dyadic v)
{
    if (v.e >= 0)
        return std::int64_t(ShiftUp(v.m, v.e));
    if (-v.e > 125)
        throw std::overflow_error("exact model: exponent out of range");
    const Int den = Int(1) << -v.e;
    Int q = v.m / den, r = v.m % den;
    if (r < 0) { // floor
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && (q & 1)))
        ++q;
    return std::int64_t(q);
}

// Exact for a significand of up to 53 (double) or 64 (Extended) bits.
inline double ToDouble(Dyadic v)
{
    return std::ldexp(double(std::int64_t(v.m)), v.e);
}
inline Extended ToExtended(Dyadic v)
{
    using std::ldexp;
    const Extended magnitude(std::uint64_t(v.m < 0 ? -v.m : v.m));
    return ldexp(v.m < 0 ? Extended(-magnitude) : magnitude, v.e);
}

// Where the clipping rounds: Extended is the program's rule (quotient and moved end formed
// with a 64-bit significand, then stored as double; a pixel formed with 64 bits and rounded
// straight to an integer); PlainDouble rounds every operation to double.
enum class Arithmetic { Extended, PlainDouble };

struct Rules
{
    Arithmetic arithmetic;

    Dyadic Op(Dyadic v) const { return Round(v, arithmetic == Arithmetic::Extended ? 64 : 53); }
    Dyadic Store(Dyadic v) const { return Round(v, 53); }

    // t = -WN/DN
    Dyadic Parameter(std::int64_t WN, std::int64_t DN) const
    {
        const Dyadic q = DN > 0 ? RoundQuotient(-WN, DN, arithmetic == Arithmetic::Extended ? 64 : 53)
                                : RoundQuotient(WN, -DN, arithmetic == Arithmetic::Extended ? 64 : 53);
        return Store(q);
    }
    // s + t*d
    Dyadic Move(std::int64_t s, Dyadic t, std::int64_t d) const
    {
        return Store(Op(Add(FromInt(s), Op(Mul(t, FromInt(d))))));
    }
    // axis + sign*30*v, then to an integer
    int Pixel(int axis, int sign, Dyadic v) const
    {
        const Dyadic product = Op(Mul(FromInt(sign * GridStep), v));
        return int(RoundToInteger(Op(Add(FromInt(axis), product))));
    }
};

// The whole clipping of one segment under the given rules, against a window of n vertices V1..Vn
// in the pass's order.
inline std::optional<PixelLine> Clip(Rules rules, const WindowPolygon &window, int AxisX, int AxisY, int x1,
                                     int y1, int x2, int y2)
{
    const auto &V = window.V;
    const int n = window.count;
    const int step = GridStep;
    const std::int64_t sx = x1 / step - AxisX / step, sy = AxisY / step - y1 / step;
    const std::int64_t ex = x2 / step - AxisX / step, ey = AxisY / step - y2 / step;
    const std::int64_t dx = ex - sx, dy = ey - sy;

    const Dyadic zero = FromInt(0), one = FromInt(1);
    Dyadic tEnter = zero, tLeave = one;
    for (int j = 0; j < n; ++j) {
        const GridPoint &prev = V[std::size_t((j + n - 1) % n)], &cur = V[std::size_t(j)];
        const std::int64_t nx = cur.y - prev.y, ny = prev.x - cur.x;
        const std::int64_t DN = dx * nx + dy * ny;
        const std::int64_t WN = (sx - cur.x) * nx + (sy - cur.y) * ny;
        bool reject = false;
        if (DN == 0) {
            reject = WN < 0;
        } else {
            const Dyadic t = rules.Parameter(WN, DN);
            if (DN > 0) {
                if (Compare(t, one) > 0)
                    reject = true;
                else if (Compare(t, tEnter) > 0)
                    tEnter = t;
            } else {
                if (Compare(t, zero) < 0)
                    reject = true;
                else if (Compare(t, tLeave) < 0)
                    tLeave = t;
            }
        }
        if (reject) {
            tEnter = one;
            tLeave = zero;
        }
    }
    if (Compare(tEnter, tLeave) >= 0)
        return std::nullopt;

    Dyadic p1x = FromInt(sx), p1y = FromInt(sy), p2x = FromInt(ex), p2y = FromInt(ey);
    if (Compare(tEnter, zero) > 0) {
        p1x = rules.Move(sx, tEnter, dx);
        p1y = rules.Move(sy, tEnter, dy);
    }
    if (Compare(tLeave, one) < 0) {
        p2x = rules.Move(sx, tLeave, dx);
        p2y = rules.Move(sy, tLeave, dy);
    }
    return PixelLine{rules.Pixel(AxisX, 1, p1x), rules.Pixel(AxisY, -1, p1y), rules.Pixel(AxisX, 1, p2x),
                     rules.Pixel(AxisY, -1, p2y)};
}

// The same against the rectangle's corners; nothing when there is no window.
inline std::optional<PixelLine> Clip(Rules rules, const std::optional<GridCorners> &corners, int AxisX,
                                     int AxisY, int x1, int y1, int x2, int y2)
{
    if (!corners)
        return std::nullopt;
    return Clip(rules, PolygonOfCorners(*corners), AxisX, AxisY, x1, y1, x2, y2);
}

} // namespace exact
