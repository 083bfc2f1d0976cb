// The pass's results as exact fractions, read from its record: t_enter and t_leave after an edge,
// the visible part's ends and their pixel values before any rounding, and the double a fraction is
// stored as. Pure C++.
#pragma once

#include "clip/CyrusBeck.h"
#include "field/FieldAxes.h"
#include "vocabulary/Fraction.h"

#include <vector>

// t_enter or t_leave as edges 1..afterEdge (0 for before the first) leave it: the t that set it, 0
// or 1 at the start, and 1 and 0 once a rejection has set them.
Fraction RangeValue(const ClipTrace &trace, int afterEdge, bool enter);

// A visible end's coordinate, x (vertical false) or y: a moved end is S + t·D with t = -W·N / D·N,
// so its coordinates are fractions over that D·N.
Fraction ExactEnd(const ClipTrace &trace, bool start, bool vertical);
// Its pixel value, axis + 30·v for x and axis - 30·v for y, exactly; and that as a double.
Fraction ExactPixel(const Fraction &v, bool vertical, FieldAxes axes);
double ExactPixelValue(const ClipTrace &trace, bool start, bool vertical, FieldAxes axes);

// The pixels an end's coordinate may be given as, from its exact pixel value and the press's pixel:
// the press's; and where the exact value is a half that the stored value misses (just above or below
// it, so that the press rounds it as no one would by hand), both pixels beside the half.
std::vector<int> AcceptedPixels(const Fraction &exactPixel, const PixelValue &pixel);

// The double a fraction is stored as, as the pass stores a quotient: formed in the Extended type.
double StoredValue(const Fraction &f);
