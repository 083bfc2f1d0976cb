// What a student writes into a practice cell, read exactly: a whole number, a fraction ("2/9",
// "-3/4", "4/18", with spaces anywhere between its parts) or a decimal (with a point or a comma); a
// minus may be written "−" (U+2212). A blank cell is unanswered. What cannot be read as one number
// (1/0, 1 1/2, a part beyond ±2^31) says so. A t cell also takes "no t": a dash, as the table writes
// it, or the words given. Pure C++.
#pragma once

#include "vocabulary/Fraction.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Answer
{
    enum class Kind { Blank, Unreadable, Number, NoT };
    Kind kind = Kind::Blank;
    Fraction exact;                // a whole number or a fraction, in lowest terms
    std::optional<double> decimal; // written as a decimal: the double it reads as
};

// A whole number, a fraction or a decimal; wholeOnly takes whole numbers alone (D·N and W·N).
Answer ReadNumberAnswer(const std::string &text, bool wholeOnly = false);
// A number, or "no t" (a dash alone, or one of noTWords, whatever their case).
Answer ReadTAnswer(const std::string &text, const std::vector<std::string> &noTWords);

// Two whole numbers, as a point is written: "(-3, -2)", "-3, -2", "-3 -2", "(-3; -2)".
struct VectorAnswer
{
    Answer::Kind kind = Answer::Kind::Blank;
    std::int64_t x = 0, y = 0;
};
VectorAnswer ReadVectorAnswer(const std::string &text);

// Whether a number answer is the value: the same fraction, or a decimal that reads back as the
// double the pass stores for it.
bool IsValue(const Answer &answer, const Fraction &value, double stored);
// The answer as the double it stands for.
double AnswerValue(const Answer &answer);
