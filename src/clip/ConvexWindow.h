// A clipping window given as a person writes it, by its vertices in either order, checked and put
// into the order the pass takes. Pure C++, exact integer arithmetic.
//
// A window must be convex: every turn of its outline the same way, and the outline going round
// once. Repeated vertices (an edge of no length, which has no normal) and a vertex in the middle of
// an edge are taken as the rectangle takes them, and so are vertices all on one line: a window of
// no area, which the pass explains.
#pragma once

#include "field/GridShapes.h"

#include <cstdint>
#include <variant>
#include <vector>

// Why the vertices are no convex window.
struct OutlineFault
{
    enum class What {
        TurnsOtherWay, // the outline turns the other way at a vertex: not convex
        TurnsBack,     // the outline doubles back along itself at a vertex
        CrossesItself, // every turn is the same way, or the area is nil, yet the outline crosses itself
    };
    What what = What::CrossesItself;
    int vertex = 0; // 1..n as given (the first of repeated ones), for TurnsOtherWay and TurnsBack
};

// The window in the pass's order, and whether the vertices were given the other way round.
struct ConvexOutline
{
    WindowPolygon window;
    bool reversed = false;
};

// The vertices as given (count from kMinWindowVertices to kMaxWindowVertices, each within
// ±GridCoordinateLimit). Given counter-clockwise on the screen, they are reversed and the first
// stays first: V1 = v1, V2 = vn, ..., so that a rectangle given from its lower left corner either
// way has the corners the main program's window has.
std::variant<ConvexOutline, OutlineFault> ConvexWindow(const WindowPolygon &given);

// The convex hull of the points (at least one), counter-clockwise from its lowest left vertex, with
// no vertex in the middle of an edge; as many vertices as there are, which may be more than a
// window takes.
std::vector<GridPoint> ConvexHull(std::vector<GridPoint> points);

// Twice the signed area, positive when the vertices run counter-clockwise (grid y up); exact, since
// vertices lie within ±GridCoordinateLimit.
std::int64_t TwiceArea(const WindowPolygon &window);

// Whether every vertex lies on one line (or on one node): a window of no area.
bool OnOneLine(const WindowPolygon &window);
