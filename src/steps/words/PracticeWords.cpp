#include "PracticeWords.h"

#include "LocaleNumbers.h"
#include "StepsTranslation.h"
#include "TableWords.h"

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
    const auto text = [](const std::string &cell) { return QString::fromStdString(cell); };
    return {text(row.w), text(row.dn), text(row.wn), text(row.t), ChosenEffectText(row.edgeCase, row.action)};
}

std::vector<std::string> NoTWords()
{
    return {"no t", StepsTranslation::tr("no t").toStdString()};
}

QString MistakeText(const ClipTrace &trace, int j, RowCell cell, Mistake mistake)
{
    const EdgeStep &e = trace.edges[j - 1];
    const QString edge = QString::number(j), previous = QString::number(j == 1 ? 4 : j - 1);
    const bool entering = e.DN > 0;
    switch (mistake) {
    case Mistake::None:
        return QString();
    case Mistake::FromYourW:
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
        return cell == RowCell::W
                   ? StepsTranslation::tr("V%1 − S instead of S − V%1: the signs are reversed.").arg(edge)
                   : StepsTranslation::tr("it follows from V%1 − S: W is S − V%1.").arg(edge);
    case Mistake::OtherEnd:
        return StepsTranslation::tr(
                   "S − V%1 is taken at the edge's other end: the table's W is S − V%2 (both give the same "
                   "W·N).")
            .arg(previous, edge);
    case Mistake::Reversed:
        return StepsTranslation::tr("the sign is reversed: N%1 or D taken the wrong way round.").arg(edge);
    case Mistake::NormalReversed:
        return StepsTranslation::tr("the sign is reversed: N%1 taken the wrong way round.").arg(edge);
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
        return entering ? StepsTranslation::tr(
                   "an entering t = 1 is the segment's end, not beyond it: it rejects nothing.")
                        : StepsTranslation::tr(
                            "a leaving t = 0 is the segment's start, not before it: it rejects nothing.");
    case Mistake::OnTheLineIsInside:
        return StepsTranslation::tr(
            "W·N = 0: the segment lies on the edge's line, which counts as the inner side: no "
            "change.");
    case Mistake::Givens:
        break;
    }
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
        return StepsTranslation::tr("t = −W·N / D·N, as a fraction or as the decimal the pass stores.");
    case RowCell::Effect:
        break;
    }
    return StepsTranslation::tr(
               "entering or leaving by the sign of D·N (parallel when D·N = 0); then t against t_enter = %1 "
               "and t_leave = %2, and against [0, 1].")
        .arg(RangeFraction(trace, j - 1, true), RangeFraction(trace, j - 1, false));
}

QString RowCheckText(const ClipTrace &trace, int edge, const RowVerdict &verdict)
{
    QStringList said;
    for (int k = 0; k < kRowCells; ++k) {
        const RowCell cell = RowCell(k);
        const CellVerdict &v = verdict[cell];
        const QString what = v.verdict == Verdict::Blank ? StepsTranslation::tr("not filled in.")
                             : v.verdict == Verdict::Unreadable
                                 ? StepsTranslation::tr("cannot be read: write a whole number, "
                                                        "a fraction such as -3/4, or a decimal.")
                             : v.verdict == Verdict::Wrong ? MistakeText(trace, edge, cell, v.mistake)
                                                           : QString();
        if (!what.isEmpty())
            said << CellName(cell) + QStringLiteral(": ") + what;
    }
    if (!verdict.readable())
        said << StepsTranslation::tr("A cell that cannot be read does not count as a check.");
    return said.join(QLatin1Char('\n'));
}

QString ResultCheckText(const ResultVerdict &verdict)
{
    const QStringList names{QStringLiteral("t_enter"),
                            QStringLiteral("t_leave"),
                            StepsTranslation::tr("visible or not"),
                            StepsTranslation::tr("start x"),
                            StepsTranslation::tr("start y"),
                            StepsTranslation::tr("end x"),
                            StepsTranslation::tr("end y"),
                            StepsTranslation::tr("start x in pixels"),
                            StepsTranslation::tr("start y in pixels"),
                            StepsTranslation::tr("end x in pixels"),
                            StepsTranslation::tr("end y in pixels")};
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
    QStringList said;
    if (!wrong.isEmpty())
        said << StepsTranslation::tr("Wrong: %1.").arg(wrong.join(QStringLiteral(", ")));
    if (!blank.isEmpty())
        said << StepsTranslation::tr("Not filled in: %1.").arg(blank.join(QStringLiteral(", ")));
    if (!unreadable.isEmpty())
        said << StepsTranslation::tr("Cannot be read: %1; a check with one does not count.")
                    .arg(unreadable.join(QStringLiteral(", ")));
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
    return StepsTranslation::tr("Done: %1 of %2 cells right at the first check; checks: %3; shown: %4.")
        .arg(summary.rightAtFirst)
        .arg(summary.cells)
        .arg(summary.checks)
        .arg(summary.shown);
}
