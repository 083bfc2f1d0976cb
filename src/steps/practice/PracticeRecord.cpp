/*
 * Sums the summaries of finished problems into one running total and ranks the mistakes in it by
 * how often they were named.
 */
#include "PracticeRecord.h"

#include <algorithm>

void PracticeRecord::add(const PracticeSheet::Summary &problem)
{
    ++m_problems;
    m_total += problem;
}

std::vector<std::pair<Mistake, int>> PracticeRecord::mostOften(int count) const
{
    std::vector<std::pair<Mistake, int>> named(m_total.mistakes.begin(), m_total.mistakes.end());
    // The map hands its pairs over in key order, and a stable sort keeps that order among equal
    // counts.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    if (int(named.size()) > count)
        named.resize(std::size_t(count));
    return named;
}
