// The window cyrusbeck-trace works against, as it was given: by its sides (--window), or by its
// vertices (--polygon), put into the pass's order.
#pragma once

#include "clip/ConvexWindow.h"
#include "field/GridShapes.h"

#include <variant>

struct TraceWindow
{
    TraceWindow(const GridWindow &sides)
        : given(sides)
    {}
    TraceWindow(const ConvexOutline &outline)
        : given(outline)
    {}

    // The vertices the pass takes: a rectangle's corners C0..C3, or the polygon's V1..Vn.
    WindowPolygon pass() const
    {
        if (const GridWindow *sides = std::get_if<GridWindow>(&given))
            return PolygonOfCorners(WindowCorners(*sides));
        return std::get<ConvexOutline>(given).window;
    }

    std::variant<GridWindow, ConvexOutline> given;
};
