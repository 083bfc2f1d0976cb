// The number type of the clipping's extended steps: a binary floating-point type with a 64-bit
// significand that rounds each operation to nearest, ties to even. Where long double is such a
// type (x86-64 with GCC, Clang or MinGW) it is used; elsewhere, or when the build asks for it,
// Boost's software type of the same format stands in, so that every processor draws the same
// pixels. The build system makes the choice and says so with CYRUSBECK_SOFTWARE_EXTENDED.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#if defined(CYRUSBECK_SOFTWARE_EXTENDED)
#include <boost/multiprecision/cpp_bin_float.hpp>
using Extended = boost::multiprecision::cpp_bin_float_double_extended;
#else
static_assert(LDBL_MANT_DIG == 64, "long double has no 64-bit significand here: build with the software "
                                   "type (CYRUSBECK_SOFTWARE_EXTENDED), which CMake picks by itself");
using Extended = long double;
#endif

// Rounded to double: to nearest, ties to even (the x87 store in the default rounding mode, and
// Boost's rounding of the significand to 53 bits).
inline double ToDouble(const Extended &v)
{
    return static_cast<double>(v);
}

// To the nearest integer, halves to the even neighbour, held within the int range. A cast would
// truncate and a library round take halves away from zero; instead the type's own addition does
// it: past 3 * 2^62 a 64-bit significand has no bits left for a fraction, so adding that much
// rounds to an integer as every operation rounds, to nearest with ties to even.
inline int RoundHalfToEven(const Extended &v)
{
    if (!(v > INT_MIN))
        return INT_MIN;
    if (!(v < INT_MAX))
        return INT_MAX;
    const Extended shift = Extended(3ULL << 62);
    const Extended rounded = (v + shift) - shift; // exact: an integer below 2^31 in size
    return static_cast<int>(ToDouble(rounded));
}

// The exact value in decimal, with no exponent and no trailing zeros: "322.5", "-7", "0.25".
std::string ExtendedText(const Extended &v);
