// Numbers as the companions write them: the shortest decimal that reads back in the value's
// own type, written as JavaScript writes numbers, and fractions in lowest terms.
#include "vocabulary/Fraction.h"
#include "vocabulary/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

struct DoubleCase
{
    double value;
    const char *text;
};

TEST(numberText, DoublesAreShortestAndPlainWithinTheUsualExponents)
{
    const DoubleCase cases[] = {
        {0.25, "0.25"},
        {2.0 / 9.0, "0.2222222222222222"},
        {-7, "-7"},
        {10.0 / 3.0, "3.3333333333333335"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},
        {100000, "100000"},
        {-2999700, "-2999700"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {0.000001, "0.000001"},
        {1.25e-6, "0.00000125"},
        {1e-7, "1e-7"},
        {-1.5e-7, "-1.5e-7"},
        {9007199254740993.0, "9007199254740992"},
    };
    for (const DoubleCase &c : cases)
        EXPECT_EQ(DoubleText(c.value), c.text);
    for (double v : {2.0 / 9.0, 10.0 / 3.0, 0.1 + 0.2, -1.7500000000000004, 1e300, 5e-324})
        EXPECT_EQ(std::strtod(DoubleText(v).c_str(), nullptr), v) << DoubleText(v);
}

Extended Dyadic(std::int64_t m, int e)
{
    using std::ldexp;
    return ldexp(Extended(m), e);
}

struct ExtendedCase
{
    Extended value;
    const char *text;
};

TEST(numberText, ExtendedValuesAreShortestInTheirOwnType)
{
    const ExtendedCase cases[] = {
        {0, "0"},
        {-Extended(0), "0"},
        {322.5, "322.5"},
        {-7, "-7"},
        {-1234.0625, "-1234.0625"},
        {30000300, "30000300"},
        // 2/9 as the clipping forms it: 20 digits tell it from its neighbours.
        {Extended(2) / Extended(9), "0.22222222222222222222"},
        {Extended(1) / Extended(10), "0.1"},
        // 2^64 - 1, every bit set, and 3 × 2^70: plain up to 21 digits, an exponent beyond.
        {Extended(18446744073709551615.0L), "18446744073709551615"},
        {Dyadic(3, 70), "3.5417748621522339103e+21"},
        {Dyadic(1, -64), "5.42101086242752217e-20"},
        // Just above the half a plain double sum would land on.
        {Extended(242.5) + Dyadic(1, -48), "242.50000000000000355"},
    };
    for (const ExtendedCase &c : cases)
        EXPECT_EQ(ExtendedText(c.value), c.text);
}

// The significant digits of a number's text: no sign, point, exponent or outer zeros.
std::string SignificantDigits(const std::string &text)
{
    std::string digits;
    for (char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9')
            digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// The text reads back to the same value, and holds the digits of the library's own shortest form
// where long double is the same type.
TEST(numberText, ExtendedTextIsTheShortestThatReadsBack)
{
#if LDBL_MANT_DIG == 64
    std::mt19937_64 engine(20261216);
    for (int i = 0; i < 20000; ++i) {
        std::int64_t m = static_cast<std::int64_t>(engine() >> 1) | (std::int64_t{1} << 62);
        if (i % 4 == 0) // few significant bits: values whose exact decimal is short
            m &= ~((std::int64_t{1} << (20 + engine() % 40)) - 1);
        const int e = static_cast<int>(engine() % 120) - 90;
        const Extended v = (i % 2 ? -1 : 1) * Dyadic(m, e);
        const std::string text = ExtendedText(v);
        ASSERT_EQ(Extended(std::strtold(text.c_str(), nullptr)), v) << text;
        char shortest[64];
        const auto r = std::to_chars(shortest, shortest + sizeof shortest, static_cast<long double>(v),
                                     std::chars_format::scientific);
        ASSERT_EQ(SignificantDigits(text), SignificantDigits(std::string(shortest, r.ptr))) << text;
    }
#else
    GTEST_SKIP() << "no long double of the same type to compare with";
#endif
}

struct FractionCase
{
    double numerator, denominator;
    const char *text;
};

TEST(numberText, FractionsInLowestTerms)
{
    const FractionCase cases[] = {
        {12, 54, "2/9"},
        {-20, 15, "-4/3"},
        {-42, 6, "-7"},
        {12, -54, "-2/9"},
        {-12, -54, "2/9"},
        {0, -7, "0"},
        {-0.0, 54, "0"},
        {1840, 4102, "920/2051"},
        // W·N and D·N of the widest window the trace takes: below 2^53, still exact.
        {8e12, 6e12, "4/3"},
        {-7999999999999.0, 2, "-7999999999999/2"},
    };
    for (const FractionCase &c : cases)
        EXPECT_EQ(FractionText(LowestTerms(c.numerator, c.denominator)), c.text)
            << c.numerator << "/" << c.denominator;
}

} // namespace
