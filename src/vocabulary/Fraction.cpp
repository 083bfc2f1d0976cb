/*
 * Reduces quotients of whole numbers held in doubles and writes them as text. FractionNear finds
 * the numerator by rounding, then leaves the rest to LowestTerms.
 */
#include "Fraction.h"

#include <cmath>
#include <numeric>

Fraction LowestTerms(double numerator, double denominator)
{
    std::int64_t n = static_cast<std::int64_t>(numerator);
    std::int64_t d = static_cast<std::int64_t>(denominator);
    // Moves the sign up: 4/-6 becomes -4/6, then -2/3.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const std::int64_t common = std::gcd(n, d);
    // The divisor is 0 only for 0/0, which reads as 0.
    return common == 0 ? Fraction{0, 1} : Fraction{n / common, d / common};
}

Fraction FractionNear(double value, double denominator)
{
    return LowestTerms(static_cast<double>(std::llround(value * denominator)), denominator);
}

std::string FractionText(const Fraction &f)
{
    std::string text = std::to_string(f.numerator);
    if (f.denominator != 1)
        text += "/" + std::to_string(f.denominator);
    return text;
}
