/*
 * Restates a clip's traced values as fractions, and settles which whole pixels count as right for
 * them. The edge that last set a bound is looked up first: its t gives the range, and its DN
 * guides the recovery of an end's fraction from the traced double. That fraction is then carried
 * into pixels over the same denominator, and only the last steps go back to floating point. No
 * state is kept; everything comes from the arguments.
 */
#include "ExactValues.h"

#include "Problem.h"
#include "vocabulary/PassWords.h"

#include <cmath>

namespace {

// The last edge up to afterEdge (1..n) whose action was the given one, or 0.
int LastEdgeWith(const ClipTrace &trace, int afterEdge, EdgeAction action)
{
    // Searching backwards makes the latest edge win. Edges count from 1 but are stored from 0, and
    // afterEdge = 0 finds nothing.
    for (int j = afterEdge; j >= 1; --j)
        if (trace.edges[j - 1].action == action)
            return j;
    return 0;
}

} // namespace

Fraction RangeValue(const ClipTrace &trace, int afterEdge, bool enter)
{
    const int rejected = LastEdgeWith(trace, afterEdge, EdgeAction::Reject);
    const int set = LastEdgeWith(trace, afterEdge, enter ? EdgeAction::Enter : EdgeAction::Leave);
    if (rejected > 0
        && rejected >= set) // a rejection sets the range to [1, 0], and no edge after it moves it
        return Fraction{enter ? 1 : 0, 1};
    // No edge has moved this bound yet, so it still has its starting value from [0, 1].
    if (set == 0)
        return Fraction{enter ? 0 : 1, 1};
    return EdgeT(trace.edges[set - 1]);
}

Fraction ExactEnd(const ClipTrace &trace, bool start, bool vertical)
{
    const double value =
        vertical ? (start ? trace.part.y1 : trace.part.y2) : (start ? trace.part.x1 : trace.part.x2);
    const int set = LastEdgeWith(trace, EdgeCount(trace), start ? EdgeAction::Enter : EdgeAction::Leave);
    // An end no edge has moved is passed 1 instead of a DN; the sign of DN is dropped because only
    // its size matters here.
    return FractionNear(value, set > 0 ? std::fabs(trace.edges[set - 1].DN) : 1);
}

Fraction ExactPixel(const Fraction &v, bool vertical, FieldAxes axes)
{
    const double sign = vertical ? -1 : 1;
    const double axis = vertical ? axes.y : axes.x;
    // Everything is put over v's denominator before reducing. If GridStep were 20, with an axis at
    // 200 and v = 3/2, x would give (400 + 60)/2 = 230 and y (400 - 60)/2 = 170.
    return LowestTerms(axis * double(v.denominator) + sign * GridStep * double(v.numerator),
                       double(v.denominator));
}

double ExactPixelValue(const ClipTrace &trace, bool start, bool vertical, FieldAxes axes)
{
    const Fraction f = ExactPixel(ExactEnd(trace, start, vertical), vertical, axes);
    return double(f.numerator) / double(f.denominator);
}

std::vector<int> AcceptedPixels(const Fraction &exactPixel, const PixelValue &pixel)
{
    // When the exact pixel is a half but the computed value missed it, either neighbour is
    // accepted: 461/2 gives 230 and 231. A value that hit the half exactly keeps its one rounded
    // pixel.
    if (exactPixel.denominator == 2 && pixel.value != Extended(double(exactPixel.numerator) / 2)) {
        const int below = int((exactPixel.numerator - 1) / 2); // exact: the numerator is odd
        return {below, below + 1};
    }
    return {pixel.pixel};
}

// The division is done in Extended and narrowed to double only at the end.
double StoredValue(const Fraction &f)
{
    return ToDouble(Extended(double(f.numerator)) / Extended(double(f.denominator)));
}
