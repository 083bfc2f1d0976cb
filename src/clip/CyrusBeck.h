// Cyrus–Beck clipping of one segment against a convex clipping window, with no Qt.
//
// Pixels: x to the right, y down. Grid: origin at pixel (AxisX, AxisY), one grid unit is GridStep
// pixels, grid y grows up. The window is a convex polygon V1..Vn in grid units (WindowPolygon),
// clockwise on the screen. The main program's window is a rectangle given by its four corners
// C0..C3, stored as V1..V4 (element j-1 holds Vj = C(j-1)); normally C0 = (L,B), C1 = (L,T),
// C2 = (R,T), C3 = (R,B).
//
// The arithmetic is fixed to the last pixel. Every stored quantity (S, D, W, the t values, moved
// points) is a double; a quotient t = -WN/DN and a moved point's coordinate s + t*d are formed in
// the Extended type (a 64-bit significand) and rounded to double when stored; a pixel coordinate
// Axis + 30*x is formed in the Extended type and rounded straight to the nearest integer, halves to
// even. Plain double arithmetic gives a different pixel in some cases where a clipped end falls on
// a half pixel, so the extended steps are not an optional refinement.
//
// One pass, TraceClip, forms every number: the press draws from its record, and the companions
// print and draw the same record.
#pragma once

#include "Extended.h"
#include "field/GridShapes.h"
#include "field/GridStep.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <new>
#include <optional>
#include <type_traits>

// Every grid coordinate handed to the pass (vertices and segment ends) lies within
// ±GridCoordinateLimit, and the axes within ±GridStep * GridCoordinateLimit. Then a side's length
// and a normal's components fit an int, W·N and D·N stay far below 2^53 so that they are exact, and
// every pixel of the visible part fits an int. The field's nodes lie within a few dozen units.
constexpr int GridCoordinateLimit = 1000000;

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

// A point or vector in grid units as the pass stores it: S, D, W, S + t·D.
struct GridVector
{
    double x = 0, y = 0;
};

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

// One edge's row of the worked solution. Edge j runs from V(j-1) to Vj (V0 being Vn) and Vj is its
// reference point. t and the point S + t·D are only formed when DN != 0 (hasT).
struct EdgeStep
{
    GridPoint V;  // the edge's vertex Vj
    GridPoint N;  // its inner normal Nj, (0, 0) for an edge of no length
    GridVector W; // S - Vj
    double DN = 0;
    double WN = 0;
    bool hasT = false;
    double t = 0;
    GridVector point; // S + t·D, where the segment's line crosses the edge's line
    EdgeAction action = EdgeAction::Nothing;
    double t_enter = 0; // the range as this edge leaves it
    double t_leave = 1;
};

// A pixel coordinate: the value formed in the Extended type, and the pixel it rounds to.
struct PixelValue
{
    Extended value = 0;
    int pixel = 0;
};

struct PixelEnd
{
    PixelValue x, y;
};

// The record's rows, one an edge, V1..Vn's, in order. They are kept in place, with room for the
// largest window, and only the rows added are ever written: the press clips tens of thousands of
// segments a frame, each with a record of its own, and allocates nothing.
class EdgeSteps
{
public:
    std::size_t size() const { return count_; }
    void push_back(const EdgeStep &row)
    {
        assert(count_ < std::size_t(kMaxWindowVertices));
        new (&rows_.row[count_++]) EdgeStep(row);
    }
    EdgeStep &operator[](std::size_t j)
    {
        assert(j < count_);
        return rows_.row[j];
    }
    const EdgeStep &operator[](std::size_t j) const
    {
        assert(j < count_);
        return rows_.row[j];
    }
    EdgeStep *begin() { return rows_.row; }
    EdgeStep *end() { return rows_.row + count_; }
    const EdgeStep *begin() const { return rows_.row; }
    const EdgeStep *end() const { return rows_.row + count_; }

private:
    // Copied as bytes, rows not yet added included.
    static_assert(std::is_trivially_copyable_v<EdgeStep> && std::is_trivially_destructible_v<EdgeStep>);
    union Rows {
        Rows() {}
        EdgeStep row[kMaxWindowVertices];
    };
    Rows rows_;
    std::size_t count_ = 0;
};

// The record of one segment's pass: everything a student writes down and a picture marks.
struct ClipTrace
{
    GridVector S, D;
    EdgeSteps edges; // none until a pass adds them
    double t_enter = 0;
    double t_leave = 1;
    bool visible() const { return t_enter < t_leave; }

    // Only when visible: the visible part in grid units (ends moved from the saved start S), and
    // its ends on the field.
    GridLine part;
    PixelEnd start, end;
    PixelLine pixels() const { return {start.x.pixel, start.y.pixel, end.x.pixel, end.y.pixel}; }
};

// The inner normal of the edge from `from` to `to` on a window whose vertices run clockwise on the
// screen: (to.y - from.y, from.x - to.x), not normalised; (0, 0) for an edge of no length.
GridPoint InnerNormal(GridPoint from, GridPoint to);

// The rectangle's inner normals N1..N4 (element j-1 holds Nj) of edges 1..4, edge j running from
// V(j-1) to Vj with V0 standing for V4.
std::array<GridPoint, 4> EdgeNormals(const GridCorners &corners);

// A pixel position to grid units with truncating integer division:
// (px/30 - AxisX/30, AxisY/30 - py/30).
GridPoint PixelToGrid(int AxisX, int AxisY, int px, int py);

// The pixel coordinate AxisX + 30*x or AxisY - 30*y: the value formed in the Extended type, and
// the pixel it rounds to. The pixel must fit an int.
PixelValue GridToPixelX(int AxisX, double x);
PixelValue GridToPixelY(int AxisY, double y);

// The pass over edges 1..n for the segment p1 -> p2 (grid units), on a field whose axes cross at
// pixel (AxisX, AxisY). A rejection does not stop the pass. When a part is visible its ends are
// moved from the saved start: P1 = S + t_enter*D when t_enter > 0, P2 = S + t_leave*D when
// t_leave < 1, and converted to pixels. The window must hold 3 to 8 vertices.
ClipTrace TraceClip(const WindowPolygon &window, int AxisX, int AxisY, GridPoint p1, GridPoint p2);

// The same pass on the rectangle's corners.
inline ClipTrace TraceClip(const GridCorners &corners, int AxisX, int AxisY, GridPoint p1, GridPoint p2)
{
    return TraceClip(PolygonOfCorners(corners), AxisX, AxisY, p1, p2);
}

// One segment given by its pixel ends, clipped against the window: its ends to grid units, the
// pass, the visible part's pixels; nothing when no part is visible.
std::optional<PixelLine> ClipSegment(const GridCorners &corners, int AxisX, int AxisY, int x1, int y1, int x2,
                                     int y2);
