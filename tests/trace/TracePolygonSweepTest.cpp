// cyrusbeck-trace on convex polygon windows, run whole in process with --polygon as a person types
// it (either order, any first vertex, degenerate ones included), its text and JSON read back row by
// row and checked against the pass worked out with exact integers: the vertices in the pass's
// order and their normals, W, D·N, W·N, t's fraction, the effect, t_enter and t_leave, and the
// visible part's pixels under the program's rounding.
#include "CollectedOutput.h"
#include "clip/RandomWindows.h"
#include "field/Field.h"
#include "support/ExactEffect.h"
#include "trace/TraceRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Used for the visible part's pixels, where rounding matters; the rows are compared with the model
// without these rules.
const exact::Rules kExtended{exact::Arithmetic::Extended};

// Joins the values with commas as the command line takes them: {3, -2} gives "3,-2", and an empty
// list gives an empty string. Each number adds at least one digit, so an empty result marks the
// first one.
std::string Numbers(const std::vector<int> &values)
{
    std::string out;
    for (int v : values)
        out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
}

// The program run in process; its status must be 0.
std::string RunTraceOn(const std::vector<std::string> &arguments, const std::string &input = {})
{
    // With the default input the program finds nothing to read and has the segments from its
    // arguments alone.
    std::istringstream in(input);
    CollectedOutput out;
    std::ostringstream err;
    // A wrong status is recorded with the error text, and the output is still returned so that the
    // caller's comparisons can run.
    EXPECT_EQ(RunTrace(arguments, in, out, err), 0) << err.str();
    return out.text();
}

std::string Pair(std::int64_t x, std::int64_t y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// No blank after the comma, to match compact JSON; Pair has one, to match the text.
std::string JsonPair(std::int64_t x, std::int64_t y)
{
    return "[" + std::to_string(x) + "," + std::to_string(y) + "]";
}

// A value that is missing or not an array becomes "[]", so it fails the comparison instead of
// stopping the test.
std::string Compact(const QJsonValue &value)
{
    return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
}

// One segment's block of the text: the vertex lines and the table's rows, split into cells.
struct TextBlock
{
    std::vector<std::string> vertexLines; // "V1 = (-3, -2)  N1 = (0, 6)"
    std::vector<QStringList> rows;
    // The lines as printed, with their indentation, which the searches for "  pixels:" and "  not
    // visible" rely on.
    std::string whole;
};

// Reads the output line by line. "Segment " opens a block, the "edge " heading starts the table
// without being kept as a row, and "t_enter" ends it. Rows are split at two or more blanks,
// because a cell such as "(0, 6)" has a single blank inside.
std::vector<TextBlock> Blocks(const std::string &text)
{
    std::vector<TextBlock> blocks;
    std::istringstream lines(text);
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        const QString l = QString::fromStdString(line).trimmed();
        if (l.startsWith(QStringLiteral("Segment "))) {
            blocks.emplace_back();
            inTable = false;
        }
        // Lines before the first segment belong to no block and are dropped.
        if (blocks.empty())
            continue;
        // Fetched anew for each line, since adding a block can move the vector's elements.
        TextBlock &b = blocks.back();
        b.whole += line + "\n";
        if (l.startsWith(QStringLiteral("V")) && l.contains(QStringLiteral("  N")))
            b.vertexLines.push_back(l.toStdString());
        else if (l.startsWith(QStringLiteral("edge ")))
            inTable = true;
        else if (l.startsWith(QStringLiteral("t_enter")))
            inTable = false;
        else if (inTable)
            b.rows.push_back(l.split(QRegularExpression(QStringLiteral("\\s{2,}"))));
    }
    return blocks;
}

TEST(tracePolygonSweep, EveryPolygonsRowsAndPixelsAreThePassWorkedOutExactly)
{
    exact::RandomWindows draw(20261218);
    int rows = 0, visible = 0, hidden = 0;
    constexpr int kWindows = 1200, kSegmentsEach = 12;
    // Most checks below record a failure and go on, so the sweep stops here after the first window
    // that fails instead of repeating the fault up to 1200 times.
    for (int w = 0; w < kWindows && !HasFailure(); ++w) {
        const WindowPolygon given = draw.window();
        // The command line and the drawn segments use the polygon as given; the expected rows,
        // normals and pixels use the pass's order, which may start elsewhere or run the other way.
        const WindowPolygon pass = exact::PassOrder(given);
        std::vector<int> vertices;
        for (int i = 0; i < given.count; ++i)
            vertices.insert(vertices.end(), {given.V[std::size_t(i)].x, given.V[std::size_t(i)].y});
        std::vector<std::string> arguments{"--polygon=" + Numbers(vertices)};
        std::vector<GridSegment> segments;
        for (int k = 0; k < kSegmentsEach; ++k) {
            segments.push_back(draw.segment(given));
            const GridSegment &s = segments.back();
            arguments.push_back("--segment=" + Numbers({s.p1.x, s.p1.y, s.p2.x, s.p2.y}));
        }
        const std::vector<TextBlock> blocks = Blocks(RunTraceOn(arguments));
        // Added at the end, after the text run, so that the polygon stays at index 0 and segment k
        // at index k + 1, as the failure messages need.
        arguments.push_back("--json");
        std::istringstream jsonLines(RunTraceOn(arguments));
        // Stops before blocks[k] could be read past the end.
        ASSERT_EQ(blocks.size(), segments.size()) << arguments[0];

        for (std::size_t k = 0; k < segments.size(); ++k) {
            const GridSegment &s = segments[k];
            const TextBlock &text = blocks[k];
            std::string line;
            // One JSON line for each segment, read at the top of the loop so that the continue for
            // hidden segments cannot put the two outputs out of step.
            std::getline(jsonLines, line);
            const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
            const std::string where = arguments[0] + " " + arguments[k + 1] + "\n" + text.whole;
            const std::vector<exact::EdgeRow> model = exact::Rows(pass, s.p1, s.p2);
            const QJsonArray edges = json[QStringLiteral("edges")].toArray();
            ASSERT_EQ(text.rows.size(), model.size()) << where;
            ASSERT_EQ(text.vertexLines.size(), model.size()) << where;
            ASSERT_EQ(edges.size(), int(model.size())) << where;

            QJsonArray passVertices;
            for (int j = 0; j < pass.count; ++j) {
                // Edge j runs from the vertex before to vertex j, and the first one wraps round:
                // with four vertices, j = 0 takes vertex 3.
                const GridPoint &v = pass.V[std::size_t(j)],
                                &before = pass.V[std::size_t((j + pass.count - 1) % pass.count)];
                // The edge's direction turned by a right angle. From (3, -2) to (-3, -2), nx = 0
                // and ny = 3 - (-3) = 6, which points up into a window lying above that bottom
                // edge.
                const std::int64_t nx = v.y - before.y, ny = before.x - v.x;
                const exact::EdgeRow &m = model[std::size_t(j)];
                const std::string edge = where + "edge " + std::to_string(j + 1);
                const std::string name = std::to_string(j + 1);
                // Searching backwards from position 0 can match only at the start of the line, so
                // this is a prefix test.
                EXPECT_EQ(
                    text.vertexLines[std::size_t(j)].rfind("V" + name + " = " + Pair(v.x, v.y) + " ", 0), 0u)
                    << edge;
                EXPECT_NE(text.vertexLines[std::size_t(j)].find("N" + name + " = " + Pair(nx, ny)),
                          std::string::npos)
                    << edge;
                const QStringList &cells = text.rows[std::size_t(j)];
                // Cells 1 to 5 are W, D·N, W·N, t and the effect; the count is asserted because
                // they are read by index.
                ASSERT_EQ(cells.size(), 6) << edge;
                EXPECT_EQ(cells[1].toStdString(), Pair(m.wx, m.wy)) << edge;
                EXPECT_EQ(cells[2].toStdString(), std::to_string(m.DN)) << edge;
                EXPECT_EQ(cells[3].toStdString(), std::to_string(m.WN)) << edge;
                // Only the fraction in brackets is compared, not the decimal before it. An edge
                // without t shows "-" in the text and an empty string in the JSON.
                if (m.hasT)
                    EXPECT_TRUE(cells[4].endsWith(QString::fromStdString(" (" + FractionText(m) + ")")))
                        << edge;
                else
                    EXPECT_EQ(cells[4], QStringLiteral("-")) << edge;
                EXPECT_EQ(cells[5].toStdString(), EffectWords(Effect(m))) << edge;

                const QJsonObject e = edges[j].toObject();
                EXPECT_EQ(Compact(e[QStringLiteral("V")]), JsonPair(v.x, v.y)) << edge;
                EXPECT_EQ(Compact(e[QStringLiteral("N")]), JsonPair(nx, ny)) << edge;
                EXPECT_EQ(e[QStringLiteral("DN")].toDouble(), double(m.DN)) << edge;
                EXPECT_EQ(e[QStringLiteral("WN")].toDouble(), double(m.WN)) << edge;
                EXPECT_EQ(e[QStringLiteral("t_fraction")].toString().toStdString(),
                          m.hasT ? FractionText(m) : "")
                    << edge;
                // The JSON splits into a case and an action what the text says in one effect cell.
                EXPECT_EQ(e[QStringLiteral("case")].toString().toStdString(), JsonCaseName(m)) << edge;
                EXPECT_EQ(e[QStringLiteral("action")].toString().toStdString(), JsonActionName(m)) << edge;
                passVertices.append(QJsonArray{v.x, v.y});
                ++rows;
            }
            // The JSON must list the vertices in the pass's order, not in the order they were
            // typed.
            EXPECT_EQ(json[QStringLiteral("window")].toObject()[QStringLiteral("vertices")].toArray(),
                      passVertices)
                << where;
            // The last row carries the range left after all the edges, which is the final one.
            const double tEnter = exact::ToDouble(model.back().tEnter),
                         tLeave = exact::ToDouble(model.back().tLeave);
            // Compared for equality, without a tolerance: the program must arrive at the very same
            // double.
            EXPECT_EQ(json[QStringLiteral("t_enter")].toDouble(), tEnter) << where;
            EXPECT_EQ(json[QStringLiteral("t_leave")].toDouble(), tLeave) << where;
            static const QRegularExpression range(QStringLiteral("  t_enter = (\\S+)   t_leave = (\\S+)\\n"));
            const QRegularExpressionMatch printed = range.match(QString::fromStdString(text.whole));
            ASSERT_TRUE(printed.hasMatch()) << where;
            // The printed decimal must read back as the same double, so the text needs enough
            // digits to lose nothing.
            EXPECT_EQ(printed.captured(1).toDouble(), tEnter) << where;
            EXPECT_EQ(printed.captured(2).toDouble(), tLeave) << where;

            // Grid to pixels: y is subtracted because it grows upwards on the grid and downwards
            // on the screen.
            const int px1 = FieldAxisX + GridStep * s.p1.x, py1 = FieldAxisY - GridStep * s.p1.y;
            const int px2 = FieldAxisX + GridStep * s.p2.x, py2 = FieldAxisY - GridStep * s.p2.y;
            const std::optional<PixelLine> part =
                exact::Clip(kExtended, pass, FieldAxisX, FieldAxisY, px1, py1, px2, py2);
            const QJsonValue shown = json[QStringLiteral("visible")];
            // Both sides must agree on whether anything is visible before the model's value is
            // read.
            ASSERT_EQ(shown.isObject(), part.has_value()) << where;
            if (!part) {
                EXPECT_NE(text.whole.find("  not visible"), std::string::npos) << where;
                ++hidden;
                continue;
            }
            EXPECT_NE(text.whole.find("  pixels:  " + Pair(part->x1, part->y1) + " -> "
                                      + Pair(part->x2, part->y2) + ","),
                      std::string::npos)
                << where;
            EXPECT_EQ(Compact(shown.toObject()[QStringLiteral("pixels")]),
                      "[" + JsonPair(part->x1, part->y1) + "," + JsonPair(part->x2, part->y2) + "]")
                << where;
            ++visible;
        }
    }
    // A sweep that never met a visible or a hidden segment would otherwise pass without having
    // checked that branch.
    EXPECT_GT(rows, 0);
    EXPECT_GT(visible, 0);
    EXPECT_GT(hidden, 0);
}

// The text without the window's own line, and the JSON without the window's object: what must not
// differ between a rectangle by its sides and by its four vertices.
std::string WithoutTheWindow(const std::string &output)
{
    // The (?m) lets ^ match at each line's start, so the window line goes from every segment's
    // block.
    static const QRegularExpression windowLine(QStringLiteral("(?m)^  window: .*\\n"));
    // Stops at the first closing brace, which works while the window object holds arrays but no
    // object inside it. The comma goes too, so the members left over compare equal.
    static const QRegularExpression windowObject(QStringLiteral("\"window\":\\{[^}]*\\},"));
    return QString::fromStdString(output).remove(windowLine).remove(windowObject).toStdString();
}

// Only what is visible: the pixels' lines, and "not visible".
std::string VisibleParts(const std::string &text)
{
    std::string parts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  pixels:", 0) == 0 || line.rfind("  not visible", 0) == 0)
            parts += line + "\n";
    return parts;
}

// Given clockwise from its lower left corner, a rectangle is the main program's window, row for row;
// given the other way, too, where it has an area. One of no area has no way round and is taken as
// given: its rows come in another order, and the same part is visible.
TEST(tracePolygonSweep, ARectanglesFourVerticesGiveTheRectanglesAnswer)
{
    for (const exact::SweepWindow &w : exact::kSweepWindows) {
        std::string input;
        // Every fifth combination is kept, counted from 0 for each window, so all windows get the
        // same segments, one to a line on standard input.
        int k = 0;
        for (int x1 : exact::kSweepXs)
            for (int y1 : exact::kSweepYs)
                for (int x2 : exact::kSweepXs)
                    for (int y2 : exact::kSweepYs)
                        if (k++ % 5 == 0)
                            input += Numbers({x1, y1, x2, y2}) + "\n";
        // Without an area the order of the vertices cannot be told from the shape, so only the
        // visible parts can be compared for the second polygon.
        const bool noArea = w.left == w.right || w.bottom == w.top;
        const std::string sides = "--window=" + Numbers({w.left, w.bottom, w.right, w.top});
        const std::string clockwise =
            "--polygon=" + Numbers({w.left, w.bottom, w.left, w.top, w.right, w.top, w.right, w.bottom});
        const std::string counterClockwise =
            "--polygon=" + Numbers({w.left, w.bottom, w.right, w.bottom, w.right, w.top, w.left, w.top});
        const std::string text = RunTraceOn({sides}, input), json = RunTraceOn({sides, "--json"}, input);
        // Two empty outputs would compare equal and prove nothing.
        ASSERT_FALSE(text.empty());
        for (const std::string &polygon : {clockwise, counterClockwise}) {
            SCOPED_TRACE(polygon);
            // A flat window given clockwise still goes through the full comparison below.
            if (polygon == counterClockwise && noArea) {
                ASSERT_EQ(VisibleParts(RunTraceOn({polygon}, input)), VisibleParts(text));
                continue;
            }
            ASSERT_EQ(WithoutTheWindow(RunTraceOn({polygon}, input)), WithoutTheWindow(text));
            ASSERT_EQ(WithoutTheWindow(RunTraceOn({polygon, "--json"}, input)), WithoutTheWindow(json));
        }
    }
}

} // namespace
