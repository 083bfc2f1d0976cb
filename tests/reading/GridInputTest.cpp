// Reading the window and the segments: what reads, and a clear one-line refusal for what does not.
#include "reading/GridInput.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// One accepted spelling of a segment, with its ends in the order they are written.
struct GoodSegment
{
    const char *text;
    int x1, y1, x2, y2;
};

// The rows also fix the number syntax: a plus sign is allowed, -0 reads as 0, 007 reads as 7, and
// the bounds -1000000 and 1000000 are themselves accepted. A comma with spaces on both sides is
// one separator, so "-5, -4 ,7" has three fields and no empty one.
const GoodSegment kGoodSegments[] = {
    {"-5,-4,7,5", -5, -4, 7, 5},          {"-5 -4 7 5", -5, -4, 7, 5},
    {"  -5, -4 ,7\t5  \r", -5, -4, 7, 5}, // spaces around commas, a tab, a Windows line end
    {"+3,0,-0,007", 3, 0, 0, 7},          {"-1000000,1000000,0,0", -1000000, 1000000, 0, 0},
};

TEST(gridInput, ReadsSegmentsWrittenAnyOfTheAllowedWays)
{
    for (const GoodSegment &c : kGoodSegments) {
        const SegmentOrError parsed = ParseSegment(c.text);
        // The ASSERT ends the test on a refusal, so the std::get below cannot throw. The
        // std::get<InputError> in the message is evaluated only when the check has failed, when
        // the variant holds the error.
        ASSERT_TRUE(std::holds_alternative<GridSegment>(parsed))
            << c.text << ": " << InputErrorText(std::get<InputError>(parsed));
        const GridSegment s = std::get<GridSegment>(parsed);
        // The first two numbers are p1 and the last two p2; swapped ends would fail here even
        // though they describe the same line.
        EXPECT_EQ(s.p1, (GridPoint{c.x1, c.y1})) << c.text;
        EXPECT_EQ(s.p2, (GridPoint{c.x2, c.y2})) << c.text;
    }
}

// Equal sides are allowed, and only left > right or bottom > top is refused, as the rows
// "5,-2,4,3" and "-2,4,4,3" of the bad inputs show. The numbers come in the order left, bottom,
// right, top.
TEST(gridInput, ReadsAWindowOfZeroWidthOrHeight)
{
    const WindowOrError parsed = ParseWindow("1,-2,1,3");
    ASSERT_TRUE(std::holds_alternative<GridWindow>(parsed));
    const GridWindow w = std::get<GridWindow>(parsed);
    EXPECT_EQ(w.left, 1);
    EXPECT_EQ(w.bottom, -2);
    EXPECT_EQ(w.right, 1);
    EXPECT_EQ(w.top, 3);
    // The same for height: bottom and top are both 3, this time separated by spaces.
    EXPECT_TRUE(std::holds_alternative<GridWindow>(ParseWindow("-2 3 4 3")));
}

// With y pointing up, the typed outline (0,0), (4,0), (2,3) turns left: the cross product of its
// first two edges, (4,0) and (-2,3), is 12. It is stored turning right, with the first vertex
// still in front, and the outline records that it was reversed.
TEST(gridInput, ReadsAPolygonWrittenAsAPersonWritesItIntoThePassOrder)
{
    const PolygonOrError parsed = ParsePolygon(" 0 0, 4 0,\t2,3 ");
    ASSERT_TRUE(std::holds_alternative<ConvexOutline>(parsed))
        << InputErrorText(std::get<InputError>(parsed));
    // A reference into the variant, so parsed must outlive every use of outline.
    const ConvexOutline &outline = std::get<ConvexOutline>(parsed);
    // Checked with ASSERT because the lines below index the first three vertices.
    ASSERT_EQ(outline.window.count, 3);
    EXPECT_EQ(outline.window.V[0], (GridPoint{0, 0}));
    EXPECT_EQ(outline.window.V[1], (GridPoint{2, 3}));
    EXPECT_EQ(outline.window.V[2], (GridPoint{4, 0}));
    EXPECT_TRUE(outline.reversed);
    // Eight vertices is the largest polygon accepted; the row with 18 numbers in the bad inputs is
    // the first size above it. This one has collinear-free corners and already turns right.
    EXPECT_TRUE(std::holds_alternative<ConvexOutline>(ParsePolygon("0,0,0,1,1,2,2,2,3,1,3,0,2,-1,1,-1")));
}

// Selects which of the three parsers a row goes to, since the same text can be wrong in a
// different way for each.
enum class Given { Segment, Window, Polygon };

struct BadInput
{
    Given given;
    const char *text;
    // The whole message, compared exactly, so field names, quotes and the cut-off all count.
    const char *message;
};

// Several rows have two faults and fix which is reported. In "1,2,3,4,,5" the empty fifth field
// wins over the count, but "1,2,3,4,5," has a filled fifth field and is counted as 6.
// "99999999999x" is both too large and not all digits, and the digits are what is named. For
// polygons the count is of numbers, not vertices: "0,0,4,0" is found 4. The split literal before
// "2J" stops the hex escape from taking in the 2 as one more digit.
const BadInput kBadInputs[] = {
    {Given::Segment, "", "expected 4 numbers (x1, y1, x2, y2), found 0"},
    {Given::Segment, "1,2,3", "expected 4 numbers (x1, y1, x2, y2), found 3"},
    {Given::Segment, "1 2 3 4 5", "expected 4 numbers (x1, y1, x2, y2), found 5"},
    {Given::Segment, "1,2,,4", "x2 is an empty field"},
    {Given::Segment, "1,2,3,", "y2 is an empty field"},
    {Given::Segment, ",1,2,3", "x1 is an empty field"},
    // A comma too many is an empty field, not a fifth number.
    {Given::Segment, "1,2,3,4,", "an empty field after y2"},
    {Given::Segment, "1,2,3,4,,5", "an empty field after y2"},
    {Given::Segment, "1,2,3,4,5,", "expected 4 numbers (x1, y1, x2, y2), found 6"},
    // A whole number written otherwise than in digits.
    {Given::Segment, "1.0,2,3,4", "x1 is not written as a whole number in digits: '1.0'"},
    {Given::Segment, "1,2.5,3,4", "y1 is not written as a whole number in digits: '2.5'"},
    {Given::Segment, "1,2,3,4x", "y2 is not written as a whole number in digits: '4x'"},
    {Given::Segment, "0x10,2,3,4", "x1 is not written as a whole number in digits: '0x10'"},
    {Given::Segment, "1,2,3,1e3", "y2 is not written as a whole number in digits: '1e3'"},
    {Given::Segment, "--1,2,3,4", "x1 is not written as a whole number in digits: '--1'"},
    {Given::Segment, "+-1,2,3,4", "x1 is not written as a whole number in digits: '+-1'"},
    {Given::Segment, "1,-,3,4", "y1 is not written as a whole number in digits: '-'"},
    {Given::Segment, "1,2,+,4", "x2 is not written as a whole number in digits: '+'"},
    {Given::Segment, "1,2,3,1000001", "y2 is outside -1000000..1000000: '1000001'"},
    {Given::Segment, "-1000001,2,3,4", "x1 is outside -1000000..1000000: '-1000001'"},
    {Given::Segment, "1,2,3,2147483648", "y2 is outside -1000000..1000000: '2147483648'"},
    {Given::Segment, "1,2,3,99999999999999999999999999999999",
     "y2 is outside -1000000..1000000: '999999999999999999999999...'"},
    {Given::Segment, "1,2,3,99999999999x", "y2 is not written as a whole number in digits: '99999999999x'"},
    // Control characters and bytes that are no UTF-8 are shown escaped; a long value is cut after
    // 24 characters, never inside one.
    {Given::Segment, "1,2,3,4\x1b[2J", "y2 is not written as a whole number in digits: '4\\x1b[2J'"},
    {Given::Segment,
     "1,2,3,4\xc2\x9b"
     "2J",
     "y2 is not written as a whole number in digits: '4\\xc2\\x9b2J'"},
    {Given::Segment, "1,2,3,4\xff\xc3", "y2 is not written as a whole number in digits: '4\\xff\\xc3'"},
    // So are the characters that show nothing or break the line: the byte-order mark, the line
    // and paragraph separators, a zero-width space, a soft hyphen, a direction mark.
    {Given::Segment, "1,2,3,4\xef\xbb\xbf",
     "y2 is not written as a whole number in digits: '4\\xef\\xbb\\xbf'"},
    {Given::Segment, "1,2,3,4\xe2\x80\xa8",
     "y2 is not written as a whole number in digits: '4\\xe2\\x80\\xa8'"},
    {Given::Segment, "1,2,3,4\xe2\x80\xa9",
     "y2 is not written as a whole number in digits: '4\\xe2\\x80\\xa9'"},
    {Given::Segment, "1,2,3,4\xe2\x80\x8b",
     "y2 is not written as a whole number in digits: '4\\xe2\\x80\\x8b'"},
    {Given::Segment, "1,2,3,4\xc2\xad", "y2 is not written as a whole number in digits: '4\\xc2\\xad'"},
    {Given::Segment, "1,2,3,4\xe2\x80\x8f",
     "y2 is not written as a whole number in digits: '4\\xe2\\x80\\x8f'"},
    {Given::Segment, "1,2,3,4\xf3\xa0\x80\x81",
     "y2 is not written as a whole number in digits: '4\\xf3\\xa0\\x80\\x81'"},
    {Given::Segment, "1,2,3,\xed\xa0\x80",
     "y2 is not written as a whole number in digits: '\\xed\\xa0\\x80'"},
    {Given::Segment, "1,2,3,ёёёёёёёёёёёёёёёёёёёёёёёёёё",
     "y2 is not written as a whole number in digits: 'ёёёёёёёёёёёёёёёёёёёёёёёё...'"},
    {Given::Window, "-2,-2,4", "expected 4 numbers (left, bottom, right, top), found 3"},
    {Given::Window, "a,-2,4,3", "left is not written as a whole number in digits: 'a'"},
    {Given::Window, "5,-2,4,3", "left 5 is right of right 4"},
    {Given::Window, "-2,4,4,3", "bottom 4 is above top 3"},
    {Given::Window, "-2,-2,4,3000000000", "top is outside -1000000..1000000: '3000000000'"},
    {Given::Window, "-2147483648,-2,2147483647,3", "left is outside -1000000..1000000: '-2147483648'"},
    {Given::Polygon, "1", "expected 3 to 8 vertices, two numbers (x, y) each, found 1"},
    {Given::Polygon, "0,0,4,0", "expected 3 to 8 vertices, two numbers (x, y) each, found 4"},
    {Given::Polygon, "0,0,4,0,2", "expected 3 to 8 vertices, two numbers (x, y) each, found 5"},
    {Given::Polygon, "0 0 0 1 1 2 2 2 3 1 3 0 2 -1 1 -1 0 -1",
     "expected 3 to 8 vertices, two numbers (x, y) each, found 18"},
    {Given::Polygon, "0,0,4,0,2,3,", "an empty field after y3"},
    {Given::Polygon, "0,0,,0,2,3", "x2 is an empty field"},
    {Given::Polygon, "0,0,4,0,2,z", "y3 is not written as a whole number in digits: 'z'"},
    {Given::Polygon, "0,0,4,0,2,3000000", "y3 is outside -1000000..1000000: '3000000'"},
    {Given::Polygon, "0,0,4,0,4,4,2,1,0,4",
     "the polygon is not convex: its outline turns the other way at vertex 4 (2, 1)"},
    {Given::Polygon, "0,0,4,0,2,0,2,3", "the polygon's outline turns back along itself at vertex 2 (4, 0)"},
    {Given::Polygon, "0,0,2,2,2,0,0,2", "the polygon's outline crosses itself"},
};

// Each row is parsed by its own parser and reduced to the message text, so one comparison serves
// all three.
TEST(gridInput, RefusesBadInputNamingWhatWasWrong)
{
    // A row that is wrongly accepted stops the whole test, because there is no error to read; a
    // row with the wrong wording is reported and the loop goes on to the next.
    for (const BadInput &c : kBadInputs) {
        std::string message;
        // The parsers return different variant types, so each branch needs its own variable and
        // only the string leaves it.
        if (c.given == Given::Window) {
            const WindowOrError parsed = ParseWindow(c.text);
            ASSERT_TRUE(std::holds_alternative<InputError>(parsed)) << c.text;
            message = InputErrorText(std::get<InputError>(parsed));
        } else if (c.given == Given::Segment) {
            const SegmentOrError parsed = ParseSegment(c.text);
            ASSERT_TRUE(std::holds_alternative<InputError>(parsed)) << c.text;
            message = InputErrorText(std::get<InputError>(parsed));
        } else {
            const PolygonOrError parsed = ParsePolygon(c.text);
            ASSERT_TRUE(std::holds_alternative<InputError>(parsed)) << c.text;
            message = InputErrorText(std::get<InputError>(parsed));
        }
        EXPECT_EQ(message, c.message) << c.text;
        // As the message has just been compared with the table, this also keeps line breaks out of
        // the expected texts when rows are added.
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.text;
    }
}

// Only the first four fields are kept: a line of a million numbers is counted, not split into a
// million pieces.
TEST(gridInput, ALongLineIsCountedNotSplit)
{
    // The line ends in a space. A trailing space adds no field, so the count stays 1000000,
    // whereas a trailing comma would have added an empty one.
    std::string line;
    for (int i = 0; i < 1000000; ++i)
        line += "1 ";
    // Counting has to go on to the end of the line even after the fifth field has shown that it
    // cannot be a segment, or the number in the message would be too small.
    const SegmentOrError parsed = ParseSegment(line);
    ASSERT_TRUE(std::holds_alternative<InputError>(parsed));
    EXPECT_EQ(InputErrorText(std::get<InputError>(parsed)),
              "expected 4 numbers (x1, y1, x2, y2), found 1000000");
}

// An empty line counts as blank, and so does one holding only a carriage return, which is what an
// empty line with a Windows ending leaves. A lone comma does not: it separates fields, so such a
// line has to reach the parser and be refused.
TEST(gridInput, BlankLinesAreOnlySpaces)
{
    EXPECT_TRUE(IsBlankLine(""));
    EXPECT_TRUE(IsBlankLine(" \t\r"));
    EXPECT_FALSE(IsBlankLine(" ,"));
    EXPECT_FALSE(IsBlankLine("0"));
}

} // namespace
