// A worksheet for a class, written with no window: a page a problem, with the problem stated (the
// window's sides, the segment's ends, S, D, V1..V4, N1..N4), its field drawn by the program's own
// routines and an empty table to fill in, then the answer key: each problem's full table, t_enter,
// t_leave and the visible part in grid units and pixels.
#pragma once

#include "WholeFile.h"
#include "steps/core/ProblemKinds.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// Where the answer key goes: after the sheets, in a file of its own, or nowhere.
enum class KeyPlace { AfterTheSheets, OwnFile, LeftOut };

struct WorksheetRequest
{
    std::uint32_t seed = 0;
    std::vector<KindCount> problems{{std::nullopt, 6}}; // a sheet's
    ProblemLevel level = ProblemLevel::Plain;
    int variants = 1; // sheets, one a student
    KeyPlace key = KeyPlace::AfterTheSheets;
    WindowShape shape = WindowShape::Rectangle; // the problems' windows

    int count() const; // a sheet's problems
    std::vector<std::vector<Problem>> sheets() const;
};

// Paints every sheet onto the device, the painter open on it, and the key after them where it goes
// there; or the key alone. False when a page could not be begun.
// progress is told of each problem painted, on the sheets and in the key, out of all of them.
bool PaintWorksheet(QPagedPaintDevice &device, QPainter &painter, const WorksheetRequest &request,
                    const PageProgress &progress = {});
bool PaintAnswerKey(QPagedPaintDevice &device, QPainter &painter, const WorksheetRequest &request,
                    const PageProgress &progress = {});

// Writes the sheets to a PDF file, and the key to one of its own where it goes there: every file
// whole, or none of them. The file that failed and why, or nothing.
std::optional<WriteFailure> WriteWorksheet(const QString &path, const WorksheetRequest &request,
                                           const QString &keyPath = QString(),
                                           const PageProgress &progress = {});
