// What a student writes into a practice cell, read exactly: a whole number, a fraction ("2/9",
// "-3/4", "4/18", with spaces anywhere between its parts) or a decimal (with a point or a comma, as
// many digits as written); a minus may be written "−" (U+2212); the marks that show nothing, as
// pasted from a document with the text (U+200E, U+200F, U+FEFF, ...), are no part of it. A blank
// cell is unanswered. What cannot be read as one number (1/0, 1 1/2, a part beyond ±2^31) says so.
// A t cell also takes "no t": a dash, as the table writes it, or the words given. Pure C++.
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
    // A number as written: a whole number or a fraction in lowest terms, or a decimal's digits with
    // its sign, without leading or trailing zeros ("-0.6", "12", "0.5833333333333334").
    std::optional<Fraction> fraction;
    std::string decimal;
    double value = 0; // the double it stands for: a decimal's nearest, a fraction as the pass stores one
};

// A whole number, a fraction or a decimal.
Answer ReadNumberAnswer(const std::string &text);
// A number, or "no t" (a dash alone, or one of noTWords, whatever their case).
Answer ReadTAnswer(const std::string &text, const std::vector<std::string> &noTWords);

// Two whole numbers, as a point or a vector is written: "(-3, -2)", "[8, -2]", "-3, -2", "-3 -2",
// "(-3; -2)".
struct VectorAnswer
{
    Answer::Kind kind = Answer::Kind::Blank;
    std::int64_t x = 0, y = 0;
};
VectorAnswer ReadVectorAnswer(const std::string &text);

// The rational a number answer denotes exactly, written as a fraction or a decimal.
bool IsExactly(const Answer &answer, const Fraction &value);
// Whether a number answer is the value: it denotes the value exactly, or it is a decimal that reads
// back as the double the pass stores for it, or as the double nearest to it.
bool IsValue(const Answer &answer, const Fraction &value, double stored);
// The whole number a number answer is exactly, however written ("-12", "-12/1", "-12.0"); nothing
// for another answer.
std::optional<std::int64_t> WholeValue(const Answer &answer);

// A fraction written out as a decimal, where it has a finite one ("-0.6" for -3/5); else nothing.
std::optional<std::string> DecimalText(const Fraction &f);
