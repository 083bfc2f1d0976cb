// Practice in words: an edge's case and action as the effect's two choices offer them, the effect
// as a student chose it, a cell's name, what a wrong cell's mistake was (or the givens it comes
// from), and the words a t cell takes for "no t".
#pragma once

#include "steps/practice/PracticeCheck.h"
#include "steps/practice/PracticeRecord.h"
#include "steps/practice/PracticeSheet.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

QString CaseWords(EdgeCase edgeCase);
QString ActionWords(EdgeAction action);
// "entering: t_enter := t", with "…" for a choice not made.
QString ChosenEffectText(std::optional<EdgeCase> edgeCase, std::optional<EdgeAction> action);
QString CellName(RowCell cell);
QString MistakeText(const ClipTrace &trace, int edge, RowCell cell, Mistake mistake);
// A row as typed, as the table shows it: W, D·N, W·N, t, and the effect's choices in words.
QStringList TypedRowCells(const RowAnswer &row);
// What a check found: a line a cell that is not right, with its mistake; a result's wrong, blank and
// unreadable cells; a right row; and the walk held at a step not worked out.
QString RowCheckText(const ClipTrace &trace, int edge, const RowVerdict &verdict);
QString ResultCheckText(const ResultVerdict &verdict, FieldAxes axes);
// Why a cell of the result is wrong, in words that give away no other cell's answer.
QString ResultMistakeText(ResultCell cell, Mistake mistake, FieldAxes axes);
QString RightRowText();
QString NotWorkedOutText();
// The problem's summary once its result is settled; the running total of the problems finished,
// with the mistakes named most often, each by a short name.
QString SummaryText(const PracticeSheet::Summary &summary);
QString RecordText(const PracticeRecord &record);
QString MistakeName(Mistake mistake);

// "no t" in English and in the user's language.
std::vector<std::string> NoTWords();
