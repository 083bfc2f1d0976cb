// What a practice cell accepts: whole numbers, fractions and decimals that read back as the stored
// values, a minus as U+2212, "no t" as a dash or in words, a point as two whole numbers; and what
// cannot be read.
#include "steps/practice/PracticeAnswers.h"

#include <gtest/gtest.h>

namespace {

using Kind = Answer::Kind;

struct ReadCase
{
    const char *text;
    Kind kind;
    std::int64_t numerator = 0, denominator = 1; // for a whole number or a fraction
    double decimal = 0;                          // for a decimal (denominator 0)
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
    {"0.2222222222222222", Kind::Number, 0, 0, 0.2222222222222222},
    {"0,25", Kind::Number, 0, 0, 0.25},
    {"-1.75", Kind::Number, 0, 0, -1.75},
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
            ASSERT_TRUE(a.decimal);
            EXPECT_EQ(*a.decimal, c.decimal);
        } else {
            EXPECT_FALSE(a.decimal);
            EXPECT_EQ(a.exact.numerator, c.numerator);
            EXPECT_EQ(a.exact.denominator, c.denominator);
        }
    }
    EXPECT_EQ(ReadNumberAnswer("2/9", true).kind, Kind::Unreadable) << "D·N and W·N are whole";
    EXPECT_EQ(ReadNumberAnswer("1.5", true).kind, Kind::Unreadable);
    for (const char *noT : {"—", "-", "–", "no t", "No T", "нет"})
        EXPECT_EQ(ReadTAnswer(noT, {"no t", "нет"}).kind, Kind::NoT) << noT;
    EXPECT_EQ(ReadTAnswer("none", {"no t"}).kind, Kind::Unreadable);
    struct VectorCase
    {
        const char *text;
        Kind kind;
        int x = 0, y = 0;
    } vectors[] = {
        {"(-3, -2)", Kind::Number, -3, -2}, {"-3, -2", Kind::Number, -3, -2}, {"-3 -2", Kind::Number, -3, -2},
        {"(−3; −2)", Kind::Number, -3, -2}, {"( 4 ,5 )", Kind::Number, 4, 5}, {"", Kind::Blank},
        {"(-3, -2", Kind::Unreadable},      {"(1.5, 2)", Kind::Unreadable},   {"1", Kind::Unreadable},
        {"1, 2, 3", Kind::Unreadable}};
    for (const auto &v : vectors) {
        const VectorAnswer a = ReadVectorAnswer(v.text);
        EXPECT_EQ(a.kind, v.kind) << v.text;
        if (v.kind == Kind::Number) {
            EXPECT_TRUE(a.x == v.x && a.y == v.y) << v.text;
        }
    }
}

} // namespace
