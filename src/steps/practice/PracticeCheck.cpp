#include "PracticeCheck.h"

#include "steps/core/ExactValues.h"
#include "steps/core/Problem.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = Answer::Kind;

CellVerdict Right()
{
    return {Verdict::Right, Mistake::None};
}

CellVerdict Wrong(Mistake m)
{
    return {Verdict::Wrong, m};
}

// A cell left blank, or one that cannot be read.
CellVerdict NotAnswered(Answer::Kind kind)
{
    return {kind == Kind::Blank ? Verdict::Blank : Verdict::Unreadable, Mistake::None};
}

// A whole-number cell (D·N, W·N, a pixel) read: a number, and its value where it is a whole one
// however written ("-12", "-12/1", "-12.0").
struct WholeAnswer
{
    Kind kind = Kind::Blank;
    bool whole = false;
    double value = 0;
};

WholeAnswer ReadWholeAnswer(const std::string &text)
{
    const Answer a = ReadNumberAnswer(text);
    const std::optional<std::int64_t> whole = WholeValue(a);
    return WholeAnswer{a.kind, whole.has_value(), whole ? double(*whole) : 0};
}

// A whole number read, whose value the later cells may be judged by.
bool IsWhole(const WholeAnswer &a)
{
    return a.kind == Kind::Number && a.whole;
}

bool Is(const VectorAnswer &w, double x, double y)
{
    return w.kind == Kind::Number && double(w.x) == x && double(w.y) == y;
}

EdgeCase CaseOfSign(double DN)
{
    return DN > 0 ? EdgeCase::Entering : DN < 0 ? EdgeCase::Leaving : EdgeCase::Parallel;
}

bool EntersOrLeaves(EdgeCase c)
{
    return c == EdgeCase::Entering || c == EdgeCase::Leaving;
}

// What the pass does on an edge of the case with a t, the range standing at [tEnter, tLeave].
EdgeAction ActionFor(EdgeCase c, double t, double tEnter, double tLeave)
{
    switch (c) {
    case EdgeCase::Entering:
        return t > 1 ? EdgeAction::Reject : t > tEnter ? EdgeAction::Enter : EdgeAction::Nothing;
    case EdgeCase::Leaving:
        return t < 0 ? EdgeAction::Reject : t < tLeave ? EdgeAction::Leave : EdgeAction::Nothing;
    default:
        return EdgeAction::Nothing;
    }
}

// The edge being checked, as its row's cells are judged against it.
struct EdgeGivens
{
    const ClipTrace &trace;
    int edge;
    const EdgeStep &e;
    GridPoint previousV;               // the edge's other end, V(j-1)
    double tEnterBefore, tLeaveBefore; // the range as the edges before left it
    bool rejectedBefore;               // by one of them
};

EdgeGivens GivensOf(const ClipTrace &trace, int edge)
{
    const int n = int(trace.edges.size());
    const EdgeStep *before = edge > 1 ? &trace.edges[std::size_t(edge - 2)] : nullptr;
    bool rejected = false;
    for (int j = 1; j < edge; ++j)
        rejected = rejected || trace.edges[std::size_t(j - 1)].action == EdgeAction::Reject;
    return EdgeGivens{trace,
                      edge,
                      trace.edges[std::size_t(edge - 1)],
                      trace.edges[std::size_t((edge - 2 + n) % n)].V,
                      before ? before->t_enter : 0,
                      before ? before->t_leave : 1,
                      rejected};
}

// W = S - Vj.
CellVerdict CheckW(const EdgeGivens &g, const VectorAnswer &w)
{
    const GridVector &W = g.e.W;
    if (w.kind != Kind::Number)
        return NotAnswered(w.kind);
    if (Is(w, W.x, W.y))
        return Right();
    if (Is(w, -W.x, -W.y) && (W.x != 0 || W.y != 0))
        return Wrong(Mistake::VjMinusS);
    if (Is(w, g.trace.S.x - g.previousV.x, g.trace.S.y - g.previousV.y))
        return Wrong(Mistake::OtherEnd);
    return Wrong(Mistake::Givens);
}

// D·N = D · Nj.
// The dot product with the edge's own vector E = Vj - V(j-1), which a slanted edge invites to take
// for its normal: N = (E.y, -E.x), so v·E = v.y·N.x - v.x·N.y.
double AlongTheEdge(const GridVector &v, const GridPoint &normal)
{
    return v.y * normal.x - v.x * normal.y;
}

bool IsEitherWay(double value, double product)
{
    return product != 0 && (value == product || value == -product);
}

CellVerdict CheckDN(const EdgeGivens &g, const WholeAnswer &dn)
{
    if (dn.kind != Kind::Number)
        return NotAnswered(dn.kind);
    if (!dn.whole)
        return Wrong(Mistake::NotWhole);
    if (dn.value == g.e.DN)
        return Right();
    if (dn.value == -g.e.DN)
        return Wrong(Mistake::Reversed);
    return Wrong(IsEitherWay(dn.value, AlongTheEdge(g.trace.D, g.e.N)) ? Mistake::EdgeAsNormal
                                                                       : Mistake::Givens);
}

// W·N = W · Nj; a W·N that follows from a wrong W is named by its cause.
CellVerdict CheckWN(const EdgeGivens &g, const VectorAnswer &w, const WholeAnswer &wn)
{
    const EdgeStep &e = g.e;
    if (wn.kind != Kind::Number)
        return NotAnswered(wn.kind);
    if (!wn.whole)
        return Wrong(Mistake::NotWhole);
    if (wn.value == e.WN)
        return Right();
    if (wn.value == -e.WN && Is(w, -e.W.x, -e.W.y))
        return Wrong(Mistake::VjMinusS);
    if (w.kind == Kind::Number && !Is(w, e.W.x, e.W.y)
        && wn.value == double(w.x) * e.N.x + double(w.y) * e.N.y)
        return Wrong(Mistake::FromYourW);
    if (wn.value == -e.WN)
        return Wrong(Mistake::NormalReversed);
    return Wrong(IsEitherWay(wn.value, AlongTheEdge(e.W, e.N)) ? Mistake::EdgeAsNormal : Mistake::Givens);
}

// t = -W·N / D·N, or none when D·N = 0. A wrong t that the student's own D·N and W·N give, where
// one of them is wrong, is named by them.
CellVerdict CheckT(const EdgeGivens &g, const WholeAnswer &dn, const WholeAnswer &wn, const Answer &t)
{
    const EdgeStep &e = g.e;
    const bool dnWrong = IsWhole(dn) && dn.value != e.DN;
    const bool wnWrong = IsWhole(wn) && wn.value != e.WN;
    const bool fromTheirs =
        IsWhole(dn) && IsWhole(wn) && (dnWrong || wnWrong) && dn.value != 0
        && IsValue(t, LowestTerms(-wn.value, dn.value), StoredValue(LowestTerms(-wn.value, dn.value)));
    const Mistake theirs = dnWrong && wnWrong ? Mistake::FromYourDNAndWN
                           : dnWrong          ? Mistake::FromYourDN
                                              : Mistake::FromYourWN;
    if (t.kind == Kind::Blank || t.kind == Kind::Unreadable)
        return NotAnswered(t.kind);
    if (e.DN == 0) {
        if (t.kind == Kind::NoT)
            return Right();
        return Wrong(fromTheirs ? theirs : Mistake::NoTWhenParallel);
    }
    if (t.kind == Kind::NoT)
        return Wrong(dnWrong && dn.value == 0 ? Mistake::FromYourDN : Mistake::TWhenNotParallel);
    const Fraction right = EdgeT(e);
    const Fraction minus{-right.numerator, right.denominator};
    const auto upsideDown = [&](bool negated) {
        const Fraction f =
            LowestTerms(double(negated ? -right.denominator : right.denominator), double(right.numerator));
        return IsValue(t, f, StoredValue(f));
    };
    const bool one = right.denominator == 1 && (right.numerator == 1 || right.numerator == -1);
    if (IsValue(t, right, e.t))
        return Right();
    if (fromTheirs)
        return Wrong(theirs);
    if (e.WN != 0 && IsValue(t, minus, StoredValue(minus)))
        return Wrong(Mistake::MinusDropped);
    if (e.WN != 0 && !one && (upsideDown(false) || upsideDown(true)))
        return Wrong(Mistake::UpsideDown);
    return Wrong(Mistake::Givens);
}

// What the edge did, as its case and its action, when entering or leaving is read right: the
// assignment against the range and against the segment's ends.
Mistake RangeMistake(const EdgeGivens &g, EdgeAction a)
{
    const EdgeCase C = EffectOfEdge(g.trace, g.edge).edgeCase;
    const EdgeAction A = g.e.action;
    // The edge's own assignment, and the t at the segment's end it would reject beyond.
    const EdgeAction assign = C == EdgeCase::Entering ? EdgeAction::Enter : EdgeAction::Leave;
    const double boundary = C == EdgeCase::Entering ? 1 : 0;
    if (A == EdgeAction::Reject && a == assign)
        return Mistake::OutsideKept;
    if (A == EdgeAction::Reject && a == EdgeAction::Nothing)
        return Mistake::MaxMinSwappedAndOutsideKept;
    if (A == EdgeAction::Nothing && a == assign && g.rejectedBefore)
        return Mistake::RejectionForgotten;
    if ((A == assign && a == EdgeAction::Nothing) || (A == EdgeAction::Nothing && a == assign))
        return Mistake::MaxMinSwapped;
    if (a == EdgeAction::Reject && g.e.t == boundary)
        return Mistake::BoundaryRejectsNothing;
    return Mistake::Givens;
}

// At a tie (t equal to the bound it would move) the assignment leaves the range as no change does:
// both are right.
bool Ties(const EdgeGivens &g, EdgeAction a)
{
    const EdgeCase C = EffectOfEdge(g.trace, g.edge).edgeCase;
    return g.e.action == EdgeAction::Nothing
           && ((C == EdgeCase::Entering && a == EdgeAction::Enter && g.e.t == g.tEnterBefore)
               || (C == EdgeCase::Leaving && a == EdgeAction::Leave && g.e.t == g.tLeaveBefore));
}

// The effect, as its case and its action.
CellVerdict CheckEffect(const EdgeGivens &g, const RowAnswer &answer, const WholeAnswer &dn, const Answer &t,
                        const CellVerdict &tCell)
{
    const EdgeStep &e = g.e;
    if (!answer.edgeCase || !answer.action)
        return CellVerdict{Verdict::Blank, Mistake::None};
    const EdgeEffect truth = EffectOfEdge(g.trace, g.edge);
    const EdgeCase c = *answer.edgeCase, C = truth.edgeCase;
    const EdgeAction a = *answer.action, A = truth.action;
    const bool tie = Ties(g, a);
    const bool dnWrong = IsWhole(dn) && dn.value != e.DN;
    if (c == C && (a == A || tie))
        return Right();
    if (dnWrong && e.N != GridPoint{0, 0} && c != C && c == CaseOfSign(dn.value))
        return Wrong(Mistake::FromYourDN);
    if (tCell.verdict == Verdict::Wrong && t.kind == Kind::Number && c == C && EntersOrLeaves(c)
        && a == ActionFor(C, t.value, g.tEnterBefore, g.tLeaveBefore))
        return Wrong(Mistake::FromYourT);
    if (EntersOrLeaves(c) && EntersOrLeaves(C) && c != C)
        return Wrong(Mistake::CaseSwapped);
    if (c == C && EntersOrLeaves(c))
        return Wrong(RangeMistake(g, a));
    if (c == C && C == EdgeCase::Parallel && a == EdgeAction::Reject && e.WN == 0)
        return Wrong(Mistake::OnTheLineIsInside);
    if (C == EdgeCase::Parallel)
        return Wrong(Mistake::ParallelRule);
    if (c == EdgeCase::Parallel && EntersOrLeaves(C))
        return Wrong(Mistake::NotParallel);
    return Wrong(Mistake::Givens);
}

} // namespace

Mistake MistakeFamily(Mistake mistake)
{
    switch (mistake) {
    case Mistake::FromYourDN:
    case Mistake::FromYourWN:
    case Mistake::FromYourDNAndWN:
    case Mistake::FromYourT:
        return Mistake::FromYourW;
    case Mistake::NormalReversed:
        return Mistake::Reversed;
    case Mistake::TWhenNotParallel:
        return Mistake::NoTWhenParallel;
    case Mistake::NotParallel:
        return Mistake::CaseSwapped;
    case Mistake::MaxMinSwappedAndOutsideKept:
        return Mistake::MaxMinSwapped;
    case Mistake::BoundaryRejectsNothing:
        return Mistake::OutsideKept;
    case Mistake::OnTheLineIsInside:
        return Mistake::ParallelRule;
    case Mistake::RangeAfterRejection:
        return Mistake::RejectionForgotten;
    default:
        return mistake;
    }
}

bool Settles(Verdict v)
{
    return v == Verdict::Right || v == Verdict::NotAsked;
}

namespace {

// What a row's or a result's cells say together.
template <typename Cells>
bool AllSettle(const Cells &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const CellVerdict &c) { return Settles(c.verdict); });
}

template <typename Cells>
bool NoneUnreadable(const Cells &cells)
{
    return std::none_of(cells.begin(), cells.end(),
                        [](const CellVerdict &c) { return c.verdict == Verdict::Unreadable; });
}

template <typename Cells>
bool AnyFilledIn(const Cells &cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const CellVerdict &c) {
        return c.verdict != Verdict::Blank && c.verdict != Verdict::NotAsked;
    });
}

} // namespace

bool RowVerdict::right() const
{
    return AllSettle(cells);
}

bool RowVerdict::readable() const
{
    return NoneUnreadable(cells);
}

bool RowVerdict::answered() const
{
    return AnyFilledIn(cells) || caseVerdict != Verdict::Blank || actionVerdict != Verdict::Blank;
}

RowVerdict CheckRow(const ClipTrace &trace, int edge, const RowAnswer &answer,
                    const std::vector<std::string> &noTWords)
{
    const EdgeGivens g = GivensOf(trace, edge);
    const VectorAnswer w = ReadVectorAnswer(answer.w);
    const WholeAnswer dn = ReadWholeAnswer(answer.dn), wn = ReadWholeAnswer(answer.wn);
    const Answer t = ReadTAnswer(answer.t, noTWords);
    RowVerdict row;
    const auto cell = [&row](RowCell c) -> CellVerdict & { return row.cells[std::size_t(c)]; };
    cell(RowCell::W) = CheckW(g, w);
    cell(RowCell::DN) = CheckDN(g, dn);
    cell(RowCell::WN) = CheckWN(g, w, wn);
    cell(RowCell::T) = CheckT(g, dn, wn, t);
    cell(RowCell::Effect) = CheckEffect(g, answer, dn, t, cell(RowCell::T));
    const EdgeEffect truth = EffectOfEdge(trace, edge);
    if (answer.edgeCase)
        row.caseVerdict = *answer.edgeCase == truth.edgeCase ? Verdict::Right : Verdict::Wrong;
    if (answer.action)
        row.actionVerdict =
            *answer.action == truth.action || Ties(g, *answer.action) ? Verdict::Right : Verdict::Wrong;
    return row;
}

bool ResultVerdict::right() const
{
    return AllSettle(cells);
}

bool ResultVerdict::readable() const
{
    return NoneUnreadable(cells);
}

bool ResultVerdict::answered() const
{
    return AnyFilledIn(cells);
}

namespace {

// A number cell of the result: right as IsValue has it; wrong with the reason given.
CellVerdict CheckNumber(const Answer &a, const Fraction &value, double stored, Mistake reason)
{
    if (a.kind != Kind::Number)
        return NotAnswered(a.kind);
    return IsValue(a, value, stored) ? Right() : Wrong(reason);
}

bool Rejected(const ClipTrace &trace)
{
    for (const EdgeStep &e : trace.edges)
        if (e.action == EdgeAction::Reject)
            return true;
    return false;
}

// The visible part's coordinate k: start x, start y, end x, end y.
struct EndCoordinate
{
    bool start, vertical;
    Fraction exact;
    double stored;
    const PixelValue &pixel;
};

EndCoordinate Coordinate(const ClipTrace &trace, int k)
{
    const bool start = k < 2, vertical = k % 2 == 1;
    const double stored =
        vertical ? (start ? trace.part.y1 : trace.part.y2) : (start ? trace.part.x1 : trace.part.x2);
    const PixelEnd &end = start ? trace.start : trace.end;
    return EndCoordinate{start, vertical, ExactEnd(trace, start, vertical), stored, vertical ? end.y : end.x};
}

// A pixel cell: the press's pixel; where the end's exact value is a half that the stored value
// misses (just above or below it), both neighbours of the half; the other end's pixel typed here is
// the ends swapped; the odd neighbour of a half the stored value keeps is a half not taken to even.
CellVerdict CheckPixel(const std::string &text, const EndCoordinate &c, const EndCoordinate &other,
                       FieldAxes axes)
{
    const WholeAnswer a = ReadWholeAnswer(text);
    if (a.kind != Kind::Number)
        return NotAnswered(a.kind);
    if (!a.whole)
        return Wrong(Mistake::NotWhole);
    const Fraction exactPixel = ExactPixel(c.exact, c.vertical, axes);
    const std::vector<int> accepted = AcceptedPixels(exactPixel, c.pixel);
    if (std::find(accepted.begin(), accepted.end(), a.value) != accepted.end())
        return Right();
    const bool half = exactPixel.denominator == 2;
    const double below = double((exactPixel.numerator - 1) / 2); // exact: the numerator is odd
    if (half && (a.value == below || a.value == below + 1))
        return Wrong(Mistake::HalfToEven);
    return Wrong(a.value == other.pixel.pixel ? Mistake::EndsSwapped : Mistake::Givens);
}

} // namespace

ResultVerdict CheckResult(const ClipTrace &trace, FieldAxes axes, const ResultAnswer &answer)
{
    ResultVerdict result;
    const auto cell = [&result](ResultCell c) -> CellVerdict & { return result.cells[std::size_t(c)]; };
    const int n = EdgeCount(trace);
    const bool rejected = Rejected(trace);
    const Mistake range = rejected ? Mistake::RangeAfterRejection : Mistake::Givens;
    cell(ResultCell::TEnter) =
        CheckNumber(ReadNumberAnswer(answer.tEnter), RangeValue(trace, n, true), trace.t_enter, range);
    cell(ResultCell::TLeave) =
        CheckNumber(ReadNumberAnswer(answer.tLeave), RangeValue(trace, n, false), trace.t_leave, range);
    if (!answer.visible)
        cell(ResultCell::Visible) = CellVerdict{};
    else if (*answer.visible == trace.visible())
        cell(ResultCell::Visible) = Right();
    else
        cell(ResultCell::Visible) = Wrong(!*answer.visible                 ? Mistake::Givens
                                          : rejected                       ? Mistake::RangeAfterRejection
                                          : trace.t_enter == trace.t_leave ? Mistake::PointTouch
                                                                           : Mistake::Givens);
    for (int k = 0; k < 4; ++k) {
        CellVerdict &grid = result.cells[std::size_t(ResultCell::StartX) + std::size_t(k)];
        CellVerdict &pixel = result.cells[std::size_t(ResultCell::StartPixelX) + std::size_t(k)];
        if (!trace.visible()) {
            grid = pixel = CellVerdict{Verdict::NotAsked, Mistake::None};
            continue;
        }
        const EndCoordinate c = Coordinate(trace, k), other = Coordinate(trace, (k + 2) % 4);
        const Answer typed = ReadNumberAnswer(answer.ends[std::size_t(k)]);
        grid = CheckNumber(typed, c.exact, c.stored,
                           IsValue(typed, other.exact, other.stored) && other.exact != c.exact
                               ? Mistake::EndsSwapped
                               : Mistake::Givens);
        pixel = CheckPixel(answer.pixels[std::size_t(k)], c, other, axes);
    }
    return result;
}
