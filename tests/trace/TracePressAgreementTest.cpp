// The trace's pixels are the press's pixels: for every window and segment of a sweep, the trace's
// window and grid segment, taken to the field as the press takes the scene, give the green line
// that the press draws.
#include "field/Field.h"
#include "trace/TraceInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The press's view of the same segment: its ends as pixels of the standard field.
std::optional<PixelLine> PressPixels(const GridWindow &window, const GridSegment &segment)
{
    const GridCorners corners = WindowCorners(window);
    return ClipSegment(corners, FieldAxisX, FieldAxisY, FieldAxisX + GridStep * segment.p1.x,
                       FieldAxisY - GridStep * segment.p1.y, FieldAxisX + GridStep * segment.p2.x,
                       FieldAxisY - GridStep * segment.p2.y);
}

std::optional<PixelLine> TracePixels(const GridWindow &window, const GridSegment &segment)
{
    const ClipTrace trace = TraceClip(WindowCorners(window), FieldAxisX, FieldAxisY, segment.p1, segment.p2);
    if (!trace.visible())
        return std::nullopt;
    return trace.pixels();
}

struct Tally
{
    int visible = 0, hidden = 0;
};

// Compares every segment between the given ends; stops at the first disagreement.
void ExpectAgreement(const GridWindow &w, const std::vector<GridPoint> &ends, Tally &tally)
{
    for (const GridPoint &a : ends)
        for (const GridPoint &b : ends) {
            const GridSegment segment{a, b};
            const std::optional<PixelLine> trace = TracePixels(w, segment);
            ASSERT_EQ(trace, PressPixels(w, segment))
                << "window " << w.left << "," << w.bottom << "," << w.right << "," << w.top << " segment "
                << a.x << "," << a.y << " -> " << b.x << "," << b.y;
            ++(trace ? tally.visible : tally.hidden);
        }
}

std::vector<GridPoint> Square(int from, int to)
{
    std::vector<GridPoint> ends;
    for (int x = from; x <= to; ++x)
        for (int y = from; y <= to; ++y)
            ends.push_back(GridPoint{x, y});
    return ends;
}

// Every window with sides in -2..2, flat ones and single nodes included, and every segment between
// nodes in -4..4, which reach past the windows on every side.
TEST(tracePressAgreement, EverySmallWindowAndSegmentNearTheOrigin)
{
    const std::vector<GridPoint> ends = Square(-4, 4);
    Tally tally;
    for (int L = -2; L <= 2; ++L)
        for (int R = L; R <= 2; ++R)
            for (int B = -2; B <= 2; ++B)
                for (int T = B; T <= 2; ++T) {
                    ExpectAgreement(GridWindow{L, B, R, T}, ends, tally);
                    if (HasFatalFailure())
                        return;
                }
    EXPECT_GT(tally.visible, 0);
    EXPECT_GT(tally.hidden, 0);
}

// Every segment between nodes of the standard field, and the half-placed end at pixel (0, 0), which
// is grid (-10, 9), against the windows the window tool makes, flat ones included.
TEST(tracePressAgreement, EverySegmentOfTheFieldInTheWindowToolsWindows)
{
    std::vector<GridPoint> ends;
    for (int x = -9; x <= 9; ++x)
        for (int y = -8; y <= 8; ++y)
            ends.push_back(GridPoint{x, y});
    ends.push_back(GridPoint{-10, 9});

    const GridWindow windows[] = {
        {-2, -2, 4, 3},   // the worked example's
        {-9, -8, -8, -7}, // one cell in the field's bottom-left corner
        {1, -2, 1, 3},    // zero width
        {-2, 1, 4, 1},    // zero height
        {0, 0, 0, 0},     // one node
        {-9, -8, 9, 8},   // the whole field
    };
    for (const GridWindow &w : windows) {
        Tally tally;
        ExpectAgreement(w, ends, tally);
        if (HasFatalFailure())
            return;
        EXPECT_GT(tally.visible, 0) << w.left << "," << w.bottom << "," << w.right << "," << w.top;
    }
}

} // namespace
