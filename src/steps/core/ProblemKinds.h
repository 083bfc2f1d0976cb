// Problems for practice and worksheets: the kinds a teacher may ask for, each a predicate on the
// pass's record, and problems drawn at random of a kind from a seed. The draws use std::mt19937 with
// a range mapping of their own (the standard distributions differ between standard libraries), so
// that a seed gives the same problems everywhere. Pure C++.
#pragma once

#include "Problem.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

enum class ProblemKind {
    Crossing,        // in through one edge, out through another
    StartsInside,    // the start inside, the end outside
    EndsInside,      // the start outside, the end inside
    Inside,          // wholly inside
    ParallelOutside, // rejected by an edge it runs parallel to, on its outer side
    TBeyond,         // rejected by an edge met only beyond the segment's ends
    EnterAfterLeave, // no edge rejects it, but t_enter ≥ t_leave
    AlongEdge,       // on an edge's line
    HalfPixel,       // a visible end whose pixel value is exactly a half
};

inline constexpr ProblemKind kProblemKinds[] = {
    ProblemKind::Crossing,        ProblemKind::StartsInside,    ProblemKind::EndsInside,
    ProblemKind::Inside,          ProblemKind::ParallelOutside, ProblemKind::TBeyond,
    ProblemKind::EnterAfterLeave, ProblemKind::AlongEdge,       ProblemKind::HalfPixel,
};

// The kind's name on the command line ("crossing", "half-pixel", ...), and the kind of a name.
const char *ProblemKindName(ProblemKind kind);
std::optional<ProblemKind> ProblemKindNamed(const std::string &name);

// Whether a pass is of the kind.
bool IsOfKind(const ClipTrace &trace, ProblemKind kind);

// A whole number from lo to hi, each as likely, from the generator's own 32-bit draws.
int UniformInt(std::mt19937 &random, int lo, int hi);

// The next problem of the kind from the generator: a window with an area on the field and a segment
// of two distinct ends on it, whose pass is of that kind.
Problem DrawProblem(std::mt19937 &random, ProblemKind kind);

// A worksheet's problems, at most.
constexpr int kMaxWorksheetProblems = 100;

// The first count problems of a seed: of the kind, or each of a kind drawn in turn.
std::vector<Problem> ProblemsOfSeed(std::uint32_t seed, int count, std::optional<ProblemKind> kind);
