// The walk through the steps of several segments: each segment's steps in turn, and after the last
// segment's last step, where there are several segments, the overview of them all. A pass over a
// window of n edges has n + 2 steps: the set-up, edges 1..n, the result. Pure C++.
#pragma once

constexpr int StepCount(int edgeCount)
{
    return edgeCount + 2;
}

// The edge a step works through, 1..edgeCount, or 0 for the set-up and the result.
constexpr int EdgeOfStep(int step, int edgeCount)
{
    return step >= 1 && step <= edgeCount ? step : 0;
}

// The edges whose rows a step has worked out: none at the set-up, up to its edge, all at the result.
constexpr int EdgesDone(int step, int edgeCount)
{
    return step == StepCount(edgeCount) - 1 ? edgeCount : EdgeOfStep(step, edgeCount);
}

// A place on the walk: a segment's step, or the overview (segment == the number of segments).
struct StepPlace
{
    int segment = 0;
    int step = 0;
};

inline bool operator==(const StepPlace &a, const StepPlace &b)
{
    return a.segment == b.segment && a.step == b.step;
}
inline bool operator!=(const StepPlace &a, const StepPlace &b)
{
    return !(a == b);
}

// The walk over segmentCount segments (at least one) against a window of edgeCount edges; the
// overview only where there are several segments.
class StepWalk
{
public:
    StepWalk(int segmentCount, int edgeCount)
        : m_count(segmentCount)
        , m_steps(StepCount(edgeCount))
    {}

    int stepCount() const { return m_steps; }
    bool hasOverview() const { return m_count > 1; }
    bool isOverview(const StepPlace &p) const { return p.segment == m_count; }
    bool isResult(const StepPlace &p) const { return !isOverview(p) && p.step == m_steps - 1; }

    StepPlace first() const { return {0, 0}; }
    StepPlace last() const { return hasOverview() ? StepPlace{m_count, 0} : StepPlace{0, m_steps - 1}; }

    // Next after a segment's last step goes on to the next segment's set-up; Back before a set-up
    // returns to the previous segment's result. Both stay put at the walk's ends.
    StepPlace next(const StepPlace &p) const;
    StepPlace back(const StepPlace &p) const;
    // End goes to the current segment's result, and from there to the overview; Home to the current
    // segment's set-up, and from there to the first segment's.
    StepPlace end(const StepPlace &p) const;
    StepPlace home(const StepPlace &p) const;

    // The place of the walk nearest to a given one: a segment that is there, a step of its pass.
    StepPlace clamped(const StepPlace &p) const;

private:
    int m_count;
    int m_steps;
};
