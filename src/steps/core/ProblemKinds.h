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

// Plain problems keep clear of the window's outline unless their kind is about it: no end on an
// edge's line, no corner on the segment (no two edges' t tie in [0, 1]), the segment on no edge's
// line, and one along an edge meets the window along a length. Tricky problems are of their kind
// and touch the outline in one of those ways: the cases a teacher asks for on purpose.
enum class ProblemLevel { Plain, Tricky };

// The window a problem is drawn on: a rectangle, as the program has it; a triangle; or a convex
// polygon of 4 to 8 vertices, its edges mostly slanted.
enum class WindowShape { Rectangle, Triangle, Polygon };

inline constexpr ProblemKind kProblemKinds[] = {
    ProblemKind::Crossing,        ProblemKind::StartsInside,    ProblemKind::EndsInside,
    ProblemKind::Inside,          ProblemKind::ParallelOutside, ProblemKind::TBeyond,
    ProblemKind::EnterAfterLeave, ProblemKind::AlongEdge,       ProblemKind::HalfPixel,
};

// The kind's name on the command line ("crossing", "half-pixel", ...), the kind of a name, and what
// a kind is, in a line.
const char *ProblemKindName(ProblemKind kind);
std::optional<ProblemKind> ProblemKindNamed(const std::string &name);
const char *ProblemKindMeaning(ProblemKind kind);

const char *ProblemLevelName(ProblemLevel level);
std::optional<ProblemLevel> ProblemLevelNamed(const std::string &name);

// "rectangle", "triangle", "polygon".
const char *WindowShapeName(WindowShape shape);
std::optional<WindowShape> WindowShapeNamed(const std::string &name);

// Whether a pass is of the kind, at any level; and at the level.
bool IsOfKind(const ClipTrace &trace, ProblemKind kind);
bool IsOfKind(const ClipTrace &trace, ProblemKind kind, ProblemLevel level);

// A whole number from lo to hi, each as likely, from the generator's own 32-bit draws.
int UniformInt(std::mt19937 &random, int lo, int hi);

// The next problem of the kind and level from the generator: a window of the shape with an area on
// the field and a segment of two distinct ends on it, whose pass is of that kind and level. A
// rectangle's draws are those they were before there were shapes.
Problem DrawProblem(std::mt19937 &random, ProblemKind kind, ProblemLevel level = ProblemLevel::Plain,
                    WindowShape shape = WindowShape::Rectangle);

// A worksheet's problems, at most.
constexpr int kMaxWorksheetProblems = 100;

// So many problems of a kind, or each of a kind drawn in turn where none is given.
struct KindCount
{
    std::optional<ProblemKind> kind;
    int count = 0;
};

// The problems of a seed, the mix's counts in its order, at the level: none the same as an earlier
// one (the same window and segment, either way round). The first problems of a longer mix of one
// kind are those of a shorter one.
std::vector<Problem> ProblemsOfSeed(std::uint32_t seed, const std::vector<KindCount> &mix,
                                    ProblemLevel level = ProblemLevel::Plain,
                                    WindowShape shape = WindowShape::Rectangle);
std::vector<Problem> ProblemsOfSeed(std::uint32_t seed, int count, std::optional<ProblemKind> kind,
                                    ProblemLevel level = ProblemLevel::Plain,
                                    WindowShape shape = WindowShape::Rectangle);

// A class set: sheets of the mix, one a student, numbered from 1. Variant v holds the seed's problems
// after those of the variants before it, so that no problem comes twice in the set and a variant
// is the same whatever the number of variants after it.
constexpr int kMaxVariants = 50;
std::vector<std::vector<Problem>> VariantsOfSeed(std::uint32_t seed, const std::vector<KindCount> &mix,
                                                 int variants, ProblemLevel level = ProblemLevel::Plain,
                                                 WindowShape shape = WindowShape::Rectangle);
