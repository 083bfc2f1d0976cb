#include "ClipPress.h"

#include "toolkit/Canvas.h"

#include <algorithm>
#include <array>

namespace {

// The node at a pixel position, or none. The table runs row by row from the node at (30, 30), so
// that is the first place looked at; the whole table is searched when the node is not there.
// Node positions are distinct: either way it is the one node at that position.
const FourRowTable::Column *FindNode(const SceneState &scene, int px, int py)
{
    const auto at = [&](const FourRowTable::Column &node) {
        return node[NodePx] == px && node[NodePy] == py;
    };
    const auto *const nodes = scene.Nodes.data();
    const int perRow = scene.VLineCount - 1;
    const int guess = (py / GridStep - 1) * perRow + px / GridStep - 1;
    if (guess >= 0 && guess < scene.NodeCount && at(nodes[guess]))
        return &nodes[guess];
    const auto *const end = nodes + scene.NodeCount;
    const auto *const node = std::find_if(nodes, end, at);
    return node == end ? nullptr : node;
}

} // namespace

std::optional<GridCorners> CornersToGrid(const SceneState &scene)
{
    GridCorners corners;
    for (int j = 0; j < 4; ++j) {
        const auto *const node = FindNode(scene, scene.WinX[j], scene.WinY[j]);
        if (!node)
            return std::nullopt;
        corners[j] = {(*node)[NodeGx], (*node)[NodeGy]};
    }
    return corners;
}

void ClipSegments(const SceneState &scene, toolkit::Canvas &canvas)
{
    if (scene.SegmentCount <= 0)
        return; // nothing to clip, and no need to look the corners up
    const std::optional<GridCorners> corners = CornersToGrid(scene);
    if (!corners)
        return;
    const ClipWindow window(*corners);
    // A run of segments is clipped, and then its visible parts are drawn.
    constexpr int kRun = 64;
    std::array<PixelLine, kRun> parts;
    for (int first = 0; first < scene.SegmentCount; first += kRun) {
        const int count = std::min<int>(kRun, scene.SegmentCount - first);
        const int shown = ClipSegmentRun(window, scene.AxisX, scene.AxisY, scene.Segments.data() + first,
                                         count, parts.data());
        for (int k = 0; k < shown; ++k) {
            const PixelLine &line = parts[static_cast<std::size_t>(k)];
            canvas.setPenColor(kClippedColor);
            canvas.moveTo(line.x1, line.y1);
            canvas.lineTo(line.x2, line.y2);
        }
    }
}
