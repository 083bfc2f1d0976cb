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
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out. The dot in "D·N" is the
    // bytes C2 B7, and B7 & C0 is 80, so the string's 4 bytes count as 3 columns. The mask gives
    // the same answer whether char is signed or not.
    return std::size_t(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A command line that must be refused, with the whole text expected in StepsExit::err, its last
// newline included.
struct Refused
{
    std::vector<std::string> arguments;
    std::string err;
};

TEST(stepsCommandLine, RefusesWhatTheFieldCannotShowWithOneLine)
{
    const std::string tryHelp = "Try 'cyrusbeck-steps --help'.\n";
    // A value that is malformed or off the field is answered by its message alone; an unknown,
    // repeated, incomplete or misplaced option also gets the hint to --help. A window's range is
    // one unit narrower than a segment's at the left and at the top: x = -10 and y = 9 are refused
    // for a corner but allowed for an end. Segments and vertices are counted from 1 in the
    // messages. In the polygon that is not convex the outline's turns have cross products 16 and
    // 8, then -12 at its fourth vertex, (2, 1).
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
        {{"--polygon=0,0,1,1,2,0", "--window=0,0,1,1"},
         "cyrusbeck-steps: the window is given twice\n" + tryHelp},
        {{"--polygon=0,0,4,0,4,4,2,1,0,4"},
         "cyrusbeck-steps: --polygon: the polygon is not convex: its outline turns the other way at vertex 4 "
         "(2, 1)\n"},
        {{"--polygon=0,0,0,9,3,0"},
         "cyrusbeck-steps: --polygon: the window's vertices must be nodes of the field: x from -9 to 9 and y "
         "from -8 to 8\n"},
        {{"--", "--window=-2,-2,4,3"},
         "cyrusbeck-steps: unexpected argument '--window=-2,-2,4,3'\n" + tryHelp},
        {{"-window=1,1,2,2"},
         "cyrusbeck-steps: unknown option '-window=1,1,2,2': did you mean --window?\n" + tryHelp},
        {{"-segment=1,2,3,4"},
         "cyrusbeck-steps: unknown option '-segment=1,2,3,4': did you mean --segment?\n" + tryHelp},
    };
    for (const Refused &c : cases) {
        const auto parsed = ParseStepsCommandLine(c.arguments);
        // Ends the test at the first line that was accepted, since std::get below would throw on
        // the other alternative.
        ASSERT_TRUE(std::holds_alternative<StepsExit>(parsed)) << c.err;
        const StepsExit &exit = std::get<StepsExit>(parsed);
        // Status 2 marks a refusal; --help ends with 0.
        EXPECT_EQ(exit.status, 2);
        EXPECT_EQ(exit.err, c.err);
        // The message goes to err alone, so whoever reads the program's output gets nothing from a
        // refused call.
        EXPECT_EQ(exit.out, "");
    }
}

// A bad seed, kind or count is refused with status 2, before anything is drawn or written.
TEST(stepsCommandLine, RefusesABadSeedKindOrCount)
{
    const std::string tryHelp = "Try 'cyrusbeck-steps --help'.\n";
    // Written out here and not built from kProblemKinds, so a kind that is added, renamed or moved
    // makes the rows for unknown kinds fail until this list follows.
    const std::string kinds = "crossing, starts-inside, ends-inside, inside, parallel-outside, t-beyond, "
                              "enter-after-leave, along-edge, half-pixel";
    // Numbers are tried just outside their range: 4294967296 is one more than 32 unsigned bits
    // hold, counts of 0 and 101 surround 1 to 100, and 0 and 51 surround 1 to 50 variants. The
    // limit of 100 also holds for a mix's sum: 60 and 41 are each allowed but make 101. A kind
    // must match in case, and the comma that ends crossing:3, opens an empty entry, which is
    // refused and not skipped.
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
         "cyrusbeck-steps: --seed draws its problems at random: --window, --polygon and --segment do not go "
         "with it\n"
             + tryHelp},
        {{"--worksheet=w.pdf", "--window=0,0,1,1"},
         "cyrusbeck-steps: --worksheet draws its problems at random: --window, --polygon and --segment do "
         "not go with "
         "it\n"
             + tryHelp},
        {{"--seed=1", "--seed=2"}, "cyrusbeck-steps: --seed is given twice\n" + tryHelp},
        {{"--level=hard"}, "cyrusbeck-steps: --level: no level 'hard'; the levels are plain and tricky\n"},
        {{"--shape=circle"},
         "cyrusbeck-steps: --shape: no shape 'circle'; the shapes are rectangle, triangle and polygon\n"},
        {{"--shape=triangle", "--polygon=0,0,1,1,2,0"},
         "cyrusbeck-steps: --shape draws its problems at random: --window, --polygon and --segment do not go "
         "with it\n"
             + tryHelp},
        {{"--level=tricky", "--segment=0,0,1,1"},
         "cyrusbeck-steps: --level draws its problems at random: --window, --polygon and --segment do not go "
         "with it\n"
             + tryHelp},
        // Kinds by count make a worksheet's count.
        {{"--kind=crossing:3"},
         "cyrusbeck-steps: --kind: a mix of kinds by count goes with --worksheet\n" + tryHelp},
        {{"--worksheet=w.pdf", "--kind=crossing:3", "--count=3"},
         "cyrusbeck-steps: --count does not go with a mix of kinds by count: their counts make the sheet's\n"
             + tryHelp},
        {{"--worksheet=w.pdf", "--kind=crossing:3,inside"},
         "cyrusbeck-steps: --kind: 'inside' needs its count, as in crossing:3\n"},
        {{"--worksheet=w.pdf", "--kind=crossing:3,"},
         "cyrusbeck-steps: --kind: '' needs its count, as in crossing:3\n"},
        {{"--worksheet=w.pdf", "--kind=crossing:0"},
         "cyrusbeck-steps: --kind: crossing: '0' is not a whole number from 1 to 100\n"},
        {{"--worksheet=w.pdf", "--kind=cross:2"},
         "cyrusbeck-steps: --kind: no kind 'cross'; the kinds are " + kinds + "\n"},
        {{"--worksheet=w.pdf", "--kind=crossing:60,inside:41"},
         "cyrusbeck-steps: --kind: the counts make 101 problems; a sheet has at most 100\n"},
        // A class set and its key.
        {{"--variants=3"}, "cyrusbeck-steps: --variants goes with --worksheet\n" + tryHelp},
        {{"--key=k.pdf"}, "cyrusbeck-steps: --key goes with --worksheet\n" + tryHelp},
        {{"--worksheet=w.pdf", "--variants=0"},
         "cyrusbeck-steps: --variants: '0' is not a whole number from 1 to 50\n"},
        {{"--worksheet=w.pdf", "--variants=51"},
         "cyrusbeck-steps: --variants: '51' is not a whole number from 1 to 50\n"},
        {{"--worksheet=w.pdf", "--key=k.pdf", "--no-key"},
         "cyrusbeck-steps: --key and --no-key do not go together\n" + tryHelp},
        {{"--worksheet=w.pdf", "--key=w.pdf"},
         "cyrusbeck-steps: --key: the key needs a file of its own, not the worksheet's\n"},
    };
    for (const Refused &c : cases) {
        const auto parsed = ParseStepsCommandLine(c.arguments);
        ASSERT_TRUE(std::holds_alternative<StepsExit>(parsed)) << c.err;
        const StepsExit &exit = std::get<StepsExit>(parsed);
        // The rows have no names, so the expected message is printed to tell which one failed.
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
    // The expected problem is drawn afresh from the same seed and kind, so the comparison rests on
    // a seed giving the same problem each time. A count of 1 is enough, as the window opens with
    // the first.
    const Problem first = ProblemsOfSeed(77, 1, ProblemKind::AlongEdge).front();
    EXPECT_TRUE(start.practice);
    EXPECT_TRUE(start.seed == 77u);
    EXPECT_TRUE(start.kind == ProblemKind::AlongEdge);
    // sides() is null for a window that is no rectangle, as TakesAPolygonWindow shows, so reading
    // through it here relies on the problems being drawn on rectangles when no --shape is given.
    EXPECT_EQ(start.window.sides()->left, first.window.sides()->left);
    EXPECT_EQ(start.window.sides()->top, first.window.sides()->top);
    ASSERT_EQ(start.segments.size(), 1u);
    EXPECT_EQ(start.segments[0].p1, first.segment.p1);
    EXPECT_EQ(start.segments[0].p2, first.segment.p2);

    // An option's value may be the next argument or follow an equals sign; both forms stand here
    // side by side. The seed is the largest one accepted, so it must not be cut or turn negative
    // on its way.
    const auto worksheet =
        ParseStepsCommandLine({"--worksheet", "sheet.pdf", "--count=12", "--seed=4294967295"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(worksheet));
    const StepsStart &sheet = std::get<StepsStart>(worksheet);
    EXPECT_TRUE(sheet.worksheet == std::string("sheet.pdf"));
    // Without --kind the sheet is a single entry that carries the whole count and names no kind.
    ASSERT_EQ(sheet.sheet.size(), 1u);
    EXPECT_EQ(sheet.sheet[0].count, 12);
    // The kind is optional, and this tests that it is absent, not that it is the first of the
    // kinds.
    EXPECT_FALSE(sheet.sheet[0].kind);
    EXPECT_TRUE(sheet.seed == 4294967295u);
    EXPECT_FALSE(sheet.kind);
    EXPECT_EQ(sheet.level, ProblemLevel::Plain);
    EXPECT_EQ(sheet.variants, 1);
    // The key has three states: a file of its own, none wanted (noKey), or neither said, which is
    // the case here. Code that reads an empty key must look at noKey too.
    EXPECT_FALSE(sheet.key);
    EXPECT_FALSE(sheet.noKey);

    const auto set = ParseStepsCommandLine({"--worksheet=w.pdf", "--variants=30", "--key", "k.pdf"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(set));
    EXPECT_EQ(std::get<StepsStart>(set).variants, 30);
    EXPECT_TRUE(std::get<StepsStart>(set).key == std::string("k.pdf"));
    const auto noKey = ParseStepsCommandLine({"--worksheet=w.pdf", "--no-key"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(noKey));
    EXPECT_TRUE(std::get<StepsStart>(noKey).noKey);
}

// A kind and a level go to the window's problems and a worksheet's; kinds by count, to a worksheet's
// in their order.
TEST(stepsCommandLine, AKindALevelOrKindsByCountChooseTheProblems)
{
    const auto tricky = ParseStepsCommandLine({"--seed=5", "--kind=inside", "--level=tricky"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(tricky));
    const StepsStart &window = std::get<StepsStart>(tricky);
    EXPECT_EQ(window.level, ProblemLevel::Tricky);
    // The level has to be handed over here as well, since its default would ask for a plain
    // problem and not the tricky one the command line chose.
    const Problem first = ProblemsOfSeed(5, 1, ProblemKind::Inside, ProblemLevel::Tricky).front();
    ASSERT_EQ(window.segments.size(), 1u);
    EXPECT_EQ(window.segments[0].p1, first.segment.p1);
    EXPECT_EQ(window.segments[0].p2, first.segment.p2);

    const auto one = ParseStepsCommandLine({"--worksheet=w.pdf", "--kind=inside", "--count=4"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(one));
    const std::vector<KindCount> &oneKind = std::get<StepsStart>(one).sheet;
    // One kind with --count ends in the same form as a mix, a list of kinds with their counts,
    // here the single entry of Inside and 4.
    ASSERT_EQ(oneKind.size(), 1u);
    EXPECT_TRUE(oneKind[0].kind == ProblemKind::Inside);
    EXPECT_EQ(oneKind[0].count, 4);

    const auto mixed = ParseStepsCommandLine({"--worksheet=w.pdf", "--kind=crossing:3,parallel-outside:2"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(mixed));
    const StepsStart &sheet = std::get<StepsStart>(mixed);
    // A mix leaves the single kind empty: its kinds stand in the sheet's list alone, here 3 + 2 =
    // 5 problems in the order given.
    EXPECT_FALSE(sheet.kind);
    ASSERT_EQ(sheet.sheet.size(), 2u);
    EXPECT_TRUE(sheet.sheet[0].kind == ProblemKind::Crossing);
    EXPECT_EQ(sheet.sheet[0].count, 3);
    EXPECT_TRUE(sheet.sheet[1].kind == ProblemKind::ParallelOutside);
    EXPECT_EQ(sheet.sheet[1].count, 2);
}

TEST(stepsCommandLine, TakesTheFieldsCornersAndAListOfSegments)
{
    // The outermost values allowed, the other side of the refusals above: the window reaches its
    // limits at both corners, and the first segment runs from the field's top left to its bottom
    // right. Each --segment adds to the list in turn, and its four numbers may be parted by spaces
    // when they come as one argument.
    const auto parsed =
        ParseStepsCommandLine({"--window=-9,-8,9,8", "--segment=-10,9,9,-8", "--segment", "0 0 1 1"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(parsed));
    const StepsStart &start = std::get<StepsStart>(parsed);
    EXPECT_EQ(start.window.sides()->left, -9);
    EXPECT_EQ(start.window.sides()->top, 8);
    ASSERT_EQ(start.segments.size(), 2u);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(start.segments[0].p1, (GridPoint{-10, 9}));
    EXPECT_EQ(start.segments[1].p2, (GridPoint{1, 1}));
}

// A shape draws the seed's problems on windows of that shape.
TEST(stepsCommandLine, AShapeDrawsTheProblemsOnItsWindows)
{
    // The first pair spells out its type because the list's element type is deduced from it; the
    // second can then be given in bare braces.
    for (const auto &[name, vertices] : {std::pair<const char *, int>{"triangle", 3}, {"rectangle", 4}}) {
        const auto parsed = ParseStepsCommandLine({"--seed=8", std::string("--shape=") + name});
        ASSERT_TRUE(std::holds_alternative<StepsStart>(parsed)) << name;
        const StepsStart &start = std::get<StepsStart>(parsed);
        EXPECT_EQ(start.window.pass().count, vertices) << name;
        // No kind and the plain level are what a command line without --kind and --level must come
        // to, so the seed alone, with the parsed shape, has to lead to the same window.
        EXPECT_EQ(start.window.pass(),
                  ProblemsOfSeed(8, 1, std::nullopt, ProblemLevel::Plain, start.shape).front().window.pass());
    }
    const auto sheet = ParseStepsCommandLine({"--worksheet=w.pdf", "--shape=polygon"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(sheet));
    EXPECT_TRUE(std::get<StepsStart>(sheet).shape == WindowShape::Polygon);
}

// A polygon as the trace reads it, in the pass's order.
TEST(stepsCommandLine, TakesAPolygonWindow)
{
    const auto parsed = ParseStepsCommandLine({"--polygon=-3,-2,3,-2,4,2,0,4,-4,2", "--segment=-5,-1,5,3"});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(parsed));
    const StepsStart &start = std::get<StepsStart>(parsed);
    // A polygon has no left, bottom, right or top, so sides() is null and callers must test it
    // before they read a side.
    ASSERT_EQ(start.window.sides(), nullptr);
    // The first vertex stays in place and the others are reversed: (-3, -2), (3, -2), (4, 2), (0,
    // 4), (-4, 2) becomes (-3, -2), (-4, 2), (0, 4), (4, 2), (3, -2). The second vertex given is
    // therefore V[4].
    const WindowPolygon polygon = start.window.pass();
    ASSERT_EQ(polygon.count, 5);
    EXPECT_EQ(polygon.V[0], (GridPoint{-3, -2}));
    EXPECT_EQ(polygon.V[1], (GridPoint{-4, 2})); // given counter-clockwise, turned about the first
    EXPECT_EQ(polygon.V[4], (GridPoint{3, -2}));
    // A window has as many edges as vertices, and the number of steps follows from it: 5 + 2 = 7
    // here.
    EXPECT_EQ(EdgeCount(start.window), 5);
}

TEST(stepsCommandLine, WithoutArgumentsTheWorkedExample)
{
    const auto parsed = ParseStepsCommandLine({});
    ASSERT_TRUE(std::holds_alternative<StepsStart>(parsed));
    const StepsStart &start = std::get<StepsStart>(parsed);
    // The sides stand in the order --window takes them: left, bottom, right, top.
    EXPECT_EQ((std::array<int, 4>{start.window.sides()->left, start.window.sides()->bottom,
                                  start.window.sides()->right, start.window.sides()->top}),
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
    // The same limits as in the refusal of a window's corners, so the help and that message have
    // to change together.
    EXPECT_NE(StepsHelpText().find("x from -9 to 9, y from -8 to 8"), std::string::npos);
    // A terminal of 80 columns shows every line whole (D·N counts one character for its dot).
    std::istringstream lines(StepsHelpText());
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(Columns(line), 80u) << line;
    // Every kind on a line of its own, with what it means.
    for (const ProblemKind kind : kProblemKinds) {
        // The newline and the indent hold the match to the start of a line, and the space after
        // the name ends it. Without them "inside" would also be found in "starts-inside" and
        // "ends-inside".
        const std::string line = "\n  " + std::string(ProblemKindName(kind)) + " ";
        const std::size_t at = StepsHelpText().find(line);
        // Must stop here if nothing is found: npos + 1 wraps to 0, and the next line would then
        // read the text's first line as if it were this kind's.
        ASSERT_NE(at, std::string::npos) << ProblemKindName(kind);
        // The match begins at the newline before the line, so the line itself starts at at + 1.
        // With at = 10 and the next newline at 50, the length is 50 - 10 - 1 = 39, characters 11
        // to 49. On a last line without a newline the length comes out huge and substr stops at
        // the text's end.
        const std::string rest = StepsHelpText().substr(at + 1, StepsHelpText().find('\n', at + 1) - at - 1);
        EXPECT_NE(rest.find(ProblemKindMeaning(kind)), std::string::npos) << rest;
    }
    // The short form keeps its single dash, unlike -window, which is refused with a hint to
    // --window.
    const auto version = ParseStepsCommandLine({"-v"});
    ASSERT_TRUE(std::holds_alternative<StepsExit>(version));
    // The number comes from ProgramVersion(), so a new version needs no change here; the name, the
    // space and the newline are fixed.
    EXPECT_EQ(std::get<StepsExit>(version).out, std::string("cyrusbeck-steps ") + ProgramVersion() + "\n");
}

} // namespace
