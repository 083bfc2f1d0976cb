// The words and numbers of the step view, read from the pass's record: what each step did and why,
// the table's cells, and the short labels on the field, in the words of the context "Steps".
#pragma once

#include "PracticeCheck.h"
#include "StepWalk.h"
#include "clip/CyrusBeck.h"
#include "reading/GridInput.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// The edge a step works through, 1..4, or 0 for the set-up and the result.
int EdgeOfStep(int step);

// The step view's words, translated in the context "Steps": Steps::tr("...").
class Steps
{
    Q_DECLARE_TR_FUNCTIONS(Steps)
};

// One sentence: what the step did and why.
QString StepSentence(const ClipTrace &trace, int step);

// The edges whose rows the table shows at a step: none at the set-up, up to the current edge, and
// all four at the result.
int EdgesDone(int step);

// The table's header and an edge's row: edge, W, D·N, W·N, t as fraction and double, and the
// effect in words.
QStringList TableHeader();
QStringList TableRow(const ClipTrace &trace, int edge);
QString EffectText(const ClipTrace &trace, int edge);

// t of an edge as a fraction in lowest terms: "1/4", "-7".
QString TFraction(const EdgeStep &edge);
// t_enter or t_leave after an edge (0 for before the first) as the fraction that set it.
QString RangeFraction(const ClipTrace &trace, int afterEdge, bool enter);

// A decimal in the user's locale: the shortest text that reads back to the value, as the trace
// writes it, with the locale's decimal separator (a comma in Russian) and no group separator. Every
// decimal the view shows and exports goes through it; fractions stay as they are.
QString LocaleDecimal(const std::string &plain);
// A point's coordinates: "(x, y)", or "(x; y)" where the decimal separator is a comma.
QString PointText(const QString &x, const QString &y);

// A number for a label: as it is when it is short, else four significant digits after "≈".
QString ShortNumber(double v);

// A typed value refused, and a window or segment the field cannot show, in the view's words.
QString RefusalText(const InputError &error);
QString WindowOffFieldText();
QString SegmentOffFieldText();

// The visible part's ends as fractions, and in pixels with the values they were rounded from:
// "(-2, -7/4)", "(240, 322.5 → 322)".
QString VisibleEndText(const ClipTrace &trace, bool start);

// How a visible end's coordinate became its pixel, x (vertical false) or y: the exact value as a
// fraction and the pixel value it gives, the value the pass stored and the pixel value that gives,
// and the pixel it rounds to, with why: "x = 7/12 → 300 + 30·(7/12) = 317.5; stored
// 0.5833333333333333 → 317.49999999999999778 → 317: just below a half, so down."
QString EndRoundingText(const ClipTrace &trace, bool start, bool vertical, int AxisX, int AxisY);
// The exact pixel value of a visible end's coordinate (before any rounding), as a double.
double ExactPixelValue(const ClipTrace &trace, bool start, bool vertical, int AxisX, int AxisY);
QString VisiblePixelText(const ClipTrace &trace, bool start);

// Practice: the words of an edge's case and of its action, as the effect's two choices offer them;
// the effect as a student chose it ("entering: t_enter := t"); what a wrong cell's mistake was, or
// the givens it comes from; and the words a t cell takes for "no t".
QString CaseWords(EdgeCase edgeCase);
QString ActionWords(EdgeAction action);
QString ChosenEffectText(std::optional<EdgeCase> edgeCase, std::optional<EdgeAction> action);
QString MistakeText(const ClipTrace &trace, int edge, RowCell cell, Mistake mistake);
QString CellName(RowCell cell);
std::vector<std::string> NoTWords();
