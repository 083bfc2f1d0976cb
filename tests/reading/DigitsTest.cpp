// The one reader of digits: a run's length whatever its size, and its number only within the limit,
// up to the largest limit there is, with no wrapping past 2^64.
#include "reading/Digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// One row holds a text, the limit it is read under, and the two results that must come back
// together.
struct DigitsCase
{
    const char *name;
    std::string text;
    std::uint64_t limit;
    std::size_t length;
    // Empty both for no digits and for a number past the limit. The length tells them apart: 0 for
    // "-5", 7 for "1000001".
    std::optional<std::uint64_t> value;
};

// At this limit the check itself could overflow: computed modulo 2^64, 18446744073709551616
// becomes 0 and would pass as a small number.
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max(); // 18446744073709551615

// Leading zeros count towards the length but not the value: forty zeros and a 9 give length 41 and
// value 9.
const DigitsCase kDigitsCases[] = {
    {"LeadingZeros", "007", 100, 3, 7},
    {"StopsAtANonDigit", "12ab", 100, 2, 12},
    {"NoDigitAtTheStart", "-5", 100, 0, std::nullopt},
    {"Empty", "", 100, 0, std::nullopt},
    {"TheLimitItself", "1000000", 1000000, 7, 1000000},
    {"OnePastTheLimit", "1000001", 1000000, 7, std::nullopt},
    {"ManyZerosBeforeASmallNumber", std::string(40, '0') + "9", 9, 41, 9},
    {"FarPastTheLimitOnlyItsLength", "99999999999999999999999", 4294967295, 23, std::nullopt},
    {"TheLargestLimit", "18446744073709551615", kMax, 20, kMax},
    {"OnePastTheLargestWouldWrap", "18446744073709551616", kMax, 20, std::nullopt},
    {"TenTimesTheLargestWouldWrap", "184467440737095516150", kMax, 21, std::nullopt},
    {"ALimitOfZero", "0", 0, 1, 0},
    {"OneOverALimitOfZero", "1", 0, 1, std::nullopt},
};

class readDigits : public testing::TestWithParam<DigitsCase>
{
};

TEST_P(readDigits, TheRunsLengthAndItsNumberWithinTheLimit)
{
    const DigitsCase &c = GetParam();
    const Digits digits = ReadDigits(c.text, c.limit);
    EXPECT_EQ(digits.length, c.length);
    // An empty optional differs from one holding 0, so "0" under a limit of 0 must yield a real 0.
    EXPECT_EQ(digits.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(cases, readDigits, testing::ValuesIn(kDigitsCases),
                         [](const testing::TestParamInfo<DigitsCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
