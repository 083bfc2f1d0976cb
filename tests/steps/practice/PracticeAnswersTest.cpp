// What a practice cell accepts: whole numbers, fractions and decimals that read back as the stored
// values, a minus as U+2212, "no t" as a dash or in words, a point as two whole numbers; and what
// cannot be read.
#include "steps/practice/PracticeAnswers.h"

#include "steps/core/ExactValues.h"
#include "vocabulary/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = Answer::Kind;

struct ReadCase
{
    const char *text;
    Kind kind;
    std::int64_t numerator = 0, denominator = 1; // for a whole number or a fraction
    const char *decimal = nullptr;               // for a decimal (denominator 0): its digits as kept
};

const ReadCase kReadCases[] = {
    {"2/9", Kind::Number, 2, 9},
    {"-3/4", Kind::Number, -3, 4},
    {"4/18", Kind::Number, 2, 9},
    {" 2 / 9 ", Kind::Number, 2, 9},
    {"- 3/4", Kind::Number, -3, 4},
    {"\xE2\x88\x92"
     "3/4",
     Kind::Number, -3, 4}, // U+2212
    {"3/-4", Kind::Number, -3, 4},
    {"7", Kind::Number, 7, 1},
    {"+7", Kind::Number, 7, 1},
    {"-2147483647", Kind::Number, -2147483647, 1},
    {"0.2222222222222222", Kind::Number, 0, 0, "0.2222222222222222"},
    {"0,25", Kind::Number, 0, 0, "0.25"},
    {"-1.75", Kind::Number, 0, 0, "-1.75"},
    {"-0.60", Kind::Number, 0, 0, "-0.6"},
    {"054.000", Kind::Number, 0, 0, "54"},
    {"-0.0", Kind::Number, 0, 0, "0"},
    {".5", Kind::Number, 0, 0, "0.5"},
    {"0.58333333333333333333333333", Kind::Number, 0, 0, "0.58333333333333333333333333"},
    {"\xE2\x80\x8F"
     "2/9"
     "\xE2\x80\x8E",
     Kind::Number, 2, 9}, // between direction marks, as pasted
    {"\xEF\xBB\xBF"
     "7",
     Kind::Number, 7, 1}, // after a byte-order mark
    {"", Kind::Blank},
    {"   ", Kind::Blank},
    {"1/0", Kind::Unreadable},
    {"1 1/2", Kind::Unreadable},
    {"2147483648", Kind::Unreadable},
    {"1/2147483648", Kind::Unreadable},
    {"3/", Kind::Unreadable},
    {"abc", Kind::Unreadable},
    {"1e3", Kind::Unreadable},
    {"5.", Kind::Unreadable},
};

TEST(practiceAnswers, ACellTakesFractionsWholeNumbersAndStoredDecimals)
{
    for (const ReadCase &c : kReadCases) {
        SCOPED_TRACE(c.text);
        const Answer a = ReadNumberAnswer(c.text);
        ASSERT_EQ(a.kind, c.kind);
        if (c.kind != Kind::Number)
            continue;
        if (c.denominator == 0) {
            EXPECT_FALSE(a.fraction);
            EXPECT_EQ(a.decimal, c.decimal);
        } else {
            ASSERT_TRUE(a.fraction);
            EXPECT_EQ(a.fraction->numerator, c.numerator);
            EXPECT_EQ(a.fraction->denominator, c.denominator);
        }
    }
    // A whole number however written; a fraction or decimal that is none is no whole number.
    for (const char *whole : {"-12", "-12/1", "-12.0", "-24/2",
                              "\xE2\x88\x92"
                              "12,00"})
        EXPECT_EQ(WholeValue(ReadNumberAnswer(whole)), -12) << whole;
    EXPECT_FALSE(WholeValue(ReadNumberAnswer("2/9")));
    EXPECT_FALSE(WholeValue(ReadNumberAnswer("1.5")));
    for (const char *noT : {"—", "-", "–", "no t", "No T", "нет"})
        EXPECT_EQ(ReadTAnswer(noT, {"no t", "нет"}).kind, Kind::NoT) << noT;
    EXPECT_EQ(ReadTAnswer("none", {"no t"}).kind, Kind::Unreadable);
    struct VectorCase
    {
        const char *text;
        Kind kind;
        int x = 0, y = 0;
    } vectors[] = {{"(-3, -2)", Kind::Number, -3, -2},
                   {"-3, -2", Kind::Number, -3, -2},
                   {"-3 -2", Kind::Number, -3, -2},
                   {"[8, -2]", Kind::Number, 8, -2},
                   {"[8, -2)", Kind::Unreadable},
                   {"(−3; −2)", Kind::Number, -3, -2},
                   {"( 4 ,5 )", Kind::Number, 4, 5},
                   {"", Kind::Blank},
                   {"(-3, -2", Kind::Unreadable},
                   {"(1.5, 2)", Kind::Unreadable},
                   {"1", Kind::Unreadable},
                   {"1, 2, 3", Kind::Unreadable}};
    for (const auto &v : vectors) {
        const VectorAnswer a = ReadVectorAnswer(v.text);
        EXPECT_EQ(a.kind, v.kind) << v.text;
        if (v.kind == Kind::Number) {
            EXPECT_TRUE(a.x == v.x && a.y == v.y) << v.text;
        }
    }
}

// A value, the double the pass stored for it, and the answers to take or refuse: the value exactly,
// the stored double's shortest decimal and the nearest double's, as right; the shortest decimals of
// the doubles beside them, as wrong.
struct ValueCase
{
    const char *name;
    Fraction value;
    double stored;
    std::vector<std::string> right, wrong;
};

class practiceAnswerValue : public testing::TestWithParam<ValueCase>
{
};

TEST_P(practiceAnswerValue, EveryRightAnswerIsTakenAndNoNeighbour)
{
    const ValueCase &c = GetParam();
    const double nearest = double(c.value.numerator) / double(c.value.denominator);
    std::vector<std::string> right = c.right, wrong = c.wrong;
    right.push_back(DoubleText(c.stored));
    right.push_back(DoubleText(nearest));
    for (const double d : {std::nextafter(std::min(c.stored, nearest), -1e9),
                           std::nextafter(std::max(c.stored, nearest), 1e9)})
        wrong.push_back(DoubleText(d));
    for (const std::string &text : right)
        EXPECT_TRUE(IsValue(ReadNumberAnswer(text), c.value, c.stored)) << text;
    for (const std::string &text : wrong)
        EXPECT_FALSE(IsValue(ReadNumberAnswer(text), c.value, c.stored)) << text;
}

const ValueCase kValueCases[] = {
    // The end x of window -4,-6,1,1 and segment -7,-7,1,3: -3/5 exactly, stored just beside it.
    {"AnEndAtMinusThreeFifths",
     {-3, 5},
     -0.5999999999999996,
     {"-0.6", "-3/5", "-6/10",
      "\xE2\x88\x92"
      "0,60"},
     {"-0.61", "-3/4"}},
    // The start y of window -2,-1,2,5 and segment -7,-4,5,7: 7/12, stored above the nearest double.
    {"AStartAtSevenTwelfths",
     {7, 12},
     0.5833333333333335,
     {"7/12", "14/24", "0.58333333333333333333333"},
     {"0.58", "0.583"}},
    {"AWholeT", {-7, 1}, -7, {"-7", "-7/1", "-7.000", "-14/2"}, {"7", "-7/2"}},
    {"AQuarter", {1, 4}, 0.25, {"1/4", "0.25", "0,250"}, {"0.2", "1/5"}},
};

INSTANTIATE_TEST_SUITE_P(cases, practiceAnswerValue, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(practiceAnswers, AFractionsDecimalIsWrittenOutWhereItEnds)
{
    EXPECT_EQ(DecimalText({-3, 5}), "-0.6");
    EXPECT_EQ(DecimalText({7, 1}), "7");
    EXPECT_EQ(DecimalText({1, 1024}), "0.0009765625");
    EXPECT_EQ(DecimalText({1, std::int64_t(1) << 52}).value().size(), 2u + 52u)
        << "52 digits after the point";
    EXPECT_FALSE(DecimalText({7, 12}));
    EXPECT_FALSE(DecimalText({1, 3}));
}

} // namespace
