/*
 * Maps one place on the walk to another, with the overview held as segment m_count, step 0. The
 * walk keeps no current position: callers pass a place in and take the new one.
 */
#include "StepWalk.h"

#include <algorithm>

StepPlace StepWalk::next(const StepPlace &p) const
{
    if (p == last())
        return p;
    if (p.step < m_steps - 1)
        return {p.segment, p.step + 1};
    // From the last segment's result this gives m_count, the overview; a lone segment's result has
    // already returned as last().
    return {p.segment + 1, 0};
}

StepPlace StepWalk::back(const StepPlace &p) const
{
    if (p == first())
        return p;
    if (isOverview(p))
        return {m_count - 1, m_steps - 1};
    if (p.step > 0)
        return {p.segment, p.step - 1};
    return {p.segment - 1, m_steps - 1};
}

StepPlace StepWalk::end(const StepPlace &p) const
{
    if (isOverview(p) || p.step == m_steps - 1)
        return last();
    return {p.segment, m_steps - 1};
}

StepPlace StepWalk::home(const StepPlace &p) const
{
    if (isOverview(p) || p.step == 0)
        return first();
    return {p.segment, 0};
}

StepPlace StepWalk::clamped(const StepPlace &p) const
{
    // With two segments, segment 5 becomes 2, the overview; with one it becomes 0.
    const int segment = std::clamp(p.segment, 0, hasOverview() ? m_count : m_count - 1);
    if (segment == m_count)
        return {segment, 0};
    return {segment, std::clamp(p.step, 0, m_steps - 1)};
}
