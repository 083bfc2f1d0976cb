// The canvas draws its lines and markers itself. These tests hold its 3-pixel lines against their
// rules written out plainly (WideLineRules.h), and every line and marker against QPainter drawing
// the same thing with the canvas's pen on an image of its own, pixel for pixel, where the Qt
// versions the program builds with agree with each other.
#include "toolkit/CanvasRaster.h"
#include "toolkit/Canvas.h"

#include "WideLineRules.h"
#include "support/Pixels.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using toolkit::Canvas;

struct Line
{
    int x1, y1, x2, y2;
};

std::string describe(const Line &l)
{
    std::ostringstream out;
    out << "(" << l.x1 << ", " << l.y1 << ") to (" << l.x2 << ", " << l.y2 << ")";
    return out.str();
}

// What the canvas's drawing is held against.
enum class Reference { QPainter, Rules };

// Where two images first differ, or an empty string when they do not.
std::string firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (pixelAt(actual, x, y) != pixelAt(expected, x, y)) {
                std::ostringstream out;
                out << "first difference at (" << x << ", " << y << "): canvas " << Rgb{pixelAt(actual, x, y)}
                    << ", expected " << Rgb{pixelAt(expected, x, y)};
                return out.str();
            }
    return {};
}

// A canvas and, beside it, the same picture drawn by QPainter or by the rules, call for call.
class Twins
{
public:
    explicit Twins(QSize size, Reference by = Reference::QPainter)
        : canvas(size)
        , reference(size, QImage::Format_RGB32)
        , m_by(by)
    {
        reference.fill(Qt::white);
    }

    void line(const Line &l, const QColor &color, int width)
    {
        canvas.setPenColor(color);
        canvas.setPenWidth(width);
        canvas.moveTo(l.x1, l.y1);
        canvas.lineTo(l.x2, l.y2);
        if (m_by == Reference::Rules) {
            ASSERT_EQ(width, 3) << "the rules are those of the 3-pixel lines";
            wide_line_rules::draw(reference, l.x1, l.y1, l.x2, l.y2, color.rgb());
            return;
        }
        QPainter painter(&reference);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2));
    }

    void ellipse(int x1, int y1, int x2, int y2, const QColor &pen, const QColor &brush, int width)
    {
        canvas.setPenColor(pen);
        canvas.setPenWidth(width);
        canvas.setBrushColor(brush);
        canvas.ellipse(x1, y1, x2, y2);
        QPainter painter(&reference);
        painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(brush);
        painter.drawEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().translated(0.5, 0.5));
    }

    std::string difference() const { return firstDifference(canvas.image(), reference); }

    Canvas canvas;
    QImage reference;

private:
    Reference m_by;
};

// ---- lines: many random ones of each kind, each compared right after it is drawn ----

using LineMaker = std::function<Line(std::mt19937 &, QSize)>;

struct LineCase
{
    const char *name;
    int width;
    LineMaker make;
    int count;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

int uniform(std::mt19937 &random, int from, int to)
{
    return std::uniform_int_distribution<int>(from, to)(random);
}

Line anywhereInside(std::mt19937 &r, QSize s)
{
    return {uniform(r, 0, s.width() - 1), uniform(r, 0, s.height() - 1), uniform(r, 0, s.width() - 1),
            uniform(r, 0, s.height() - 1)};
}

Line reachingOutside(std::mt19937 &r, QSize s)
{
    const int m = 40;
    return {uniform(r, -m, s.width() + m), uniform(r, -m, s.height() + m), uniform(r, -m, s.width() + m),
            uniform(r, -m, s.height() + m)};
}

// Ends far outside, up to the 16-bit range, on a line through a point of the picture.
Line farThroughThePicture(std::mt19937 &r, QSize s)
{
    const double px = uniform(r, 0, s.width() - 1), py = uniform(r, 0, s.height() - 1);
    const double angle = std::uniform_real_distribution<double>(0, 6.283185307179586)(r);
    const double a = uniform(r, 1, 32000), b = uniform(r, 1, 32000);
    auto clampEnd = [](double v) { return static_cast<int>(std::clamp(std::lround(v), -32767L, 32767L)); };
    return {clampEnd(px - a * std::cos(angle)), clampEnd(py - a * std::sin(angle)),
            clampEnd(px + b * std::cos(angle)), clampEnd(py + b * std::sin(angle))};
}

Line shortOne(std::mt19937 &r, QSize s)
{
    const int x = uniform(r, -2, s.width() + 1), y = uniform(r, -2, s.height() + 1);
    return {x, y, x + uniform(r, -3, 3), y + uniform(r, -3, 3)};
}

Line pointOnly(std::mt19937 &r, QSize s)
{
    const int x = uniform(r, -3, s.width() + 2), y = uniform(r, -3, s.height() + 2);
    return {x, y, x, y};
}

// Horizontal, vertical and the two diagonals, each way round.
Line alongAnAxisOrDiagonal(std::mt19937 &r, QSize s)
{
    const int x = uniform(r, -5, s.width() + 4), y = uniform(r, -5, s.height() + 4);
    const int d = uniform(r, -s.width(), s.width());
    switch (uniform(r, 0, 3)) {
    case 0:
        return {x, y, x + d, y};
    case 1:
        return {x, y, x, y + d};
    case 2:
        return {x, y, x + d, y + d};
    default:
        return {x, y, x + d, y - d};
    }
}

// Slopes of small whole-number ratios, whose outline corners and sample lines meet exactly.
Line smallRatioSlope(std::mt19937 &r, QSize s)
{
    const int x = uniform(r, -5, s.width() + 4), y = uniform(r, -5, s.height() + 4);
    const int p = uniform(r, -4, 4), q = uniform(r, -4, 4), k = uniform(r, 1, 12);
    return {x, y, x + p * k, y + q * k};
}

// Ends on the nodes of a 30-pixel grid, as the field's segments have them.
Line gridNodes(std::mt19937 &r, QSize s)
{
    return {30 * uniform(r, 0, s.width() / 30), 30 * uniform(r, 0, s.height() / 30),
            30 * uniform(r, 0, s.width() / 30), 30 * uniform(r, 0, s.height() / 30)};
}

// Beyond the range the canvas draws itself, where it hands the line to QPainter.
Line beyondTheOwnRange(std::mt19937 &r, QSize s)
{
    return {uniform(r, 0, s.width()), uniform(r, 0, s.height()), uniform(r, 0, 1) ? 40000 : -40000,
            uniform(r, -40000, 40000)};
}

// Draws the case's lines one after another on a canvas and its twin, comparing after each.
void drawAndCompare(const LineCase &c, Reference by)
{
    const QSize size =
        std::string(c.name).find("Grid") != std::string::npos ? QSize(600, 540) : QSize(67, 45);
    std::mt19937 random(12345u + static_cast<unsigned>(c.width));
    Twins twins(size, by);
    for (int i = 0; i < c.count; ++i) {
        const Line line = c.make(random, size);
        const QColor color = QColor::fromRgb(static_cast<QRgb>(random()) | 0xFF000000u);
        twins.line(line, color, c.width);
        const std::string difference = twins.difference();
        ASSERT_EQ(difference, "") << "line " << i << " " << describe(line) << ", width " << c.width;
    }
}

const auto caseName = [](const auto &info) { return std::string(info.param.name); };

// Every kind of 3-pixel line the canvas draws itself.
const LineCase kWideLines[] = {
    {"Wide_AnywhereInside", 3, anywhereInside, 3000},
    {"Wide_ReachingOutside", 3, reachingOutside, 3000},
    {"Wide_FarThroughThePicture", 3, farThroughThePicture, 1500},
    {"Wide_Short", 3, shortOne, 2000},
    {"Wide_PointOnly", 3, pointOnly, 300},
    {"Wide_AlongAxesAndDiagonals", 3, alongAnAxisOrDiagonal, 2000},
    {"Wide_SmallRatioSlopes", 3, smallRatioSlope, 3000},
    {"Wide_GridNodes", 3, gridNodes, 400},
};

// The wide lines by their rules, whatever the Qt version.
class WideLinesByTheirRules : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(WideLinesByTheirRules, PixelForPixel)
{
    drawAndCompare(GetParam(), Reference::Rules);
}

INSTANTIATE_TEST_SUITE_P(Canvas, WideLinesByTheirRules, ::testing::ValuesIn(kWideLines), caseName);

// The same lines beside QPainter, and the ones the canvas hands to QPainter. The wide lines from
// far outside the picture are left out: there Qt 6.8 fills a few pixels otherwise than Qt 6.4, and
// the rules hold the canvas to the older filling.
std::vector<LineCase> linesWhereQtVersionsAgree()
{
    std::vector<LineCase> cases;
    for (const LineCase &c : kWideLines)
        if (std::string(c.name) != "Wide_FarThroughThePicture")
            cases.push_back(c);
    for (const LineCase &c : {LineCase{"Wide_BeyondTheOwnRange", 3, beyondTheOwnRange, 200},
                              LineCase{"Thin_AlongAxesAndDiagonals", 1, alongAnAxisOrDiagonal, 2000},
                              LineCase{"Thin_PointOnly", 1, pointOnly, 300},
                              LineCase{"Thin_ReachingOutside", 1, reachingOutside, 1000},
                              LineCase{"Thin_FarThroughThePicture", 1, farThroughThePicture, 300},
                              LineCase{"Thin_GridNodes", 1, gridNodes, 200},
                              LineCase{"OtherWidth2_ReachingOutside", 2, reachingOutside, 300},
                              LineCase{"OtherWidth5_ReachingOutside", 5, reachingOutside, 300}})
        cases.push_back(c);
    return cases;
}

class LinesLikeQPainter : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(LinesLikeQPainter, PixelForPixel)
{
    drawAndCompare(GetParam(), Reference::QPainter);
}

INSTANTIATE_TEST_SUITE_P(Canvas, LinesLikeQPainter, ::testing::ValuesIn(linesWhereQtVersionsAgree()),
                         caseName);

// The canvas's own rules, one at a time, on the kinds of line that the random ones above may meet
// too seldom to show a slip: the quarter-pixel rows and columns at the ends of axis lines.
struct ExactCase
{
    const char *name;
    Line line;
};

class WideLineEdges : public ::testing::TestWithParam<ExactCase>
{
};

TEST_P(WideLineEdges, FollowTheRulesAndMatchQPainter)
{
    for (const Reference by : {Reference::Rules, Reference::QPainter}) {
        Twins twins(QSize(40, 30), by);
        twins.line(GetParam().line, Qt::blue, 3);
        EXPECT_EQ(twins.difference(), "") << (by == Reference::Rules ? "by the rules" : "beside QPainter");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, WideLineEdges,
    ::testing::Values(
        ExactCase{"Rightwards", {5, 10, 30, 10}}, ExactCase{"Leftwards", {30, 10, 5, 10}},
        ExactCase{"Downwards", {10, 3, 10, 25}}, ExactCase{"Upwards", {10, 25, 10, 3}},
        ExactCase{"OnePixelLong", {10, 10, 11, 10}}, ExactCase{"OnePixelHigh", {10, 10, 10, 11}},
        ExactCase{"Diagonal", {3, 3, 20, 20}}, ExactCase{"AntiDiagonal", {3, 20, 20, 3}},
        ExactCase{"ThreeFourFive", {10, 10, 13, 14}}, ExactCase{"AlongTheTopEdge", {-5, 0, 45, 0}},
        ExactCase{"AlongTheRightEdge", {39, -5, 39, 35}}, ExactCase{"CornerToCorner", {0, 0, 39, 29}},
        ExactCase{"JustOutsideLeft", {-2, 5, -2, 20}}, ExactCase{"TwoOutsideLeft", {-3, 5, -3, 20}}),
    caseName);

TEST(CanvasLines, WideLineFromAPointToItselfDrawsNothing)
{
    Canvas canvas(QSize(20, 20));
    canvas.setPenWidth(3);
    canvas.setPenColor(Qt::black);
    canvas.moveTo(10, 10);
    canvas.lineTo(10, 10);
    EXPECT_EQ(countColour(canvas.image(), kWhite), 400);
}

TEST(CanvasLines, ThinLineLightsBothEnds)
{
    Canvas canvas(QSize(20, 20));
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
    canvas.moveTo(14, 5);
    canvas.lineTo(3, 5);
    EXPECT_EQ(countColour(canvas.image(), kBlack), 12);
    EXPECT_PIXEL(canvas.image(), 3, 5, kBlack);
    EXPECT_PIXEL(canvas.image(), 14, 5, kBlack);
}

TEST(CanvasLines, TranslucentPenBlendsAsQPainterDoes)
{
    Twins twins(QSize(40, 30));
    twins.line({2, 2, 37, 27}, QColor(0, 0, 255), 3);
    twins.line({2, 27, 37, 2}, QColor(255, 0, 0, 128), 3);
    twins.line({0, 15, 39, 15}, QColor(0, 128, 0, 60), 1);
    EXPECT_EQ(twins.difference(), "");
}

// ---- the point marker and other ellipses ----

struct EllipseCase
{
    const char *name;
    int width, boxWidth, boxHeight;
    bool reversedCorners;
};

class EllipsesLikeQPainter : public ::testing::TestWithParam<EllipseCase>
{
};

// At every position from beyond the left and top edges to beyond the right and bottom ones, over
// what other ellipses left there.
TEST_P(EllipsesLikeQPainter, AtEveryPositionNearTheEdges)
{
    const EllipseCase &c = GetParam();
    const QSize size(23, 19);
    Twins twins(size);
    std::mt19937 random(777u);
    for (int y = -8; y < size.height() + 4; ++y) {
        for (int x = -8; x < size.width() + 4; ++x) {
            const QColor pen = QColor::fromRgb(static_cast<QRgb>(random()) | 0xFF000000u);
            const QColor brush = QColor::fromRgb(static_cast<QRgb>(random()) | 0xFF000000u);
            const int x2 = x + c.boxWidth, y2 = y + c.boxHeight;
            if (c.reversedCorners)
                twins.ellipse(x2, y2, x, y, pen, brush, c.width);
            else
                twins.ellipse(x, y, x2, y2, pen, brush, c.width);
            const std::string difference = twins.difference();
            ASSERT_EQ(difference, "") << "box at (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, EllipsesLikeQPainter,
                         ::testing::Values(EllipseCase{"Marker", 3, 4, 4, false},
                                           EllipseCase{"MarkerFromTheOtherCorner", 3, 4, 4, true},
                                           EllipseCase{"WiderBox", 3, 6, 4, false},
                                           EllipseCase{"SmallerBox", 3, 3, 3, false},
                                           EllipseCase{"ThinPen", 1, 4, 4, false}),
                         caseName);

TEST(CanvasMarker, MarkerOnTheWholeFieldMatchesQPainter)
{
    // Every position of the standard field, in a few sweeps so that markers do not all overlap.
    for (int phase = 0; phase < 5; ++phase) {
        Twins twins(QSize(600, 540));
        for (int y = phase - 2; y < 542; y += 5)
            for (int x = phase - 2; x < 602; x += 5)
                twins.ellipse(x - 2, y - 2, x + 2, y + 2, Qt::black, Qt::white, 3);
        ASSERT_EQ(twins.difference(), "") << "phase " << phase;
    }
}

// The marker's pixels as they are, whatever QPainter does: a ring in the pen round one pixel of
// the brush, on the pixel centre nearest the box's centre.
TEST(CanvasMarker, IsAFilledRingAroundTheBoxCentre)
{
    Canvas canvas(QSize(11, 11));
    canvas.fillWhiteness(QRect(0, 0, 11, 11));
    canvas.setPenWidth(3);
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(Qt::red);
    canvas.ellipse(7, 7, 3, 3); // the box from (3, 3) to (7, 7), given from its other corner
    const char *const expected[] = {
        "...........", //
        "...........", //
        "....###....", //
        "...#####...", //
        "..#######..", //
        "..###o###..", //
        "..#######..", //
        "...#####...", //
        "....###....", //
        "...........", //
        "...........", //
    };
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) {
            const char c = expected[y][x];
            EXPECT_PIXEL(canvas.image(), x, y, c == '#' ? kBlack : c == 'o' ? kRed : kWhite);
        }
}

// ---- fills, copies and what the canvas reports for repainting ----

TEST(CanvasFill, WhitenessClipsToTheBitmapLikeQPainter)
{
    for (const QRect &rect :
         {QRect(-5, -5, 10, 10), QRect(3, 4, 100, 2), QRect(0, 0, 30, 20), QRect(40, 0, 5, 5)}) {
        Twins twins(QSize(30, 20));
        twins.line({0, 0, 29, 19}, Qt::red, 3);
        twins.line({0, 19, 29, 0}, Qt::blue, 3);
        twins.canvas.fillWhiteness(rect);
        QPainter(&twins.reference).fillRect(rect.intersected(twins.reference.rect()), Qt::white);
        EXPECT_EQ(twins.difference(), "")
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }
}

TEST(CanvasCopies, ACopyTakenBeforeDrawingKeepsItsPixels)
{
    Canvas canvas(QSize(30, 20));
    canvas.fillWhiteness(QRect(0, 0, 30, 20));
    const QImage copy = canvas.image(); // shares the pixels until one side changes them
    canvas.setPenWidth(3);
    canvas.setPenColor(Qt::black);
    canvas.moveTo(0, 10);
    canvas.lineTo(29, 10);
    canvas.ellipse(5, 5, 9, 9);
    canvas.setPenWidth(1);
    canvas.lineTo(29, 0);
    canvas.fillWhiteness(QRect(20, 0, 10, 20));
    EXPECT_EQ(countColour(copy, kWhite), 600);
    EXPECT_GT(countColour(canvas.image(), kBlack), 0);
}

// Between two showings of the bitmap every changed pixel lies in the last reported rectangle, each
// report covers the one before it, and drawing only inside what was reported reports nothing
// more until the bitmap has been shown.
TEST(CanvasDirty, ReportsCoverEveryChangeSinceTheLastShowing)
{
    Canvas canvas(QSize(80, 60));
    std::vector<QRect> reports;
    canvas.setDirtyHandler([&](const QRect &r) { reports.push_back(r); });
    std::mt19937 random(99u);
    canvas.fillWhiteness(QRect(0, 0, 80, 60)); // makes the bitmap
    QImage before = canvas.image().copy();
    for (int round = 0; round < 200; ++round) {
        reports.clear();
        const int calls = uniform(random, 1, 6);
        for (int k = 0; k < calls; ++k) {
            canvas.setPenColor(QColor::fromRgb(static_cast<QRgb>(random()) | 0xFF000000u));
            switch (uniform(random, 0, 3)) {
            case 0:
                canvas.setPenWidth(3);
                canvas.moveTo(uniform(random, -10, 90), uniform(random, -10, 70));
                canvas.lineTo(uniform(random, -10, 90), uniform(random, -10, 70));
                break;
            case 1:
                canvas.setPenWidth(1);
                canvas.moveTo(uniform(random, -10, 90), uniform(random, -10, 70));
                canvas.lineTo(uniform(random, -10, 90), uniform(random, -10, 70));
                break;
            case 2: {
                canvas.setPenWidth(3);
                const int x = uniform(random, -5, 85), y = uniform(random, -5, 65);
                canvas.ellipse(x - 2, y - 2, x + 2, y + 2);
                break;
            }
            default:
                canvas.textOut(uniform(random, -5, 70), uniform(random, -5, 50), QStringLiteral("7,-3"));
            }
        }
        for (std::size_t i = 1; i < reports.size(); ++i)
            ASSERT_TRUE(reports[i].contains(reports[i - 1])) << "round " << round;
        const QImage after = canvas.image().copy();
        canvas.markShown(); // the widget has shown this round's drawing
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    ASSERT_TRUE(!reports.empty() && reports.back().contains(x, y))
                        << "round " << round << ": (" << x << ", " << y << ") changed unreported";
                }
            }
        before = after;
    }
}

TEST(CanvasDirty, DrawingAgainAfterAShowing_IsReportedAgain)
{
    Canvas canvas(QSize(80, 60));
    std::vector<QRect> reports;
    canvas.setDirtyHandler([&](const QRect &r) { reports.push_back(r); });
    canvas.setPenWidth(3);
    canvas.moveTo(0, 30);
    canvas.lineTo(79, 30);
    ASSERT_EQ(reports.size(), 1u);
    canvas.moveTo(10, 30);
    canvas.lineTo(40, 30); // inside what was just reported: nothing new to tell
    EXPECT_EQ(reports.size(), 1u);
    (void)canvas.image(); // reading the bitmap is not showing it
    canvas.moveTo(10, 30);
    canvas.lineTo(40, 30);
    EXPECT_EQ(reports.size(), 1u);
    canvas.markShown(); // the widget has painted the bitmap
    canvas.moveTo(10, 30);
    canvas.lineTo(40, 30);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports.back().contains(QRect(10, 29, 31, 3)));
}

TEST(CanvasDirty, WhitenessReportsNothing)
{
    Canvas canvas(QSize(20, 20));
    int reports = 0;
    canvas.setDirtyHandler([&](const QRect &) { ++reports; });
    canvas.fillWhiteness(QRect(0, 0, 20, 20));
    EXPECT_EQ(reports, 0);
}

} // namespace
