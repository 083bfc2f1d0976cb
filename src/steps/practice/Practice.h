// The practice of the problem being worked, in one object: a sheet for each segment and the rows as
// the student typed them, the row the editors hold, and how far the walk may go. The window shows
// it and holds none of it. Pure C++.
#pragma once

#include "PracticeSheet.h"
#include "steps/core/StepWalk.h"

#include <optional>
#include <vector>

class Practice
{
public:
    Practice(int segmentCount, int edgeCount);

    PracticeSheet &sheet(int segment) { return m_sheets[std::size_t(segment)]; }
    const PracticeSheet &sheet(int segment) const { return m_sheets[std::size_t(segment)]; }

    // Edge 1..n's row of a segment as typed so far.
    const RowAnswer &typed(int segment, int edge) const;
    void type(int segment, int edge, const RowAnswer &row);

    // The row the editors hold (edge 0: the result's form), if any. edit says whether that is another
    // row than before: the editors then take what was typed there.
    struct Row
    {
        int segment = 0, edge = 0;
    };
    std::optional<Row> editing() const { return m_editing; }
    bool edit(int segment, int edge);
    void stopEditing() { m_editing.reset(); }

    // Work on a segment that a new problem would throw away: a check or a row shown, or a row typed
    // in, while its result is not settled.
    bool unfinished(int segment) const;

    // Whether a place is worked out (the overview always is), and the place nearest the target that
    // the walk reaches without passing a step not worked out.
    bool settledAt(const StepWalk &walk, const StepPlace &place) const;
    StepPlace reachable(const StepWalk &walk, const StepPlace &target) const;

private:
    std::vector<PracticeSheet> m_sheets;
    std::vector<std::vector<RowAnswer>> m_typed; // a segment's rows, an edge's each
    std::optional<Row> m_editing;
};
