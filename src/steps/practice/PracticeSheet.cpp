#include "PracticeSheet.h"

#include "steps/core/StepWalk.h"

PracticeSheet::PracticeSheet(int edgeCount)
    : m_rows(std::size_t(edgeCount))
{}

RowVerdict PracticeSheet::check(const ClipTrace &trace, int edge, const RowAnswer &answer,
                                const std::vector<std::string> &noTWords)
{
    const RowVerdict verdict = CheckRow(trace, edge, answer, noTWords);
    Settling &row = m_rows[std::size_t(edge - 1)];
    if (row.settled || !verdict.readable())
        return verdict;
    ++m_summary.checks;
    if (!row.checked) {
        row.checked = true;
        m_summary.cells += kRowCells;
        for (const CellVerdict &c : verdict.cells)
            m_summary.rightAtFirst += c.verdict == Verdict::Right;
    }
    row.settled = verdict.right();
    return verdict;
}

void PracticeSheet::show(int edge)
{
    Settling &row = m_rows[std::size_t(edge - 1)];
    if (row.settled)
        return;
    row.settled = true;
    ++m_summary.shown;
}

ResultVerdict PracticeSheet::checkResult(const ClipTrace &trace, FieldAxes axes, const ResultAnswer &answer)
{
    const ResultVerdict verdict = CheckResult(trace, axes, answer);
    if (m_result.settled || !verdict.readable())
        return verdict;
    ++m_summary.checks;
    if (!m_result.checked) {
        m_result.checked = true;
        const int asked = trace.visible() ? kResultCells : 3; // the ends only of a visible part
        m_summary.cells += asked;
        for (int k = 0; k < asked; ++k)
            m_summary.rightAtFirst += verdict.cells[std::size_t(k)] == Verdict::Right;
    }
    m_result.settled = verdict.right();
    return verdict;
}

void PracticeSheet::showResult()
{
    if (m_result.settled)
        return;
    m_result.settled = true;
    ++m_summary.shown;
}

bool PracticeSheet::stepSettled(int step) const
{
    if (step == 0)
        return true;
    if (step == StepCount(int(m_rows.size())) - 1)
        return m_result.settled;
    return settled(step);
}
