// What the step view shows at one place of its walk, read from the pass's record: the field (the
// program's own picture with the step's marks over it), the parameter line, the title, the
// sentence, the table and the problem stated. The window and the exported pages show one frame.
#pragma once

#include "BasePicture.h"
#include "ParameterPicture.h"
#include "StepPicture.h"
#include "TableContent.h"
#include "steps/core/StepWalk.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Practice;

struct StepFrame
{
    bool overview = false;
    bool withheld = false; // in practice, a step the student has not worked out yet
    BasePicture base;
    ClipTrace trace;     // the segment's pass; at the overview, that of none
    StepPicture picture; // laid out
    ParameterState parameters;
    QString title;
    QString sentence;
    TableContent table;
    QStringList statement;  // the problem: the window, the segment, S, D and what comes out
    bool endsShown = false; // the visible part's ends, magnified at the result
};

// The frame at a place of the walk over the segments (at least one) against the window. While a new
// segment waits for its second end (pendingEnd), the field shows that end and nothing of the pass.
// In practice a step not yet worked out gives nothing of itself away: the givens are stated, the
// rows worked out so far filled in, the row being worked as typed, no mark, move or word of its own.
StepFrame FrameAt(const GivenWindow &window, const std::vector<GridSegment> &segments, const StepPlace &place,
                  const std::optional<GridPoint> &pendingEnd = {}, const Practice *practice = nullptr);
