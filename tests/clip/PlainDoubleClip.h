// The same clipping done entirely in plain double: t = -WN/DN, s + t*d and Axis + 30*x each
// rounded to double, then to the nearest integer. This is what the program would draw without
// the extended steps; the tests and the half-pixel search compare the real clipping against it.
#pragma once

#include "clip/CyrusBeck.h"

#include <cmath>
#include <optional>

namespace plain_double {

struct Point
{
    double x = 0;
    double y = 0;
};

// Kept out of line and the operands passed through volatile so that neither the optimiser nor
// an extended-precision evaluation can change the double rounding of each step.
inline double Quotient(double a, double b)
{
    volatile double r = a / b;
    return r;
}
inline double Product(double a, double b)
{
    volatile double r = a * b;
    return r;
}
inline double Sum(double a, double b)
{
    volatile double r = a + b;
    return r;
}

// The visible part of the grid segment p1 -> p2, its ends as plain double computes them.
inline std::optional<GridLine> ClipInGrid(const GridCorners &V, GridPoint p1, GridPoint p2)
{
    const Point S{double(p1.x), double(p1.y)};
    const Point E{double(p2.x), double(p2.y)};
    const Point D{E.x - S.x, E.y - S.y};

    double tEnter = 0, tLeave = 1;
    for (int j = 0; j < 4; ++j) {
        const GridPoint &prev = V[(j + 3) % 4];
        const GridPoint &cur = V[j];
        const Point N{double(cur.y - prev.y), double(prev.x - cur.x)};
        const Point W{S.x - cur.x, S.y - cur.y};
        const double DN = D.x * N.x + D.y * N.y;
        const double WN = W.x * N.x + W.y * N.y;
        bool reject = false;
        if (DN == 0) {
            reject = WN < 0;
        } else {
            const double t = Quotient(-WN, DN);
            if (DN > 0) {
                if (t > 1)
                    reject = true;
                else if (t > tEnter)
                    tEnter = t;
            } else {
                if (t < 0)
                    reject = true;
                else if (t < tLeave)
                    tLeave = t;
            }
        }
        if (reject) {
            tEnter = 1;
            tLeave = 0;
        }
    }
    if (!(tEnter < tLeave))
        return std::nullopt;

    GridLine line{S.x, S.y, E.x, E.y};
    if (tEnter > 0) {
        line.x1 = Sum(S.x, Product(tEnter, D.x));
        line.y1 = Sum(S.y, Product(tEnter, D.y));
    }
    if (tLeave < 1) {
        line.x2 = Sum(S.x, Product(tLeave, D.x));
        line.y2 = Sum(S.y, Product(tLeave, D.y));
    }
    return line;
}

inline std::optional<PixelLine> Clip(const std::optional<GridCorners> &corners, int AxisX, int AxisY, int x1,
                                     int y1, int x2, int y2)
{
    if (!corners)
        return std::nullopt;
    const int step = GridStep;
    const GridPoint p1{x1 / step - AxisX / step, AxisY / step - y1 / step};
    const GridPoint p2{x2 / step - AxisX / step, AxisY / step - y2 / step};
    const std::optional<GridLine> line = plain_double::ClipInGrid(*corners, p1, p2);
    if (!line)
        return std::nullopt;
    auto px = [&](double x) { return int(std::nearbyint(Sum(AxisX, Product(step, x)))); };
    auto py = [&](double y) { return int(std::nearbyint(Sum(AxisY, -Product(step, y)))); };
    return PixelLine{px(line->x1), py(line->y1), px(line->x2), py(line->y2)};
}

} // namespace plain_double
