// The running total of every problem a student finished since the program started: how many, the
// cells right at their first check and those shown, and the mistakes named most often. Kept while
// the program runs, not stored. Pure C++.
#pragma once

#include "PracticeSheet.h"

#include <utility>
#include <vector>

class PracticeRecord
{
public:
    // A problem finished: its sheet's summary, counted once.
    void add(const PracticeSheet::Summary &problem);

    int problems() const { return m_problems; }
    const PracticeSheet::Summary &total() const { return m_total; }
    // The mistakes named most often, the most first (at a tie, in the order of their list), at most
    // count of them.
    std::vector<std::pair<Mistake, int>> mostOften(int count) const;

private:
    int m_problems = 0;
    PracticeSheet::Summary m_total;
};
