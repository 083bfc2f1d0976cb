// Cyrus–Beck clipping of one segment against the clipping window, with no Qt.
//
// Pixels: x to the right, y down. Grid: origin at pixel (AxisX, AxisY), one grid unit is GridStep
// pixels, grid y grows up. The window is given by its four corners C0..C3 in grid units, stored as
// V1..V4 (element j-1 holds Vj = C(j-1)); normally C0 = (L,B), C1 = (L,T), C2 = (R,T), C3 = (R,B),
// which runs clockwise on the screen.
//
// The arithmetic is fixed to the last pixel. Every stored quantity (segment ends, direction,
// t values, moved ends) is a double; a quotient t = -WN/DN and a moved end's coordinate s + t*d
// are formed in the Extended type (a 64-bit significand) and rounded to double when stored; a
// pixel coordinate Axis + 30*x is formed in the Extended type and rounded straight to the nearest
// integer, halves to even. Plain double arithmetic gives a different pixel in some cases where a
// clipped end falls on a half pixel, so the extended steps are not an optional refinement.
#pragma once

#include "Extended.h"
#include "field/GridStep.h"

#include <array>
#include <optional>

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

// A segment in integer pixels.
struct PixelLine
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

inline bool operator==(const PixelLine &a, const PixelLine &b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
inline bool operator!=(const PixelLine &a, const PixelLine &b)
{
    return !(a == b);
}

// A segment in grid units, as the clipping stores it (doubles).
struct GridLine
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// What one edge did to the parameter range.
enum class EdgeAction {
    Nothing, // parallel and on the inner side, or a t that narrows nothing
    Enter,   // t_enter was raised to t
    Leave,   // t_leave was lowered to t
    Reject,  // the segment cannot be visible: t_enter := 1, t_leave := 0
};

// The numbers one edge produced. t is only formed when DN != 0 (hasT).
struct EdgeStep
{
    double DN = 0;
    double WN = 0;
    bool hasT = false;
    double t = 0;
    EdgeAction action = EdgeAction::Nothing;
};

// The whole parameter pass over edges 1..4, and the range it leaves.
struct ClipTrace
{
    std::array<EdgeStep, 4> edges{};
    double t_enter = 0;
    double t_leave = 1;
    bool visible() const { return t_enter < t_leave; }
};

// Inner normals N1..N4 (element j-1 holds Nj) of edges 1..4, edge j running from V(j-1) to Vj
// with V0 standing for V4: Nj = (Vj.y - V(j-1).y, V(j-1).x - Vj.x), not normalised.
// Edge j's reference point is Vj.
std::array<GridPoint, 4> EdgeNormals(const GridCorners &corners);

// A pixel position to grid units with truncating integer division:
// (px/30 - AxisX/30, AxisY/30 - py/30).
GridPoint PixelToGrid(int AxisX, int AxisY, int px, int py);

// The pixel coordinate AxisX + 30*x or AxisY - 30*y formed in the Extended type, before rounding.
Extended PixelValueX(int AxisX, double x);
Extended PixelValueY(int AxisY, double y);

// A pixel value to its pixel: the nearest integer, halves to the even neighbour.
int RoundPixel(const Extended &value);

// Grid coordinates to pixels: the two above in turn.
int GridToPixelX(int AxisX, double x);
int GridToPixelY(int AxisY, double y);

// Runs edges 1..4 for the segment p1 -> p2 (grid units). A rejection does not stop the pass.
ClipTrace TraceClip(const GridCorners &corners, GridPoint p1, GridPoint p2);

// The visible part of p1 -> p2 in grid units, or nothing when t_enter >= t_leave. Ends are moved
// from the saved start: P1 = S + t_enter*D when t_enter > 0, P2 = S + t_leave*D when t_leave < 1.
std::optional<GridLine> ClipInGrid(const GridCorners &corners, GridPoint p1, GridPoint p2);

// One segment given by its pixel ends, clipped against the window: its ends to grid units, the
// pass, the visible part back to pixels; nothing when no part is visible.
std::optional<PixelLine> ClipSegment(const GridCorners &corners, int AxisX, int AxisY, int x1, int y1, int x2,
                                     int y2);
