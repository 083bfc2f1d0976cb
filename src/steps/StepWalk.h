// The walk through the steps of several segments: each segment's six steps in turn, and after the
// last segment's last step, where there are several segments, the overview of them all. Pure C++.
#pragma once

// The steps of one pass: the set-up, edges 1..4, the result.
constexpr int kStepCount = 6;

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

// The walk over segmentCount segments (at least one); the overview only where there are several.
class StepWalk
{
public:
    explicit StepWalk(int segmentCount)
        : m_count(segmentCount)
    {}

    bool hasOverview() const { return m_count > 1; }
    bool isOverview(const StepPlace &p) const { return p.segment == m_count; }

    StepPlace first() const { return {0, 0}; }
    StepPlace last() const { return hasOverview() ? StepPlace{m_count, 0} : StepPlace{0, kStepCount - 1}; }

    // Next after a segment's last step goes on to the next segment's set-up; Back before a set-up
    // returns to the previous segment's result. Both stay put at the walk's ends.
    StepPlace next(const StepPlace &p) const;
    StepPlace back(const StepPlace &p) const;
    // End goes to the current segment's result, and from there to the overview; Home to the current
    // segment's set-up, and from there to the first segment's.
    StepPlace end(const StepPlace &p) const;
    StepPlace home(const StepPlace &p) const;

    // A place held to the walk: a segment that is there, a step of its pass.
    StepPlace held(const StepPlace &p) const;

private:
    int m_count;
};
