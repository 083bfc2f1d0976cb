// Text on a page: no line breaks inside a point or vector of numbers, nor around a formula's
// operator, in either language's notation; words elsewhere wrap as they would.
#include "steps/pages/StepPage.h"
#include "steps/picture/PixelFont.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(pageText, PointsAndFormulasAreKeptOnOneLine)
{
    const QChar glue(0x00a0);
    struct Case
    {
        QString text, kept;
    };
    const QString g(glue);
    const Case cases[] = {
        {QStringLiteral("W = (7, 6)"), QStringLiteral("W") + g + "=" + g + "(7," + g + "6)"},
        {QStringLiteral("от (-3; 9) до (-10; -1)"),
         QStringLiteral("от (-3;") + g + "9) до (-10;" + g + "-1)"},
        {QStringLiteral("(1.5, −2/3)"), QStringLiteral("(1.5,") + g + QStringLiteral("−2/3)")},
        {QStringLiteral("t = −W·N / D·N"),
         QStringLiteral("t") + g + "=" + g + QStringLiteral("−W·N") + g + "/" + g + QStringLiteral("D·N")},
        {QStringLiteral("t_enter := t if t > t_enter"),
         QStringLiteral("t_enter") + g + ":=" + g + "t if t" + g + ">" + g + "t_enter"},
        // Words in brackets, and a dash between words, wrap as words do.
        {QStringLiteral("rejected (outside), else no change"),
         QStringLiteral("rejected (outside), else no change")},
        {QStringLiteral("no normal (edge of no length)"), QStringLiteral("no normal (edge of no length)")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeepTogether(c.text).toStdString(), c.kept.toStdString()) << c.text.toStdString();
}

// A table squeezed into less than its lines want: each column keeps at least its widest point
// whole, so a row of points stays one line high.
TEST(pageText, ATableColumnIsNeverNarrowerThanItsWidestPoint)
{
    QImage page(kPageSize, QImage::Format_RGB32);
    QPainter painter(&page);
    TableContent table;
    table.header = {QStringLiteral("W"), QStringLiteral("effect")};
    table.rows = {{QStringLiteral("(−10; −8)"), QStringLiteral("parallel, W·N ≥ 0: inside, no change")}};
    const QFont font = PixelFont(kPageTableSize);
    const double oneLine = TableHeight(painter, 2000, table, font);
    const double squeezed = TableHeight(painter, 300, table, font);
    EXPECT_GT(squeezed, oneLine) << "the effect wraps";
    TableContent points = table;
    points.rows = {{QStringLiteral("(−10; −8)"), QStringLiteral("(11; −3)")}};
    EXPECT_EQ(TableHeight(painter, 150, points, font), TableHeight(painter, 2000, points, font));
}

} // namespace
