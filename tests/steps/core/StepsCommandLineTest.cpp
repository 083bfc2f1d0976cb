// cyrusbeck-steps' command line: the trace's options, held to what the step view's field shows.
#include "steps/core/StepsCommandLine.h"
#include "reading/Version.h"
#include "steps/core/ProblemKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A line's width on a terminal: its characters, not its UTF-8 bytes.
std::size_t Columns(const std::string &line)
{
    return std::size_t(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

struct Refused
{
    std::vector<std::string> arguments;
    std::string err;
};

TEST(stepsCommandLine, RefusesWhatTheFieldCannotShowWithOneLine)
{
    const std::string tryHelp = "Try 'cyrusbeck-steps --help'.\n";
    const Refused cases[] = {
        {{"--window=-10,-2,4,3"},
         "cyrusbeck-steps: --window: the window's corners must be nodes of the field: x from -9 to 9 and y "
         "from -8 "
         "to 8\n"},
        {{"--window=-2,-2,4,9"},
         "cyrusbeck-steps: --window: the window's corners must be nodes of the field: x from -9 to 9 and y "
         "from -8 "
         "to 8\n"},
        {{"--segment=-5,-4,7,5", "--segment=0,0,10,0"},
         "cyrusbeck-steps: --segment 2: the segment's ends must lie on the field: x from -10 to 9 and y from "
         "-8 to "
         "9\n"},
        {{"--segment=0,-9,1,1"},
         "cyrusbeck-steps: --segment 1: the segment's ends must lie on the field: x from -10 to 9 and y from "
         "-8 to "
         "9\n"},
        {{"--window=4,-2,-2,3"}, "cyrusbeck-steps: --window: left 4 is right of right -2\n"},
        {{"--segment=1,2"}, "cyrusbeck-steps: --segment 1: expected 4 numbers (x1, y1, x2, y2), found 2\n"},
        {{"--json"}, "cyrusbeck-steps: unknown option '--json'\n" + tryHelp},
        {{"--window", "--segment=1,2,3,4"}, "cyrusbeck-steps: option --window needs a value\n" + tryHelp},
        {{"--window=-2,-2,4,3", "--window=0,0,1,1"},
         "cyrusbeck-steps: the window is given twice\n" + tryHelp},
        {{"--", "--window=-2,-2,4,3"},
         "cyrusbeck-steps: unexpected argument '--window=-2,-2,4,3'\n" + tryHelp},
        {{"-window=1,1,2,2"},
         "cyrusbeck-steps: unknown option '-window=1,1,2,2': did you mean --window?\n" + tryHelp},
        {{"-segment=1,2,3,4"},
         "cyrusbeck-steps: unknown option '-segment=1,2,3,4': did you mean --segment?\n" + tryHelp},
    };
    for (const Refused &c : cases) {
        const auto parsed = ParseStepsCommandLine(c.arguments);
        ASSERT_TRUE(std::holds_alternative<StepsExit>(parsed)) << c.err;
        const StepsExit &exit = std::get<StepsExit>(parsed);
        EXPECT_EQ(exit.status, 2);
        EXPECT_EQ(exit.err, c.err);
        EXPECT_EQ(exit.out, "");
    }
}

// A bad seed, kind or count is refused with status 2, before anything is drawn or written.
TEST(stepsCommandLine, RefusesABadSeedKindOrCount)
{
    const std::string tryHelp = "Try 'cyrusbeck-steps --help'.\n";
    const std::string kinds = "crossing, starts-inside, ends-inside, inside, parallel-outside, t-beyond, "
                              "enter-after-leave, along-edge, half-pixel";
    const Refused cases[] = {
        {{"--seed=-1"}, "cyrusbeck-steps: --seed: '-1' is not a whole number from 0 to 4294967295\n"},
        {{"--seed=4294967296"},
         "cyrusbeck-steps: --seed: '4294967296' is not a whole number from 0 to 4294967295\n"},
        {{"--seed=1e3"}, "cyrusbeck-steps: --seed: '1e3' is not a whole number from 0 to 4294967295\n"},
        {{"--kind=Crossing"}, "cyrusbeck-steps: --kind: no kind 'Crossing'; the kinds are " + kinds + "\n"},
        {{"--worksheet=w.pdf", "--count=0"},
         "cyrusbeck-steps: --count: '0' is not a whole number from 1 to 100\n"},
        {{"--worksheet=w.pdf", "--count=101"},
         "cyrusbeck-steps: --count: '101' is not a whole number from 1 to 100\n"},
        {{"--worksheet=w.pdf", "--count=six"},
         "cyrusbeck-steps: --count: 'six' is not a whole number from 1 to 100\n"},
        {{"--count=3"}, "cyrusbeck-steps: --count goes with --worksheet\n" + tryHelp},
        {{"--worksheet="},
         "cyrusbeck-steps: --worksheet needs the name of the PDF file to write\n" + tryHelp},
        {{"--seed=1", "--segment=0,0,1,1"},
         "cyrusbeck-steps: --seed draws its problems at random: --window and --segment do not go with it\n"
             + tryHelp},
        {{"--worksheet=w.pdf", "--window=0,0,1,1"},
         "cyrusbeck-steps: --worksheet draws its problems at random: --window and --segment do not go with "
         "it\n"
             + tryHelp},
        {{"--seed=1", "--seed=2"}, "cyrusbeck-steps: --seed is given twice\n" + tryHelp},
    };
    for (const Refused &c : cases) {
        const auto parsed = ParseStepsCommandLine(c.arguments);
        ASSERT_TRUE(std::holds_alternative<StepsExit>(parsed)) << c.err;
        const StepsExit &exit = std::get<StepsExit>(parsed);
        EXPECT_EQ(exit.status, 2) << c.err;
        EXPECT_EQ(exit.err, c.err);
    }
}

// A seed opens its first problem (of the kind); a worksheet keeps what it needs to be written.
TEST(stepsCommandLine, ASeedOpensItsFirstProblemAndAWorksheetIsWrittenFromIt)
{
    const auto seeded = ParseStepsCommandLine({"--seed=77", "--kind=along-edge", "--practice"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(seeded));
    const StepsStart &start = std::get<StepsStart>(seeded);
    const Problem first = ProblemsOfSeed(77, 1, ProblemKind::AlongEdge).front();
    EXPECT_TRUE(start.practice);
    EXPECT_TRUE(start.seed == 77u);
    EXPECT_TRUE(start.kind == ProblemKind::AlongEdge);
    EXPECT_EQ(start.window.left, first.window.left);
    EXPECT_EQ(start.window.top, first.window.top);
    ASSERT_EQ(start.segments.size(), 1u);
    EXPECT_EQ(start.segments[0].p1, first.segment.p1);
    EXPECT_EQ(start.segments[0].p2, first.segment.p2);

    const auto worksheet =
        ParseStepsCommandLine({"--worksheet", "sheet.pdf", "--count=12", "--seed=4294967295"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(worksheet));
    const StepsStart &sheet = std::get<StepsStart>(worksheet);
    EXPECT_TRUE(sheet.worksheet == std::string("sheet.pdf"));
    EXPECT_EQ(sheet.count, 12);
    EXPECT_TRUE(sheet.seed == 4294967295u);
    EXPECT_FALSE(sheet.kind);
}

TEST(stepsCommandLine, TakesTheFieldsCornersAndAListOfSegments)
{
    const auto parsed =
        ParseStepsCommandLine({"--window=-9,-8,9,8", "--segment=-10,9,9,-8", "--segment", "0 0 1 1"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(parsed));
    const StepsStart &start = std::get<StepsStart>(parsed);
    EXPECT_EQ(start.window.left, -9);
    EXPECT_EQ(start.window.top, 8);
    ASSERT_EQ(start.segments.size(), 2u);
    EXPECT_EQ(start.segments[0].p1, (GridPoint{-10, 9}));
    EXPECT_EQ(start.segments[1].p2, (GridPoint{1, 1}));
}

TEST(stepsCommandLine, WithoutArgumentsTheWorkedExample)
{
    const auto parsed = ParseStepsCommandLine({});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(parsed));
    const StepsStart &start = std::get<StepsStart>(parsed);
    EXPECT_EQ(
        (std::array<int, 4>{start.window.left, start.window.bottom, start.window.right, start.window.top}),
        (std::array<int, 4>{-2, -2, 4, 3}));
    ASSERT_EQ(start.segments.size(), 1u);
    EXPECT_EQ(start.segments[0].p1, (GridPoint{-5, -4}));
    EXPECT_EQ(start.segments[0].p2, (GridPoint{7, 5}));
}

TEST(stepsCommandLine, HelpAndVersion)
{
    const auto help = ParseStepsCommandLine({"--help"});
    ASSERT_TRUE(std::holds_alternative<StepsExit>(help));
    EXPECT_EQ(std::get<StepsExit>(help).status, 0);
    EXPECT_EQ(std::get<StepsExit>(help).out, StepsHelpText());
    EXPECT_NE(StepsHelpText().find("x from -9 to 9, y from -8 to 8"), std::string::npos);
    // A terminal of 80 columns shows every line whole (D·N counts one character for its dot).
    std::istringstream lines(StepsHelpText());
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(Columns(line), 80u) << line;
    const auto version = ParseStepsCommandLine({"-v"});
    ASSERT_TRUE(std::holds_alternative<StepsExit>(version));
    EXPECT_EQ(std::get<StepsExit>(version).out, std::string("cyrusbeck-steps ") + ProgramVersion() + "\n");
}

} // namespace
