// A scene on the standard field, as the main window has it right after start-up.
#pragma once

#include "field/Field.h"
#include "field/Grid.h"
#include "field/NodeTable.h"
#include "scene/SceneState.h"
#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

class SceneFixture : public ::testing::Test
{
protected:
    SceneFixture()
    {
        // The grid comes before the node table, as in standardField(), which sets its line counts
        // and axes before calling BuildNodeTable.
        DrawGrid(scene, canvas);
        ResizeSegments(scene, 0);
        BuildNodeTable(scene, canvas.size().width());
    }

    void addSegment(int x1, int y1, int x2, int y2)
    {
        // Growing the table first makes SegmentCount - 1 the new last column: from 0 segments the
        // count becomes 1 and column 0 is filled, in the order x1, y1, x2, y2. Coordinates must
        // fit 16 bits.
        ResizeSegments(scene, scene.SegmentCount + 1);
        scene.Segments.column(scene.SegmentCount
                              - 1) = {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                                      static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)};
    }

    void setWindow(int left, int top, int right, int bottom)
    {
        // The corners go round from left-bottom: (30, 60, 90, 120) gives (30, 120), (30, 60), (90,
        // 60), (90, 120).
        scene.WinX = {static_cast<std::int16_t>(left), static_cast<std::int16_t>(left),
                      static_cast<std::int16_t>(right), static_cast<std::int16_t>(right)};
        scene.WinY = {static_cast<std::int16_t>(bottom), static_cast<std::int16_t>(top),
                      static_cast<std::int16_t>(top), static_cast<std::int16_t>(bottom)};
    }

    // Copies the columns in table order; no segments give an empty list.
    std::vector<FourRowTable::Column> segments() const
    {
        std::vector<FourRowTable::Column> list;
        for (int i = 0; i < scene.SegmentCount; ++i)
            list.push_back(scene.Segments.column(i));
        return list;
    }

    toolkit::Canvas canvas{QSize(FieldWidth, FieldHeight)};
    SceneState scene;
};
