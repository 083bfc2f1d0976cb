// The trace's table and JSON, row by row, against the pass worked out with exact integers, over a
// sweep of windows (degenerate ones included) and segments: W, D·N, W·N, t's fraction, and the
// effect in the pass's words.
#include "field/Field.h"
#include "support/ExactEffect.h"
#include "trace/TraceText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The four edge rows of the text's table, split into cells (two spaces or more between them).
std::vector<QStringList> TextRows(const std::string &text)
{
    // Two or more spaces separate the columns, so single spaces inside a cell, as in "(-3, -2)" or
    // "0.25 (1/4)", do not split it. Rows count only after the heading, which keeps the lines
    // above it out.
    std::vector<QStringList> rows;
    std::istringstream lines(text);
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        const QString l = QString::fromStdString(line).trimmed();
        if (l.startsWith(QStringLiteral("edge ")))
            inTable = true;
        else if (inTable && rows.size() < 4)
            rows.push_back(l.split(QRegularExpression(QStringLiteral("\\s{2,}"))));
    }
    return rows;
}

TEST(traceTableSweep, EveryRowIsThePassWorkedOutExactly)
{
    int checked = 0;
    exact::ForEachSweepProblem([&](const GridWindow &window, const GridSegment &segment) {
        const GridCorners corners = WindowCorners(window);
        const ClipTrace trace = TraceClip(corners, FieldAxisX, FieldAxisY, segment.p1, segment.p2);
        const auto model = exact::Rows(corners, segment.p1, segment.p2);
        const std::string text = TraceText(window, segment, trace);
        const std::vector<QStringList> rows = TextRows(text);
        const QJsonArray edges =
            QJsonDocument::fromJson(QByteArray::fromStdString(TraceJson(1, window, segment, trace)))
                .object()[QStringLiteral("edges")]
                .toArray();
        // These checks come before the indexing below. A failed ASSERT returns from the lambda
        // only, so it ends this problem and not the test function.
        ASSERT_EQ(rows.size(), 4u) << text;
        ASSERT_EQ(edges.size(), 4);
        for (int j = 0; j < 4; ++j) {
            const exact::EdgeRow &m = model[j];
            const QStringList &cells = rows[j];
            const std::string where = text + "edge " + std::to_string(j + 1);
            ASSERT_EQ(cells.size(), 6) << where;
            // The model's numbers are integers, so a cell showing -0, a decimal point or an
            // exponent fails the comparison.
            EXPECT_EQ(cells[1].toStdString(), "(" + std::to_string(m.wx) + ", " + std::to_string(m.wy) + ")")
                << where;
            EXPECT_EQ(cells[2].toStdString(), std::to_string(m.DN)) << where;
            EXPECT_EQ(cells[3].toStdString(), std::to_string(m.WN)) << where;
            // One comparison covers both cases: the fraction must end the cell when t exists and
            // must be absent when D·N is 0.
            EXPECT_EQ(cells[4].endsWith(QString::fromStdString(" (" + FractionText(m) + ")")), m.hasT)
                << where;
            if (!m.hasT) {
                EXPECT_EQ(cells[4], QStringLiteral("-")) << where;
            }
            EXPECT_EQ(cells[5].toStdString(), EffectWords(Effect(m))) << where;

            const QJsonObject e = edges[j].toObject();
            // Reading a null as a string gives an empty one, which is what an edge without t is
            // compared with.
            EXPECT_EQ(e[QStringLiteral("t_fraction")].toString().toStdString(), m.hasT ? FractionText(m) : "")
                << where;
            EXPECT_EQ(e[QStringLiteral("case")].toString().toStdString(), JsonCaseName(m)) << where;
            EXPECT_EQ(e[QStringLiteral("action")].toString().toStdString(), JsonActionName(m)) << where;
            ++checked;
        }
        // Zero width or zero height is enough. The note is required then and forbidden otherwise,
        // so the comparison works in both directions.
        const bool noArea = window.left == window.right || window.bottom == window.top;
        EXPECT_EQ(text.find("The window has no area") != std::string::npos, noArea) << text;
    });
    // Without this, a sweep that yielded no problems would pass with nothing compared.
    EXPECT_GT(checked, 0);
}

} // namespace
