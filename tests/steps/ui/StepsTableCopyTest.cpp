// The table a teacher copies into a handout, against the pass worked out with exact integers.
#include "clip/RandomWindows.h"
#include "steps/TableSweep.h"
#include "steps/ui/StepsWindow.h"
#include "steps/words/TableWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The copy a teacher pastes into a handout: below the problem, the header, then the rows above,
// tab-separated.
TEST(stepsTableCopy, TheCopiedTableIsThePassWorkedOutExactly)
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
        for (int j = 1; j <= int(model.size()); ++j)
            ExpectRow(lines[j].split(QLatin1Char('\t')), model[std::size_t(j - 1)], j,
                      "window " + std::to_string(w.left) + "," + std::to_string(w.bottom) + " edge "
                          + std::to_string(j));
    }
}

// On polygon windows too: a row an edge, the vertices in the pass's order. Only windows the field
// shows, as the step view takes them.
TEST(stepsTableCopy, APolygonsCopiedTableIsThePassWorkedOutExactly)
{
    exact::RandomWindows draw(3636);
    int windows = 0;
    while (windows < 20 && !HasFailure()) {
        const WindowPolygon given = draw.window();
        ConvexOutline outline{exact::PassOrder(given), false};
        bool onField = true;
        for (int k = 0; k < given.count; ++k)
            onField = onField && WindowCornerRange.contains(given.V[std::size_t(k)]);
        if (!onField)
            continue;
        ++windows;
        const GridSegment segment{{-10, -8}, {9, 9}};
        StepsWindow steps(outline, {segment});
        const QString text = steps.tableText();
        const QStringList lines =
            text.mid(text.indexOf(QStringLiteral("\n\n")) + 2).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const auto model = exact::Rows(outline.window, segment.p1, segment.p2);
        ASSERT_EQ(lines.size(), int(model.size()) + 1) << text.toStdString();
        for (int j = 1; j <= int(model.size()); ++j)
            ExpectRow(lines[j].split(QLatin1Char('\t')), model[std::size_t(j - 1)], j,
                      "window " + std::to_string(windows) + " edge " + std::to_string(j));
    }
}

} // namespace
