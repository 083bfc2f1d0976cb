// The worked solution as text and as JSON: the example a student works by hand, to the printed
// digit, and the cases where the words teach something (a parallel side, a window with no area).
#include "trace/TraceText.h"
#include "field/Field.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the trace's text and JSON for hand-picked windows and segments, down to spacing and last
// digits. Text and Json both run Clip first and pass its trace on with the same window and
// segment, so the written numbers belong to the problem they are printed with. Row cuts a single
// edge out of the text, and Json parses its line so that its callers read fields, not characters.
// The tests share no changing state, so they can run in any order.
const GridWindow kExampleWindow = WorkedExampleWindow;

ClipTrace Clip(const GridWindow &w, const GridSegment &s)
{
    return TraceClip(WindowCorners(w), FieldAxisX, FieldAxisY, s.p1, s.p2);
}

std::string Text(const GridWindow &w, const GridSegment &s)
{
    return TraceText(w, s, Clip(w, s));
}

// Uses EXPECT, not ASSERT, because a fatal check needs a function that returns void. After a parse
// error the object is empty, so callers see missing keys.
QJsonObject Json(const GridWindow &w, const GridSegment &s, std::uint64_t input = 1)
{
    const std::string line = TraceJson(input, w, s, Clip(w, s));
    EXPECT_EQ(line.find('\n'), std::string::npos);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    return document.object();
}

// The row of the edge table that starts with the edge's number.
std::string Row(const std::string &text, int edge)
{
    // The newline and two spaces anchor the number to the start of a line; + 1 then drops the
    // newline, so the row begins with its own indent.
    const std::size_t start = text.find("\n  " + std::to_string(edge) + " ") + 1;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(traceText, TheWorkedExampleReadsAsTheTableAStudentWrites)
{
    // Given whole, so a shift in any column fails. In the first row D·N = 12 * 0 + 9 * 6 = 54, W·N
    // = -3 * 0 - 2 * 6 = -12 and t = 12/54.
    EXPECT_EQ(Text(kExampleWindow, {{-5, -4}, {7, 5}}),
              "Segment (-5, -4) -> (7, 5), in pixels (150, 390) -> (510, 120)\n"
              "  window: left -2, bottom -2, right 4, top 3\n"
              "  S = (-5, -4)   D = (12, 9)\n"
              "  V1 = (-2, -2)  N1 = (0, 6)\n"
              "  V2 = (-2, 3)   N2 = (5, 0)\n"
              "  V3 = (4, 3)    N3 = (0, -6)\n"
              "  V4 = (4, -2)   N4 = (-5, 0)\n"
              "  edge  W         D·N  W·N  t                         effect\n"
              "  1     (-3, -2)  54   -12  0.2222222222222222 (2/9)  entering: t_enter := t\n"
              "  2     (-3, -7)  60   -15  0.25 (1/4)                entering: t_enter := t\n"
              "  3     (-9, -7)  -54  42   0.7777777777777778 (7/9)  leaving: t_leave := t\n"
              "  4     (-9, -2)  -60  45   0.75 (3/4)                leaving: t_leave := t\n"
              "  t_enter = 0.25   t_leave = 0.75\n"
              "  visible: (-2, -1.75) -> (4, 2.75)\n"
              "  pixels:  (240, 322) -> (420, 188), rounded from (240, 322.5) -> (420, 187.5)\n");
}

TEST(traceText, ARejectedSegmentSaysSoEdgeByEdge)
{
    // D = (3, 1). Edge 2's t = 20/15 lies past the end and rejects, yet the rows go on: edge 3
    // leaves at t = -2, before the start, and is worded as a second rejection.
    const std::string text = Text(kExampleWindow, {{-6, 5}, {-3, 6}});
    EXPECT_EQ(Row(text, 1),
              "  1     (-4, 7)   6    42   -7 (-7)                    entering, t ≤ t_enter: no change");
    EXPECT_EQ(Row(text, 2),
              "  2     (-4, 2)   15   -20  1.3333333333333333 (4/3)   entering, t > 1: rejected");
    EXPECT_EQ(Row(text, 3),
              "  3     (-10, 2)  -6   -12  -2 (-2)                    leaving, t < 0: rejected again");
    EXPECT_EQ(Row(text, 4),
              "  4     (-10, 7)  -15  50   3.3333333333333335 (10/3)  leaving, t ≥ t_leave: no change");
    EXPECT_NE(text.find("  t_enter = 1   t_leave = 0\n  not visible (t_enter ≥ t_leave)\n"),
              std::string::npos)
        << text;
}

TEST(traceText, AParallelEdgeHasNoParameter)
{
    // D = (0, 3) has no component across the left side, so W·N alone decides: -3 * 5 + -4 * 0 =
    // -15 is outside, and the t column holds a dash.
    const std::string outside = Text(kExampleWindow, {{-5, -1}, {-5, 2}});
    EXPECT_EQ(Row(outside, 2),
              "  2     (-3, -4)  0    -15  -                           parallel, W·N < 0: outside, rejected");
    const std::string onTheSide = Text(kExampleWindow, {{-2, -4}, {-2, 5}});
    EXPECT_NE(Row(onTheSide, 2).find("parallel, W·N ≥ 0: inside, no change"), std::string::npos) << onTheSide;
    EXPECT_NE(onTheSide.find("pixels:  (240, 330) -> (240, 180), rounded from (240, 330) -> (240, 180)"),
              std::string::npos)
        << onTheSide;
}

// A window of no width or height is said so, with what the rule then does: a segment on its line
// is visible whole, even beyond the window's ends.
TEST(traceText, AWindowWithNoAreaIsExplained)
{
    const GridWindow flat{3, -2, 3, 5};
    // All four D·N and W·N are 0 here: edges 1 and 3 have zero normals, and the segment keeps to x
    // = 3. The range stays 0 to 1, so the far ends reach the pixels: 270 + 30 * 10 = 570 and 270 -
    // 30 * 20 = -330.
    const std::string text = Text(flat, {{3, -10}, {3, 20}});
    const std::string note =
        "  The window has no area: edges 1 and 3 have no length and so no normal (N = (0, 0)), which makes "
        "D·N = W·N = 0; the rule takes them as parallel edges that neither reject nor limit, so a segment on "
        "the window's line is visible whole, even beyond its ends.\n";
    EXPECT_NE(text.find("  V4 = (3, -2)  N4 = (-7, 0)\n" + note + "  edge "), std::string::npos) << text;
    EXPECT_NE(text.find("pixels:  (390, 570) -> (390, -330)"), std::string::npos) << text;

    EXPECT_NE(
        Text(GridWindow{1, 1, 1, 1}, {{0, 0}, {2, 2}})
            .find("all four edges have no length and so no normal (N = (0, 0)), which makes D·N = W·N = "
                  "0; the rule takes them as parallel edges that neither reject nor limit, so every segment "
                  "is visible whole.\n"),
        std::string::npos);
    EXPECT_EQ(Text(kExampleWindow, {{3, -10}, {3, 20}}).find("no area"), std::string::npos);
    EXPECT_NE(Row(text, 1).find("no normal (edge of no length): no change"), std::string::npos) << text;

    const QJsonObject json = Json(flat, {{3, -10}, {3, 20}});
    EXPECT_EQ(json["no_normal"].toObject()["edges"].toArray(), (QJsonArray{1, 3}));
    // JSON holds the note without the text's two-space indent and newline, hence substr(2) and the
    // added newline.
    EXPECT_EQ(json["no_normal"].toObject()["note"].toString().toStdString() + "\n", note.substr(2));
    EXPECT_FALSE(Json(kExampleWindow, {{3, -10}, {3, 20}}).contains("no_normal"));
}

// Zeros that the pass stores with a sign, W·N = -0 * 0 + -3 * 0 and t = -(0)/DN, are printed as 0;
// a whole number is written whole everywhere, never with an exponent.
TEST(traceText, NumbersAreWrittenOneWayWithNoNegativeZero)
{
    // Matches a lone -0 but lets -0.5 pass; a digit or point before the minus also rules out a
    // match.
    const QRegularExpression negativeZero(QStringLiteral(R"((^|[^0-9.])-0([^.0-9]|$))"));
    // Each pair brings a zero into the pass: a zero normal in the first, a start on the bottom
    // side in the second, where t = -(0)/18, and a start on the right side in the third.
    for (const auto &[window, segment] :
         {std::pair<GridWindow, GridSegment>{{3, -2, 3, 5}, {{1, -5}, {2, 4}}},
          {kExampleWindow, {{0, -2}, {0, 1}}},
          {kExampleWindow, {{4, 0}, {6, 0}}}}) {
        const std::string text = TraceText(window, segment, Clip(window, segment));
        const std::string json = TraceJson(1, window, segment, Clip(window, segment));
        EXPECT_FALSE(QString::fromStdString(text).contains(negativeZero)) << text;
        EXPECT_FALSE(QString::fromStdString(json).contains(negativeZero)) << json;
    }
    // 100000 is shorter as 1e+05, so a purely shortest form would choose the exponent; this asks
    // for plain digits.
    const std::string far = Text(kExampleWindow, {{100000, 0}, {-100000, 1}});
    EXPECT_NE(far.find("Segment (100000, 0) -> (-100000, 1), in pixels (3000300, 270) -> (-2999700, 240)"),
              std::string::npos);
    EXPECT_NE(far.find("S = (100000, 0)   D = (-200000, 1)"), std::string::npos) << far;
    EXPECT_EQ(far.find("e+"), std::string::npos) << far;
}

// A pixel value is written as the shortest decimal that reads back to it in the 64-bit-significand
// type, not with all its 53 exact digits.
TEST(traceText, PixelValuesAreWrittenShortInTheirOwnType)
{
    // In exact arithmetic t = 1/3 and 11/15 give pixels (240, 320) and (420, 236). The stored
    // values miss them by a hair, so they show long digits while still rounding to those pixels.
    const std::string text = Text(kExampleWindow, {{-7, -4}, {8, 3}});
    EXPECT_NE(text.find("  visible: (-2.0000000000000004, -1.6666666666666667) -> (3.999999999999999, "
                        "1.1333333333333329)\n"
                        "  pixels:  (240, 320) -> (420, 236), rounded from (239.99999999999998668, "
                        "320.00000000000000222) -> (419.99999999999997335, 236.00000000000001421)\n"),
              std::string::npos)
        << text;
}

TEST(traceJson, CarriesTheSameNumbersAsTheText)
{
    const QJsonObject json = Json(kExampleWindow, {{-5, -4}, {7, 5}}, 7);
    EXPECT_EQ(json["input"].toInt(), 7);
    EXPECT_EQ(json["window"].toObject(),
              (QJsonObject{{"left", -2}, {"bottom", -2}, {"right", 4}, {"top", 3}}));
    EXPECT_EQ(json["segment_pixels"].toArray(), (QJsonArray{QJsonArray{150, 390}, QJsonArray{510, 120}}));
    EXPECT_EQ(json["S"].toArray(), (QJsonArray{-5, -4}));
    EXPECT_EQ(json["D"].toArray(), (QJsonArray{12, 9}));
    const QJsonObject edge1 = json["edges"].toArray()[0].toObject();
    EXPECT_EQ(edge1["V"].toArray(), (QJsonArray{-2, -2}));
    EXPECT_EQ(edge1["N"].toArray(), (QJsonArray{0, 6}));
    EXPECT_EQ(edge1["W"].toArray(), (QJsonArray{-3, -2}));
    EXPECT_EQ(edge1["DN"].toDouble(), 54);
    EXPECT_EQ(edge1["WN"].toDouble(), -12);
    EXPECT_EQ(edge1["t"].toDouble(), 2.0 / 9.0); // the stored double, to the last bit
    EXPECT_EQ(edge1["t_fraction"].toString(), "2/9");
    // At t = 2/9 the point lies on the bottom side: y = -4 + 9 * 2/9 = -2. Its x, -7/3, has no
    // exact double and is not compared.
    EXPECT_EQ(edge1["point"].toArray()[1].toDouble(), -2);
    EXPECT_EQ(edge1["case"].toString(), "entering");
    EXPECT_EQ(edge1["action"].toString(), "enter");
    EXPECT_EQ(json["t_enter"].toDouble(), 0.25);
    EXPECT_EQ(json["t_leave"].toDouble(), 0.75);
    const QJsonObject visible = json["visible"].toObject();
    EXPECT_EQ(visible["grid"].toArray(), (QJsonArray{QJsonArray{-2, -1.75}, QJsonArray{4, 2.75}}));
    EXPECT_EQ(visible["pixels"].toArray(), (QJsonArray{QJsonArray{240, 322}, QJsonArray{420, 188}}));
    // Strings here, because a JSON reader's double could not keep all the digits of the extended
    // type.
    EXPECT_EQ(visible["pixel_values"].toArray(),
              (QJsonArray{QJsonArray{"240", "322.5"}, QJsonArray{"420", "187.5"}}));

    const QJsonObject rejected = Json(kExampleWindow, {{-6, 5}, {-3, 6}});
    EXPECT_TRUE(rejected["visible"].isNull());
    const QJsonObject parallel = Json(kExampleWindow, {{-5, -1}, {-5, 2}});
    const QJsonObject edge2 = parallel["edges"].toArray()[1].toObject();
    // isNull is false for a missing key, so this asks for the key to be there with an explicit
    // null.
    EXPECT_TRUE(edge2["t"].isNull());
    EXPECT_TRUE(edge2["point"].isNull());
    EXPECT_EQ(edge2["case"].toString(), "parallel");
    EXPECT_EQ(edge2["action"].toString(), "reject");
}

TEST(traceJson, ARefusalKeepsItsPlace)
{
    QJsonParseError error{};
    // The message holds a backslash and a double quote, both of which JSON must escape; parsing
    // has to give back the very same text, and the input number ties the refusal to its line.
    const std::string line = RefusalJson(3, "y2 is not a whole number: '4\\x1b\"'");
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
    EXPECT_EQ(json["input"].toInt(), 3);
    EXPECT_EQ(json["error"].toString(), QStringLiteral("y2 is not a whole number: '4\\x1b\"'"));
}

} // namespace
