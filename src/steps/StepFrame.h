// What the step view shows at one place of its walk, read from the pass's record: the field (the
// program's own picture with the step's marks over it), the parameter line, the title, the
// sentence, the table and the problem stated. The window and the exported pages show one frame.
#pragma once

#include "ParameterLine.h"
#include "StepPicture.h"
#include "StepWalk.h"
#include "StepsScene.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

#include <optional>
#include <vector>

// A table as the view shows it: a header and rows of cells, one row tinted.
struct TableContent
{
    QStringList header;
    std::vector<QStringList> rows;
    int highlighted = -1; // the row tinted, if any
    QColor highlight;
    std::vector<double> shares; // on paper, each column's share of the width, where the text does not decide
};

class PracticeSheet;

// In practice: the student's sheet of the segment shown, and the cells of its rows as they are typed
// (W, D·N, W·N, t and the effect's words), for copies and exports of the sheet as it stands.
struct PracticeView
{
    const PracticeSheet *sheet = nullptr;
    std::array<QStringList, 4> typed;
};

struct StepFrame
{
    bool overview = false;
    bool withheld = false; // in practice, a step the student has not worked out yet
    StepsBase base;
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
StepFrame FrameAt(const GridWindow &window, const std::vector<GridSegment> &segments, const StepPlace &place,
                  const std::optional<GridPoint> &pendingEnd = {}, const PracticeView *practice = nullptr);

// The pass's table at a step: the rows of edges 1..done filled, that of edge tinted with its effect's
// colour (none for 0).
TableContent PassTable(const ClipTrace &trace, int edge, int done);

// The problem stated, in grid units and pixels: the window; the segment, S and D; t_enter,
// t_leave and the visible part. The overview's: the window, how many segments, how many visible.
QStringList SegmentStatement(const GridWindow &window, const ClipTrace &trace, int AxisX, int AxisY);
// What a problem gives a student to work from: the window and the segment as above, the corners
// V1..V4 and the inner normals N1..N4.
QStringList GivensStatement(const GridWindow &window, const ClipTrace &trace, int AxisX, int AxisY);
QStringList OverviewStatement(const GridWindow &window, const std::vector<ClipTrace> &traces, int AxisX,
                              int AxisY);

// The table as text for a handout: the statement's lines, an empty line, then the header and the
// rows, their cells separated by tabs.
QString TabSeparated(const QStringList &statement, const TableContent &table);
