// The arguments QApplication takes for itself, told apart from cyrusbeck-steps' own before any
// application exists: its options go, with their values; everything else, and all after "--", stays.
#include "steps/core/QtArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row pairs an argument list with what WithoutQtOptions must leave of it, and one
// parameterized test compares the two as whole vectors, so order and repeats count as well as
// content. The table feeds the suite through ValuesIn, so a new case is a new row and needs no new
// test.
struct ArgumentsCase
{
    // Becomes part of the test's name, so it keeps to letters, digits and underscores, and no two
    // rows may share one.
    const char *name;
    std::vector<std::string> given, ours;
};

class qtArguments : public testing::TestWithParam<ArgumentsCase>
{
};

TEST_P(qtArguments, OnlyTheProgramsOwnAreLeft)
{
    EXPECT_EQ(WithoutQtOptions(GetParam().given), GetParam().ours);
}

// An option that takes a value swallows the next argument unread: after -title, --window=1,1,2,2
// goes too and nothing is left.
const ArgumentsCase kArgumentsCases[] = {
    {"None", {}, {}},
    {"OursOnly", {"--window=1,1,2,2", "--practice"}, {"--window=1,1,2,2", "--practice"}},
    {"AQtOptionAndItsValue", {"-style", "Fusion", "--version"}, {"--version"}},
    {"AQtOptionWithItsValueAfterAnEqualsSign", {"-platform=xcb", "--help"}, {"--help"}},
    {"QtOptionsWithNoValue", {"-reverse", "-sync", "--seed=7"}, {"--seed=7"}},
    {"TheDebuggersOption", {"-qmljsdebugger=port:1234", "--practice"}, {"--practice"}},
    {"AValueThatLooksLikeOurs", {"-title", "--window=1,1,2,2"}, {}},
    {"ALastOptionWithoutItsValue", {"--practice", "-display"}, {"--practice"}},
    {"NothingAfterTheEndOfOptionsIsQts", {"--", "-style", "Fusion"}, {"--", "-style", "Fusion"}},
    {"OursWrittenWithOneDashStaysForUsToRefuse", {"-window=1,1,2,2", "-x"}, {"-window=1,1,2,2", "-x"}},
    {"AnUnknownValueForm", {"-stylex", "Fusion"}, {"-stylex", "Fusion"}},
};

INSTANTIATE_TEST_SUITE_P(cases, qtArguments, testing::ValuesIn(kArgumentsCases),
                         [](const testing::TestParamInfo<ArgumentsCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
