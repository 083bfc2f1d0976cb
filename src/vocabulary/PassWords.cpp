/*
 * Reads a finished clipping record and turns it into text and numbers for display, without
 * changing it or keeping state between calls. For one edge, EffectOfEdge first reduces the
 * recorded step to a small key, and EffectWords then picks the phrase from that key alone, so
 * equal keys read alike. EdgeT recomputes the edge's parameter from the recorded dot products. For
 * the window as a whole, NoAreaWords rebuilds the polygon from the recorded vertices and uses the
 * count from EdgesWithoutNormal to choose a note.
 */
#include "PassWords.h"

#include "clip/ConvexWindow.h"

#include <cstddef>

// lupdate finds the words by this mark; the trace needs no Qt to print them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace {

// Edge numbers start at 1 while the vector starts at 0, hence the j - 1. The edge itself is
// excluded: for edge 3 this looks at elements 0 and 1, and for edge 1 the loop does not run and
// the answer is false.
bool RejectedBefore(const ClipTrace &trace, int edge)
{
    for (int j = 1; j < edge; ++j)
        if (trace.edges[j - 1].action == EdgeAction::Reject)
            return true;
    return false;
}

} // namespace

// The edge must lie in 1..n, since the index is not checked.
EdgeEffect EffectOfEdge(const ClipTrace &trace, int edge)
{
    const EdgeStep &e = trace.edges[edge - 1];
    EdgeEffect effect;
    // The zero normal has to be tested first: it makes D·N zero too, so the edge would otherwise
    // be classed as Parallel.
    effect.edgeCase = e.N == GridPoint{0, 0} ? EdgeCase::NoNormal
                      : e.DN == 0            ? EdgeCase::Parallel
                      : e.DN > 0             ? EdgeCase::Entering
                                             : EdgeCase::Leaving;
    effect.action = e.action;
    // If edges 2 and 4 both reject, edge 2 gets false and edge 4 true; an edge 3 that does not
    // reject keeps false.
    effect.again = e.action == EdgeAction::Reject && RejectedBefore(trace, edge);
    return effect;
}

// The results are string literals, so callers must not free them.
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
    // The action is not consulted here; the phrase after the switch serves this case.
    case EdgeCase::NoNormal:
        break;
    }
    return QT_TRANSLATE_NOOP("PassWords", "no normal (edge of no length): no change");
}

// With W·N = -3 and D·N = 6 this reduces 3/6 to 1/2. D·N must not be zero, so parallel edges and
// edges with no normal have to be ruled out first.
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

// The caller must check for null before using the text.
const char *NoAreaWords(const ClipTrace &trace)
{
    WindowPolygon window;
    for (const EdgeStep &edge : trace.edges)
        window.V[std::size_t(window.count++)] = edge.V;
    if (!OnOneLine(window))
        return nullptr;
    // The counts are tested from the most special case to the general one.
    const std::size_t withoutNormal = EdgesWithoutNormal(trace).size();
    if (withoutNormal == trace.edges.size() && trace.edges.size() == 4) // a rectangle on one node
        return QT_TRANSLATE_NOOP(
            "PassWords", "The window has no area: all four edges have no length and so no normal "
                         "(N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges "
                         "that neither reject nor limit, so every segment is visible whole.");
    // Reached with other than four edges, such as a triangle whose three vertices coincide.
    if (withoutNormal == trace.edges.size())
        return QT_TRANSLATE_NOOP(
            "PassWords", "The window has no area: all its edges have no length and so no normal "
                         "(N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel edges "
                         "that neither reject nor limit, so every segment is visible whole.");
    // Vertices (0,0), (5,0), (5,0), (0,0) leave edges 2 and 4 without length. The placeholders are
    // returned unfilled; EdgesWithoutNormal gives the two numbers in ascending order.
    if (withoutNormal == 2 && trace.edges.size() == 4) // a rectangle with no width or no height
        return QT_TRANSLATE_NOOP("PassWords",
                                 "The window has no area: edges %1 and %2 have no length and so no normal "
                                 "(N = (0, 0)), which makes D·N = W·N = 0; the rule takes them as parallel "
                                 "edges that neither reject nor limit, so a segment on the window's line is "
                                 "visible whole, even beyond its ends.");
    // What remains includes a flat triangle such as (0,0), (2,0), (5,0), where every edge has
    // length but the last runs back over the others.
    return QT_TRANSLATE_NOOP("PassWords",
                             "The window has no area: its vertices lie on one line, and the normals of its "
                             "edges stand across that line, some one way and some the other. A segment off "
                             "the line is not visible: it is rejected, or enters and leaves at the same t. "
                             "A segment on the line has D·N = W·N = 0 at every edge, which neither rejects "
                             "nor limits, so it is visible whole, even beyond the window's ends.");
}
