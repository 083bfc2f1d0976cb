#include "SegmentTools.h"

#include "RandomSource.h"
#include "SceneDrawing.h"
#include "field/Grid.h"
#include "field/SnapToNode.h"
#include "toolkit/Canvas.h"

namespace {

void DrawLastSegmentLine(const SceneState &scene, toolkit::Canvas &canvas)
{
    const auto &segment = scene.Segments.column(scene.SegmentCount - 1);
    // The width is the 3 that DrawPoint has just left.
    canvas.setPenColor(kSegmentColor);
    canvas.moveTo(segment[SegX1], segment[SegY1]);
    canvas.lineTo(segment[SegX2], segment[SegY2]);
}

} // namespace

bool SegmentToolClick(SceneState &scene, toolkit::Canvas &canvas, std::int16_t X, std::int16_t Y)
{
    const PixelPoint node = SnapToNode(scene, X, Y);

    // The second click completes the last entry, as long as the half-placed one is still there.
    if (scene.PendingEnd && scene.HalfPlacedIndex >= 0) {
        DrawPoint(canvas, node.x, node.y);
        scene.PendingEnd = 0;
        scene.HalfPlacedIndex = -1;
        auto &last = scene.Segments.column(scene.SegmentCount - 1);
        last[SegX2] = node.x;
        last[SegY2] = node.y;
        DrawLastSegmentLine(scene, canvas);
        return true;
    }

    if (scene.SegmentCount >= kMaxSegments)
        return false;
    DrawPoint(canvas, node.x, node.y);
    scene.PendingEnd = 1;
    ResizeSegments(scene, scene.SegmentCount + 1);
    scene.HalfPlacedIndex = scene.SegmentCount - 1;
    auto &last = scene.Segments.column(scene.SegmentCount - 1);
    last[SegX1] = node.x;
    last[SegY1] = node.y;
    return true;
}

bool AddRandomSegment(SceneState &scene, toolkit::Canvas &canvas, RandomSource &random)
{
    if (scene.SegmentCount >= kMaxSegments)
        return false;
    ResizeSegments(scene, scene.SegmentCount + 1);
    random.Reseed();

    const int width = canvas.size().width();
    const int height = canvas.size().height();
    // Points from 30 up to the last pixel always fall inside a grid cell, so each end lands on
    // the node of its cell and every node is equally likely. Drawn in the order x1, y1, x2, y2.
    const auto randomNode = [&] {
        const int x = GridStep + random.Next(width - GridStep);
        const int y = GridStep + random.Next(height - GridStep);
        return SnapToNode(scene, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    };
    const PixelPoint start = randomNode();
    const PixelPoint end = randomNode();

    auto &last = scene.Segments.column(scene.SegmentCount - 1);
    last = {start.x, start.y, end.x, end.y};
    DrawPoint(canvas, start.x, start.y);
    DrawPoint(canvas, end.x, end.y);
    DrawLastSegmentLine(scene, canvas);
    return true;
}

bool DeleteLastSegment(SceneState &scene, toolkit::Canvas &canvas)
{
    if (scene.SegmentCount == 0)
        return false;
    ResizeSegments(scene, scene.SegmentCount - 1);
    canvas.fillWhiteness(QRect(QPoint(0, 0), canvas.size()));
    DrawGrid(scene, canvas);
    DrawSegments(scene, canvas);
    DrawClipWindow(scene, canvas);
    return true;
}

void ClearSegments(SceneState &scene, toolkit::Canvas &canvas)
{
    ResizeSegments(scene, 0);
    ClearField(scene, canvas);
}
