// How GoogleTest shows the clipping's values in failure messages.
#pragma once

#include "clip/CyrusBeck.h"

#include <ostream>

inline void PrintTo(const PixelLine &l, std::ostream *os)
{
    *os << "(" << l.x1 << "," << l.y1 << ")->(" << l.x2 << "," << l.y2 << ")";
}
inline void PrintTo(const GridPoint &p, std::ostream *os)
{
    *os << "(" << p.x << "," << p.y << ")";
}
