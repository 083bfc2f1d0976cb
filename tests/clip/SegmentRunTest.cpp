// ClipSegmentRun clips a whole list at once, four segments side by side where the processor allows
// it. Whatever it does, the parts it writes must be ClipSegment's for each segment, in the list's
// order, with the hidden ones left out: for every small window and every segment between nodes
// near it (half pixels among them), for every 16-bit pixel coordinate, and for windows, axes and
// ends that the four-at-a-time form hands over to the one-at-a-time one.
#include "clip/CyrusBeck.h"

#include "ClipPrinters.h"
#include "ClipWindows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Axes
{
    int x, y;
};

std::vector<PixelLine> OneByOne(const ClipWindow &window, Axes axes, const std::vector<SegmentEnds> &segments)
{
    std::vector<PixelLine> parts;
    for (const SegmentEnds &s : segments)
        if (const auto part = ClipSegment(window, axes.x, axes.y, s[0], s[1], s[2], s[3]))
            parts.push_back(*part);
    return parts;
}

std::vector<PixelLine> InOneRun(const ClipWindow &window, Axes axes, const std::vector<SegmentEnds> &segments)
{
    std::vector<PixelLine> parts(segments.size());
    const int written = ClipSegmentRun(window, axes.x, axes.y, segments.data(),
                                       static_cast<int>(segments.size()), parts.data());
    EXPECT_GE(written, 0);
    EXPECT_LE(written, static_cast<int>(segments.size()));
    parts.resize(static_cast<std::size_t>(written));
    return parts;
}

// Where the first difference lies, for the failure message.
std::string FirstDifference(const std::vector<PixelLine> &expected, const std::vector<PixelLine> &actual)
{
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
        if (expected[i] != actual[i])
            return "part " + std::to_string(i) + ": expected " + ::testing::PrintToString(expected[i])
                   + ", got " + ::testing::PrintToString(actual[i]);
    return "parts written: expected " + std::to_string(expected.size()) + ", got "
           + std::to_string(actual.size());
}

std::int16_t Pixel(int v)
{
    return static_cast<std::int16_t>(v);
}

class SegmentRun : public ::testing::Test
{
protected:
    void SetUp() override { RecordProperty("four_at_a_time", ClipLanesAvailable() ? "yes" : "no"); }

    // Returns how many segments show.
    static std::size_t ExpectSameParts(const ClipWindow &window, Axes axes,
                                       const std::vector<SegmentEnds> &segments, const std::string &what)
    {
        const auto expected = OneByOne(window, axes, segments);
        const auto actual = InOneRun(window, axes, segments);
        EXPECT_EQ(actual, expected) << what << "; " << FirstDifference(expected, actual);
        return expected.size();
    }
};

TEST_F(SegmentRun, GivesEachSegmentsPartForEverySmallWindowAndSegmentBetweenNodes)
{
    // The field's axes, and axes off the grid's multiples of 30.
    for (const Axes axes : {Axes{300, 270}, Axes{317, 283}}) {
        std::vector<SegmentEnds> segments; // 81 * 81 = 6561: runs of four and one left over
        for (int a = 0; a < 81; ++a)
            for (int b = 0; b < 81; ++b)
                segments.push_back({Pixel(axes.x + 30 * (a % 9 - 4)), Pixel(axes.y - 30 * (a / 9 - 4)),
                                    Pixel(axes.x + 30 * (b % 9 - 4)), Pixel(axes.y - 30 * (b / 9 - 4))});
        std::size_t shown = 0;
        for (int L = -3; L <= 3; ++L)
            for (int R = L + 1; R <= 3; ++R)
                for (int B = -3; B <= 3; ++B)
                    for (int T = B + 1; T <= 3; ++T) {
                        shown += ExpectSameParts(ClipWindow(Window(L, B, R, T)), axes, segments,
                                                 "window x " + std::to_string(L) + ".." + std::to_string(R)
                                                     + ", y " + std::to_string(B) + ".." + std::to_string(T));
                        if (HasFailure())
                            return;
                    }
        EXPECT_GT(shown, 0u);
    }
}

TEST_F(SegmentRun, GivesEachSegmentsPartAtEverySixteenBitCoordinate)
{
    // Every value from -32768 to 32767 as each coordinate in turn, the others spread over the range
    // too: pixels near the axes and far beyond the exact range side by side in one run.
    const Axes axes{300, 270};
    std::vector<SegmentEnds> segments;
    for (int v = INT16_MIN; v <= INT16_MAX; ++v) {
        const std::int16_t spread = Pixel(v * 7919), near = Pixel(270 + v % 200);
        segments.push_back({Pixel(v), near, spread, Pixel(300 - v % 150)});
        segments.push_back({near, Pixel(v), Pixel(300 + v % 170), spread});
        segments.push_back({spread, Pixel(240 + v % 90), Pixel(v), near});
        segments.push_back({Pixel(330 - v % 120), spread, near, Pixel(v)});
    }
    for (const GridCorners &corners : {Window(-2, -2, 4, 3), Window(-1000, -900, 1000, 900)})
        ExpectSameParts(ClipWindow(corners), axes, segments,
                        "window from corner " + ::testing::PrintToString(corners[0]));
}

TEST_F(SegmentRun, HandsOverWhatTheFourAtATimeFormCannotTake)
{
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> pixel(INT16_MIN, INT16_MAX), field(0, 600);
    const auto randomSegments = [&](int count, bool onTheField) {
        std::vector<SegmentEnds> segments;
        for (int i = 0; i < count; ++i) {
            const auto next = [&] { return Pixel(onTheField ? field(random) : pixel(random)); };
            segments.push_back({next(), next(), next(), next()});
        }
        return segments;
    };
    // Axes too far out for plain sums, and windows that are no upright rectangle (counter-clockwise,
    // with no width, or beyond the exact range), each with segments on the field and anywhere.
    const Axes axes[] = {{300, 270}, {(1 << 24) + 30, 270}, {300, -(1 << 24) - 7}, {INT32_MAX, INT32_MIN}};
    const GridCorners windows[] = {Window(-3, -2, 4, 5), Window(4, -2, -3, 5), Window(2, -2, 2, 5),
                                   Window(-2000, -3, 1, 2000)};
    for (const Axes &axis : axes)
        for (const GridCorners &corners : windows)
            for (const bool onTheField : {true, false}) {
                ExpectSameParts(ClipWindow(corners), axis, randomSegments(1003, onTheField),
                                "axes (" + std::to_string(axis.x) + "," + std::to_string(axis.y) + ")");
                if (HasFailure())
                    return;
            }
}

TEST_F(SegmentRun, WritesNothingForAnEmptyList)
{
    PixelLine untouched{1, 2, 3, 4};
    EXPECT_EQ(ClipSegmentRun(ClipWindow(Window(-2, -2, 4, 3)), 300, 270, nullptr, 0, &untouched), 0);
    EXPECT_EQ(untouched, (PixelLine{1, 2, 3, 4}));
}

} // namespace
