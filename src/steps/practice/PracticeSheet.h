// A student's sheet of one problem in practice: which rows are settled (right at a check, or
// shown), how each cell scored, the checks that counted, and what the summary tells at the end.
// Pure C++.
#pragma once

#include "PracticeCheck.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class PracticeSheet
{
public:
    // A sheet with a row for each of the window's edges.
    explicit PracticeSheet(int edgeCount);

    // A check of edge 1..n's row. It counts when something is filled in and every cell can be read;
    // a cell scores at its first check with it filled in. A right row is settled.
    RowVerdict check(const ClipTrace &trace, int edge, const RowAnswer &answer,
                     const std::vector<std::string> &noTWords);
    // The row filled in by the program: settled, its cells not scored yet counted as shown.
    void show(int edge);
    bool settled(int edge) const { return m_rows[std::size_t(edge - 1)].settled; }

    ResultVerdict checkResult(const ClipTrace &trace, FieldAxes axes, const ResultAnswer &answer);
    void showResult(const ClipTrace &trace);
    bool resultSettled() const { return m_result.settled; }

    // A step of the problem settled: the set-up always, an edge's step when its row is, the result
    // when its answers are.
    bool stepSettled(int step) const;
    // Anything checked or shown yet: work that a new problem would throw away.
    bool begun() const;

    struct Summary
    {
        int cells = 0;                   // the cells scored: checked filled in, or shown
        int rightAtFirst = 0;            // right at their first check filled in
        int shown = 0;                   // shown before a check found them right
        int checks = 0;                  // checks that counted
        std::map<Mistake, int> mistakes; // each family of mistakes named (MistakeFamily), and how often
        Summary &operator+=(const Summary &other);
    };
    Summary summary() const;

private:
    enum class Score { None, RightAtFirst, WrongAtFirst, Shown, NotAsked };
    struct Settling
    {
        bool settled = false;
        std::vector<Score> cells;
    };
    // Scores each cell a check found filled in, where it has no score yet.
    template <typename Verdicts>
    void score(Settling &row, const Verdicts &verdicts);
    void showCells(Settling &row);
    // The result's ends are no cells of a problem whose segment is not visible.
    void leaveUnasked(const ClipTrace &trace);

    std::vector<Settling> m_rows;
    Settling m_result;
    int m_checks = 0;
    std::map<Mistake, int> m_mistakes;
};
