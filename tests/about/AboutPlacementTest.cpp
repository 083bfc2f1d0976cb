// The about window's first position: centred on the main window's frame, integer division
// truncating towards zero, each coordinate kept at 0 or more.
#include "about/AboutPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PlacementCase
{
    const char *name;
    QRect ownerFrame;
    QPoint expected;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const PlacementCase &c, std::ostream *os)
{
    *os << c.name;
}

const PlacementCase kCases[] = {
    {"MainWindowAtItsStartingPlace", QRect(32, 41, 785, 540), QPoint(174, 161)},
    {"OddDifferencesDropTheHalf", QRect(10, 20, 801, 541), QPoint(160, 140)},
    {"OwnerSmallerThanTheWindowTruncatesTowardsZero", QRect(200, 200, 199, 99), QPoint(50, 100)},
    {"OwnerSmallerThanTheWindowNearTheCorner", QRect(100, 100, 200, 100), QPoint(0, 0)},
    {"PartlyOffTheLeftEdgeClampsX", QRect(-300, 50, 785, 540), QPoint(0, 170)},
    {"PartlyOffTheTopEdgeClampsY", QRect(50, -200, 785, 540), QPoint(192, 0)},
    {"FarOffTheTopLeftClampsBoth", QRect(-1000, -1000, 785, 540), QPoint(0, 0)},
    {"ExactlyAtZeroIsNotMoved", QRect(-142, -120, 785, 540), QPoint(0, 0)},
    {"FarRightAndLowIsNotClamped", QRect(1500, 900, 785, 540), QPoint(1642, 1020)},
};

class AboutPlacement : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(AboutPlacement, FirstShowingPosition)
{
    EXPECT_EQ(aboutWindowPosition(GetParam().ownerFrame, QSize(500, 300)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, AboutPlacement, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlacementCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
