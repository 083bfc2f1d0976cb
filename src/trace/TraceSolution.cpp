/*
 * Runs the clipping pass over a window's four corners and gathers the numbers of the worked
 * solution. SolveSegment copies the t values and edge steps from that trace, forms S, D and W
 * beside them, then asks ClipInGrid for the visible part and turns its ends into pixels.
 */
#include "TraceSolution.h"

namespace {

PixelCoordinate Pixel(Extended value)
{
    return PixelCoordinate{value, RoundPixel(value)};
}

} // namespace

TraceSolution SolveSegment(const TraceWindow &window, const TraceSegment &segment)
{
    const GridCorners corners = TraceCorners(window);
    const std::array<GridPoint, 4> normals = EdgeNormals(corners);
    const ClipTrace trace = TraceClip(corners, segment.p1, segment.p2);

    TraceSolution s;
    s.window = window;
    s.segment = segment;
    // S, D and W as the pass forms them: whole numbers, exact in doubles.
    s.Sx = segment.p1.x;
    s.Sy = segment.p1.y;
    // S + t·D is p1 at t = 0 and p2 at t = 1: from x = 2 to x = -3, Dx is -5.
    s.Dx = static_cast<double>(segment.p2.x) - s.Sx;
    s.Dy = static_cast<double>(segment.p2.y) - s.Sy;
    for (int j = 0; j < 4; ++j) {
        EdgeRow &row = s.edges[j];
        row.V = corners[j];
        row.N = normals[j];
        row.Wx = s.Sx - corners[j].x;
        row.Wy = s.Sy - corners[j].y;
        row.step = trace.edges[j];
    }
    s.t_enter = trace.t_enter;
    s.t_leave = trace.t_leave;

    s.startX = PixelValueX(TraceAxisX, s.Sx);
    s.startY = PixelValueY(TraceAxisY, s.Sy);
    s.endX = PixelValueX(TraceAxisX, segment.p2.x);
    s.endY = PixelValueY(TraceAxisY, segment.p2.y);

    s.visible = ClipInGrid(corners, segment.p1, segment.p2);
    // With nothing visible, the pixel ends keep their zeros, so visible has to be tested before
    // they are read.
    if (s.visible) {
        s.visibleStart = PixelEnd{Pixel(PixelValueX(TraceAxisX, s.visible->x1)),
                                  Pixel(PixelValueY(TraceAxisY, s.visible->y1))};
        s.visibleEnd = PixelEnd{Pixel(PixelValueX(TraceAxisX, s.visible->x2)),
                                Pixel(PixelValueY(TraceAxisY, s.visible->y2))};
    }
    return s;
}
