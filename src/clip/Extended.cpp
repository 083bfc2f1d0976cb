#include "Extended.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

double ToDouble(const Extended &v)
{
    // Both types convert to nearest, ties to even: the x87 store in the default rounding mode,
    // and Boost's rounding of the significand to 53 bits.
    return static_cast<double>(v);
}

int RoundHalfToEven(const Extended &v)
{
    using std::floor; // Boost's floor is found by argument-dependent lookup
    if (!(v > INT_MIN))
        return INT_MIN;
    if (!(v < INT_MAX))
        return INT_MAX;
    // A cast truncates and a library round takes halves away from zero, so the rule is written
    // out: the whole part and the rest below it are exact in the 64-bit significand.
    const Extended whole = floor(v);
    const Extended rest = v - whole; // in [0, 1)
    int rounded = static_cast<int>(whole);
    if (rest > 0.5 || (rest == 0.5 && rounded % 2 != 0))
        ++rounded;
    return rounded;
}

namespace {

// A non-negative integer as decimal digits, least significant first.
using Digits = std::vector<int>;

void MultiplySmall(Digits &digits, int factor)
{
    int carry = 0;
    for (int &d : digits) {
        const int product = d * factor + carry;
        d = product % 10;
        carry = product / 10;
    }
    for (; carry > 0; carry /= 10)
        digits.push_back(carry % 10);
}

} // namespace

std::string ExtendedText(const Extended &v)
{
    using std::fabs;
    using std::frexp;
    using std::ldexp;
    if (v == 0)
        return "0";
    // v = significand * 2^power, with the significand a 64-bit integer.
    int exponent = 0;
    const Extended fraction = frexp(fabs(v), &exponent); // in [0.5, 1)
    std::uint64_t significand = static_cast<std::uint64_t>(ldexp(fraction, 64));
    int power = exponent - 64;
    for (; significand % 2 == 0; significand /= 2)
        ++power;

    Digits digits;
    for (std::uint64_t rest = significand; rest > 0; rest /= 10)
        digits.push_back(static_cast<int>(rest % 10));
    // A negative power of two is a power of five over the same power of ten.
    for (int k = 0; k < std::abs(power); ++k)
        MultiplySmall(digits, power > 0 ? 2 : 5);
    const std::size_t decimals = power < 0 ? static_cast<std::size_t>(-power) : 0;
    if (digits.size() <= decimals)
        digits.resize(decimals + 1, 0);

    std::string text = v < 0 ? "-" : "";
    for (std::size_t i = digits.size(); i-- > 0;) {
        text += static_cast<char>('0' + digits[i]);
        if (i == decimals && i > 0)
            text += '.';
    }
    return text;
}
