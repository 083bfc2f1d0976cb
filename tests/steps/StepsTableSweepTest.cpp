// The step view's table, its tab-separated copy and each edge's sentence, against the pass worked
// out with exact integers, over a sweep of windows (degenerate ones included) and segments.
#include "steps/StepTexts.h"
#include "steps/StepsWindow.h"
#include "support/ExactEffect.h"
#include "support/StandardAxes.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

QString Fraction(const exact::EdgeRow &row)
{
    return QString::fromStdString(FractionText(row));
}

// An edge's row as the model gives it; the t cell is checked apart (its double is the program's).
void ExpectRow(const QStringList &cells, const exact::EdgeRow &m, int j, const std::string &where)
{
    ASSERT_EQ(cells.size(), 6) << where;
    EXPECT_EQ(cells[0], QString::number(j)) << where;
    EXPECT_EQ(cells[1], QStringLiteral("(%1, %2)").arg(m.wx).arg(m.wy)) << where;
    EXPECT_EQ(cells[2], QString::number(m.DN)) << where;
    EXPECT_EQ(cells[3], QString::number(m.WN)) << where;
    if (m.hasT) {
        EXPECT_TRUE(cells[4] == Fraction(m) || cells[4].startsWith(Fraction(m) + QStringLiteral(" = ")))
            << where << ": " << cells[4].toStdString();
    } else {
        EXPECT_EQ(cells[4], QStringLiteral("—")) << where;
    }
    EXPECT_EQ(cells[5].toStdString(), EffectWords(Effect(m))) << where;
}

TEST(stepsTableSweep, EveryRowAndSentenceIsThePassWorkedOutExactly)
{
    exact::ForEachSweepProblem([&](const GridWindow &window, const GridSegment &segment) {
        const GridCorners corners = WindowCorners(window);
        const ClipTrace trace =
            TraceClip(corners, standard_field::AxisX, standard_field::AxisY, segment.p1, segment.p2);
        const auto model = exact::Rows(corners, segment.p1, segment.p2);
        for (int j = 1; j <= 4; ++j) {
            const exact::EdgeRow &m = model[j - 1];
            const std::string where = "window " + std::to_string(window.left) + ","
                                      + std::to_string(window.bottom) + "," + std::to_string(window.right)
                                      + "," + std::to_string(window.top) + " segment "
                                      + std::to_string(segment.p1.x) + "," + std::to_string(segment.p1.y)
                                      + "," + std::to_string(segment.p2.x) + ","
                                      + std::to_string(segment.p2.y) + " edge " + std::to_string(j);
            ExpectRow(TableRow(trace, j), m, j, where);
            const QString sentence = StepSentence(trace, j);
            if (m.hasT) {
                EXPECT_TRUE(sentence.contains(QStringLiteral("t = ") + Fraction(m)))
                    << where << ": " << sentence.toStdString();
            }
            EXPECT_EQ(sentence.contains(QStringLiteral("rejected")), m.does == exact::Does::Reject)
                << where << ": " << sentence.toStdString();
            EXPECT_EQ(sentence.contains(QStringLiteral("rejected again")), m.again)
                << where << ": " << sentence.toStdString();
        }
    });
}

// The copy a teacher pastes into a handout: below the problem, the header, then the rows above,
// tab-separated.
TEST(stepsTableSweep, TheCopiedTableIsThePassWorkedOutExactly)
{
    for (const exact::SweepWindow &w : exact::kSweepWindows) {
        const GridWindow window{w.left, w.bottom, w.right, w.top};
        const GridSegment segment{{-10, -8}, {9, 9}};
        StepsWindow steps(window, {segment});
        // Below the problem stated and an empty line.
        const QString text = steps.tableText();
        const QStringList lines =
            text.mid(text.indexOf(QStringLiteral("\n\n")) + 2).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], TableHeader().join(QLatin1Char('\t')));
        const auto model = exact::Rows(WindowCorners(window), segment.p1, segment.p2);
        for (int j = 1; j <= 4; ++j)
            ExpectRow(lines[j].split(QLatin1Char('\t')), model[j - 1], j,
                      "window " + std::to_string(w.left) + "," + std::to_string(w.bottom) + " edge "
                          + std::to_string(j));
    }
}

} // namespace
