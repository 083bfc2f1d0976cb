// What the view says of a place of its walk beside the step's own sentence: the place's title, what
// a frame says while a new segment waits for its second end or while a step waits to be worked out,
// t as the parameter line labels it, and the overview's sentence and table.
#pragma once

#include "clip/CyrusBeck.h"
#include "steps/core/StepWalk.h"

#include <QString>
#include <QStringList>

// "Step 2 of 6", "Segment 1 of 3 · Step 2 of 6", "All segments together".
QString PlaceTitle(int segmentCount, int stepCount, const StepPlace &place);

QString PendingEndSentence(const GridPoint &firstEnd);
// In practice: what to work out at an edge's step (edge 1..n), or at the result (edge 0).
QString WorkItOutSentence(int edge);

// t at the parameter line: its fraction, and its value where that says more ("1/4 = 0.25",
// "2/9 ≈0.2222").
QString TLabel(const EdgeStep &edge);

// The overview: every segment against the window; its table a row a segment.
QString OverviewSentence(const QString &counts);
QStringList OverviewHeader();
QStringList OverviewRow(int number, const GridSegment &segment, const ClipTrace &trace);
