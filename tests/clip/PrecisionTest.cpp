// The pixels of clipped ends that fall on, or within rounding error of, a half pixel. The
// program forms t and the moved ends in the extended type and each pixel without rounding to
// double first; plain double arithmetic lands one pixel away in the cases below. Each case is
// checked three ways: the program's pixels, the exact-integer model of the program's rounding,
// and the plain-double clipping, which must give the other pixel.
#include "clip/CyrusBeck.h"

#include "ClipPrinters.h"
#include "ClipWindows.h"

#include "ExactRounding.h"
#include "PlainDoubleClip.h"
#include "support/StandardAxes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace standard_field;

const exact::Rules kExtended{exact::Arithmetic::Extended};
const exact::Rules kPlainDouble{exact::Arithmetic::PlainDouble};

// ---------------------------------------------------------------------------------------------
// The exact model first has to round the way the hardware does.

TEST(clipExactModel, QuotientsRoundLikeDoubleAndTheExtendedType)
{
    for (int p = -60; p <= 60; ++p)
        for (int q = 1; q <= 60; ++q) {
            const double d = double(p) / double(q);
            const Extended e = Extended(p) / Extended(q);
            ASSERT_EQ(exact::ToDouble(exact::RoundQuotient(p, q, 53)), d) << p << "/" << q;
            ASSERT_EQ(exact::ToExtended(exact::RoundQuotient(p, q, 64)), e) << p << "/" << q;
            // Extended quotient stored as double: two roundings.
            ASSERT_EQ(exact::ToDouble(exact::Round(exact::RoundQuotient(p, q, 64), 53)), ToDouble(e))
                << p << "/" << q;
        }
}

TEST(clipExactModel, HalvesGoToEven)
{
    // 2^53 + 1 lies halfway between two doubles and goes down to the even one; 2^53 + 3 goes up.
    const std::int64_t two53 = std::int64_t(1) << 53;
    EXPECT_EQ(exact::ToDouble(exact::Round(exact::FromInt(two53 + 1), 53)), 9007199254740992.0);
    EXPECT_EQ(exact::ToDouble(exact::Round(exact::FromInt(two53 + 3), 53)), 9007199254740996.0);
    // To integers: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2, -3.5 -> -4, and just over a half goes up.
    EXPECT_EQ(exact::RoundToInteger(exact::Dyadic{5, -1}), 2);
    EXPECT_EQ(exact::RoundToInteger(exact::Dyadic{7, -1}), 4);
    EXPECT_EQ(exact::RoundToInteger(exact::Dyadic{-5, -1}), -2);
    EXPECT_EQ(exact::RoundToInteger(exact::Dyadic{-7, -1}), -4);
    EXPECT_EQ(exact::RoundToInteger(exact::Dyadic{(exact::Int(5) << 60) + 1, -61}), 3);
    EXPECT_EQ(exact::RoundToInteger(exact::Dyadic{-((exact::Int(5) << 60) + 1), -61}), -3);
}

// ---------------------------------------------------------------------------------------------
// Segments found by tools/find_half_pixel_cases.cpp: a clipped end lies on a half pixel when
// computed exactly, and the rounding errors of t and of the moved end decide which way it goes.

struct HalfPixelCase
{
    const char *name;
    int L, B, R, T;        // the window, grid units
    int x1, y1, x2, y2;    // the segment's pixel ends
    PixelLine extended;    // what the program draws
    PixelLine plainDouble; // what plain double arithmetic would draw
};

void PrintTo(const HalfPixelCase &c, std::ostream *os)
{
    *os << c.name;
}

const HalfPixelCase kHalfPixelCases[] = {
    // Grid (-4,8)->(1,-4), D = (5,-12), enters through the top (y = 3) at t = 5/12, stored a hair
    // high. The start's x = -4 + 5t (exactly -23/12, pixel 242.5) is stored 1.5e-16 above it, the
    // same in both. Formed exactly, 300 + 30x is 242.5 + 4.4e-15 -> 243; in plain double the sum
    // comes out as 242.5 itself, which goes to the even 242.
    {"TopEdgeStartX", -2, -2, 4, 3, 180, 30, 330, 390, {243, 180, 305, 330}, {242, 180, 305, 330}},
    // Grid (-9,8)->(3,-3), D = (12,-11), enters through x = -2 at t = 7/12; the start's y = 8 - 11t
    // (exactly 19/12, pixel 222.5) is stored 3e-16 low in both. 270 - 30y formed exactly is
    // 222.5 + 8.9e-15 -> 223; plain double gets 222.5 -> 222.
    {"LeftEdgeStartY", -2, -2, 4, 3, 30, 30, 390, 360, {240, 223, 357, 330}, {240, 222, 357, 330}},
    // Grid (-7,8)->(5,-1), D = (12,-9), leaves through x = 4 at t = 11/12, stored a hair low. The
    // end's y = 8 - 9t keeps the whole product 9t and is stored as -0.25 - 3.3e-16: pixel
    // 277.5 - 1e-14 -> 277. Plain double rounds 9t to 8.25, y is exactly -0.25, 277.5 -> 278.
    {"RightEdgeEndY", -2, -2, 4, 3, 90, 30, 450, 300, {290, 180, 420, 277}, {290, 180, 420, 278}},
    // From the half-placed end: pixel (0,0) is grid (-10,9); D = (9,-12), leaves through y = -2 at
    // t = 11/12. The end's x = -10 + 9t is stored as -1.7500000000000004 (pixel 247.5 - 1.3e-14
    // -> 247); plain double makes it exactly -1.75, and 247.5 -> 248.
    {"HalfPlacedEndFirst", -2, -2, 4, 3, 0, 0, 270, 360, {240, 320, 247, 330}, {240, 320, 248, 330}},
    // To the half-placed end: grid (1,-3)->(-10,9), D = (-11,12), enters through y = -2 at t = 1/12.
    // The start's x = 1 - 11t (exactly 1/12, pixel 302.5) is stored 5.1e-17 high (pixel
    // 302.5 + 1.5e-15 -> 303); plain double stores it 3.7e-17 high and gets 302.5 -> 302.
    {"HalfPlacedEndLast", -2, -2, 4, 3, 330, 360, 0, 0, {303, 330, 240, 262}, {302, 330, 240, 262}},
    // A one-cell window in the field's bottom-left corner. Grid (-8,4)->(-9,-8) enters through
    // y = -7 at t = 11/12; x = -8 - t (exactly -107/12, pixel 32.5) is stored 5.9e-16 high in both;
    // formed exactly the pixel is 32.5 + 1.8e-14 -> 33, plain double gets 32.5 -> 32.
    {"CornerCellTopEdge", -9, -8, -8, -7, 60, 150, 30, 510, {33, 480, 30, 510}, {32, 480, 30, 510}},
};

class clipHalfPixel : public ::testing::TestWithParam<HalfPixelCase>
{
};

TEST_P(clipHalfPixel, ProgramDrawsTheExtendedResult)
{
    const HalfPixelCase &c = GetParam();
    const GridCorners corners = Window(c.L, c.B, c.R, c.T);
    EXPECT_EQ(ClipSegment(corners, AxisX, AxisY, c.x1, c.y1, c.x2, c.y2), c.extended);
    // The listed pixels are what the program's rounding rules give, worked out without the FPU.
    EXPECT_EQ(exact::Clip(kExtended, corners, AxisX, AxisY, c.x1, c.y1, c.x2, c.y2), c.extended);
}

TEST_P(clipHalfPixel, PlainDoubleDrawsAnotherPixel)
{
    const HalfPixelCase &c = GetParam();
    const GridCorners corners = Window(c.L, c.B, c.R, c.T);
    ASSERT_NE(c.plainDouble, c.extended);
    EXPECT_EQ(plain_double::Clip(corners, AxisX, AxisY, c.x1, c.y1, c.x2, c.y2), c.plainDouble);
    EXPECT_EQ(exact::Clip(kPlainDouble, corners, AxisX, AxisY, c.x1, c.y1, c.x2, c.y2), c.plainDouble);
}

INSTANTIATE_TEST_SUITE_P(clip, clipHalfPixel, ::testing::ValuesIn(kHalfPixelCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(clipPrecision, QuotientIsRoundedTwice)
{
    // On the field |DN| stays far below 2051, the smallest divisor for which rounding -WN/DN to the
    // extended type and then to double differs from rounding it to double once; so t is the same
    // either way there. A wide window shows the rule: grid (0,0)->(2051,0) enters x = 920 at
    // t = 920/2051 (DN = 4102, WN = -1840).
    const GridCorners wide = Window(920, -1, 3000, 1);
    const ClipTrace trace = TraceClip(wide, AxisX, AxisY, GridPoint{0, 0}, GridPoint{2051, 0});
    ASSERT_TRUE(trace.edges[1].hasT);
    EXPECT_EQ(trace.edges[1].DN, 4102);
    EXPECT_EQ(trace.edges[1].WN, -1840);

    const double twice = exact::ToDouble(exact::Round(exact::RoundQuotient(920, 2051, 64), 53));
    const double once = exact::ToDouble(exact::RoundQuotient(920, 2051, 53));
    ASSERT_NE(twice, once);
    EXPECT_EQ(trace.edges[1].t, twice);
    EXPECT_EQ(trace.t_enter, twice);
}

// ---------------------------------------------------------------------------------------------
// Whole windows: every segment between nodes of the standard field (and the half-placed end at
// pixel (0,0)), the program against the exact model, the plain-double clipping against the
// model's plain-double rules.

struct SweepWindow
{
    const char *name;
    int L, B, R, T;
    bool hasHalfPixelCases; // whether plain double draws some segment differently
};

void PrintTo(const SweepWindow &w, std::ostream *os)
{
    *os << w.name;
}

class clipPrecisionSweep : public ::testing::TestWithParam<SweepWindow>
{
};

TEST_P(clipPrecisionSweep, ProgramFollowsTheExactModel)
{
    const SweepWindow &w = GetParam();
    const GridCorners corners = Window(w.L, w.B, w.R, w.T);
    const std::vector<FieldPixel> ends = FieldEnds();
    int visible = 0, differing = 0;
    for (const FieldPixel &a : ends)
        for (const FieldPixel &b : ends) {
            const auto program = ClipSegment(corners, AxisX, AxisY, a.px, a.py, b.px, b.py);
            const auto model = exact::Clip(kExtended, corners, AxisX, AxisY, a.px, a.py, b.px, b.py);
            ASSERT_EQ(program, model)
                << "segment (" << a.px << "," << a.py << ")->(" << b.px << "," << b.py << ")";
            const auto plain = plain_double::Clip(corners, AxisX, AxisY, a.px, a.py, b.px, b.py);
            const auto plainModel = exact::Clip(kPlainDouble, corners, AxisX, AxisY, a.px, a.py, b.px, b.py);
            ASSERT_EQ(plain, plainModel)
                << "segment (" << a.px << "," << a.py << ")->(" << b.px << "," << b.py << ")";
            visible += program.has_value();
            differing += program != plain;
        }
    EXPECT_GT(visible, 0);
    if (w.hasHalfPixelCases) {
        EXPECT_GT(differing, 0);
    } else {
        EXPECT_EQ(differing, 0);
    }
}

const SweepWindow kSweepWindows[] = {
    {"ExampleWindow", -2, -2, 4, 3, true},    {"FieldCornerWindow", -9, -8, -8, -7, true},
    {"WholeField", -9, -8, 9, 8, true}, // only segments to the (0,0) end are clipped
    {"NarrowTallWindow", -2, -7, 2, 7, true}, {"ZeroWidth", 1, -2, 1, 3, false},
    {"ZeroHeight", -2, 1, 4, 1, false},       {"OneNode", 1, 1, 1, 1, false},
};

INSTANTIATE_TEST_SUITE_P(clip, clipPrecisionSweep, ::testing::ValuesIn(kSweepWindows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
