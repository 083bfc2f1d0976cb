// The clipping-window tool: press on the field, drag with the left button while a rubber band
// follows the snapped pointer, release to set the window's corners.
#pragma once

#include "SceneState.h"
#include "toolkit/MouseInput.h"

#include <array>

namespace toolkit {
class Canvas;
}

// The corners of the rectangle spanned by two nodes, clockwise from the left-bottom one:
// (L, B), (L, T), (R, T), (R, B).
std::array<PixelPoint, 4> CornersFromDrag(PixelPoint start, PixelPoint current);

// A mouse-down, any button: the snapped position becomes the drag's start and gets a marker.
void WindowToolMouseDown(SceneState &scene, toolkit::Canvas &canvas, std::int16_t X, std::int16_t Y);

// A move: with the left button held, the field is cleared and redrawn with the rubber band.
void WindowToolMouseMove(SceneState &scene, toolkit::Canvas &canvas, toolkit::ShiftState shift,
                         std::int16_t X, std::int16_t Y);

// A release, any button: the dragged rectangle becomes the window, unless the release lies on
// the start's own grid line or no move of this drag has set the rubber band's corner.
void WindowToolMouseUp(SceneState &scene, std::int16_t X, std::int16_t Y);
