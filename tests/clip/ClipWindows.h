// Clipping windows for the tests, given by their sides in grid units.
#pragma once

#include "clip/CyrusBeck.h"

// A rectangle's corners in the normal order C0 = (L,B), C1 = (L,T), C2 = (R,T), C3 = (R,B).
inline GridCorners Window(int L, int B, int R, int T)
{
    return GridCorners{GridPoint{L, B}, GridPoint{L, T}, GridPoint{R, T}, GridPoint{R, B}};
}
