/*
 * Writes doubles as text and reduces a quotient of two doubles to a fraction. LowestTerms has
 * SplitOdd take each number apart into an odd integer and a power of two, then cancels the two
 * kinds of factor separately.
 */
#include "TraceNumbers.h"

#include "clip/Extended.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>

std::string DoubleText(double v)
{
    char text[64];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, v);
    return std::string(text, r.ptr);
}

namespace {

// |v| = odd * 2^exponent, for a finite v that is not 0.
struct OddPart
{
    std::uint64_t odd;
    int exponent;
};

// Must not be given 0, for which the loop would never end. For 12, f is 0.75 and exponent 4; 51
// halvings then leave odd 3 and exponent 2.
OddPart SplitOdd(double v)
{
    int exponent = 0;
    const double f = std::frexp(std::fabs(v), &exponent); // |v| = f * 2^exponent, 0.5 <= f < 1
    OddPart p{static_cast<std::uint64_t>(std::ldexp(f, 53)), exponent - 53};
    while ((p.odd & 1) == 0) {
        p.odd >>= 1;
        ++p.exponent;
    }
    return p;
}

} // namespace

Fraction LowestTerms(double numerator, double denominator)
{
    if (numerator == 0)
        return Fraction{0, 1};
    if (!std::isfinite(numerator) || !std::isfinite(denominator) || denominator == 0)
        return Fraction{numerator, denominator};
    const OddPart n = SplitOdd(numerator);
    const OddPart d = SplitOdd(denominator);
    // For 12 / -18 the parts are 3·2^2 and 9·2^1: the common odd factor 3 and the shift 1 leave 2
    // and 3, giving -2/3.
    const std::uint64_t common = std::gcd(n.odd, d.odd);
    const int shift = std::min(n.exponent, d.exponent);
    const bool negative = (numerator < 0) != (denominator < 0);
    const double num = std::ldexp(static_cast<double>(n.odd / common), n.exponent - shift);
    const double den = std::ldexp(static_cast<double>(d.odd / common), d.exponent - shift);
    return Fraction{negative ? -num : num, den};
}

std::string FractionText(const Fraction &f)
{
    std::string text = ExtendedText(static_cast<Extended>(f.numerator));
    if (f.denominator != 1)
        text += "/" + ExtendedText(static_cast<Extended>(f.denominator));
    return text;
}
