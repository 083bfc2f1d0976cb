// Numbers as the worked solution writes them. A stored value is written as the shortest decimal that
// reads back to the same value in its own type: a double as a double, a pixel value as the
// clipping's 64-bit-significand type. Plain notation while the decimal exponent is from -6 to 20,
// an exponent beyond ("1e+21", "1.5e-7"), as JavaScript writes numbers; never a negative zero.
// A quotient of two whole numbers is written as a fraction in lowest terms.
#pragma once

#include "clip/Extended.h"

#include <cstdint>
#include <string>

// 0.25, 0.2222222222222222, -7, 100000.
std::string DoubleText(double v);

// 322.5, 239.99999999999998668 (where the double nearest would be 240, and 17 digits would name
// another value of the type).
std::string ExtendedText(const Extended &v);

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
