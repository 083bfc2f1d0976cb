#include "PracticeCheck.h"

#include "steps/core/ExactValues.h"
#include "steps/core/Problem.h"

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

// A whole-number cell (D·N, W·N) read, and its value where it has one.
struct WholeAnswer
{
    Kind kind = Kind::Blank;
    double value = 0;
};

WholeAnswer ReadWholeAnswer(const std::string &text)
{
    const Answer a = ReadNumberAnswer(text, true);
    return WholeAnswer{a.kind, double(a.exact.numerator)};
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

Verdict VerdictOf(bool readable, bool blank, bool right)
{
    return blank ? Verdict::Blank : !readable ? Verdict::Unreadable : right ? Verdict::Right : Verdict::Wrong;
}

// The edge being checked, as its row's cells are judged against it.
struct EdgeGivens
{
    const ClipTrace &trace;
    int edge;
    const EdgeStep &e;
    GridPoint previousV;               // the edge's other end, V(j-1)
    double tEnterBefore, tLeaveBefore; // the range as the edges before left it
};

EdgeGivens GivensOf(const ClipTrace &trace, int edge)
{
    const int n = int(trace.edges.size());
    const EdgeStep *before = edge > 1 ? &trace.edges[std::size_t(edge - 2)] : nullptr;
    return EdgeGivens{trace,
                      edge,
                      trace.edges[std::size_t(edge - 1)],
                      trace.edges[std::size_t((edge - 2 + n) % n)].V,
                      before ? before->t_enter : 0,
                      before ? before->t_leave : 1};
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
CellVerdict CheckDN(const EdgeGivens &g, const WholeAnswer &dn)
{
    if (dn.kind != Kind::Number)
        return NotAnswered(dn.kind);
    if (dn.value == g.e.DN)
        return Right();
    return Wrong(dn.value == -g.e.DN ? Mistake::Reversed : Mistake::Givens);
}

// W·N = W · Nj; a W·N that follows from a wrong W is named by its cause.
CellVerdict CheckWN(const EdgeGivens &g, const VectorAnswer &w, const WholeAnswer &wn)
{
    const EdgeStep &e = g.e;
    if (wn.kind != Kind::Number)
        return NotAnswered(wn.kind);
    if (wn.value == e.WN)
        return Right();
    if (wn.value == -e.WN && Is(w, -e.W.x, -e.W.y))
        return Wrong(Mistake::VjMinusS);
    if (w.kind == Kind::Number && !Is(w, e.W.x, e.W.y)
        && wn.value == double(w.x) * e.N.x + double(w.y) * e.N.y)
        return Wrong(Mistake::FromYourW);
    return Wrong(wn.value == -e.WN ? Mistake::NormalReversed : Mistake::Givens);
}

// t = -W·N / D·N, or none when D·N = 0. A wrong t that the student's own D·N and W·N give, where
// one of them is wrong, is named by them.
CellVerdict CheckT(const EdgeGivens &g, const WholeAnswer &dn, const WholeAnswer &wn, const Answer &t)
{
    const EdgeStep &e = g.e;
    const bool dnWrong = dn.kind == Kind::Number && dn.value != e.DN;
    const bool wnWrong = wn.kind == Kind::Number && wn.value != e.WN;
    const bool fromTheirs =
        dn.kind == Kind::Number && wn.kind == Kind::Number && (dnWrong || wnWrong) && dn.value != 0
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
    if ((A == assign && a == EdgeAction::Nothing) || (A == EdgeAction::Nothing && a == assign))
        return Mistake::MaxMinSwapped;
    if (a == EdgeAction::Reject && g.e.t == boundary)
        return Mistake::BoundaryRejectsNothing;
    return Mistake::Givens;
}

// The effect, as its case and its action; at a tie the assignment leaves the range as no change
// does, and both are right.
CellVerdict CheckEffect(const EdgeGivens &g, const RowAnswer &answer, const WholeAnswer &dn, const Answer &t,
                        const CellVerdict &tCell)
{
    const EdgeStep &e = g.e;
    if (!answer.edgeCase || !answer.action)
        return CellVerdict{Verdict::Blank, Mistake::None};
    const EdgeEffect truth = EffectOfEdge(g.trace, g.edge);
    const EdgeCase c = *answer.edgeCase, C = truth.edgeCase;
    const EdgeAction a = *answer.action, A = truth.action;
    const bool tie = A == EdgeAction::Nothing
                     && ((C == EdgeCase::Entering && a == EdgeAction::Enter && e.t == g.tEnterBefore)
                         || (C == EdgeCase::Leaving && a == EdgeAction::Leave && e.t == g.tLeaveBefore));
    const bool dnWrong = dn.kind == Kind::Number && dn.value != e.DN;
    if (c == C && (a == A || tie))
        return Right();
    if (dnWrong && e.N != GridPoint{0, 0} && c != C && c == CaseOfSign(dn.value))
        return Wrong(Mistake::FromYourDN);
    if (tCell.verdict == Verdict::Wrong && t.kind == Kind::Number && c == C && EntersOrLeaves(c)
        && a == ActionFor(C, AnswerValue(t), g.tEnterBefore, g.tLeaveBefore))
        return Wrong(Mistake::FromYourT);
    if (EntersOrLeaves(c) && EntersOrLeaves(C) && c != C)
        return Wrong(Mistake::CaseSwapped);
    if (c == C && EntersOrLeaves(c))
        return Wrong(RangeMistake(g, a));
    if (c == C && C == EdgeCase::Parallel && a == EdgeAction::Reject && e.WN == 0)
        return Wrong(Mistake::OnTheLineIsInside);
    return Wrong(Mistake::Givens);
}

} // namespace

bool RowVerdict::right() const
{
    for (const CellVerdict &c : cells)
        if (c.verdict != Verdict::Right)
            return false;
    return true;
}

bool RowVerdict::readable() const
{
    for (const CellVerdict &c : cells)
        if (c.verdict == Verdict::Unreadable)
            return false;
    return true;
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
    return row;
}

bool ResultVerdict::right() const
{
    for (Verdict v : cells)
        if (v != Verdict::Right)
            return false;
    return true;
}

bool ResultVerdict::readable() const
{
    for (Verdict v : cells)
        if (v == Verdict::Unreadable)
            return false;
    return true;
}

ResultVerdict CheckResult(const ClipTrace &trace, FieldAxes axes, const ResultAnswer &answer)
{
    ResultVerdict result;
    const auto number = [](const std::string &text, const Fraction &value, double stored) {
        const Answer a = ReadNumberAnswer(text);
        return VerdictOf(a.kind != Kind::Unreadable, a.kind == Kind::Blank, IsValue(a, value, stored));
    };
    result.cells[std::size_t(ResultCell::TEnter)] =
        number(answer.tEnter, RangeValue(trace, EdgeCount(trace), true), trace.t_enter);
    result.cells[std::size_t(ResultCell::TLeave)] =
        number(answer.tLeave, RangeValue(trace, EdgeCount(trace), false), trace.t_leave);
    result.cells[std::size_t(ResultCell::Visible)] = !answer.visible                      ? Verdict::Blank
                                                     : *answer.visible == trace.visible() ? Verdict::Right
                                                                                          : Verdict::Wrong;
    const bool asked = trace.visible();
    for (int k = 0; k < 4; ++k) {
        const bool start = k < 2, vertical = k % 2 == 1;
        Verdict &grid = result.cells[std::size_t(ResultCell::StartX) + std::size_t(k)];
        Verdict &pixel = result.cells[std::size_t(ResultCell::StartPixelX) + std::size_t(k)];
        if (!asked) {
            grid = pixel = Verdict::Right;
            continue;
        }
        const double stored =
            vertical ? (start ? trace.part.y1 : trace.part.y2) : (start ? trace.part.x1 : trace.part.x2);
        const Fraction exact = ExactEnd(trace, start, vertical);
        grid = number(answer.ends[std::size_t(k)], exact, stored);

        const PixelEnd &end = start ? trace.start : trace.end;
        const PixelValue &value = vertical ? end.y : end.x;
        const Answer a = ReadNumberAnswer(answer.pixels[std::size_t(k)], true);
        const Fraction exactPixel = ExactPixel(exact, vertical, axes);
        // The stored value just off an exact half: the pixel either side of the half is right.
        const bool missedHalf =
            exactPixel.denominator == 2 && value.value != Extended(double(exactPixel.numerator) / 2);
        const std::int64_t below = (exactPixel.numerator - 1) / 2; // exact: the numerator is odd
        const bool right =
            a.kind == Kind::Number
            && (a.exact.numerator == value.pixel
                || (missedHalf && (a.exact.numerator == below || a.exact.numerator == below + 1)));
        pixel = VerdictOf(a.kind != Kind::Unreadable, a.kind == Kind::Blank, right);
    }
    return result;
}
