/*
 * Builds everything the step view shows for one place in the walk through the segments: base
 * picture, marks, title, statement, sentence, table and parameter line. A place past the last
 * segment gives the overview of all of them; any other is built from a trace of one segment. The
 * base picture comes first, since its axes feed the trace, the marks and the statement. Practice
 * can hold a step back, and a pending first end cuts the frame short before any marks are made.
 */
#include "StepFrame.h"

#include "steps/core/Problem.h"
#include "steps/practice/Practice.h"
#include "steps/words/FrameWords.h"
#include "steps/words/PracticeWords.h"
#include "steps/words/Statements.h"
#include "steps/words/StepSentences.h"
#include "steps/words/TableWords.h"

#include <algorithm>

namespace {

// The parameter line as edges 1..done leave the range, with the t of the edge worked (0 for none).
ParameterState ParametersAt(const ClipTrace &trace, int edge, int done)
{
    // Edges are numbered from 1, so the range after edge done is in edges[done - 1]; with done = 2
    // it is read from edges[1]. With none done it is the whole interval, 0 to 1.
    ParameterState state;
    state.tEnter = done > 0 ? trace.edges[std::size_t(done - 1)].t_enter : 0;
    state.tLeave = done > 0 ? trace.edges[std::size_t(done - 1)].t_leave : 1;
    state.tEnterText = RangeFraction(trace, done, true);
    state.tLeaveText = RangeFraction(trace, done, false);
    // An edge without a t leaves state.t empty, and the parameter line then draws no mark for it.
    if (edge != 0 && trace.edges[std::size_t(edge - 1)].hasT) {
        const EdgeStep &e = trace.edges[std::size_t(edge - 1)];
        state.t = e.t;
        state.tText = TLabel(e);
        state.tColour = EffectColour(e);
    }
    return state;
}

StepFrame OverviewFrame(const GivenWindow &window, const std::vector<GridSegment> &segments)
{
    const int count = int(segments.size());
    StepFrame frame;
    frame.overview = true;
    frame.base = DrawBasePicture(window, segments, true);
    const FieldAxes axes = frame.base.axes();
    frame.picture = PictureOfOverview(window, segments, axes);
    LayOutLabels(frame.picture);
    // A segment index equal to count is how a place names the overview, the same test FrameAt
    // makes.
    frame.title = PlaceTitle(count, StepCount(EdgeCount(window)), StepPlace{count, 0});
    std::vector<ClipTrace> traces;
    frame.table.header = OverviewHeader();
    for (int i = 0; i < count; ++i) {
        traces.push_back(TraceProblem(Problem{window, segments[std::size_t(i)]}, axes));
        frame.table.rows.push_back(OverviewRow(i + 1, segments[std::size_t(i)], traces.back()));
    }
    frame.statement = OverviewStatement(window, traces, axes);
    // The sentence is made from the statement's last entry, so the statement has to be filled in
    // first.
    frame.sentence = OverviewSentence(frame.statement.back());
    return frame;
}

// In practice, a step not yet worked out: the rows before it filled in, its own as typed.
void Withhold(StepFrame &frame, const Practice &practice, int segment, int edge)
{
    // For edge 3 the rows of edges 1 and 2 count as worked. A withheld step with no edge of its
    // own has every edge worked, and only its sentence asks for something.
    const int worked = edge != 0 ? edge - 1 : EdgeCount(frame.trace);
    // Passing 0 as the edge keeps the current t off the parameter line, where it would give the
    // answer away.
    frame.parameters = ParametersAt(frame.trace, 0, worked);
    frame.sentence = WorkItOutSentence(edge);
    frame.table = PassTable(frame.trace, 0, worked);
    if (edge == 0)
        return;
    QStringList &row = frame.table.rows[std::size_t(edge - 1)];
    // Column 0 keeps what the table put there, so typed cell 0 goes into column 1. Cells that were
    // not typed come back from value() as empty strings, which blanks them in the row.
    const QStringList typed = TypedRowCells(practice.typed(segment, edge));
    for (int c = 1; c < row.size(); ++c)
        row[c] = typed.value(c - 1);
}

} // namespace

// The order matters: the base picture gives the axes, the axes give the trace, and the rest reads
// the trace. There are two early returns, for a pending end and for a withheld step, and both
// leave endsShown as the frame was created with.
StepFrame FrameAt(const GivenWindow &window, const std::vector<GridSegment> &segments, const StepPlace &place,
                  const std::optional<GridPoint> &pendingEnd, const Practice *practice)
{
    const int count = int(segments.size());
    if (place.segment == count && !pendingEnd)
        return OverviewFrame(window, segments);

    StepFrame frame;
    // With a pending end the place may already be one past the list: for 3 segments, place 3 falls
    // back to index 2, and the last segment stands in for the one not finished.
    const int segmentIndex = std::min(place.segment, count - 1);
    const GridSegment &segment = segments[std::size_t(segmentIndex)];
    const int edges = EdgeCount(window);
    const bool result = place.step == StepCount(edges) - 1;
    const PracticeSheet *sheet = practice ? &practice->sheet(segmentIndex) : nullptr;
    // Only a step practice has not settled is withheld, and never while an end is pending. A
    // withheld frame therefore implies that practice is not null, which the call to Withhold
    // relies on.
    frame.withheld = sheet && !pendingEnd && !sheet->stepSettled(place.step);
    // The clipped part is drawn on the last step only, and not while that step is withheld, since
    // the picture would show the result.
    frame.base = DrawBasePicture(window, {segment}, result && !pendingEnd && !frame.withheld, pendingEnd);
    const FieldAxes axes = frame.base.axes();
    frame.trace = TraceProblem(Problem{window, segment}, axes);
    frame.title = PlaceTitle(count, StepCount(edges), place);
    // This depends on the result being settled, not the current step, so in practice the shorter
    // statement stays even on edges already worked out.
    frame.statement = sheet && !sheet->resultSettled() ? GivensStatement(window, frame.trace, axes)
                                                       : SegmentStatement(window, frame.trace, axes);
    if (pendingEnd) {
        // While the new segment waits for its second end nothing of the old one is explained.
        frame.parameters = ParametersAt(frame.trace, 0, 0);
        frame.sentence = PendingEndSentence(*pendingEnd);
        frame.table = PassTable(frame.trace, 0, 0);
        return frame;
    }
    const int edge = EdgeOfStep(place.step, edges), done = EdgesDone(place.step, edges);
    frame.picture = PictureOfStep(frame.trace, axes, place.step, frame.withheld);
    // Labels are laid out once the picture has all its marks, for withheld steps too.
    LayOutLabels(frame.picture);
    if (frame.withheld) {
        Withhold(frame, *practice, segmentIndex, edge);
        return frame;
    }
    frame.parameters = ParametersAt(frame.trace, edge, done);
    frame.sentence = StepSentence(frame.trace, place.step);
    frame.table = PassTable(frame.trace, edge, done);
    // A segment that is wholly outside has no visible ends to show, even on the result step.
    frame.endsShown = result && frame.trace.visible();
    return frame;
}
