// A student's row of the pass checked cell by cell, in the order W, D·N, W·N, t, effect: each cell
// right or wrong, and a wrong one compared first with what the student's own earlier cells give,
// then with the usual mistakes, each only where it tells itself apart from the right answer. And the
// end of a problem: t_enter, t_leave, whether a part is visible, and its ends in grid units and
// pixels, each wrong cell with its reason too. Pure C++.
#pragma once

#include "PracticeAnswers.h"
#include "clip/CyrusBeck.h"
#include "field/FieldAxes.h"
#include "vocabulary/PassWords.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

enum class RowCell { W, DN, WN, T, Effect };
inline constexpr int kRowCells = 5;

// NotAsked: a cell the problem does not ask for (a visible part's ends, where none is visible).
enum class Verdict { Blank, Unreadable, Right, Wrong, NotAsked };

enum class Mistake {
    None,
    FromYourW,        // W·N: your W times Nj, and your W is wrong
    FromYourDN,       // t or the effect: it follows from your D·N, which is wrong
    FromYourWN,       // t: from your W·N
    FromYourDNAndWN,  // t: from both
    FromYourT,        // the effect: what your t would do
    VjMinusS,         // W, or W·N through it: Vj - S instead of S - Vj
    OtherEnd,         // W: S - V(j-1), the edge's other end
    Reversed,         // D·N: the normal or D reversed
    NormalReversed,   // W·N: the normal reversed
    EdgeAsNormal,     // D·N or W·N: the edge's own vector Vj - V(j-1), either way, taken for its normal
    MinusDropped,     // t: the minus of t = -W·N / D·N dropped
    UpsideDown,       // t: D·N / W·N, upside down
    NoTWhenParallel,  // t: D·N = 0, so there is no t
    TWhenNotParallel, // t: "no t", but D·N ≠ 0
    CaseSwapped,      // the effect: entering and leaving swapped, the sign of D·N read the wrong way
    MaxMinSwapped,    // the effect: t_enter lowered or t_leave raised
    OutsideKept,      // the effect: a t outside [0, 1] kept
    MaxMinSwappedAndOutsideKept,
    BoundaryRejectsNothing, // the effect: an entering t = 1 or a leaving t = 0 rejects nothing
    OnTheLineIsInside,      // the effect: a parallel edge with W·N = 0 is inside
    ParallelRule,        // the effect: D·N = 0, and W·N's sign decides: inside no change, outside rejected
    NotParallel,         // the effect: parallel taken, but D·N ≠ 0
    RejectionForgotten,  // the effect: an earlier edge rejected the segment, and the range stays [1, 0]
    NotWhole,            // D·N, W·N or a pixel: a number that is not whole
    HalfToEven,          // a pixel: the exact value is a half, and halves go to the even pixel
    RangeAfterRejection, // t_enter, t_leave: a rejection sets them, whatever came before
    PointTouch,          // visible: t_enter = t_leave leaves a single point, which is not visible
    EndsSwapped,         // an end: the start is where t_enter puts it, from S's side
    Givens,              // none of these: the hint names the givens the cell comes from
};

// The mistakes as a summary counts them: told apart by what the student did, not by the cell
// (those carried over from a wrong cell as one, a reversed sign as one, ...).
Mistake MistakeFamily(Mistake mistake);

struct CellVerdict
{
    Verdict verdict = Verdict::Blank;
    Mistake mistake = Mistake::None;
};

// A row as the student typed it: the cells as text, the effect as its two choices, each if made.
struct RowAnswer
{
    std::string w, dn, wn, t;
    std::optional<EdgeCase> edgeCase;
    std::optional<EdgeAction> action;
};

struct RowVerdict
{
    std::array<CellVerdict, kRowCells> cells;
    // The effect's two choices apart: the case, and the action (right at a tie either way).
    Verdict caseVerdict = Verdict::Blank, actionVerdict = Verdict::Blank;
    const CellVerdict &operator[](RowCell c) const { return cells[std::size_t(c)]; }
    bool right() const;
    bool readable() const; // no cell that cannot be read
    bool answered() const; // a cell filled in: with readable(), a check that counts
};

// Edge 1..n's row of the answer against the pass; a t cell takes a dash or one of noTWords for "no t".
RowVerdict CheckRow(const ClipTrace &trace, int edge, const RowAnswer &answer,
                    const std::vector<std::string> &noTWords = {});

// The end of a problem.
enum class ResultCell {
    TEnter,
    TLeave,
    Visible,
    StartX,
    StartY,
    EndX,
    EndY,
    StartPixelX,
    StartPixelY,
    EndPixelX,
    EndPixelY
};
inline constexpr int kResultCells = 11;

struct ResultAnswer
{
    std::string tEnter, tLeave;
    std::optional<bool> visible;
    std::array<std::string, 4> ends;   // start x, y, end x, y in grid units
    std::array<std::string, 4> pixels; // the same in pixels
};

struct ResultVerdict
{
    std::array<CellVerdict, kResultCells> cells{}; // the ends NotAsked where no part is visible
    const CellVerdict &operator[](ResultCell c) const { return cells[std::size_t(c)]; }
    bool right() const;
    bool readable() const;
    bool answered() const;
};

// Whether a verdict lets its row or result be settled: right, or not asked.
bool Settles(Verdict v);

// A pixel is right where it is the press's; where the end's exact value is a half that the stored
// value misses (just above or below it), both neighbours are.
ResultVerdict CheckResult(const ClipTrace &trace, FieldAxes axes, const ResultAnswer &answer);
