// The number type of the clipping's extended steps: a binary floating-point type with a 64-bit
// significand that rounds each operation to nearest, ties to even. Where long double is such a
// type (x86-64 with GCC, Clang or MinGW) it is used; elsewhere, or when the build asks for it,
// Boost's software type of the same format stands in, so that every processor draws the same
// pixels. The build system makes the choice and says so with CYRUSBECK_SOFTWARE_EXTENDED.
#pragma once

#include <cfloat>

// Fast-math lets the compiler reassociate, contract and drop the rounding steps that decide the
// pixels: such a build would draw other lines.
#if defined(__FAST_MATH__)
#error "The clipping's arithmetic cannot be built with -ffast-math"
#endif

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

// To the nearest integer, halves to the even neighbour; the result must fit an int. A cast would
// truncate and a library round take halves away from zero; instead the type's own addition rounds.
// For |v| < 2^62, v + 3 * 2^62 lies in [2^63, 2^64), where numbers with a 64-bit significand are
// spaced exactly 1 apart, so the sum is rounded to an integer as every operation rounds: to nearest,
// ties to even, in the default rounding mode (round to nearest, which nothing here changes; the x87
// must also keep its default 64-bit precision, as every x86-64 system does). Taking 3 * 2^62 off
// again is exact.
inline int RoundHalfToEven(const Extended &v)
{
    const Extended shift = Extended(3ULL << 62);
    return static_cast<int>(ToDouble((v + shift) - shift));
}
