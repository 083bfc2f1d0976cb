// Reading the window and the segments: what reads, and a clear one-line refusal for what does not.
#include "reading/GridInput.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct GoodSegment
{
    const char *text;
    int x1, y1, x2, y2;
};

const GoodSegment kGoodSegments[] = {
    {"-5,-4,7,5", -5, -4, 7, 5},          {"-5 -4 7 5", -5, -4, 7, 5},
    {"  -5, -4 ,7\t5  \r", -5, -4, 7, 5}, // spaces around commas, a tab, a Windows line end
    {"+3,0,-0,007", 3, 0, 0, 7},          {"-1000000,1000000,0,0", -1000000, 1000000, 0, 0},
};

TEST(gridInput, ReadsSegmentsWrittenAnyOfTheAllowedWays)
{
    for (const GoodSegment &c : kGoodSegments) {
        const SegmentOrError parsed = ParseSegment(c.text);
        ASSERT_TRUE(std::holds_alternative<GridSegment>(parsed))
            << c.text << ": " << InputErrorText(std::get<InputError>(parsed));
        const GridSegment s = std::get<GridSegment>(parsed);
        EXPECT_EQ(s.p1, (GridPoint{c.x1, c.y1})) << c.text;
        EXPECT_EQ(s.p2, (GridPoint{c.x2, c.y2})) << c.text;
    }
}

TEST(gridInput, ReadsAWindowOfZeroWidthOrHeight)
{
    const WindowOrError parsed = ParseWindow("1,-2,1,3");
    ASSERT_TRUE(std::holds_alternative<GridWindow>(parsed));
    const GridWindow w = std::get<GridWindow>(parsed);
    EXPECT_EQ(w.left, 1);
    EXPECT_EQ(w.bottom, -2);
    EXPECT_EQ(w.right, 1);
    EXPECT_EQ(w.top, 3);
    EXPECT_TRUE(std::holds_alternative<GridWindow>(ParseWindow("-2 3 4 3")));
}

struct BadInput
{
    bool window; // else a segment
    const char *text;
    const char *message;
};

const BadInput kBadInputs[] = {
    {false, "", "expected 4 numbers (x1, y1, x2, y2), found 0"},
    {false, "1,2,3", "expected 4 numbers (x1, y1, x2, y2), found 3"},
    {false, "1 2 3 4 5", "expected 4 numbers (x1, y1, x2, y2), found 5"},
    {false, "1,2,,4", "x2 is an empty field"},
    {false, "1,2,3,", "y2 is an empty field"},
    {false, ",1,2,3", "x1 is an empty field"},
    // A comma too many is an empty field, not a fifth number.
    {false, "1,2,3,4,", "an empty field after y2"},
    {false, "1,2,3,4,,5", "an empty field after y2"},
    {false, "1,2,3,4,5,", "expected 4 numbers (x1, y1, x2, y2), found 6"},
    // A whole number written otherwise than in digits.
    {false, "1.0,2,3,4", "x1 is not written as a whole number in digits: '1.0'"},
    {false, "1,2.5,3,4", "y1 is not written as a whole number in digits: '2.5'"},
    {false, "1,2,3,4x", "y2 is not written as a whole number in digits: '4x'"},
    {false, "0x10,2,3,4", "x1 is not written as a whole number in digits: '0x10'"},
    {false, "1,2,3,1e3", "y2 is not written as a whole number in digits: '1e3'"},
    {false, "--1,2,3,4", "x1 is not written as a whole number in digits: '--1'"},
    {false, "+-1,2,3,4", "x1 is not written as a whole number in digits: '+-1'"},
    {false, "1,-,3,4", "y1 is not written as a whole number in digits: '-'"},
    {false, "1,2,+,4", "x2 is not written as a whole number in digits: '+'"},
    {false, "1,2,3,1000001", "y2 is outside -1000000..1000000: '1000001'"},
    {false, "-1000001,2,3,4", "x1 is outside -1000000..1000000: '-1000001'"},
    {false, "1,2,3,2147483648", "y2 is outside -1000000..1000000: '2147483648'"},
    {false, "1,2,3,99999999999999999999999999999999",
     "y2 is outside -1000000..1000000: '999999999999999999999999...'"},
    {false, "1,2,3,99999999999x", "y2 is not written as a whole number in digits: '99999999999x'"},
    // Control characters and bytes that are no UTF-8 are shown escaped; a long value is cut after
    // 24 characters, never inside one.
    {false, "1,2,3,4\x1b[2J", "y2 is not written as a whole number in digits: '4\\x1b[2J'"},
    {false,
     "1,2,3,4\xc2\x9b"
     "2J",
     "y2 is not written as a whole number in digits: '4\\xc2\\x9b2J'"},
    {false, "1,2,3,4\xff\xc3", "y2 is not written as a whole number in digits: '4\\xff\\xc3'"},
    // So are the characters that show nothing or break the line: the byte-order mark, the line
    // and paragraph separators, a zero-width space, a soft hyphen, a direction mark.
    {false, "1,2,3,4\xef\xbb\xbf", "y2 is not written as a whole number in digits: '4\\xef\\xbb\\xbf'"},
    {false, "1,2,3,4\xe2\x80\xa8", "y2 is not written as a whole number in digits: '4\\xe2\\x80\\xa8'"},
    {false, "1,2,3,4\xe2\x80\xa9", "y2 is not written as a whole number in digits: '4\\xe2\\x80\\xa9'"},
    {false, "1,2,3,4\xe2\x80\x8b", "y2 is not written as a whole number in digits: '4\\xe2\\x80\\x8b'"},
    {false, "1,2,3,4\xc2\xad", "y2 is not written as a whole number in digits: '4\\xc2\\xad'"},
    {false, "1,2,3,4\xe2\x80\x8f", "y2 is not written as a whole number in digits: '4\\xe2\\x80\\x8f'"},
    {false, "1,2,3,4\xf3\xa0\x80\x81",
     "y2 is not written as a whole number in digits: '4\\xf3\\xa0\\x80\\x81'"},
    {false, "1,2,3,\xed\xa0\x80", "y2 is not written as a whole number in digits: '\\xed\\xa0\\x80'"},
    {false, "1,2,3,ёёёёёёёёёёёёёёёёёёёёёёёёёё",
     "y2 is not written as a whole number in digits: 'ёёёёёёёёёёёёёёёёёёёёёёёё...'"},
    {true, "-2,-2,4", "expected 4 numbers (left, bottom, right, top), found 3"},
    {true, "a,-2,4,3", "left is not written as a whole number in digits: 'a'"},
    {true, "5,-2,4,3", "left 5 is right of right 4"},
    {true, "-2,4,4,3", "bottom 4 is above top 3"},
    {true, "-2,-2,4,3000000000", "top is outside -1000000..1000000: '3000000000'"},
    {true, "-2147483648,-2,2147483647,3", "left is outside -1000000..1000000: '-2147483648'"},
};

TEST(gridInput, RefusesBadInputNamingWhatWasWrong)
{
    for (const BadInput &c : kBadInputs) {
        std::string message;
        if (c.window) {
            const WindowOrError parsed = ParseWindow(c.text);
            ASSERT_TRUE(std::holds_alternative<InputError>(parsed)) << c.text;
            message = InputErrorText(std::get<InputError>(parsed));
        } else {
            const SegmentOrError parsed = ParseSegment(c.text);
            ASSERT_TRUE(std::holds_alternative<InputError>(parsed)) << c.text;
            message = InputErrorText(std::get<InputError>(parsed));
        }
        EXPECT_EQ(message, c.message) << c.text;
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.text;
    }
}

// Only the first four fields are kept: a line of a million numbers is counted, not split into a
// million pieces.
TEST(gridInput, ALongLineIsCountedNotSplit)
{
    std::string line;
    for (int i = 0; i < 1000000; ++i)
        line += "1 ";
    const SegmentOrError parsed = ParseSegment(line);
    ASSERT_TRUE(std::holds_alternative<InputError>(parsed));
    EXPECT_EQ(InputErrorText(std::get<InputError>(parsed)),
              "expected 4 numbers (x1, y1, x2, y2), found 1000000");
}

TEST(gridInput, BlankLinesAreOnlySpaces)
{
    EXPECT_TRUE(IsBlankLine(""));
    EXPECT_TRUE(IsBlankLine(" \t\r"));
    EXPECT_FALSE(IsBlankLine(" ,"));
    EXPECT_FALSE(IsBlankLine("0"));
}

} // namespace
