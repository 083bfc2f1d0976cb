// An answer key's pixels: each exact before rounding, and every pixel practice takes for it, both
// beside a half that the stored value just misses.
#include "steps/words/EndWords.h"
#include "steps/core/Problem.h"

#include <gtest/gtest.h>

namespace {

TEST(endWords, TheKeyGivesTheExactPixelAndEveryPixelAnAnswerMayGive)
{
    struct Case
    {
        const char *name;
        Problem problem;
        QString start, startPixels, end, endPixels;
    };
    const Case cases[] = {
        // x = 7/12 on the bottom edge: 317.5 exactly, stored as just below it, so the press takes
        // 317 and a student rounding by hand 318; both count.
        {"AHalfTheStoredValueMisses",
         {GridWindow{-2, -2, 4, 3}, {{0, -3}, {7, 9}}},
         QStringLiteral("(317.5 → 317 or 318, 330)"),
         QStringLiteral("(317 or 318, 330)"),
         QStringLiteral("(405, 180)"), // leaving at the top at t = 1/2: x = 3.5, a whole pixel
         QStringLiteral("(405, 180)")},
        {"WholePixels",
         {GridWindow{-2, -2, 4, 3}, {{-4, 0}, {6, 0}}},
         QStringLiteral("(240, 270)"),
         QStringLiteral("(240, 270)"),
         QStringLiteral("(420, 270)"),
         QStringLiteral("(420, 270)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ClipTrace trace = TraceProblem(c.problem);
        ASSERT_TRUE(trace.visible());
        EXPECT_EQ(ExactPixelText(trace, true, FieldAxes{}).toStdString(), c.start.toStdString());
        EXPECT_EQ(AcceptedPixelText(trace, true, FieldAxes{}).toStdString(), c.startPixels.toStdString());
        EXPECT_EQ(ExactPixelText(trace, false, FieldAxes{}).toStdString(), c.end.toStdString());
        EXPECT_EQ(AcceptedPixelText(trace, false, FieldAxes{}).toStdString(), c.endPixels.toStdString());
    }
}

} // namespace
