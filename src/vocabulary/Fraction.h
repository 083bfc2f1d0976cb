// A quotient of two whole numbers in lowest terms, as the pass's t values and moved points are read
// exactly and written: "2/9", "-4/3", "-7". Pure C++.
#pragma once

#include <cstdint>
#include <string>

// A quotient in lowest terms, the sign on the numerator.
struct Fraction
{
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};

// numerator / denominator for whole numbers below 2^53 in size (as W·N and D·N are), the
// denominator not 0.
Fraction LowestTerms(double numerator, double denominator);

// The fraction with the given whole denominator nearest to a stored value (their product far below
// 2^52 in size, so that it rounds to the right numerator), in lowest terms: how a coordinate of a
// moved point reads exactly, the point being S + t·D with t = -W·N / D·N and D·N the denominator.
Fraction FractionNear(double value, double denominator);

// "2/9", "-4/3", or just "-7" when the denominator is 1.
std::string FractionText(const Fraction &f);

inline bool operator==(const Fraction &a, const Fraction &b)
{
    return a.numerator == b.numerator && a.denominator == b.denominator;
}
inline bool operator!=(const Fraction &a, const Fraction &b)
{
    return !(a == b);
}
