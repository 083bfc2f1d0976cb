// The drawing field that the program and both companions show, written down once: its size, where
// its axes cross, the grid points a segment end and a window corner may take, the worked example,
// and the colours they share. Pure C++.
#pragma once

#include "GridShapes.h"
#include "GridStep.h"

constexpr int FieldWidth = 600; // pixels
constexpr int FieldHeight = 540;

// The grid lines across a size, as DrawGrid counts them: the step comes before each line, so the
// last one lies at the first multiple of the step not below the size.
constexpr int GridLineCount(int size)
{
    return (size + GridStep - 1) / GridStep;
}

// Where the axes cross, in pixels, as DrawGrid derives it: on the middle grid line.
constexpr int FieldAxisX = GridLineCount(FieldWidth) / 2 * GridStep;
constexpr int FieldAxisY = GridLineCount(FieldHeight) / 2 * GridStep;

// The grid points from left to right and bottom to top, sides included.
struct GridRange
{
    int left, right, bottom, top;
    constexpr bool contains(GridPoint p) const
    {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
};

// A segment end may lie on any grid point the field shows, its top-left corner included.
constexpr GridRange SegmentEndRange{-(FieldAxisX / GridStep), (FieldWidth - 1 - FieldAxisX) / GridStep,
                                    -((FieldHeight - 1 - FieldAxisY) / GridStep), FieldAxisY / GridStep};
// A window corner must be one of the field's nodes (its node table, where the clipping looks the
// corners up): the grid points off the field's top and left edges.
constexpr GridRange WindowCornerRange{SegmentEndRange.left + 1, SegmentEndRange.right, SegmentEndRange.bottom,
                                      SegmentEndRange.top - 1};

// The worked example the companions start from and the manual pages and the README quote.
constexpr GridWindow WorkedExampleWindow{-2, -2, 4, 3};
constexpr GridSegment WorkedExampleSegment{{-5, -4}, {7, 5}};

// A colour by its red, green and blue.
struct RgbColour
{
    int red, green, blue;
};

// What the program draws and the companions draw again beside their marks.
constexpr RgbColour GridColour{0, 0, 0};
constexpr RgbColour AxisColour{255, 0, 0};
constexpr RgbColour FieldBackground{255, 255, 255};
constexpr RgbColour SegmentColour{0, 0, 255};
constexpr RgbColour WindowColour{0, 0, 0};
constexpr RgbColour VisiblePartColour{0, 128, 0}; // the press's green

// An edge's effect on the parameter range, on the step view's field and parameter line alike.
constexpr RgbColour EnteringColour{0, 150, 170};   // teal: t_enter raised
constexpr RgbColour LeavingColour{230, 120, 0};    // orange: t_leave lowered
constexpr RgbColour RejectingColour{200, 0, 120};  // magenta: the segment rejected
constexpr RgbColour ParallelColour{130, 70, 190};  // violet: parallel, no change
constexpr RgbColour NoChangeColour{120, 120, 120}; // grey
