/*
 * Explains a clipping pass one step at a time. Step 0 introduces the segment and the starting
 * range 0 to 1, each step that EdgeOfStep ties to an edge is worded by EdgeSentence, and the
 * closing step compares t_enter with t_leave. Everything is read from the finished trace and no
 * state is kept, so steps can be asked for in any order. The range before an edge is looked up as
 * the range after the one before it.
 */
#include "StepSentences.h"

#include "EndWords.h"
#include "LocaleNumbers.h"
#include "StepsTranslation.h"
#include "TableWords.h"
#include "steps/core/Problem.h"
#include "steps/core/StepWalk.h"
#include "vocabulary/PassWords.h"

#include <vector>

namespace {

// Words what edge j, counted from 1, did to the range. The sign of D·N picks the group (zero is
// parallel, positive enters, negative leaves), and the recorded action picks the sentence within
// it. The decision itself is read from the trace and not made again here.
QString EdgeSentence(const ClipTrace &trace, int j)
{
    const EdgeStep &e = trace.edges[j - 1];
    const QString edge = QString::number(j);
    // Once the segment has been rejected, a further rejection gets the shorter ending, so that
    // setting t_enter and t_leave is not announced twice.
    const bool again = EffectOfEdge(trace, j).again;
    const QString rejected = again ? StepsTranslation::tr("so it is rejected again.")
                                   : StepsTranslation::tr("so it is rejected: t_enter := 1, t_leave := 0.");
    if (e.DN == 0) {
        // Must come before the tests on D: a zero normal makes both products 0 whatever D is, and
        // the edge would otherwise be described as parallel to the segment.
        if (e.N == GridPoint{0, 0})
            return StepsTranslation::tr(
                       "Edge %1 has no length and so no normal: D·N = W·N = 0, and the rule takes it as a "
                       "parallel "
                       "edge on its inner side; nothing changes.")
                .arg(edge);
        // A zero D makes D·N 0 for every edge, so a single point needs its own words before the
        // parallel case. Here %1 is W·N and %2 the edge, the other way round from the sentences
        // below.
        if (trace.D.x == 0 && trace.D.y == 0)
            return e.action == EdgeAction::Reject
                       ? StepsTranslation::tr("D = (0, 0): the segment is a single point, and W·N = "
                                              "%1 < 0 puts it outside edge %2, %3")
                             .arg(LocaleNumber(e.WN), edge, rejected)
                       : StepsTranslation::tr("D = (0, 0): the segment is a single point, and W·N = "
                                              "%1 ≥ 0 puts it on the inner side "
                                              "of edge %2; nothing changes.")
                             .arg(LocaleNumber(e.WN), edge);
        return e.action == EdgeAction::Reject
                   ? StepsTranslation::tr(
                         "D·N = 0: the segment runs parallel to edge %1, and W·N = %2 < 0 puts it "
                         "outside, %3")
                         .arg(edge, LocaleNumber(e.WN), rejected)
                   : StepsTranslation::tr(
                         "D·N = 0: the segment runs parallel to edge %1, and W·N = %2 ≥ 0 puts it on the "
                         "inner "
                         "side; nothing changes.")
                         .arg(edge, LocaleNumber(e.WN));
    }
    // Worked out only now that D·N is known not to be 0, since t is -W·N divided by D·N. W·N = -2
    // and D·N = 8 give t = 1/4.
    const QString t = TFraction(e);
    if (e.DN > 0) {
        switch (e.action) {
        case EdgeAction::Enter:
            // The old t_enter is the one after edge j - 1, and the new one is t itself, so %2
            // stands twice. With 1/4 before and t = 1/2 it reads "t = 1/2 raises t_enter from 1/4
            // to 1/2".
            return StepsTranslation::tr(
                       "D·N > 0: the segment enters the inner side of edge %1; t = %2 raises t_enter from %3 "
                       "to %2.")
                .arg(edge, t, RangeFraction(trace, j - 1, true));
        case EdgeAction::Reject:
            return StepsTranslation::
                tr("D·N > 0 and t = %2 > 1: the segment would enter the inner side of edge %1 only beyond "
                   "its "
                   "end, %3")
                    .arg(edge, t, rejected);
        // Also covers a t equal to t_enter, hence "not after" and not "before".
        default:
            return StepsTranslation::tr(
                       "D·N > 0: the segment enters the inner side of edge %1 at t = %2, not after t_enter = "
                       "%3; "
                       "nothing changes.")
                .arg(edge, t, RangeFraction(trace, j - 1, true));
        }
    }
    // Only D·N < 0 is left here. This mirrors the entering group, with t_leave in place of
    // t_enter: a smaller t lowers it, and t < 0 rejects.
    switch (e.action) {
    case EdgeAction::Leave:
        return StepsTranslation::tr(
                   "D·N < 0: the segment leaves the inner side of edge %1; t = %2 lowers t_leave from %3 to "
                   "%2.")
            .arg(edge, t, RangeFraction(trace, j - 1, false));
    case EdgeAction::Reject:
        return StepsTranslation::tr(
                   "D·N < 0 and t = %2 < 0: the segment left the inner side of edge %1 before its start, %3")
            .arg(edge, t, rejected);
    default:
        return StepsTranslation::
            tr("D·N < 0: the segment leaves the inner side of edge %1 at t = %2, not before t_leave = %3; "
               "nothing changes.")
                .arg(edge, t, RangeFraction(trace, j - 1, false));
    }
}

} // namespace

QString StepSentence(const ClipTrace &trace, int step)
{
    if (step == 0) {
        QString s =
            StepsTranslation::tr(
                "The segment starts at S = %1 and runs along D = %2; the corners V1 to V%3 run clockwise, "
                "and "
                "each edge's inner normal Nj points into the window. The range starts at t_enter = 0, "
                "t_leave = 1.")
                .arg(VectorText(trace.S), VectorText(trace.D))
                .arg(EdgeCount(trace));
        if (trace.D.x == 0 && trace.D.y == 0)
            s += QLatin1Char(' ')
                 + StepsTranslation::tr("D = (0, 0): the segment is a single point, parallel to every edge.");
        return s;
    }
    const int n = EdgeCount(trace);
    // The step number is passed on as the edge number, so this relies on step k being edge k.
    if (EdgeOfStep(step, n) != 0)
        return EdgeSentence(trace, step);
    const QString enter = RangeFraction(trace, n, true), leave = RangeFraction(trace, n, false);
    // The sentence counts equal ends as not visible. After a rejection the range is 1 and 0, which
    // reads "1 ≥ 0".
    if (!trace.visible())
        return StepsTranslation::tr("t_enter = %1 ≥ t_leave = %2: not visible.").arg(enter, leave);
    QString s =
        StepsTranslation::tr(
            "t_enter = %1 < t_leave = %2: the visible part runs from %3 to %4, in pixels from %5 to %6.")
            .arg(enter, leave, VisibleEndText(trace, true), VisibleEndText(trace, false),
                 VisiblePixelText(trace, true), VisiblePixelText(trace, false));
    // A null pointer means there is nothing to add about the window's area.
    if (const char *noArea = NoAreaWords(trace)) {
        QString note = QCoreApplication::translate(kPassWordsContext, noArea);
        const std::vector<int> edges = EdgesWithoutNormal(trace);
        // The test looks at the translated note, so a translation must keep its markers to get the
        // edge numbers. The list is indexed only in this case and must then hold at least two
        // edges.
        if (note.contains(QLatin1String("%1"))) // a rectangle with no width or no height names two edges
            note = note.arg(edges[0]).arg(edges[1]);
        s += QLatin1Char(' ') + note;
    }
    return s;
}
