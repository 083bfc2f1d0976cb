/*
 * Words the feedback of practice: the names of cells and choices, what is wrong with an answer and
 * why, and the tally at the end. The checking is done elsewhere; verdicts come in here with a
 * Mistake already chosen, and RowCheckText and ResultCheckText turn them into lines. Each looks
 * for a sentence about the mistake itself and falls back on the rule for the cell when there is
 * none. Rows are explained with the trace's own numbers, the result with general rules.
 * MistakeName gives the short labels that RecordText counts.
 */
#include "PracticeWords.h"

#include "LocaleNumbers.h"
#include "StepsTranslation.h"
#include "TableWords.h"
#include "steps/core/Problem.h"

#include <algorithm>

// The last enumerator leaves the switch for the return below, so there is no default label and a
// compiler that checks enum switches can point out a case added later.
QString CaseWords(EdgeCase edgeCase)
{
    switch (edgeCase) {
    case EdgeCase::Entering:
        return StepsTranslation::tr("entering");
    case EdgeCase::Leaving:
        return StepsTranslation::tr("leaving");
    case EdgeCase::Parallel:
        return StepsTranslation::tr("parallel");
    case EdgeCase::NoNormal:
        break;
    }
    return StepsTranslation::tr("no normal");
}

QString ActionWords(EdgeAction action)
{
    switch (action) {
    case EdgeAction::Enter:
        return QStringLiteral("t_enter := t");
    case EdgeAction::Leave:
        return QStringLiteral("t_leave := t");
    case EdgeAction::Reject:
        return StepsTranslation::tr("rejected");
    case EdgeAction::Nothing:
        break;
    }
    return StepsTranslation::tr("no change");
}

QString ChosenEffectText(std::optional<EdgeCase> edgeCase, std::optional<EdgeAction> action)
{
    // With one of the two chosen, an ellipsis holds the place of the other: "entering: …". With
    // neither, the cell stays empty.
    if (!edgeCase && !action)
        return QString();
    return (edgeCase ? CaseWords(*edgeCase) : QStringLiteral("…")) + QStringLiteral(": ")
           + (action ? ActionWords(*action) : QStringLiteral("…"));
}

QString CellName(RowCell cell)
{
    switch (cell) {
    case RowCell::W:
        return QStringLiteral("W");
    case RowCell::DN:
        return QStringLiteral("D·N");
    case RowCell::WN:
        return QStringLiteral("W·N");
    case RowCell::T:
        return QStringLiteral("t");
    case RowCell::Effect:
        break;
    }
    return StepsTranslation::tr("effect");
}

QStringList TypedRowCells(const RowAnswer &row)
{
    // The typed texts go back unaltered, without a change of decimal separator, so the user sees
    // what was entered.
    const auto text = [](const std::string &cell) { return QString::fromStdString(cell); };
    return {text(row.w), text(row.dn), text(row.wn), text(row.t), ChosenEffectText(row.edgeCase, row.action)};
}

std::vector<std::string> NoTWords()
{
    // The English words are accepted beside the translated ones; without a translation the two
    // entries are the same.
    return {"no t", StepsTranslation::tr("no t").toStdString()};
}

// Explains one wrong cell of edge j's row. The first switch returns a sentence for a recognised
// mistake; those that break out of it reach the second, which states the cell's rule with this
// row's numbers. Edges are counted from 1, so j must lie between 1 and the trace's number of
// edges.
QString MistakeText(const ClipTrace &trace, int j, RowCell cell, Mistake mistake)
{
    const EdgeStep &e = trace.edges[j - 1];
    // The vertex before V1 is the last one, as the window is closed: with four edges, j = 1 gives
    // previous = 4.
    const QString edge = QString::number(j), previous = QString::number(j == 1 ? EdgeCount(trace) : j - 1);
    // This picks the wording for mistakes about t; a D·N of 0 would get the leaving one, so those
    // mistakes are meant for edges that are not parallel.
    const bool entering = e.DN > 0;
    switch (mistake) {
    case Mistake::None:
        return QString();
    case Mistake::FromYourW:
        // These follow-on verdicts point back to the earlier cell, so that one slip is not
        // explained again as a separate error in each cell computed from it.
        return StepsTranslation::tr("it follows from your W, which is wrong: recheck W.");
    case Mistake::FromYourDN:
        return StepsTranslation::tr("it follows from your D·N: recheck D·N.");
    case Mistake::FromYourWN:
        return StepsTranslation::tr("it follows from your W·N: recheck W·N.");
    case Mistake::FromYourDNAndWN:
        return StepsTranslation::tr("it follows from your D·N and W·N: recheck both.");
    case Mistake::FromYourT:
        return StepsTranslation::tr("it follows from your t: recheck t.");
    case Mistake::VjMinusS:
        // The same reversal is worded by where it shows: in W as the mistake itself, in a later
        // cell as its consequence.
        return cell == RowCell::W
                   ? StepsTranslation::tr("V%1 − S instead of S − V%1: the signs are reversed.").arg(edge)
                   : StepsTranslation::tr("it follows from V%1 − S: W is S − V%1.").arg(edge);
    case Mistake::OtherEnd:
        // Both ends give the same W·N because the edge's vector is perpendicular to its normal:
        // (dx, dy) · (dy, −dx) = dx·dy − dy·dx = 0. The first argument is the vertex the answer
        // used and the second the right one, so for edge 1 of 4 it names V4, then V1.
        return StepsTranslation::tr(
                   "S − V%1 is taken at the edge's other end: the table's W is S − V%2 (both give the same "
                   "W·N).")
            .arg(previous, edge);
    case Mistake::Reversed:
        return StepsTranslation::tr(
                   "the sign is reversed: N%1 taken outward, as (−dy, dx) for (dy, −dx), or D "
                   "the wrong way round.")
            .arg(edge);
    case Mistake::NormalReversed:
        return StepsTranslation::tr("the sign is reversed: N%1 taken outward, as (−dy, dx) for (dy, −dx).")
            .arg(edge);
    case Mistake::EdgeAsNormal:
        return StepsTranslation::tr(
                   "the edge's own vector V%1 − V%2 is taken for its normal: N%1 stands across "
                   "the edge.")
            .arg(edge, previous);
    case Mistake::MinusDropped:
        return StepsTranslation::tr("the minus sign of t = −W·N / D·N is dropped.");
    case Mistake::UpsideDown:
        return StepsTranslation::tr("upside down: t = −W·N / D·N, W·N over D·N.");
    case Mistake::NoTWhenParallel:
        return StepsTranslation::tr(
            "D·N = 0: the segment runs parallel to the edge and meets its line nowhere: no t (write —).");
    case Mistake::TWhenNotParallel:
        return StepsTranslation::tr("D·N ≠ 0, so the segment's line meets the edge's line: t = −W·N / D·N.");
    case Mistake::CaseSwapped:
        return StepsTranslation::tr(
            "entering and leaving swapped: the sign of D·N read the wrong way (D·N > 0 enters the "
            "inner side, D·N < 0 leaves it).");
    case Mistake::MaxMinSwapped:
        return entering ? StepsTranslation::tr(
                   "max and min swapped: t_enter only grows, t_enter := max(t_enter, t).")
                        : StepsTranslation::tr(
                            "max and min swapped: t_leave only shrinks, t_leave := min(t_leave, t).");
    case Mistake::OutsideKept:
        // The segment covers t from 0 to 1. An entering t of 5/4 means the inner side is reached
        // after the segment has ended, and a leaving t of −1/4 that it was left before the segment
        // began; either way no part remains.
        return entering ? StepsTranslation::tr(
                   "a t outside [0, 1] kept: an entering t > 1 lies beyond the segment's end, "
                   "so the segment is rejected.")
                        : StepsTranslation::tr(
                            "a t outside [0, 1] kept: a leaving t < 0 lies before the segment's start, "
                            "so the segment is rejected.");
    case Mistake::MaxMinSwappedAndOutsideKept:
        return entering ? StepsTranslation::tr(
                   "max and min swapped, and a t outside [0, 1] kept: an entering t > 1 "
                   "rejects the segment.")
                        : StepsTranslation::tr(
                            "max and min swapped, and a t outside [0, 1] kept: a leaving t < 0 rejects "
                            "the segment.");
    case Mistake::BoundaryRejectsNothing:
        // The rejection is strict, t > 1 or t < 0, so the two boundary values pass as ordinary
        // values of the range.
        return entering ? StepsTranslation::tr(
                   "an entering t = 1 is the segment's end, not beyond it: it rejects nothing.")
                        : StepsTranslation::tr(
                            "a leaving t = 0 is the segment's start, not before it: it rejects nothing.");
    case Mistake::OnTheLineIsInside:
        return StepsTranslation::tr(
            "W·N = 0: the segment lies on the edge's line, which counts as the inner side: no "
            "change.");
    case Mistake::ParallelRule:
        return StepsTranslation::tr(
            "D·N = 0: the segment runs parallel to the edge, neither entering nor leaving, and the sign of "
            "W·N decides: W·N ≥ 0 is the inner side, no change; W·N < 0 is outside, rejected.");
    case Mistake::NotParallel:
        return StepsTranslation::tr(
            "D·N ≠ 0: the segment's line crosses the edge's line, so the edge is entering (D·N > 0) or "
            "leaving (D·N < 0), not parallel.");
    case Mistake::RejectionForgotten:
        // The pair 1 and 0 marks a rejection: t_enter is above t_leave, so the test t_enter <
        // t_leave fails. A later t such as 1/2 must not replace either of them.
        return StepsTranslation::tr(
            "an earlier edge rejected the segment: t_enter = 1 and t_leave = 0 stay, and a t within "
            "[0, 1] moves neither.");
    case Mistake::NotWhole:
        return StepsTranslation::tr("a whole number: D·N and W·N are sums of products of whole numbers.");
    // These have no sentence for a row, so they get the cell's rule below.
    case Mistake::HalfToEven:
    case Mistake::RangeAfterRejection:
    case Mistake::PointTouch:
    case Mistake::EndsSwapped: // the result's, not a row's
    case Mistake::Givens:
        break;
    }
    // The general rule shows the factors but not the finished value, which leaves the working to
    // the user.
    const QString S = VectorText(trace.S), D = VectorText(trace.D);
    const QString V = GridPointText(e.V);
    const QString N = GridPointText(e.N);
    switch (cell) {
    case RowCell::W:
        return StepsTranslation::tr("W = S − V%1 = %2 − %3.").arg(edge, S, V);
    case RowCell::DN:
        return StepsTranslation::tr("D·N = D · N%1 = %2 · %3: Dx·Nx + Dy·Ny.").arg(edge, D, N);
    case RowCell::WN:
        return StepsTranslation::tr("W·N = W · N%1, with N%1 = %2: Wx·Nx + Wy·Ny.").arg(edge, N);
    case RowCell::T:
        return StepsTranslation::tr("t = −W·N / D·N, as a fraction or a decimal.");
    case RowCell::Effect:
        break;
    }
    // The range is the one after j − 1 edges, that is, before this edge acts on it, since that is
    // what its t has to be compared with.
    return StepsTranslation::tr(
               "entering or leaving by the sign of D·N (parallel when D·N = 0); then t against t_enter = %1 "
               "and t_leave = %2, and against [0, 1].")
        .arg(RangeFraction(trace, j - 1, true), RangeFraction(trace, j - 1, false));
}

namespace {

// What a cell that cannot be read should hold.
QString UnreadableText(RowCell cell)
{
    // The advice names the form of an answer with letters or in general terms, so that it gives no
    // value away.
    switch (cell) {
    case RowCell::W:
        return StepsTranslation::tr("cannot be read: write two whole numbers, such as (a, b).");
    case RowCell::DN:
    case RowCell::WN:
        return StepsTranslation::tr("cannot be read: write a whole number.");
    case RowCell::T:
    case RowCell::Effect:
        break;
    }
    return StepsTranslation::tr(
        "cannot be read: write a fraction such as a/b, a decimal, or — where D·N = 0.");
}

QString ResultCellName(ResultCell cell)
{
    switch (cell) {
    case ResultCell::TEnter:
        return QStringLiteral("t_enter");
    case ResultCell::TLeave:
        return QStringLiteral("t_leave");
    case ResultCell::Visible:
        return StepsTranslation::tr("visible or not");
    case ResultCell::StartX:
        return StepsTranslation::tr("start x");
    case ResultCell::StartY:
        return StepsTranslation::tr("start y");
    case ResultCell::EndX:
        return StepsTranslation::tr("end x");
    case ResultCell::EndY:
        return StepsTranslation::tr("end y");
    case ResultCell::StartPixelX:
        return StepsTranslation::tr("start x in pixels");
    case ResultCell::StartPixelY:
        return StepsTranslation::tr("start y in pixels");
    case ResultCell::EndPixelX:
        return StepsTranslation::tr("end x in pixels");
    case ResultCell::EndPixelY:
        break;
    }
    return StepsTranslation::tr("end y in pixels");
}

bool IsPixel(ResultCell cell)
{
    // Relies on the order of ResultCell: the four pixel cells have to be its last enumerators.
    return cell >= ResultCell::StartPixelX;
}

// The cells a line speaks of, the four ends' coordinates named as the ends where all four are.
QString ResultCellNames(const std::vector<ResultCell> &cells)
{
    // Looks for four enumerators in a row from the given one, so start x, start y, end x and end y
    // have to stay consecutive, both in grid units and in pixels.
    const auto all = [&cells](ResultCell first) {
        for (int k = 0; k < 4; ++k)
            if (std::find(cells.begin(), cells.end(), ResultCell(int(first) + k)) == cells.end())
                return false;
        return true;
    };
    const bool ends = all(ResultCell::StartX), pixels = all(ResultCell::StartPixelX);
    QStringList names;
    for (const ResultCell cell : cells) {
        const bool pixel = IsPixel(cell), end = cell >= ResultCell::StartX && !pixel;
        // The group's name is written where its first cell stands and the other three are skipped.
        // As the group counts when all four are present, the first is sure to be met. With end y
        // missing, the other three are named one by one.
        if ((end && ends) || (pixel && pixels)) {
            if (cell == ResultCell::StartX || cell == ResultCell::StartPixelX)
                names << (pixel ? StepsTranslation::tr("the ends in pixels")
                                : StepsTranslation::tr("the ends"));
            continue;
        }
        names << ResultCellName(cell);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

QString RowCheckText(const ClipTrace &trace, int edge, const RowVerdict &verdict)
{
    QStringList said;
    // Goes through the cells by their numeric value, so RowCell has to run from 0 to kRowCells − 1
    // without gaps.
    for (int k = 0; k < kRowCells; ++k) {
        const RowCell cell = RowCell(k);
        const CellVerdict &v = verdict[cell];
        // A cell with any other verdict gets an empty text and no line. A row that has nothing to
        // report therefore gives an empty string, and a caller wanting praise uses RightRowText.
        const QString what = v.verdict == Verdict::Blank        ? StepsTranslation::tr("not filled in.")
                             : v.verdict == Verdict::Unreadable ? UnreadableText(cell)
                             : v.verdict == Verdict::Wrong      ? MistakeText(trace, edge, cell, v.mistake)
                                                                : QString();
        if (!what.isEmpty())
            said << CellName(cell) + QStringLiteral(": ") + what;
    }
    // Added once at the end, however many cells are unreadable, because it concerns the whole
    // attempt.
    if (!verdict.readable())
        said << StepsTranslation::tr("A cell that cannot be read does not count as a check.");
    return said.join(QLatin1Char('\n'));
}

QString ResultMistakeText(ResultCell cell, Mistake mistake, FieldAxes axes)
{
    // As in MistakeText, a recognised mistake comes first and the cell's rule after it. Here the
    // default label sends the remaining mistakes, Mistake::None among them, to the rule, whereas
    // MistakeText returns an empty text for None.
    switch (mistake) {
    case Mistake::RangeAfterRejection:
        // One mistake covers two kinds of cell: the visible choice, and the t values that a
        // rejection sets to 1 and 0.
        return cell == ResultCell::Visible
                   ? StepsTranslation::tr("a rejected segment is not visible.")
                   : StepsTranslation::tr("after a rejection its rule sets them, whatever "
                                          "came before.");
    case Mistake::PointTouch:
        return StepsTranslation::tr("t_enter = t_leave is a single point; visible needs t_enter < t_leave.");
    case Mistake::EndsSwapped:
        return StepsTranslation::tr("the ends swapped: the part starts at t_enter, on the side of S.");
    case Mistake::HalfToEven:
        return StepsTranslation::tr("exactly a half, stored exactly: to the even pixel.");
    case Mistake::NotWhole:
        return StepsTranslation::tr("a pixel is a whole number.");
    default:
        break;
    }
    switch (cell) {
    case ResultCell::TEnter:
        return StepsTranslation::tr("the largest t an entering edge set, else 0.");
    case ResultCell::TLeave:
        return StepsTranslation::tr("the smallest t a leaving edge set, else 1.");
    case ResultCell::Visible:
        return StepsTranslation::tr("visible exactly when t_enter < t_leave.");
    default:
        break;
    }
    // TEnter, TLeave and Visible have returned by now, so a cell that is not a pixel is a
    // coordinate of an end.
    if (!IsPixel(cell))
        return StepsTranslation::tr("from S + t_enter·D to S + t_leave·D.");
    // The 30 is part of the translated sentence, while EndRoundingText takes it from GridStep, so
    // the two have to be kept equal.
    return StepsTranslation::tr("%1 + 30·x and %2 − 30·y, to the nearest pixel.").arg(axes.x).arg(axes.y);
}

QString ResultCheckText(const ResultVerdict &verdict, FieldAxes axes)
{
    // A line a reason, the cells it holds for named together: the four ends share theirs, and the
    // cells left blank are one line.
    std::vector<std::pair<QString, std::vector<ResultCell>>> lines;
    // Remembered across the loop because the closing note is added after the lines are joined by
    // reason.
    bool unreadable = false;
    for (int k = 0; k < kResultCells; ++k) {
        const ResultCell cell = ResultCell(k);
        const CellVerdict &v = verdict[cell];
        QString what;
        if (v.verdict == Verdict::Blank)
            what = StepsTranslation::tr("not filled in.");
        else if (v.verdict == Verdict::Unreadable)
            what = IsPixel(cell)
                       ? StepsTranslation::tr("cannot be read: write a whole number.")
                       : StepsTranslation::tr("cannot be read: write a fraction such as a/b or a decimal.");
        else if (v.verdict == Verdict::Wrong)
            what = ResultMistakeText(cell, v.mistake, axes);
        unreadable = unreadable || v.verdict == Verdict::Unreadable;
        if (what.isEmpty())
            continue;
        // Lines are matched by their finished text, so cells share one exactly when the user would
        // read the same words. A new text goes to the end, which keeps the lines in the order of
        // their first cells.
        const auto same =
            std::find_if(lines.begin(), lines.end(), [&](const auto &l) { return l.first == what; });
        if (same != lines.end())
            same->second.push_back(cell);
        else
            lines.push_back({what, {cell}});
    }
    QStringList said;
    // With all the cells blank there is a single line: "t_enter, t_leave, visible or not, the
    // ends, the ends in pixels: not filled in."
    for (const auto &[what, cells] : lines)
        said << ResultCellNames(cells) + QStringLiteral(": ") + what;
    if (unreadable)
        said << StepsTranslation::tr("A cell that cannot be read does not count as a check.");
    return said.join(QLatin1Char('\n'));
}

QString RightRowText()
{
    return StepsTranslation::tr("Right: every cell.");
}

QString NotWorkedOutText()
{
    return StepsTranslation::tr("Check this step, or Show it, before going on.");
}

QString SummaryText(const PracticeSheet::Summary &summary)
{
    // The arguments follow the numbers in the sentence; a translation may move %1 to %4 about, but
    // each has to keep its meaning.
    return StepsTranslation::tr("Done: %1 of %2 cells right at the first check, %3 shown, %4 checks.")
        .arg(summary.rightAtFirst)
        .arg(summary.cells)
        .arg(summary.shown)
        .arg(summary.checks);
}

QString MistakeName(Mistake mistake)
{
    // The label belongs to the family, so related mistakes are counted under one name and just the
    // family's representative needs a case here.
    switch (MistakeFamily(mistake)) {
    case Mistake::FromYourW:
        return StepsTranslation::tr("carried over from a wrong cell");
    case Mistake::VjMinusS:
        return StepsTranslation::tr("V − S for S − V");
    case Mistake::OtherEnd:
        return StepsTranslation::tr("W from the edge's other end");
    case Mistake::Reversed:
        return StepsTranslation::tr("a sign reversed");
    case Mistake::EdgeAsNormal:
        return StepsTranslation::tr("the edge taken for its normal");
    case Mistake::MinusDropped:
        return StepsTranslation::tr("the minus of t dropped");
    case Mistake::UpsideDown:
        return StepsTranslation::tr("t upside down");
    case Mistake::NoTWhenParallel:
        return StepsTranslation::tr("t and D·N = 0");
    case Mistake::CaseSwapped:
        return StepsTranslation::tr("the sign of D·N");
    case Mistake::MaxMinSwapped:
        return StepsTranslation::tr("max and min swapped");
    case Mistake::OutsideKept:
        return StepsTranslation::tr("t against [0, 1]");
    case Mistake::ParallelRule:
        return StepsTranslation::tr("the parallel rule");
    case Mistake::RejectionForgotten:
        return StepsTranslation::tr("after a rejection");
    case Mistake::NotWhole:
        return StepsTranslation::tr("not a whole number");
    case Mistake::HalfToEven:
        return StepsTranslation::tr("a half not to even");
    case Mistake::PointTouch:
        return StepsTranslation::tr("a point taken as visible");
    case Mistake::EndsSwapped:
        return StepsTranslation::tr("the ends swapped");
    default:
        break;
    }
    // A family without a label comes back empty, and RecordText would then print a bare count such
    // as " (2)". A family that the record can count needs a case above.
    return QString();
}

QString RecordText(const PracticeRecord &record)
{
    const PracticeSheet::Summary &total = record.total();
    QString text = StepsTranslation::tr("Problems so far: %1; %2 of %3 right at the first check, %4 shown.")
                       .arg(record.problems())
                       .arg(total.rightAtFirst)
                       .arg(total.cells)
                       .arg(total.shown);
    QStringList often;
    // Asks for the three most frequent at most, giving text such as "a sign reversed (4); t upside
    // down (2)". The semicolon parts the entries because a label can hold a comma, as "t against
    // [0, 1]" does.
    for (const auto &[mistake, count] : record.mostOften(3))
        often << QStringLiteral("%1 (%2)").arg(MistakeName(mistake)).arg(count);
    // With no mistakes recorded the second sentence is left out, so the text does not end in an
    // empty list.
    if (!often.isEmpty())
        text +=
            QLatin1Char(' ') + StepsTranslation::tr("Most often: %1.").arg(often.join(QStringLiteral("; ")));
    return text;
}
