// The one vocabulary of the clipping pass, in pure C++: what an edge did as a key (how the segment
// meets the edge, what the edge did to the range, and whether a rejection came again), the source
// words of each key, t as a fraction, and the note on a window with no area. cyrusbeck-trace
// prints the words as they stand; cyrusbeck-steps shows them translated (they are marked for Qt's
// lupdate in the context PassWords).
#pragma once

#include "Fraction.h"
#include "clip/CyrusBeck.h"

#include <string>
#include <vector>

// How the segment's line meets an edge: by the sign of D·N, or not at all for an edge of no length.
enum class EdgeCase { Entering, Leaving, Parallel, NoNormal };

struct EdgeEffect
{
    EdgeCase edgeCase = EdgeCase::Parallel;
    EdgeAction action = EdgeAction::Nothing;
    bool again = false; // a rejection after an earlier edge's
};

inline bool operator==(const EdgeEffect &a, const EdgeEffect &b)
{
    return a.edgeCase == b.edgeCase && a.action == b.action && a.again == b.again;
}

// Edge 1..n's effect in the record.
EdgeEffect EffectOfEdge(const ClipTrace &trace, int edge);

// The translation context of the words below.
inline constexpr const char *kPassWordsContext = "PassWords";

// The effect's source words: "entering: t_enter := t", "parallel, W·N < 0: outside, rejected", ...
const char *EffectWords(const EdgeEffect &effect);

// t = -W·N / D·N of an edge that has one, in lowest terms.
Fraction EdgeT(const EdgeStep &edge);

// The edges of no length (1..n): two for a window with no width or no height, four for one node.
std::vector<int> EdgesWithoutNormal(const ClipTrace &trace);

// The note on a window with no area (its vertices on one line), in source words: with %1 and %2
// for the two edges of no length of a rectangle with no width or no height. Null for a window with
// an area.
const char *NoAreaWords(const ClipTrace &trace);
