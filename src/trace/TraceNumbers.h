// Numbers as the worked solution writes them: a stored double exactly as stored, and a quotient of
// two whole numbers as a fraction in lowest terms.
#pragma once

#include <string>

// The shortest decimal text that reads back to the same double: 0.25, 0.2222222222222222, -7.
std::string DoubleText(double v);

// A fraction of whole numbers, held in doubles as the pass stores W·N and D·N; denominator > 0.
struct Fraction
{
    double numerator = 0;
    double denominator = 1;
};

// numerator / denominator (whole numbers, denominator not 0) in lowest terms. Both stay doubles:
// dividing out the common factor leaves no more significant bits than the double had.
Fraction LowestTerms(double numerator, double denominator);

// "2/9", "-4/3", or just "-7" when the denominator is 1; every digit exact.
std::string FractionText(const Fraction &f);
