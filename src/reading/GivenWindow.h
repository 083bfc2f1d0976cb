// A clipping window as it was given: by its sides (a rectangle), or by its vertices (a convex
// polygon), put into the pass's order. Pure C++.
#pragma once

#include "clip/ConvexWindow.h"
#include "field/GridShapes.h"

#include <variant>

class GivenWindow
{
public:
    GivenWindow(const GridWindow &sides)
        : given_(sides)
    {}
    GivenWindow(const ConvexOutline &outline)
        : given_(outline)
    {}

    // The rectangle's sides; null for a polygon.
    const GridWindow *sides() const { return std::get_if<GridWindow>(&given_); }
    // The polygon as read; null for a rectangle.
    const ConvexOutline *outline() const { return std::get_if<ConvexOutline>(&given_); }

    // The vertices the pass takes: a rectangle's corners C0..C3, or the polygon's V1..Vn.
    WindowPolygon pass() const
    {
        if (const GridWindow *w = sides())
            return PolygonOfCorners(WindowCorners(*w));
        return outline()->window;
    }

private:
    std::variant<GridWindow, ConvexOutline> given_;
};
