// A worksheet for a class, written with no window: a page a problem, with the problem stated (the
// window's sides, the segment's ends, S, D, V1..V4, N1..N4), its field drawn by the program's own
// routines and an empty table to fill in, then the answer key: each problem's full table, t_enter,
// t_leave and the visible part in grid units and pixels.
#pragma once

#include "steps/core/ProblemKinds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

struct WorksheetRequest
{
    std::uint32_t seed = 0;
    std::vector<KindCount> problems{{std::nullopt, 6}};
    ProblemLevel level = ProblemLevel::Plain;

    int count() const;
};

// Paints every page onto the device, the painter open on it; false when a page could not be begun.
bool PaintWorksheet(QPagedPaintDevice &device, QPainter &painter, const WorksheetRequest &request);

// Writes the worksheet to a PDF file, whole or not at all: the reason it failed, or an empty string.
QString WriteWorksheet(const QString &path, const WorksheetRequest &request);
