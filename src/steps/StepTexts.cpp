/*
 * Puts the record of a finished clipping pass into words: a sentence for a step, the cells of an
 * edge's row, the rounding of a visible end, refusals of typed input and the explanations of
 * practice mistakes. The functions keep no state and read their values from the trace they are
 * given, so they can be called in any order. Edges are counted 1 to 4 while the trace's array
 * starts at 0, hence edges[j - 1]; the range before edge j is the one after edge j - 1. Fractions
 * are shown as they are, while decimals pass through LocaleDecimal, which sets the separator.
 */
#include "StepTexts.h"

#include "ExactValues.h"
#include "field/Field.h"
#include "vocabulary/NumberText.h"
#include "vocabulary/PassWords.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The shortest decimal that reads back to v, with the locale's separator; it may run to many
// digits, so field labels use ShortNumber instead.
QString Number(double v)
{
    return LocaleDecimal(DoubleText(v));
}

QString VectorText(const GridVector &v)
{
    return PointText(Number(v.x), Number(v.y));
}

// Picks the sentence by the sign of D·N first and by the recorded action second. D·N = 0 must come
// first, since such an edge has no t to show. j must be 1 to 4, as it indexes the trace directly.
QString EdgeSentence(const ClipTrace &trace, int j)
{
    const EdgeStep &e = trace.edges[j - 1];
    const QString edge = QString::number(j);
    // When an earlier edge has already rejected the segment, the sentence says so without
    // repeating the assignments to t_enter and t_leave.
    const bool again = EffectOfEdge(trace, j).again;
    const QString rejected = again ? Steps::tr("so it is rejected again.")
                                   : Steps::tr("so it is rejected: t_enter := 1, t_leave := 0.");
    if (e.DN == 0) {
        // Tested before the single-point case: when both hold, D·N and W·N are 0 because of the
        // edge, so the missing normal is the reason to name. It needs no rejected wording, since
        // W·N = 0 is never below 0.
        if (e.N == GridPoint{0, 0})
            return Steps::tr(
                       "Edge %1 has no length and so no normal: D·N = W·N = 0, and the rule takes it as a "
                       "parallel "
                       "edge on its inner side; nothing changes.")
                .arg(edge);
        // A zero D makes D·N zero against every edge, so "parallel" would explain little and W·N
        // alone decides. In these two sentences %1 is W·N and %2 the edge, the other way round
        // from the parallel ones below.
        if (trace.D.x == 0 && trace.D.y == 0)
            return e.action == EdgeAction::Reject
                       ? Steps::tr("D = (0, 0): the segment is a single point, and W·N = "
                                   "%1 < 0 puts it outside edge %2, %3")
                             .arg(Number(e.WN), edge, rejected)
                       : Steps::tr("D = (0, 0): the segment is a single point, and W·N = "
                                   "%1 ≥ 0 puts it on the inner side "
                                   "of edge %2; nothing changes.")
                             .arg(Number(e.WN), edge);
        // The border belongs to the inner side: W·N = -5 rejects, while W·N = 0 changes nothing.
        return e.action == EdgeAction::Reject
                   ? Steps::tr("D·N = 0: the segment runs parallel to edge %1, and W·N = %2 < 0 puts it "
                               "outside, %3")
                         .arg(edge, Number(e.WN), rejected)
                   : Steps::tr(
                         "D·N = 0: the segment runs parallel to edge %1, and W·N = %2 ≥ 0 puts it on the "
                         "inner "
                         "side; nothing changes.")
                         .arg(edge, Number(e.WN));
    }
    // D·N is not 0 from here on, so t = −W·N / D·N exists.
    const QString t = TFraction(e);
    if (e.DN > 0) {
        switch (e.action) {
        case EdgeAction::Enter:
            // The range is read after edge j - 1, which is t_enter before this edge touched it.
            // With t = 1/4 on the first edge the sentence says that 1/4 raises t_enter from 0 to
            // 1/4.
            return Steps::tr(
                       "D·N > 0: the segment enters the inner side of edge %1; t = %2 raises t_enter from %3 "
                       "to %2.")
                .arg(edge, t, RangeFraction(trace, j - 1, true));
        case EdgeAction::Reject:
            return Steps::
                tr("D·N > 0 and t = %2 > 1: the segment would enter the inner side of edge %1 only beyond "
                   "its "
                   "end, %3")
                    .arg(edge, t, rejected);
        // The edge is entered, but t_enter is already as large or larger. "Not after" covers an
        // equal t too: t = 0 against t_enter = 0 changes nothing.
        default:
            return Steps::tr(
                       "D·N > 0: the segment enters the inner side of edge %1 at t = %2, not after t_enter = "
                       "%3; "
                       "nothing changes.")
                .arg(edge, t, RangeFraction(trace, j - 1, true));
        }
    }
    // Only D·N < 0 is left. The cases mirror those above, with t_leave (enter = false) in place of
    // t_enter and the start of the segment, t < 0, in place of its end.
    switch (e.action) {
    case EdgeAction::Leave:
        return Steps::tr(
                   "D·N < 0: the segment leaves the inner side of edge %1; t = %2 lowers t_leave from %3 to "
                   "%2.")
            .arg(edge, t, RangeFraction(trace, j - 1, false));
    case EdgeAction::Reject:
        return Steps::tr(
                   "D·N < 0 and t = %2 < 0: the segment left the inner side of edge %1 before its start, %3")
            .arg(edge, t, rejected);
    default:
        return Steps::
            tr("D·N < 0: the segment leaves the inner side of edge %1 at t = %2, not before t_leave = %3; "
               "nothing changes.")
                .arg(edge, t, RangeFraction(trace, j - 1, false));
    }
}

} // namespace

// Expects plain text with a dot and no group separators, because every dot is replaced: "322.5"
// becomes "322,5" where the locale writes a comma.
QString LocaleDecimal(const std::string &plain)
{
    QString text = QString::fromStdString(plain);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QString PointText(const QString &x, const QString &y)
{
    // With a decimal comma, "(0,5, 2)" could be read as three numbers, so the semicolon keeps the
    // two coordinates apart.
    const bool comma = QLocale().decimalPoint() == QLatin1String(",");
    return QStringLiteral("(%1%2 %3)").arg(x, comma ? QStringLiteral(";") : QStringLiteral(","), y);
}

// The set-up (step 0) and the result (step 5) both give 0, so a caller that must tell them apart
// has to test the step itself, as StepSentence and EdgesDone do.
int EdgeOfStep(int step)
{
    return step >= 1 && step <= 4 ? step : 0;
}

// Step 0 gives the set-up, 1 to 4 the edges, and any other number the result.
QString StepSentence(const ClipTrace &trace, int step)
{
    if (step == 0) {
        QString s =
            Steps::tr(
                "The segment starts at S = %1 and runs along D = %2; the corners V1 to V4 run clockwise, and "
                "each edge's inner normal Nj points into the window. The range starts at t_enter = 0, "
                "t_leave = 1.")
                .arg(VectorText(trace.S), VectorText(trace.D));
        if (trace.D.x == 0 && trace.D.y == 0)
            s += QLatin1Char(' ')
                 + Steps::tr("D = (0, 0): the segment is a single point, parallel to every edge.");
        return s;
    }
    // The set-up has already returned, so 0 from EdgeOfStep can only mean the result here.
    if (EdgeOfStep(step) != 0)
        return EdgeSentence(trace, step);
    // The range after the fourth edge is the final one. For a rejected segment it reads 1 and 0,
    // which fits the "≥" sentence without a case of its own.
    const QString enter = RangeFraction(trace, 4, true), leave = RangeFraction(trace, 4, false);
    if (!trace.visible())
        return Steps::tr("t_enter = %1 ≥ t_leave = %2: not visible.").arg(enter, leave);
    QString s =
        Steps::tr(
            "t_enter = %1 < t_leave = %2: the visible part runs from %3 to %4, in pixels from %5 to %6.")
            .arg(enter, leave, VisibleEndText(trace, true), VisibleEndText(trace, false),
                 VisiblePixelText(trace, true), VisiblePixelText(trace, false));
    // A null pointer means there is nothing to add. The note is looked up in the pass words' own
    // context, not in "Steps", because that is where its translations are filed.
    if (const char *noArea = NoAreaWords(trace)) {
        QString note = QCoreApplication::translate(kPassWordsContext, noArea);
        const std::vector<int> edges = EdgesWithoutNormal(trace);
        // Only the note for two edges has places for their numbers; QString::arg on a text without
        // a place marker would log a warning.
        if (edges.size() == 2) // a window with no width or no height; a node's note names no edge
            note = note.arg(edges[0]).arg(edges[1]);
        s += QLatin1Char(' ') + note;
    }
    return s;
}

// Meant for edges with D·N ≠ 0: EdgeSentence gets here only past its D·N = 0 branch, and TableRow
// checks hasT first.
QString TFraction(const EdgeStep &edge)
{
    return QString::fromStdString(FractionText(EdgeT(edge)));
}

// The result has to be tested before EdgeOfStep, which would give 0 for it and empty the table at
// the last step.
int EdgesDone(int step)
{
    return step == kStepCount - 1 ? 4 : EdgeOfStep(step);
}

// The columns stand in the order in which TableRow fills its cells, so the two lists must change
// together. The symbols are notation and stay untranslated.
QStringList TableHeader()
{
    return {Steps::tr("edge"),     QStringLiteral("W"), QStringLiteral("D·N"),
            QStringLiteral("W·N"), QStringLiteral("t"), Steps::tr("effect")};
}

QStringList TableRow(const ClipTrace &trace, int j)
{
    const EdgeStep &e = trace.edges[j - 1];
    // The dash stays when the edge has no t; it is also the sign that the practice hint for a
    // parallel edge tells the student to write.
    QString t = QStringLiteral("—");
    if (e.hasT) {
        const QString fraction = TFraction(e), value = Number(e.t);
        // A whole t reads the same both ways and is written once, "-7"; otherwise both forms
        // appear, "1/4 = 0.25".
        t = fraction == value ? value : fraction + QStringLiteral(" = ") + value;
    }
    return {QString::number(j),
            VectorText(e.W),
            QString::number(static_cast<long long>(e.DN)),
            QString::number(static_cast<long long>(e.WN)),
            t,
            EffectText(trace, j)};
}

QString EffectText(const ClipTrace &trace, int j)
{
    return QCoreApplication::translate(kPassWordsContext, EffectWords(EffectOfEdge(trace, j)));
}

// afterEdge runs from 0, the range before the first edge, to 4, the final range. Sentences about
// edge j pass j - 1 to show what t was compared with.
QString RangeFraction(const ClipTrace &trace, int afterEdge, bool enter)
{
    return QString::fromStdString(FractionText(RangeValue(trace, afterEdge, enter)));
}

QString ShortNumber(double v)
{
    const QString exact = Number(v);
    // The limit of seven characters counts the sign and the separator: "-0.4375" just fits, while
    // 0.5833333333333333 becomes "≈0.5833". QString::number writes a dot in any locale, so the
    // short form goes through LocaleDecimal as well.
    if (exact.size() <= 7)
        return exact;
    return QStringLiteral("≈") + LocaleDecimal(QString::number(v, 'g', 4).toStdString());
}

namespace {

// A fraction as a decimal where it ends ("317.5"), else as it is ("1253/3").
QString ExactDecimal(const Fraction &f)
{
    // A fraction in lowest terms has a finite decimal exactly when its denominator has no prime
    // factors but 2 and 5. Both are divided out and counted; the denominator must not be 0, or the
    // first loop would not end.
    std::int64_t rest = f.denominator;
    int twos = 0, fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    // Another factor is left, as the 3 in 1253/3, so no decimal would be exact.
    if (rest != 1)
        return QString::fromStdString(FractionText(f));
    const double value = double(f.numerator) / double(f.denominator);
    // The larger count is the number of decimals needed: 635/2 has one 2 and gives 317.5, and a
    // denominator of 8 has three and needs three places.
    return LocaleDecimal(QString::number(value, 'f', std::max(twos, fives)).toStdString());
}

} // namespace

QString VisibleEndText(const ClipTrace &trace, bool start)
{
    const auto text = [&](bool vertical) {
        return QString::fromStdString(FractionText(ExactEnd(trace, start, vertical)));
    };
    return PointText(text(false), text(true));
}

// Works in fractions up to the end and turns only the finished pixel value into a double, so the
// steps before it add no rounding error.
double ExactPixelValue(const ClipTrace &trace, bool start, bool vertical, int AxisX, int AxisY)
{
    const Fraction f = ExactPixel(ExactEnd(trace, start, vertical), vertical, AxisX, AxisY);
    return double(f.numerator) / double(f.denominator);
}

// Sets two calculations side by side: the exact fraction with the pixel value it gives, and the
// double the pass stored with the pixel value that came of it. The reason at the end is found by
// comparing them.
QString EndRoundingText(const ClipTrace &trace, bool start, bool vertical, int AxisX, int AxisY)
{
    const Fraction exact = ExactEnd(trace, start, vertical);
    const Fraction exactPixel = ExactPixel(exact, vertical, AxisX, AxisY);
    // The stored coordinate and the PixelEnd below are chosen by the same start and vertical
    // flags; they must stay a pair, or the text would explain one end with the other's numbers.
    const double stored =
        vertical ? (start ? trace.part.y1 : trace.part.y2) : (start ? trace.part.x1 : trace.part.x2);
    const PixelEnd &end = start ? trace.start : trace.end;
    const PixelValue &pixel = vertical ? end.y : end.x;
    const QString fraction = QString::fromStdString(FractionText(exact));
    // Pixel rows count downwards while y grows upwards, hence the minus for y. Brackets go round a
    // fraction or a negative number, "300 + 30·(7/12)" or "300 + 30·(-2)", but not round a plain
    // 2.
    const QString formula =
        QStringLiteral("%1 %2 %3·%4")
            .arg(vertical ? AxisY : AxisX)
            .arg(vertical ? QStringLiteral("−") : QStringLiteral("+"))
            .arg(GridStep)
            .arg(exact.denominator == 1 && exact.numerator >= 0 ? fraction
                                                                : QStringLiteral("(%1)").arg(fraction));

    const Extended whole(pixel.pixel);
    QString why;
    // The order matters: a whole value needs no rounding, then a stored value of exactly one half
    // goes to the even pixel (322.5 to 322), and only then is the exact value looked at. For x =
    // 7/12 the exact pixel value is 635/2, but the stored one is 317.49999999999999778; it is not
    // below its pixel 317, so the text says "just below a half, so down".
    if (pixel.value == whole)
        why = Steps::tr("a whole pixel.");
    else if (pixel.value - Extended(std::floor(ToDouble(pixel.value))) == Extended(0.5))
        why = Steps::tr("exactly a half, so to the even pixel.");
    else if (exactPixel.denominator == 2) // the exact value is a half; the stored digits fell off it
        why = pixel.value < whole ? Steps::tr("just above a half, so up.")
                                  : Steps::tr("just below a half, so down.");
    else
        why = Steps::tr("the nearest pixel.");
    const QString value = LocaleDecimal(ExtendedText(pixel.value)), rounded = QString::number(pixel.pixel);
    // All seven texts go in with a single arg call, which fills the places in one pass and does
    // not search the inserted texts for further markers.
    return Steps::tr("%1 = %2 → %3 = %4; stored %5 → %6: %7")
        .arg(vertical ? QStringLiteral("y") : QStringLiteral("x"), fraction, formula,
             ExactDecimal(exactPixel), Number(stored),
             value == rounded ? rounded : value + QStringLiteral(" → ") + rounded, why);
}

QString VisiblePixelText(const ClipTrace &trace, bool start)
{
    const PixelEnd &end = start ? trace.start : trace.end;
    const auto text = [](const PixelValue &p) {
        const QString value = LocaleDecimal(ExtendedText(p.value));
        const QString pixel = QString::number(p.pixel);
        return value == pixel ? pixel : value + QStringLiteral(" → ") + pixel;
    };
    return PointText(text(end.x), text(end.y));
}

QString RefusalText(const InputError &e)
{
    using What = InputError::What;
    // Segment fields keep the name that came with the error, while a window's sides get translated
    // names. Any window field other than left, bottom and right is named as the top side.
    const QString field = !e.window             ? QString::fromStdString(e.field)
                          : e.field == "left"   ? Steps::tr("left side")
                          : e.field == "bottom" ? Steps::tr("bottom side")
                          : e.field == "right"  ? Steps::tr("right side")
                                                : Steps::tr("top side");
    const QString text = QString::fromStdString(e.text);
    switch (e.what) {
    case What::WrongCount:
        return Steps::tr("expected 4 numbers (%1), found %2")
            .arg(e.window ? Steps::tr("left, bottom, right, top") : Steps::tr("x1, y1, x2, y2"))
            .arg(e.count);
    case What::EmptyField:
        return Steps::tr("%1 is an empty field").arg(field);
    case What::EmptyFieldAfter:
        return Steps::tr("an empty field after the fourth number");
    case What::NotDigits:
        return Steps::tr("%1 is not written as a whole number in digits: %2").arg(field, text);
    case What::OutOfRange: // far off the field: what the field takes is what matters here
        return e.window ? WindowOffFieldText() : SegmentOffFieldText();
    // Leaves the switch for the sentence below it. Without a default label, a compiler that checks
    // enum switches can point out a value added later.
    case What::SidesOutOfOrder:
        break;
    }
    // Sides are compared in two pairs, left with right and bottom with top, and the error carries
    // the name of the pair's first side.
    return e.field == "left"
               ? Steps::tr("the left side %1 is right of the right side %2").arg(e.first).arg(e.second)
               : Steps::tr("the bottom side %1 is above the top side %2").arg(e.first).arg(e.second);
}

QString WindowOffFieldText()
{
    // Each arg call fills the lowest-numbered place still open, so the calls must keep the order
    // left, right, bottom, top.
    const GridRange &r = WindowCornerRange;
    return Steps::tr("the window's corners must be nodes of the field: x from %1 to %2 and y from %3 to %4")
        .arg(r.left)
        .arg(r.right)
        .arg(r.bottom)
        .arg(r.top);
}

QString SegmentOffFieldText()
{
    const GridRange &r = SegmentEndRange;
    return Steps::tr("the segment's ends must lie on the field: x from %1 to %2 and y from %3 to %4")
        .arg(r.left)
        .arg(r.right)
        .arg(r.bottom)
        .arg(r.top);
}

QString CaseWords(EdgeCase edgeCase)
{
    switch (edgeCase) {
    case EdgeCase::Entering:
        return Steps::tr("entering");
    case EdgeCase::Leaving:
        return Steps::tr("leaving");
    case EdgeCase::Parallel:
        return Steps::tr("parallel");
    case EdgeCase::NoNormal:
        break;
    }
    return Steps::tr("no normal");
}

// The assignments are notation, the same in every language; only the words for rejection and no
// change are translated.
QString ActionWords(EdgeAction action)
{
    switch (action) {
    case EdgeAction::Enter:
        return QStringLiteral("t_enter := t");
    case EdgeAction::Leave:
        return QStringLiteral("t_leave := t");
    case EdgeAction::Reject:
        return Steps::tr("rejected");
    case EdgeAction::Nothing:
        break;
    }
    return Steps::tr("no change");
}

// A half not chosen yet shows as "…", so a student who has picked only the case sees "entering:
// …"; with neither chosen the text is empty.
QString ChosenEffectText(std::optional<EdgeCase> edgeCase, std::optional<EdgeAction> action)
{
    if (!edgeCase && !action)
        return QString();
    return (edgeCase ? CaseWords(*edgeCase) : QStringLiteral("…")) + QStringLiteral(": ")
           + (action ? ActionWords(*action) : QStringLiteral("…"));
}

QString CellName(RowCell cell)
{
    switch (cell) {
    case RowCell::W:
        return QStringLiteral("W");
    case RowCell::DN:
        return QStringLiteral("D·N");
    case RowCell::WN:
        return QStringLiteral("W·N");
    case RowCell::T:
        return QStringLiteral("t");
    case RowCell::Effect:
        break;
    }
    return Steps::tr("effect");
}

// The English form is accepted beside the translated one, whatever the language of the view; in
// English the two entries are the same.
std::vector<std::string> NoTWords()
{
    return {"no t", Steps::tr("no t").toStdString()};
}

// Works in two stages. A recognised mistake returns its own explanation from the first switch;
// Givens leaves that switch, and the second one, chosen by the cell, shows the formula with this
// edge's numbers.
QString MistakeText(const ClipTrace &trace, int j, RowCell cell, Mistake mistake)
{
    const EdgeStep &e = trace.edges[j - 1];
    // Edge j runs from V(j-1) to Vj, so edge 1 begins at V4.
    const QString edge = QString::number(j), previous = QString::number(j == 1 ? 4 : j - 1);
    // Chooses between the two wordings about t_enter and t_leave; it tells them apart only where
    // D·N ≠ 0, because 0 also gives false.
    const bool entering = e.DN > 0;
    switch (mistake) {
    case Mistake::None:
        return QString();
    case Mistake::FromYourW:
        return Steps::tr("it follows from your W, which is wrong: recheck W.");
    case Mistake::FromYourDN:
        return Steps::tr("it follows from your D·N: recheck D·N.");
    case Mistake::FromYourWN:
        return Steps::tr("it follows from your W·N: recheck W·N.");
    case Mistake::FromYourDNAndWN:
        return Steps::tr("it follows from your D·N and W·N: recheck both.");
    case Mistake::FromYourT:
        return Steps::tr("it follows from your t: recheck t.");
    case Mistake::VjMinusS:
        // In the W cell the reversed difference is the mistake itself; in a later cell it is only
        // the cause, so the hint points back to W.
        return cell == RowCell::W ? Steps::tr("V%1 − S instead of S − V%1: the signs are reversed.").arg(edge)
                                  : Steps::tr("it follows from V%1 − S: W is S − V%1.").arg(edge);
    // Both ends lie on the edge's line, so the two differences differ by a vector along the edge.
    // N is perpendicular to that, which is why W·N comes out the same.
    case Mistake::OtherEnd:
        return Steps::tr(
                   "S − V%1 is taken at the edge's other end: the table's W is S − V%2 (both give the same "
                   "W·N).")
            .arg(previous, edge);
    case Mistake::Reversed:
        return Steps::tr("the sign is reversed: N%1 or D taken the wrong way round.").arg(edge);
    case Mistake::NormalReversed:
        return Steps::tr("the sign is reversed: N%1 taken the wrong way round.").arg(edge);
    case Mistake::MinusDropped:
        return Steps::tr("the minus sign of t = −W·N / D·N is dropped.");
    case Mistake::UpsideDown:
        return Steps::tr("upside down: t = −W·N / D·N, W·N over D·N.");
    case Mistake::NoTWhenParallel:
        return Steps::tr(
            "D·N = 0: the segment runs parallel to the edge and meets its line nowhere: no t (write —).");
    case Mistake::TWhenNotParallel:
        return Steps::tr("D·N ≠ 0, so the segment's line meets the edge's line: t = −W·N / D·N.");
    case Mistake::CaseSwapped:
        return Steps::tr(
            "entering and leaving swapped: the sign of D·N read the wrong way (D·N > 0 enters the "
            "inner side, D·N < 0 leaves it).");
    case Mistake::MaxMinSwapped:
        return entering ? Steps::tr("max and min swapped: t_enter only grows, t_enter := max(t_enter, t).")
                        : Steps::tr("max and min swapped: t_leave only shrinks, t_leave := min(t_leave, t).");
    case Mistake::OutsideKept:
        return entering
                   ? Steps::tr("a t outside [0, 1] kept: an entering t > 1 lies beyond the segment's end, "
                               "so the segment is rejected.")
                   : Steps::tr("a t outside [0, 1] kept: a leaving t < 0 lies before the segment's start, "
                               "so the segment is rejected.");
    case Mistake::MaxMinSwappedAndOutsideKept:
        return entering
                   ? Steps::tr("max and min swapped, and a t outside [0, 1] kept: an entering t > 1 "
                               "rejects the segment.")
                   : Steps::tr("max and min swapped, and a t outside [0, 1] kept: a leaving t < 0 rejects "
                               "the segment.");
    // The limits themselves are allowed: only t > 1 on entering and t < 0 on leaving reject, as in
    // EdgeSentence.
    case Mistake::BoundaryRejectsNothing:
        return entering
                   ? Steps::tr("an entering t = 1 is the segment's end, not beyond it: it rejects nothing.")
                   : Steps::tr("a leaving t = 0 is the segment's start, not before it: it rejects nothing.");
    case Mistake::OnTheLineIsInside:
        return Steps::tr("W·N = 0: the segment lies on the edge's line, which counts as the inner side: no "
                         "change.");
    case Mistake::Givens:
        break;
    }
    const QString S = VectorText(trace.S), D = VectorText(trace.D);
    const QString V = PointText(QString::number(e.V.x), QString::number(e.V.y));
    const QString N = PointText(QString::number(e.N.x), QString::number(e.N.y));
    switch (cell) {
    case RowCell::W:
        return Steps::tr("W = S − V%1 = %2 − %3.").arg(edge, S, V);
    case RowCell::DN:
        return Steps::tr("D·N = D · N%1 = %2 · %3: Dx·Nx + Dy·Ny.").arg(edge, D, N);
    case RowCell::WN:
        return Steps::tr("W·N = W · N%1, with N%1 = %2: Wx·Nx + Wy·Ny.").arg(edge, N);
    case RowCell::T:
        return Steps::tr("t = −W·N / D·N, as a fraction or as the decimal the pass stores.");
    case RowCell::Effect:
        break;
    }
    // What is left is the effect cell. It shows the range before this edge, since that is what the
    // student has to compare t with.
    return Steps::tr(
               "entering or leaving by the sign of D·N (parallel when D·N = 0); then t against t_enter = %1 "
               "and t_leave = %2, and against [0, 1].")
        .arg(RangeFraction(trace, j - 1, true), RangeFraction(trace, j - 1, false));
}
