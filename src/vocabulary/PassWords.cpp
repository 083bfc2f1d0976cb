#include "PassWords.h"

// lupdate finds the words by this mark; the trace needs no Qt to print them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace {

bool RejectedBefore(const ClipTrace &trace, int edge)
{
    for (int j = 1; j < edge; ++j)
        if (trace.edges[j - 1].action == EdgeAction::Reject)
            return true;
    return false;
}

} // namespace

EdgeEffect EffectOfEdge(const ClipTrace &trace, int edge)
{
    const EdgeStep &e = trace.edges[edge - 1];
    EdgeEffect effect;
    effect.edgeCase = e.N == GridPoint{0, 0} ? EdgeCase::NoNormal
                      : e.DN == 0            ? EdgeCase::Parallel
                      : e.DN > 0             ? EdgeCase::Entering
                                             : EdgeCase::Leaving;
    effect.action = e.action;
    effect.again = e.action == EdgeAction::Reject && RejectedBefore(trace, edge);
    return effect;
}

const char *EffectWords(const EdgeEffect &effect)
{
    const bool reject = effect.action == EdgeAction::Reject;
    switch (effect.edgeCase) {
    case EdgeCase::Entering:
        if (reject)
            return effect.again ? QT_TRANSLATE_NOOP("PassWords", "entering, t > 1: rejected again")
                                : QT_TRANSLATE_NOOP("PassWords", "entering, t > 1: rejected");
        return effect.action == EdgeAction::Enter
                   ? QT_TRANSLATE_NOOP("PassWords", "entering: t_enter := t")
                   : QT_TRANSLATE_NOOP("PassWords", "entering, t ≤ t_enter: no change");
    case EdgeCase::Leaving:
        if (reject)
            return effect.again ? QT_TRANSLATE_NOOP("PassWords", "leaving, t < 0: rejected again")
                                : QT_TRANSLATE_NOOP("PassWords", "leaving, t < 0: rejected");
        return effect.action == EdgeAction::Leave
                   ? QT_TRANSLATE_NOOP("PassWords", "leaving: t_leave := t")
                   : QT_TRANSLATE_NOOP("PassWords", "leaving, t ≥ t_leave: no change");
    case EdgeCase::Parallel:
        if (reject)
            return effect.again ? QT_TRANSLATE_NOOP("PassWords", "parallel, W·N < 0: outside, rejected again")
                                : QT_TRANSLATE_NOOP("PassWords", "parallel, W·N < 0: outside, rejected");
        return QT_TRANSLATE_NOOP("PassWords", "parallel, W·N ≥ 0: inside, no change");
    case EdgeCase::NoNormal:
        break;
    }
    return QT_TRANSLATE_NOOP("PassWords", "no normal (edge of no length): no change");
}

Fraction EdgeT(const EdgeStep &edge)
{
    return LowestTerms(-edge.WN, edge.DN);
}

std::vector<int> EdgesWithoutNormal(const ClipTrace &trace)
{
    std::vector<int> edges;
    for (std::size_t j = 0; j < trace.edges.size(); ++j)
        if (trace.edges[j].N == GridPoint{0, 0})
            edges.push_back(int(j) + 1);
    return edges;
}

const char *NoAreaWords(const ClipTrace &trace)
{
    const std::size_t withoutNormal = EdgesWithoutNormal(trace).size();
    if (withoutNormal == 0)
        return nullptr;
    if (withoutNormal == trace.edges.size()) // a window on one node
        return QT_TRANSLATE_NOOP(
            "PassWords", "The window has no area: all four edges have no length and so no normal "
                         "(N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges "
                         "that neither reject nor limit, so every segment is visible whole.");
    // A window with no width or no height: the two edges across it.
    return QT_TRANSLATE_NOOP("PassWords",
                             "The window has no area: edges %1 and %2 have no length and so no normal "
                             "(N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges "
                             "that neither reject nor limit, so a segment on the window's line is visible "
                             "whole, even beyond its ends.");
}
