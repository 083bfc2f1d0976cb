// cyrusbeck-steps' window in practice: the student's sheets, the checks and what they say, the gate
// that keeps the walk from passing a step not worked out, and the problems drawn from a seed.
#include "StepsWindow.h"

#include "PracticePanel.h"
#include "StepTexts.h"
#include "StepsField.h"
#include "Worksheet.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <random>

// The overview belongs to no single sheet, so it counts as settled. It is tested first so that the
// sheets are asked only about a step of a segment.
bool StepsWindow::settledAt(const StepPlace &place) const
{
    return m_walk.isOverview(place) || m_sheets[std::size_t(place.segment)].stepSettled(place.step);
}

// Walks from the first place and stops at the earliest one not settled before the target. The
// target itself is not tested, so a student may stand on an unsolved step but not go past it: with
// step 3 of the first segment open, asking for step 5 gives 3, while asking for step 2 gives 2.
// The target must be a place the walk visits, since the loop ends only there or at an unsettled
// step.
StepPlace StepsWindow::reachable(const StepPlace &target) const
{
    if (!m_practising)
        return target;
    for (StepPlace p = m_walk.first(); p != target; p = m_walk.next(p))
        if (!settledAt(p))
            return p;
    return target;
}

// Sheets and typed rows are indexed by segment, so this must run after m_segments has changed and
// before anything reads them for the new list. m_editing is dropped with them because it names a
// row of the old lists. Nothing is redrawn here; the callers refresh once they have also set the
// place.
void StepsWindow::resetPractice()
{
    m_sheets.assign(m_segments.size(), PracticeSheet());
    m_typed.assign(m_segments.size(), {});
    m_editing.reset();
    m_practicePanel->clearResult();
    m_practicePanel->setSummary(QString());
}

// Turning practice off goes through the same reset as turning it on: either way the answers are
// discarded and the walk goes back to its first step.
void StepsWindow::setPractising(bool on)
{
    m_practising = on;
    {
        const QSignalBlocker quiet(m_practiceAction); // its toggle is what calls this
        m_practiceAction->setChecked(on);
    }
    // A segment with only its first end clicked is abandoned, so that no later click can complete
    // it.
    m_pendingEnd.reset();
    // The problem stays as it is while it is being worked.
    m_windowEdit->setEnabled(!on);
    m_segmentEdit->setEnabled(!on);
    m_field->setLocked(on);
    resetPractice();
    m_place = m_walk.first();
    refresh();
}

// Records and labels what is already on display without drawing a problem. The next newProblem
// therefore gives number shown + 1, and shown = 0 leaves the label blank and makes the next one
// problem 1.
void StepsWindow::setProblemSource(std::uint32_t seed, std::optional<ProblemKind> kind, int shown)
{
    m_seed = seed;
    m_kind = kind;
    m_problemNumber = shown;
    updateSeedLabel();
}

void StepsWindow::newProblem()
{
    // A seed is drawn only when none is set and is then kept, so repeated calls move along one
    // series.
    if (!m_seed)
        m_seed = std::random_device()();
    ++m_problemNumber;
    // The series is generated from its start up to the wanted number and the last one taken: going
    // from problem 2 to 3 asks for three and uses the third. The increment above has to come
    // first, or the problem already shown would return.
    const StepsProblem problem = ProblemsOfSeed(*m_seed, m_problemNumber, m_kind).back();
    m_window = problem.window;
    m_segments = {problem.segment};
    // The walk has to match the new list of one segment before its first place is asked for below.
    m_walk = StepWalk(1);
    if (m_segmentPicker)
        m_segmentPicker->hide();
    m_pendingEnd.reset();
    m_inputMessage->clear();
    resetPractice();
    m_place = m_walk.first();
    updateSeedLabel();
    refresh();
}

void StepsWindow::updateSeedLabel()
{
    m_seedLabel->setText(m_seed && m_problemNumber > 0
                             ? Steps::tr("Seed %1 · problem %2").arg(*m_seed).arg(m_problemNumber)
                             : QString());
}

// The view borrows a pointer into m_sheets, so it must not outlive the next resetPractice, which
// replaces the sheets. The typed rows are converted to words afresh on each call.
PracticeView StepsWindow::practiceView(int segment) const
{
    PracticeView view;
    view.sheet = &m_sheets[std::size_t(segment)];
    for (std::size_t j = 0; j < 4; ++j)
        view.typed[j] = PracticePanel::RowAsWords(m_typed[std::size_t(segment)][j]);
    return view;
}

// In practice a step is framed with its own segment's sheet and typed rows, whichever segment is
// on screen. The overview spans all segments, so it is framed without a view.
StepFrame StepsWindow::frameAt(const StepPlace &place) const
{
    if (!m_practising || m_walk.isOverview(place))
        return FrameAt(m_window, m_segments, place);
    const PracticeView view = practiceView(place.segment);
    return FrameAt(m_window, m_segments, place, std::nullopt, &view);
}

void StepsWindow::practiceCheck()
{
    if (!m_practising || !m_frame.withheld)
        return;
    PracticeSheet &sheet = m_sheets[std::size_t(current())];
    // Edge 0 stands for the step that asks for the end result; any other number is the edge whose
    // row is checked.
    const int edge = EdgeOfStep(m_place.step);
    QStringList said;
    if (edge != 0) {
        const RowVerdict verdict = sheet.check(m_frame.trace, edge, m_practicePanel->rowAnswer());
        // The sheet decides whether the row is done. The return leaves the marking and messages
        // below to rows still open.
        if (sheet.settled(edge)) {
            refresh();
            m_practicePanel->say(Steps::tr("Right: every cell."));
            return;
        }
        m_practicePanel->markRow(verdict);
        for (int k = 0; k < kRowCells; ++k) {
            const RowCell cell = RowCell(k);
            const CellVerdict &v = verdict[cell];
            // A cell with none of these three verdicts gives an empty text and so adds no line to
            // what is said.
            const QString what =
                v.verdict == Verdict::Blank        ? Steps::tr("not filled in.")
                : v.verdict == Verdict::Unreadable ? Steps::tr("cannot be read: write a whole number, "
                                                               "a fraction such as -3/4, or a decimal.")
                : v.verdict == Verdict::Wrong      ? MistakeText(m_frame.trace, edge, cell, v.mistake)
                                                   : QString();
            if (!what.isEmpty())
                said << CellName(cell) + QStringLiteral(": ") + what;
        }
        if (!verdict.readable())
            said << Steps::tr("A cell that cannot be read does not count as a check.");
    } else {
        // The pixel answers depend on where the axes lie, so they are checked against the scene of
        // the frame being shown.
        const int AxisX = m_frame.base.scene.AxisX, AxisY = m_frame.base.scene.AxisY;
        const ResultVerdict verdict =
            sheet.checkResult(m_frame.trace, AxisX, AxisY, m_practicePanel->resultAnswer());
        if (sheet.resultSettled()) {
            refresh();
            return;
        }
        m_practicePanel->markResult(verdict);
        // The names are picked by cell index, so their order must follow that of verdict.cells,
        // with one name for each of the kResultCells.
        const QStringList names{
            QStringLiteral("t_enter"),    QStringLiteral("t_leave"),      Steps::tr("visible or not"),
            Steps::tr("start x"),         Steps::tr("start y"),           Steps::tr("end x"),
            Steps::tr("end y"),           Steps::tr("start x in pixels"), Steps::tr("start y in pixels"),
            Steps::tr("end x in pixels"), Steps::tr("end y in pixels")};
        // Cells are grouped by verdict to give at most three lines, such as "Wrong: start x, end
        // y."; unlike a row's check, no mistake is explained.
        QStringList wrong, blank, unreadable;
        for (int k = 0; k < kResultCells; ++k) {
            const Verdict v = verdict.cells[std::size_t(k)];
            if (v == Verdict::Wrong)
                wrong << names[k];
            else if (v == Verdict::Blank)
                blank << names[k];
            else if (v == Verdict::Unreadable)
                unreadable << names[k];
        }
        if (!wrong.isEmpty())
            said << Steps::tr("Wrong: %1.").arg(wrong.join(QStringLiteral(", ")));
        if (!blank.isEmpty())
            said << Steps::tr("Not filled in: %1.").arg(blank.join(QStringLiteral(", ")));
        if (!unreadable.isEmpty())
            said << Steps::tr("Cannot be read: %1; a check with one does not count.")
                        .arg(unreadable.join(QStringLiteral(", ")));
    }
    m_practicePanel->say(said.join(QLatin1Char('\n')));
}

// Only the sheet is changed; the refresh then brings the panel and frame up to date with it.
void StepsWindow::practiceShow()
{
    if (!m_practising || !m_frame.withheld)
        return;
    PracticeSheet &sheet = m_sheets[std::size_t(current())];
    const int edge = EdgeOfStep(m_place.step);
    if (edge != 0)
        sheet.show(edge);
    else
        sheet.showResult();
    refresh();
}

bool StepsWindow::exportWorksheet(const QString &path, int count)
{
    // A seed drawn here is kept, so a later newProblem continues from the same seed as the
    // worksheet.
    if (!m_seed)
        m_seed = std::random_device()();
    updateSeedLabel();
    const QString failure = WriteWorksheet(path, WorksheetRequest{*m_seed, count, m_kind});
    // An empty failure text means success and gives true. Otherwise the report shows its dialog
    // and returns false, which becomes the result.
    return failure.isEmpty() || reportExportFailure(path, failure);
}

void StepsWindow::chooseExportWorksheet()
{
    bool ok = false;
    // The dialog offers 6 and accepts 1 to kMaxWorksheetProblems; ok is what tells a cancelled
    // dialog from an accepted count.
    const int count =
        QInputDialog::getInt(this, Steps::tr("Export Worksheet"), Steps::tr("Problems on the worksheet:"), 6,
                             1, kMaxWorksheetProblems, 1, &ok);
    if (!ok)
        return;
    const QString path = QFileDialog::getSaveFileName(this, Steps::tr("Export Worksheet"),
                                                      QStringLiteral("cyrusbeck-worksheet.pdf"),
                                                      Steps::tr("PDF documents (*.pdf)"));
    if (!path.isEmpty())
        exportWorksheet(path, count);
}
