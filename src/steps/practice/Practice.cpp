/*
 * Keeps, for each segment, a sheet that tells which steps are settled and the rows as typed, and
 * holds the walk back at unsettled steps. Segments count from 0, edges from 1.
 */
#include "Practice.h"

Practice::Practice(int segmentCount, int edgeCount)
    : m_sheets(std::size_t(segmentCount), PracticeSheet(edgeCount))
    , m_typed(std::size_t(segmentCount), std::vector<RowAnswer>(std::size_t(edgeCount)))
{}

const RowAnswer &Practice::typed(int segment, int edge) const
{
    return m_typed[std::size_t(segment)][std::size_t(edge - 1)];
}

void Practice::type(int segment, int edge, const RowAnswer &row)
{
    m_typed[std::size_t(segment)][std::size_t(edge - 1)] = row;
}

bool Practice::edit(int segment, int edge)
{
    // Compared before m_editing is overwritten: true for the first edit or a change of row, false
    // while the same row goes on.
    const bool another = !m_editing || m_editing->segment != segment || m_editing->edge != edge;
    m_editing = Row{segment, edge};
    return another;
}

bool Practice::unfinished(int segment) const
{
    const PracticeSheet &s = sheet(segment);
    if (s.resultSettled())
        return false;
    if (s.begun())
        return true;
    // Typed cells alone count as unfinished work, even on a sheet not begun.
    for (const RowAnswer &row : m_typed[std::size_t(segment)])
        if (!row.w.empty() || !row.dn.empty() || !row.wn.empty() || !row.t.empty() || row.edgeCase
            || row.action)
            return true;
    return false;
}

bool Practice::settledAt(const StepWalk &walk, const StepPlace &place) const
{
    return walk.isOverview(place) || sheet(place.segment).stepSettled(place.step);
}

StepPlace Practice::reachable(const StepWalk &walk, const StepPlace &target) const
{
    // The target itself is not tested, so an unsettled step can be reached once all before it are
    // settled.
    for (StepPlace p = walk.first(); p != target; p = walk.next(p))
        if (!settledAt(walk, p))
            return p;
    return target;
}
