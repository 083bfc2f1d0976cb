// A student's sheet of one problem in practice: which rows are settled (right at a check, or
// shown), the checks that counted, and what the summary tells at the end. Pure C++.
#pragma once

#include "PracticeCheck.h"

#include <string>
#include <vector>

class PracticeSheet
{
public:
    // A sheet with a row for each of the window's edges.
    explicit PracticeSheet(int edgeCount);

    // A check of edge 1..n's row; it counts unless a cell cannot be read. A right row is settled.
    RowVerdict check(const ClipTrace &trace, int edge, const RowAnswer &answer,
                     const std::vector<std::string> &noTWords);
    // The row filled in by the program: settled, and counted as shown.
    void show(int edge);
    bool settled(int edge) const { return m_rows[std::size_t(edge - 1)].settled; }

    ResultVerdict checkResult(const ClipTrace &trace, FieldAxes axes, const ResultAnswer &answer);
    void showResult();
    bool resultSettled() const { return m_result.settled; }

    // A step of the problem settled: the set-up always, an edge's step when its row is, the result
    // when its answers are.
    bool stepSettled(int step) const;

    struct Summary
    {
        int cells = 0;        // the cells of the rows (and the result) checked at least once
        int rightAtFirst = 0; // right at their row's first check that counted
        int checks = 0;       // checks that counted
        int shown = 0;        // rows (and the result) shown
    };
    Summary summary() const { return m_summary; }

private:
    struct Settling
    {
        bool settled = false, checked = false;
    };
    std::vector<Settling> m_rows;
    Settling m_result;
    Summary m_summary;
};
