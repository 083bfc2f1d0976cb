// The whole scene: the field's grid and node table, the segment list, the clipping window, the
// window tool's drag points and the segment tool's pending flag.
#pragma once

#include "field/FieldState.h"

#include <array>
#include <cstdint>
#include <optional>

// Rows of the segment list: the start (x1, y1) and the end (x2, y2) in field pixels.
enum SegmentRow { SegX1 = 0, SegY1 = 1, SegX2 = 2, SegY2 = 3 };
using SegmentList = FourRowTable;

// The window tool's drag points. The flags record which of them the current drag has set, so
// that nothing reads a point that no event of this drag has given.
struct DragState
{
    std::int16_t DragStartX = 0;
    std::int16_t DragStartY = 0;
    std::int16_t DragCurX = 0;
    std::int16_t DragCurY = 0;
    bool StartSet = false;    // a mouse-down since the tool went on
    bool MovedInDrag = false; // a left-button move since that mouse-down
};

struct SceneState : FieldState
{
    SegmentList Segments;
    std::int16_t SegmentCount = 0;
    std::uint8_t PendingEnd = 0; // 1 while a segment waits for its second click
    // Index of the half-placed segment while it is still in the list, else -1. Deleting or
    // clearing can remove it while PendingEnd stays set; the next click then starts anew.
    int HalfPlacedIndex = -1;

    // The clipping window's corners C0..C3: left-bottom, left-top, right-top, right-bottom.
    std::array<std::int16_t, 4> WinX{};
    std::array<std::int16_t, 4> WinY{};

    // Exists only while the window tool's button has made it.
    std::optional<DragState> Drag;
};

// The most segments the signed 16-bit count can hold.
constexpr int kMaxSegments = INT16_MAX;

// Resizes the segment list and its count together, so that they always agree.
void ResizeSegments(SceneState &scene, int count);
