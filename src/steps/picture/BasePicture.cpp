#include "BasePicture.h"

#include "clip/ClipPress.h"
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

} // namespace

BasePicture DrawBasePicture(const GridWindow &window, const std::vector<GridSegment> &segments, bool clipped,
                            const std::optional<GridPoint> &pendingEnd)
{
    BasePicture base;
    SceneState &scene = base.scene;
    toolkit::Canvas canvas(kFieldSize);
    ClearField(scene, canvas);
    BuildNodeTable(scene, kFieldSize.width());

    // C0..C3 = (L,B), (L,T), (R,T), (R,B), as the window tool stores them.
    const GridCorners corners = WindowCorners(window);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        scene.WinX[k] = ScenePixelX(base, corners[k].x);
        scene.WinY[k] = ScenePixelY(base, corners[k].y);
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
    DrawClipWindow(scene, canvas);
    if (pendingEnd)
        DrawPoint(canvas, ScenePixelX(base, pendingEnd->x), ScenePixelY(base, pendingEnd->y));
    if (clipped)
        ClipSegments(scene, canvas);
    base.image = canvas.image();
    return base;
}

BasePicture DrawBasePicture(const Problem &problem, bool clipped, const std::optional<GridPoint> &pendingEnd)
{
    return DrawBasePicture(problem.window, {problem.segment}, clipped, pendingEnd);
}
