// The number type of the clipping's extended steps: a binary floating-point type with a 64-bit
// significand that rounds each operation to nearest, ties to even. Where long double is such a
// type (x86-64 with GCC, Clang or MinGW) it is used; elsewhere, or when the build asks for it,
// Boost's software type of the same format stands in, so that every processor draws the same
// pixels. The build system makes the choice and says so with CYRUSBECK_SOFTWARE_EXTENDED.
#pragma once

#include <cfloat>
#include <string>

#if defined(CYRUSBECK_SOFTWARE_EXTENDED)
#include <boost/multiprecision/cpp_bin_float.hpp>
using Extended = boost::multiprecision::cpp_bin_float_double_extended;
#else
static_assert(LDBL_MANT_DIG == 64, "long double has no 64-bit significand here: build with the software "
                                   "type (CYRUSBECK_SOFTWARE_EXTENDED), which CMake picks by itself");
using Extended = long double;
#endif

// Rounded to double: to nearest, ties to even.
double ToDouble(const Extended &v);

// To the nearest integer, halves to the even neighbour, held within the int range.
int RoundHalfToEven(const Extended &v);

// The exact value in decimal, with no exponent and no trailing zeros: "322.5", "-7", "0.25".
std::string ExtendedText(const Extended &v);
