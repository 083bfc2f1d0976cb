// Drawing the scene from its state: the point marker, the segments, the clipping window and the
// full redraw.
#pragma once

#include "SceneState.h"
#include "field/Colour.h"

#include <QColor>

namespace toolkit {
class Canvas;
}

inline const QColor kMarkerColor(0, 0, 0);
inline const QColor kSegmentColor = ToQColor(SegmentColour);
inline const QColor kWindowColor = ToQColor(WindowColour);

// A small black mark centred on (x, y), filled with the brush; leaves the pen black, width 3.
void DrawPoint(toolkit::Canvas &canvas, int x, int y);

// Every segment in blue with a marker at each end, first to last.
void DrawSegments(const SceneState &scene, toolkit::Canvas &canvas);

// The window's outline from its corners, with a marker at each.
void DrawClipWindow(const SceneState &scene, toolkit::Canvas &canvas);

// The full redraw: bare grid, segments, window. Clipping results and labels are gone afterwards.
void RedrawScene(SceneState &scene, toolkit::Canvas &canvas);
