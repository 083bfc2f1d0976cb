// The step view's table and each edge's sentence, against the pass worked out with exact integers,
// over a sweep of windows (degenerate ones included) and segments.
#include "clip/RandomWindows.h"
#include "steps/TableSweep.h"
#include "steps/words/StepSentences.h"
#include "steps/words/TableWords.h"
#include "support/StandardAxes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds the same corners and segment to the traced pass and to the exact model, then compares them
// edge by edge, first the table row and then the sentence. Nothing is compared with stored text,
// so a change of wording matters only where it touches "t = ", "rejected" or "rejected again".
TEST(tableWordsSweep, EveryRowAndSentenceIsThePassWorkedOutExactly)
{
    exact::ForEachSweepProblem([&](const GridWindow &window, const GridSegment &segment) {
        const GridCorners corners = WindowCorners(window);
        const ClipTrace trace =
            TraceClip(corners, standard_field::AxisX, standard_field::AxisY, segment.p1, segment.p2);
        const auto model = exact::Rows(corners, segment.p1, segment.p2);
        // Edges are numbered from 1 in TableRow and StepSentence, while the model is a vector from
        // 0, hence the j - 1.
        for (int j = 1; j <= int(model.size()); ++j) {
            const exact::EdgeRow &m = model[std::size_t(j - 1)];
            // Spells out the whole problem, so that one failure among the many of the sweep can be
            // set up again by hand.
            const std::string where = "window " + std::to_string(window.left) + ","
                                      + std::to_string(window.bottom) + "," + std::to_string(window.right)
                                      + "," + std::to_string(window.top) + " segment "
                                      + std::to_string(segment.p1.x) + "," + std::to_string(segment.p1.y)
                                      + "," + std::to_string(segment.p2.x) + ","
                                      + std::to_string(segment.p2.y) + " edge " + std::to_string(j);
            ExpectRow(TableRow(trace, j), m, j, where);
            const QString sentence = StepSentence(trace, j);
            if (m.hasT) {
                EXPECT_TRUE(sentence.contains(QStringLiteral("t = ") + ModelFraction(m)))
                    << where << ": " << sentence.toStdString();
            }
            // Checked both ways: the word must be there when the edge rejects and absent when it
            // does not. "rejected again" contains "rejected", so an edge marked again must also be
            // one that rejects.
            EXPECT_EQ(sentence.contains(QStringLiteral("rejected")), m.does == exact::Does::Reject)
                << where << ": " << sentence.toStdString();
            EXPECT_EQ(sentence.contains(QStringLiteral("rejected again")), m.again)
                << where << ": " << sentence.toStdString();
        }
    });
}

// The same on convex polygons drawn at random (triangles to octagons, either way round, degenerate
// ones included), taken in the pass's order as the step view takes them.
TEST(tableWordsSweep, EveryPolygonsRowAndSentenceIsThePassWorkedOutExactly)
{
    exact::RandomWindows draw(36);
    int rows = 0;
    // HasFailure is asked only between polygons: after a failed EXPECT the current polygon's ten
    // segments are still finished, then the sweep stops.
    for (int w = 0; w < 400 && !HasFailure(); ++w) {
        const WindowPolygon given = draw.window();
        // The segments are drawn from the polygon as given, but the trace and the model both take
        // the reordered one, so edge j means the same edge in both.
        const WindowPolygon pass = exact::PassOrder(given);
        for (int k = 0; k < 10; ++k) {
            const GridSegment segment = draw.segment(given);
            const ClipTrace trace =
                TraceClip(pass, standard_field::AxisX, standard_field::AxisY, segment.p1, segment.p2);
            const auto model = exact::Rows(pass, segment.p1, segment.p2);
            // The number of edges varies with the polygon, so it is settled before j is used on
            // both sides; a mismatch ends the test.
            ASSERT_EQ(trace.edges.size(), model.size());
            for (int j = 1; j <= int(model.size()); ++j) {
                const exact::EdgeRow &m = model[std::size_t(j - 1)];
                const std::string where = "polygon " + std::to_string(w) + " segment " + std::to_string(k)
                                          + " edge " + std::to_string(j);
                ExpectRow(TableRow(trace, j), m, j, where);
                const QString sentence = StepSentence(trace, j);
                if (m.hasT) {
                    EXPECT_TRUE(sentence.contains(QStringLiteral("t = ") + ModelFraction(m)))
                        << where << ": " << sentence.toStdString();
                }
                EXPECT_EQ(sentence.contains(QStringLiteral("rejected again")), m.again)
                    << where << ": " << sentence.toStdString();
                ++rows;
            }
        }
    }
    // Two empty lists would pass the size check above and run no comparison, so the count proves
    // that some rows were compared.
    EXPECT_GT(rows, 0);
}

} // namespace
