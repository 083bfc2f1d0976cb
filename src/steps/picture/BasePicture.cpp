#include "BasePicture.h"

#include "clip/ClipPress.h"
#include "clip/CyrusBeck.h"
#include "field/Grid.h"
#include "field/NodeTable.h"
#include "scene/SceneDrawing.h"
#include "toolkit/Canvas.h"

namespace {

constexpr QSize kFieldSize(FieldWidth, FieldHeight);

// A grid coordinate as the scene stores a pixel.
std::int16_t ScenePixelX(const BasePicture &base, int x)
{
    return static_cast<std::int16_t>(PixelX(base.axes(), x));
}

std::int16_t ScenePixelY(const BasePicture &base, int y)
{
    return static_cast<std::int16_t>(PixelY(base.axes(), y));
}

// A polygon's outline as the program draws its rectangle's: the window's colour, three pixels wide,
// a marker at each vertex.
void DrawPolygonWindow(const BasePicture &base, const WindowPolygon &polygon, toolkit::Canvas &canvas)
{
    for (int k = 0; k < polygon.count; ++k) {
        const GridPoint from = polygon.V[std::size_t(k)],
                        to = polygon.V[std::size_t((k + 1) % polygon.count)];
        canvas.setPenWidth(3);
        canvas.setPenColor(kWindowColor);
        DrawPoint(canvas, ScenePixelX(base, from.x), ScenePixelY(base, from.y));
        canvas.moveTo(ScenePixelX(base, from.x), ScenePixelY(base, from.y));
        canvas.lineTo(ScenePixelX(base, to.x), ScenePixelY(base, to.y));
    }
}

// The press's green parts against a polygon, drawn as the press draws them: from the pass's pixels.
void ClipAgainstPolygon(const BasePicture &base, const WindowPolygon &polygon,
                        const std::vector<GridSegment> &segments, toolkit::Canvas &canvas)
{
    for (const GridSegment &s : segments) {
        const ClipTrace trace = TraceClip(polygon, base.scene.AxisX, base.scene.AxisY, s.p1, s.p2);
        if (!trace.visible())
            continue;
        const PixelLine part = trace.pixels();
        canvas.setPenColor(kClippedColor);
        canvas.moveTo(part.x1, part.y1);
        canvas.lineTo(part.x2, part.y2);
    }
}

} // namespace

BasePicture DrawBasePicture(const GivenWindow &window, const std::vector<GridSegment> &segments, bool clipped,
                            const std::optional<GridPoint> &pendingEnd)
{
    BasePicture base;
    SceneState &scene = base.scene;
    toolkit::Canvas canvas(kFieldSize);
    ClearField(scene, canvas);
    BuildNodeTable(scene, kFieldSize.width());

    // A rectangle's C0..C3 = (L,B), (L,T), (R,T), (R,B), as the window tool stores them; a polygon is
    // not the program's and is drawn below as the program would draw it.
    if (const GridWindow *sides = window.sides()) {
        const GridCorners corners = WindowCorners(*sides);
        for (std::size_t k = 0; k < corners.size(); ++k) {
            scene.WinX[k] = ScenePixelX(base, corners[k].x);
            scene.WinY[k] = ScenePixelY(base, corners[k].y);
        }
    }
    if (!pendingEnd) {
        ResizeSegments(scene, static_cast<int>(segments.size()));
        for (std::size_t i = 0; i < segments.size(); ++i) {
            auto &s = scene.Segments.column(static_cast<int>(i));
            s[SegX1] = ScenePixelX(base, segments[i].p1.x);
            s[SegY1] = ScenePixelY(base, segments[i].p1.y);
            s[SegX2] = ScenePixelX(base, segments[i].p2.x);
            s[SegY2] = ScenePixelY(base, segments[i].p2.y);
        }
    }
    DrawSegments(scene, canvas);
    if (window.sides())
        DrawClipWindow(scene, canvas);
    else
        DrawPolygonWindow(base, window.pass(), canvas);
    if (pendingEnd)
        DrawPoint(canvas, ScenePixelX(base, pendingEnd->x), ScenePixelY(base, pendingEnd->y));
    if (clipped && window.sides())
        ClipSegments(scene, canvas);
    else if (clipped && !pendingEnd)
        ClipAgainstPolygon(base, window.pass(), segments, canvas);
    base.image = canvas.image();
    return base;
}

BasePicture DrawBasePicture(const Problem &problem, bool clipped, const std::optional<GridPoint> &pendingEnd)
{
    return DrawBasePicture(problem.window, {problem.segment}, clipped, pendingEnd);
}
