/*
 * Judges a student's typed answers against the worked-out values of a clip trace. CheckRow takes
 * one edge's cells in the order of the calculation, W, D·N, W·N, t and effect, because a later
 * cell may be wrong only through an earlier one; it then names that earlier cell as the cause
 * instead of a fresh mistake. CheckResult judges the final range, visibility and end points, and
 * gives verdicts without causes. In both, a blank cell is kept apart from one that cannot be read,
 * and neither counts as right.
 */
#include "PracticeCheck.h"

#include "ExactValues.h"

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
    // Any kind other than Blank ends up as Unreadable, so callers come here only after ruling out
    // the kinds they accept.
    return {kind == Kind::Blank ? Verdict::Blank : Verdict::Unreadable, Mistake::None};
}

// A whole-number cell (D·N, W·N) read, and its value where it has one.
struct Whole
{
    Kind kind = Kind::Blank;
    double value = 0;
};

Whole ReadWhole(const std::string &text)
{
    const Answer a = ReadNumberAnswer(text, true);
    // The value means something only when kind is Number, so callers test the kind first.
    return Whole{a.kind, double(a.exact.numerator)};
}

EdgeCase CaseOfSign(double DN)
{
    // NoNormal never comes from here: a zero normal also gives D·N = 0, and the caller has to rule
    // it out itself.
    return DN > 0 ? EdgeCase::Entering : DN < 0 ? EdgeCase::Leaving : EdgeCase::Parallel;
}

// What the pass does on an edge of the case with a t, the range standing at [tEnter, tLeave].
EdgeAction ActionFor(EdgeCase c, double t, double tEnter, double tLeave)
{
    switch (c) {
    case EdgeCase::Entering:
        // The comparisons are strict: t = 1 does not reject, and t = tEnter changes nothing. On
        // the range [0.25, 0.75], 1.2 rejects, 0.5 enters and 0.2 does nothing.
        return t > 1 ? EdgeAction::Reject : t > tEnter ? EdgeAction::Enter : EdgeAction::Nothing;
    case EdgeCase::Leaving:
        // The mirror image at the other end: on [0.25, 0.75], -0.1 rejects, 0.5 leaves and 0.8
        // does nothing.
        return t < 0 ? EdgeAction::Reject : t < tLeave ? EdgeAction::Leave : EdgeAction::Nothing;
    default:
        return EdgeAction::Nothing;
    }
}

Verdict Simple(bool readable, bool blank, bool right)
{
    // Blank is tested first and right last, so a caller may pass whatever comparison it made on an
    // empty or unreadable answer.
    return blank ? Verdict::Blank : !readable ? Verdict::Unreadable : right ? Verdict::Right : Verdict::Wrong;
}

} // namespace

bool RowVerdict::right() const
{
    // A blank cell also keeps the row from being right.
    for (const CellVerdict &c : cells)
        if (c.verdict != Verdict::Right)
            return false;
    return true;
}

bool RowVerdict::readable() const
{
    // Blank cells count as readable here; only text that could not be understood makes this false.
    for (const CellVerdict &c : cells)
        if (c.verdict == Verdict::Unreadable)
            return false;
    return true;
}

RowVerdict CheckRow(const ClipTrace &trace, int edge, const RowAnswer &answer)
{
    // Edges are numbered from 1 to 4, while the trace stores them from index 0.
    const EdgeStep &e = trace.edges[edge - 1];
    const EdgeStep *before = edge > 1 ? &trace.edges[edge - 2] : nullptr;
    // The range as this edge finds it: what the edge before left, or the whole [0, 1] at edge 1.
    const double tEnterBefore = before ? before->t_enter : 0, tLeaveBefore = before ? before->t_leave : 1;
    // The index of the edge before, going round: edge 1 gives 3, edge 2 gives 0, edge 4 gives 2.
    // Its V serves to recognise a W taken from the wrong corner.
    const GridPoint &previousV = trace.edges[(edge + 2) % 4].V, &N = e.N;
    RowVerdict row;
    const auto cell = [&row](RowCell c) -> CellVerdict & { return row.cells[std::size_t(c)]; };

    // W = S - Vj.
    const VectorAnswer w = ReadVectorAnswer(answer.w);
    const bool wRight = w.kind == Kind::Number && double(w.x) == e.W.x && double(w.y) == e.W.y;
    // Remembered for the W·N cell as well: where W is (3, -2), a typed (-3, 2) also flips the sign
    // of the product.
    const bool wReversed = w.kind == Kind::Number && double(w.x) == -e.W.x && double(w.y) == -e.W.y;
    if (w.kind == Kind::Blank || w.kind == Kind::Unreadable)
        cell(RowCell::W) = NotAnswered(w.kind);
    else if (wRight)
        cell(RowCell::W) = Right();
    else if (wReversed && (e.W.x != 0 || e.W.y != 0))
        cell(RowCell::W) = Wrong(Mistake::VjMinusS);
    else if (double(w.x) == trace.S.x - previousV.x && double(w.y) == trace.S.y - previousV.y)
        cell(RowCell::W) = Wrong(Mistake::OtherEnd);
    else
        cell(RowCell::W) = Wrong(Mistake::Givens);

    // D·N = D · Nj.
    const Whole dn = ReadWhole(answer.dn);
    // Equality comes before the sign test, so a true D·N of 0, which equals its own negative, is
    // right and not reversed.
    if (dn.kind != Kind::Number)
        cell(RowCell::DN) = NotAnswered(dn.kind);
    else if (dn.value == e.DN)
        cell(RowCell::DN) = Right();
    else if (dn.value == -e.DN)
        cell(RowCell::DN) = Wrong(Mistake::Reversed);
    else
        cell(RowCell::DN) = Wrong(Mistake::Givens);
    // False for a blank or unreadable cell, so that no later cell is blamed on a value that was
    // not given; wnWrong below works the same way.
    const bool dnWrong = dn.kind == Kind::Number && dn.value != e.DN;

    // W·N = W · Nj.
    const Whole wn = ReadWhole(answer.wn);
    // The W cell decides what a flipped sign means. With W = (3, -2) and N = (0, 4), W·N is -8: a
    // typed 8 is VjMinusS beside a typed W of (-3, 2), but NormalReversed beside the right W. A
    // typed W of (3, 1) with 4 is FromYourW, as 3·0 + 1·4 = 4.
    if (wn.kind != Kind::Number)
        cell(RowCell::WN) = NotAnswered(wn.kind);
    else if (wn.value == e.WN)
        cell(RowCell::WN) = Right();
    else if (wn.value == -e.WN && wReversed) // named by its cause, the W cell's
        cell(RowCell::WN) = Wrong(Mistake::VjMinusS);
    else if (w.kind == Kind::Number && !wRight && wn.value == double(w.x) * N.x + double(w.y) * N.y)
        cell(RowCell::WN) = Wrong(Mistake::FromYourW);
    else if (wn.value == -e.WN)
        cell(RowCell::WN) = Wrong(Mistake::NormalReversed);
    else
        cell(RowCell::WN) = Wrong(Mistake::Givens);
    const bool wnWrong = wn.kind == Kind::Number && wn.value != e.WN;

    // t = -W·N / D·N, or none when D·N = 0.
    const Answer t = ReadTAnswer(answer.t, answer.noTWords);
    // What the student's own D·N and W·N give, where both are read and one is wrong.
    const bool carried = dn.kind == Kind::Number && wn.kind == Kind::Number && (dnWrong || wnWrong);
    // Used only where carried is true; with neither cell wrong it would fall through to
    // FromYourWN.
    const Mistake carriedFrom = dnWrong && wnWrong ? Mistake::FromYourDNAndWN
                                : dnWrong          ? Mistake::FromYourDN
                                                   : Mistake::FromYourWN;
    if (t.kind == Kind::Blank || t.kind == Kind::Unreadable) {
        cell(RowCell::T) = NotAnswered(t.kind);
    } else if (e.DN == 0) {
        // There is no t here, but the student's own cells may give one: D·N = 2 and W·N = -3 lead
        // to 3/2, which is then carried and not a new mistake. The test for a nonzero dn.value
        // keeps zero out of the denominator.
        if (t.kind == Kind::NoT)
            cell(RowCell::T) = Right();
        else if (carried && dn.value != 0
                 && IsValue(t, LowestTerms(-wn.value, dn.value),
                            StoredValue(LowestTerms(-wn.value, dn.value))))
            cell(RowCell::T) = Wrong(carriedFrom);
        else
            cell(RowCell::T) = Wrong(Mistake::NoTWhenParallel);
    } else if (t.kind == Kind::NoT) {
        // Saying that there is no t follows from a wrongly typed D·N of 0; otherwise the edge was
        // taken for a parallel one.
        cell(RowCell::T) = Wrong(dnWrong && dn.value == 0 ? Mistake::FromYourDN : Mistake::TWhenNotParallel);
    } else {
        const Fraction right = EdgeT(e);
        // What W·N / D·N gives when the formula's minus sign is forgotten.
        const Fraction minus{-right.numerator, right.denominator};
        // Tests t against the reciprocal with either sign: for 2/9, both 9/2 and -9/2. The
        // numerator becomes the denominator, so callers first make sure that W·N is not 0.
        const auto upsideDown = [&](bool negated) {
            const Fraction f = LowestTerms(double(negated ? -right.denominator : right.denominator),
                                           double(right.numerator));
            return IsValue(t, f, StoredValue(f));
        };
        // 1 and -1 are their own reciprocals, so turning them over cannot be told from the value
        // itself.
        const bool one = right.denominator == 1 && (right.numerator == 1 || right.numerator == -1);
        // The right value is tested first, so a correct t stands even beside a wrong D·N or W·N.
        // The carried value comes next, ahead of the sign and reciprocal mistakes it might
        // coincide with.
        if (IsValue(t, right, e.t))
            cell(RowCell::T) = Right();
        else if (carried && dn.value != 0
                 && IsValue(t, LowestTerms(-wn.value, dn.value),
                            StoredValue(LowestTerms(-wn.value, dn.value))))
            cell(RowCell::T) = Wrong(carriedFrom);
        else if (e.WN != 0 && IsValue(t, minus, StoredValue(minus)))
            cell(RowCell::T) = Wrong(Mistake::MinusDropped);
        else if (e.WN != 0 && !one && (upsideDown(false) || upsideDown(true)))
            cell(RowCell::T) = Wrong(Mistake::UpsideDown);
        else
            cell(RowCell::T) = Wrong(Mistake::Givens);
    }
    const bool tWrong = cell(RowCell::T).verdict == Verdict::Wrong;

    // The effect, as its case and its action; at a tie the assignment leaves the range as no change
    // does, and both are right.
    const EdgeEffect truth = EffectOfEdge(trace, edge);
    CellVerdict &effect = cell(RowCell::Effect);
    // Case and action are one answer: with either of them missing the whole cell is blank.
    if (!answer.edgeCase || !answer.action) {
        effect = CellVerdict{Verdict::Blank, Mistake::None};
        return row;
    }
    // Small letters are the student's choices, capitals the true ones.
    const EdgeCase c = *answer.edgeCase, C = truth.edgeCase;
    const EdgeAction a = *answer.action, A = truth.action;
    // For example, an entering edge with t = 0.5 on a range that already starts at 0.5: Nothing is
    // the true action, and Enter is accepted too.
    const bool tie = A == EdgeAction::Nothing
                     && ((C == EdgeCase::Entering && a == EdgeAction::Enter && e.t == tEnterBefore)
                         || (C == EdgeCase::Leaving && a == EdgeAction::Leave && e.t == tLeaveBefore));
    const bool enterOrLeave = [](EdgeCase x) { return x == EdgeCase::Entering || x == EdgeCase::Leaving; }(c);
    if (c == C && (a == A || tie)) {
        effect = Right();
    } else if (dnWrong && N != GridPoint{0, 0} && c != C && c == CaseOfSign(dn.value)) {
        // The chosen case fits the sign of the wrongly typed D·N. A zero normal is excluded, since
        // the sign says nothing about such an edge.
        effect = Wrong(Mistake::FromYourDN);
    } else if (tWrong && t.kind == Kind::Number && c == C && enterOrLeave
               && a == ActionFor(C, AnswerValue(t), tEnterBefore, tLeaveBefore)) {
        // The action fits the wrong t: on [0, 1], an entering edge with a true t of 0.4 typed as
        // 1.4 would indeed be rejected.
        effect = Wrong(Mistake::FromYourT);
    } else if (enterOrLeave && (C == EdgeCase::Entering || C == EdgeCase::Leaving) && c != C) {
        // Entering and leaving are exchanged; the action no longer matters, as it belongs to the
        // other case.
        effect = Wrong(Mistake::CaseSwapped);
    } else if (c == C && enterOrLeave) {
        // The edge's own assignment, and the t at the segment's end it would reject beyond.
        const EdgeAction assign = C == EdgeCase::Entering ? EdgeAction::Enter : EdgeAction::Leave;
        const double boundary = C == EdgeCase::Entering ? 1 : 0;
        // The case is right and the action wrong. Take an entering edge on a range starting at
        // 0.5. With t = 0.2, choosing Enter means min was used for max, and so does Nothing with t
        // = 0.6. With t = 1.5 the edge rejects: Enter keeps a t outside the segment, while Nothing
        // is what min(0.5, 1.5) = 0.5 would suggest. Rejecting at exactly t = 1 is the boundary
        // mistake.
        effect =
            Wrong(A == EdgeAction::Reject && a == assign                ? Mistake::OutsideKept
                  : A == EdgeAction::Reject && a == EdgeAction::Nothing ? Mistake::MaxMinSwappedAndOutsideKept
                  : A == assign && a == EdgeAction::Nothing             ? Mistake::MaxMinSwapped
                  : A == EdgeAction::Nothing && a == assign             ? Mistake::MaxMinSwapped
                  : a == EdgeAction::Reject && e.t == boundary          ? Mistake::BoundaryRejectsNothing
                                                                        : Mistake::Givens);
    } else if (c == C && C == EdgeCase::Parallel && a == EdgeAction::Reject && e.WN == 0) {
        // W·N = 0 on a parallel edge puts the segment on the edge's own line, which does not
        // reject it.
        effect = Wrong(Mistake::OnTheLineIsInside);
    } else {
        effect = Wrong(Mistake::Givens);
    }
    return row;
}

bool ResultVerdict::right() const
{
    // Cells that were not asked for are stored as Right by CheckResult, so they do not stand in
    // the way here.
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

ResultVerdict CheckResult(const ClipTrace &trace, int AxisX, int AxisY, const ResultAnswer &answer)
{
    ResultVerdict result;
    // Compares with both the exact fraction and the stored floating-point value, and leaves the
    // blank and unreadable cases to Simple.
    const auto number = [](const std::string &text, const Fraction &value, double stored) {
        const Answer a = ReadNumberAnswer(text);
        return Simple(a.kind != Kind::Unreadable, a.kind == Kind::Blank, IsValue(a, value, stored));
    };
    result.cells[std::size_t(ResultCell::TEnter)] =
        number(answer.tEnter, RangeValue(trace, 4, true), trace.t_enter);
    result.cells[std::size_t(ResultCell::TLeave)] =
        number(answer.tLeave, RangeValue(trace, 4, false), trace.t_leave);
    result.cells[std::size_t(ResultCell::Visible)] = !answer.visible                      ? Verdict::Blank
                                                     : *answer.visible == trace.visible() ? Verdict::Right
                                                                                          : Verdict::Wrong;
    // The true visibility decides, not the student's choice. Without a visible part there are no
    // ends to give, and their eight cells pass whatever they hold.
    const bool asked = trace.visible();
    for (int k = 0; k < 4; ++k) {
        // k runs through start x, start y, end x, end y. The sums below need the grid cells and
        // the pixel cells each to be consecutive in ResultCell, in this order.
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
        const Fraction exactPixel = ExactPixel(exact, vertical, AxisX, AxisY);
        // The stored value just off an exact half: the pixel either side of the half is right.
        const bool missedHalf =
            exactPixel.denominator == 2 && value.value != Extended(double(exactPixel.numerator) / 2);
        // An exact pixel of 7/2 gives 3, so 3 and 4 are accepted; -7/2 gives -4, so -4 and -3 are.
        // Subtracting 1 first makes the division exact, so that it does not round negative values
        // toward zero.
        const std::int64_t below = (exactPixel.numerator - 1) / 2; // exact: the numerator is odd
        const bool right =
            a.kind == Kind::Number
            && (a.exact.numerator == value.pixel
                || (missedHalf && (a.exact.numerator == below || a.exact.numerator == below + 1)));
        pixel = Simple(a.kind != Kind::Unreadable, a.kind == Kind::Blank, right);
    }
    return result;
}
