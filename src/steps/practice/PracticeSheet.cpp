/*
 * Keeps the scores of one practised problem: a row of cells for each edge and one more row for the
 * result. A check or a show finds its row, gives a score to cells that have none yet, and may
 * settle the row; a settled row is not scored again. Checks and mistakes are counted as they
 * happen, while summary() works out the cell counts from the scores whenever it is asked.
 */
#include "PracticeSheet.h"

#include "steps/core/StepWalk.h"

PracticeSheet::PracticeSheet(int edgeCount)
    : m_rows(std::size_t(edgeCount), Settling{false, std::vector<Score>(kRowCells, Score::None)})
    , m_result{false, std::vector<Score>(kResultCells, Score::None)}
{}

// Mistakes are counted at each check that counts, a cell's score only once. A cell wrong twice and
// then right adds two mistakes and stays WrongAtFirst.
template <typename Verdicts>
void PracticeSheet::score(Settling &row, const Verdicts &verdicts)
{
    ++m_checks;
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
        const CellVerdict &v = verdicts[k];
        if (v.verdict == Verdict::Wrong && v.mistake != Mistake::Givens && v.mistake != Mistake::None)
            ++m_mistakes[MistakeFamily(v.mistake)];
        if (row.cells[k] != Score::None || v.verdict == Verdict::Blank || v.verdict == Verdict::NotAsked)
            continue;
        row.cells[k] = v.verdict == Verdict::Right ? Score::RightAtFirst : Score::WrongAtFirst;
    }
}

void PracticeSheet::showCells(Settling &row)
{
    // Only cells without a score become Shown, so one that was wrong at its first check keeps
    // WrongAtFirst.
    for (Score &cell : row.cells)
        if (cell == Score::None)
            cell = Score::Shown;
    row.settled = true;
}

RowVerdict PracticeSheet::check(const ClipTrace &trace, int edge, const RowAnswer &answer,
                                const std::vector<std::string> &noTWords)
{
    const RowVerdict verdict = CheckRow(trace, edge, answer, noTWords);
    Settling &row = m_rows[std::size_t(edge - 1)];
    // A settled, unreadable or unanswered row still gets its verdict back for display, but nothing
    // is counted.
    if (row.settled || !verdict.readable() || !verdict.answered())
        return verdict;
    score(row, verdict.cells);
    row.settled = verdict.right();
    return verdict;
}

void PracticeSheet::show(int edge)
{
    Settling &row = m_rows[std::size_t(edge - 1)];
    if (!row.settled)
        showCells(row);
}

ResultVerdict PracticeSheet::checkResult(const ClipTrace &trace, FieldAxes axes, const ResultAnswer &answer)
{
    const ResultVerdict verdict = CheckResult(trace, axes, answer);
    if (m_result.settled || !verdict.readable() || !verdict.answered())
        return verdict;
    leaveUnasked(trace);
    score(m_result, verdict.cells);
    m_result.settled = verdict.right();
    return verdict;
}

void PracticeSheet::showResult(const ClipTrace &trace)
{
    if (m_result.settled)
        return;
    // This goes first: showCells() would otherwise turn the ends of an invisible segment into
    // Shown cells, and they would be counted.
    leaveUnasked(trace);
    showCells(m_result);
}

void PracticeSheet::leaveUnasked(const ClipTrace &trace)
{
    if (trace.visible())
        return;
    // Relies on the order of ResultCell: StartX and all the cells after it belong to the visible
    // part.
    for (std::size_t k = std::size_t(ResultCell::StartX); k < m_result.cells.size(); ++k)
        m_result.cells[k] = Score::NotAsked;
}

PracticeSheet::Summary PracticeSheet::summary() const
{
    Summary s;
    s.checks = m_checks;
    s.mistakes = m_mistakes;
    const auto add = [&s](const Settling &row) {
        for (const Score cell : row.cells) {
            // Each comparison adds 0 or 1. A WrongAtFirst cell counts in cells alone, a NotAsked
            // or unscored one nowhere.
            s.cells += cell == Score::RightAtFirst || cell == Score::WrongAtFirst || cell == Score::Shown;
            s.rightAtFirst += cell == Score::RightAtFirst;
            s.shown += cell == Score::Shown;
        }
    };
    for (const Settling &row : m_rows)
        add(row);
    add(m_result);
    return s;
}

PracticeSheet::Summary &PracticeSheet::Summary::operator+=(const Summary &other)
{
    cells += other.cells;
    rightAtFirst += other.rightAtFirst;
    shown += other.shown;
    checks += other.checks;
    for (const auto &[mistake, count] : other.mistakes)
        mistakes[mistake] += count;
    return *this;
}

bool PracticeSheet::stepSettled(int step) const
{
    if (step == 0)
        return true;
    // The last step is the result; the steps between it and the set-up carry their edge's number,
    // from 1.
    if (step == StepCount(int(m_rows.size())) - 1)
        return m_result.settled;
    return settled(step);
}

bool PracticeSheet::begun() const
{
    if (m_checks > 0)
        return true;
    // A row can be settled by show() with no check counted, so the count alone does not tell.
    for (const Settling &row : m_rows)
        if (row.settled)
            return true;
    return m_result.settled;
}
