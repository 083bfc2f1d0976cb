/*
 * Composes the titles, prompts and overview table shown around the steps of a walk. Step sentences
 * are built from a place or an edge number, and the overview from one trace a segment, with the
 * number and end texts taken from the words files beside this one. Segments and steps are counted
 * from 0 in a StepPlace and from 1 in the text.
 */
#include "FrameWords.h"

#include "EndWords.h"
#include "LocaleNumbers.h"
#include "StepsTranslation.h"
#include "TableWords.h"
#include "steps/core/Problem.h"

namespace {

QString Span(const QString &from, const QString &to)
{
    return from + QStringLiteral(" – ") + to;
}

} // namespace

QString PlaceTitle(int segmentCount, int stepCount, const StepPlace &place)
{
    // The place after the last segment stands for the overview. It is tested before the
    // single-segment case, since with one segment the overview is place 1 and would otherwise be
    // titled as a step.
    if (place.segment == segmentCount)
        return StepsTranslation::tr("All segments together");
    if (segmentCount == 1)
        return StepsTranslation::tr("Step %1 of %2").arg(place.step + 1).arg(stepCount);
    return StepsTranslation::tr("Segment %1 of %2 · Step %3 of %4")
        .arg(place.segment + 1)
        .arg(segmentCount)
        .arg(place.step + 1)
        .arg(stepCount);
}

QString PendingEndSentence(const GridPoint &firstEnd)
{
    return StepsTranslation::tr(
               "The new segment starts at %1: click its second end, or press Esc to keep the segment as it "
               "was.")
        .arg(GridPointText(firstEnd));
}

QString WorkItOutSentence(int edge)
{
    // The one argument fills each %1 in the sentence, so edge 3 reads "W = S − V3" and "N3" alike.
    if (edge != 0)
        return StepsTranslation::tr("Work edge %1 out: W = S − V%1, D·N and W·N with N%1, t = −W·N / D·N "
                                    "where D·N ≠ 0, and what the edge does. Then Check, or Show.")
            .arg(edge);
    return StepsTranslation::tr("Now the result: t_enter, t_leave, whether a part is visible, and where its "
                                "ends are, in grid units and in pixels. Then Check, or Show.");
}

QString TLabel(const EdgeStep &edge)
{
    const QString fraction = TFraction(edge), value = ShortNumber(edge.t);
    // A t such as 1 has the same text both ways and is written once. Otherwise an equals sign
    // joins the two, unless ShortNumber has already put "≈" in front, which serves as the relation
    // itself.
    if (fraction == value)
        return value;
    return fraction + (value.startsWith(QStringLiteral("≈")) ? QStringLiteral(" ") : QStringLiteral(" = "))
           + value;
}

QString OverviewSentence(const QString &counts)
{
    return StepsTranslation::tr(
               "Every segment against the window, each visible part drawn green as the program's press "
               "draws it.")
           + QLatin1Char(' ') + counts;
}

QStringList OverviewHeader()
{
    // The columns have to keep the order of the cells in OverviewRow.
    return {StepsTranslation::tr("segment"),
            StepsTranslation::tr("ends"),
            QStringLiteral("t_enter"),
            QStringLiteral("t_leave"),
            StepsTranslation::tr("visible part"),
            StepsTranslation::tr("in pixels")};
}

QStringList OverviewRow(int number, const GridSegment &segment, const ClipTrace &trace)
{
    // Asking for the range after all n edges gives the final t_enter and t_leave.
    const int n = EdgeCount(trace);
    const bool visible = trace.visible();
    return {QString::number(number),
            Span(GridPointText(segment.p1), GridPointText(segment.p2)),
            RangeFraction(trace, n, true),
            RangeFraction(trace, n, false),
            visible ? Span(VisibleEndText(trace, true), VisibleEndText(trace, false))
                    : StepsTranslation::tr("not visible"),
            visible ? Span(EndPixelText(trace.start), EndPixelText(trace.end)) : QStringLiteral("—")};
}
