// Points, windows and segments in grid units, as the clipping, the field and both companions name
// them. Pure C++.
#pragma once

#include <array>
#include <cstddef>

struct GridPoint
{
    int x = 0; // signed grid units
    int y = 0;
};

inline bool operator==(const GridPoint &a, const GridPoint &b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const GridPoint &a, const GridPoint &b)
{
    return !(a == b);
}

// The window's corners V1..V4 (= C0..C3) in grid units.
using GridCorners = std::array<GridPoint, 4>;

// A window of 3 to 8 vertices V1..Vn in the order the rectangle's corners run: clockwise on the
// screen, so that the inside lies to the right of each edge V(j-1) -> Vj (V0 being Vn).
inline constexpr int kMinWindowVertices = 3;
inline constexpr int kMaxWindowVertices = 8;
struct WindowPolygon
{
    std::array<GridPoint, kMaxWindowVertices> V{};
    int count = 0;
};

inline bool operator==(const WindowPolygon &a, const WindowPolygon &b)
{
    if (a.count != b.count)
        return false;
    for (std::size_t i = 0; i < std::size_t(a.count); ++i)
        if (a.V[i] != b.V[i])
            return false;
    return true;
}
inline bool operator!=(const WindowPolygon &a, const WindowPolygon &b)
{
    return !(a == b);
}

// A window by its sides; left <= right and bottom <= top.
struct GridWindow
{
    int left = 0, bottom = 0, right = 0, top = 0;
};

// A segment from p1 to p2.
struct GridSegment
{
    GridPoint p1, p2;
};

// The window's corners C0..C3 = (L,B), (L,T), (R,T), (R,B): clockwise, as the window tool stores them.
inline GridCorners WindowCorners(const GridWindow &w)
{
    return GridCorners{GridPoint{w.left, w.bottom}, GridPoint{w.left, w.top}, GridPoint{w.right, w.top},
                       GridPoint{w.right, w.bottom}};
}

// The rectangle's corners as a window of four vertices, V1..V4 = C0..C3.
inline WindowPolygon PolygonOfCorners(const GridCorners &corners)
{
    WindowPolygon polygon;
    for (const GridPoint &c : corners)
        polygon.V[std::size_t(polygon.count++)] = c;
    return polygon;
}
