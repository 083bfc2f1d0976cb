// Numbers as the companions write them. A stored value is written as the shortest decimal that
// reads back to the same value in its own type: a double as a double, a pixel value as the
// clipping's 64-bit-significand type. Plain notation while the decimal exponent is from -6 to 20,
// an exponent beyond ("1e+21", "1.5e-7"), as JavaScript writes numbers; never a negative zero.
#pragma once

#include "clip/Extended.h"

#include <string>

// 0.25, 0.2222222222222222, -7, 100000.
std::string DoubleText(double v);

// 322.5, 239.99999999999998668 (where the double nearest would be 240, and 17 digits would name
// another value of the type).
std::string ExtendedText(const Extended &v);
