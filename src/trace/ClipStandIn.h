// Temporary: the clipping core's extended-value helpers, until they land in src/clip. Removed at the
// merge that brings clip/Extended.h.
#pragma once

#include "clip/CyrusBeck.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "the stand-in needs the x87 extended type");

inline std::string ExtendedText(Extended v)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.70Lf", v);
    std::string s = text;
    // The format prints a decimal point, so the loop stops there at the latest: "240.000" becomes
    // "240." and then "240", with its own zero kept.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    if (s == "-0")
        s = "0";
    return s;
}

inline Extended PixelValueX(int AxisX, double x)
{
    return static_cast<Extended>(AxisX) + static_cast<Extended>(ClipGridStep) * static_cast<Extended>(x);
}

// Pixel rows count downwards while grid y grows upwards, hence the minus.
inline Extended PixelValueY(int AxisY, double y)
{
    return static_cast<Extended>(AxisY) - static_cast<Extended>(ClipGridStep) * static_cast<Extended>(y);
}

inline int RoundPixel(Extended v)
{
    // Written as a negated test so that NaN, which fails every comparison, also ends here and
    // never reaches llrint.
    if (!(v > static_cast<Extended>(INT_MIN)))
        return INT_MIN;
    if (!(v < static_cast<Extended>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(std::llrint(v));
}
