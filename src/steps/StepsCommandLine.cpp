/*
 * Turns the program's arguments into either a start state for the window or worksheet, or an exit
 * with its status and texts. Options are first gathered as raw text; then help and version are
 * answered, the values checked and the combinations tested, and the first refusal ends the work.
 * After that a worksheet, a seed, or a window with segments each fills the start state in its own
 * way. Nothing is printed or opened here: the texts go back to the caller in the StepsExit.
 */
#include "StepsCommandLine.h"

#include "StepsProblem.h"
#include "reading/CommandLine.h"
#include "reading/Version.h"

#include <optional>

namespace {

// Used for refusals and the version line; the help text spells the name out itself, so a new name
// has to be changed there too.
constexpr const char *kName = "cyrusbeck-steps";

std::string RangeText(const GridRange &r)
{
    return "x from " + std::to_string(r.left) + " to " + std::to_string(r.right) + " and y from "
           + std::to_string(r.bottom) + " to " + std::to_string(r.top);
}

// Status 2 is the one the help text gives for a refused command line. usage adds the line pointing
// to the help, for options used wrongly; a value that cannot be accepted gets its message alone,
// which already says what is expected.
StepsExit Refuse(const std::string &message, bool usage)
{
    std::string err = std::string(kName) + ": " + message + "\n";
    if (usage)
        err += TryHelpLine(kName) + "\n";
    return StepsExit{2, {}, err};
}

// A whole number written in digits from lo to hi, or nothing.
std::optional<std::int64_t> WholeNumber(const std::string &text, std::int64_t lo, std::int64_t hi)
{
    // Twelve digits at most keep v below 10^12, so the loop cannot overflow 64 bits before the
    // range is checked. Leading zeros count towards the twelve.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    std::int64_t v = 0;
    for (char c : text) {
        // Signs, spaces and decimal points are refused along with letters, so "+5" and "5 " give
        // nothing.
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi)
        return std::nullopt;
    return v;
}

// Lists the kinds from the same array the help text uses, so a refusal offers the names shown
// there.
std::string KindList()
{
    std::string list;
    for (const ProblemKind kind : kProblemKinds)
        list += (list.empty() ? "" : ", ") + std::string(ProblemKindName(kind));
    return list;
}

} // namespace

// Repeated options and faulty usage are refused while reading, even beside --help. The later
// checks run from single values to combinations, and a refusal drops whatever had been filled in
// so far.
std::variant<StepsStart, StepsExit> ParseStepsCommandLine(const std::vector<std::string> &arguments)
{
    // The flag says whether the option takes a value; the loop below reads option.value without a
    // check on the strength of it. A new option also needs its own branch there, because the last
    // branch takes whatever is left as --version.
    static const std::vector<OptionSpec> table{
        {"window", true},    {"segment", true}, {"practice", false}, {"seed", true},     {"kind", true},
        {"worksheet", true}, {"count", true},   {"help", false},     {"version", false},
    };
    const auto given = ReadOptions(arguments, table);
    if (const UsageError *error = std::get_if<UsageError>(&given))
        return Refuse(error->message, true);
    std::optional<std::string> windowText, seedText, kindText, worksheet, countText;
    std::vector<std::string> segmentTexts;
    bool help = false, version = false, practice = false;
    for (const GivenOption &option : std::get<std::vector<GivenOption>>(given)) {
        // Fills an empty slot and returns true; a slot already filled keeps its first value and
        // false makes the caller refuse the repeat.
        const auto once = [&](std::optional<std::string> &slot) {
            if (slot)
                return false;
            slot = option.value;
            return true;
        };
        if (option.name == "window") {
            if (!once(windowText))
                return Refuse("the window is given twice", true);
        } else if (option.name == "segment") {
            // Segments may repeat, and their order is kept because the steps run through them in
            // turn.
            segmentTexts.push_back(*option.value);
        } else if (option.name == "practice") {
            practice = true;
        } else if (option.name == "seed" || option.name == "kind" || option.name == "worksheet"
                   || option.name == "count") {
            std::optional<std::string> &slot = option.name == "seed"    ? seedText
                                               : option.name == "kind"  ? kindText
                                               : option.name == "count" ? countText
                                                                        : worksheet;
            if (!once(slot))
                return Refuse("--" + option.name + " is given twice", true);
        } else if (option.name == "help") {
            help = true;
        } else {
            version = true;
        }
    }
    // Answered before any value is looked at, so --help with a bad --seed still prints the help;
    // given both, help wins over version.
    if (help)
        return StepsExit{0, StepsHelpText(), {}};
    if (version)
        return StepsExit{0, VersionLine(kName) + "\n", {}};

    StepsStart start;
    start.practice = practice;
    if (seedText) {
        // The upper limit is the largest 32-bit unsigned number, so the cast below loses nothing.
        const std::optional<std::int64_t> seed = WholeNumber(*seedText, 0, 4294967295LL);
        if (!seed)
            return Refuse("--seed: '" + *seedText + "' is not a whole number from 0 to 4294967295", false);
        start.seed = std::uint32_t(*seed);
    }
    if (kindText) {
        start.kind = ProblemKindNamed(*kindText);
        if (!start.kind)
            return Refuse("--kind: no kind '" + *kindText + "'; the kinds are " + KindList(), false);
    }
    // Refused before the number itself is checked, since without a worksheet even a valid count
    // would have no use.
    if (countText && !worksheet)
        return Refuse("--count goes with --worksheet", true);
    if (countText) {
        const std::optional<std::int64_t> count = WholeNumber(*countText, 1, kMaxWorksheetProblems);
        if (!count)
            return Refuse("--count: '" + *countText + "' is not a whole number from 1 to "
                              + std::to_string(kMaxWorksheetProblems),
                          false);
        start.count = int(*count);
    }
    // Must stand before the worksheet and seed branches: they return early and would silently drop
    // a window or segment. The message names one option, worksheet before seed before kind, so
    // --seed=3 --kind=... --window=... complains about --seed.
    if ((start.seed || start.kind || worksheet) && (windowText || !segmentTexts.empty()))
        return Refuse(std::string(worksheet    ? "--worksheet"
                                  : start.seed ? "--seed"
                                               : "--kind")
                          + " draws its problems at random: --window and --segment do not go with it",
                      true);
    // The problems are not drawn here; the seed, kind and count already in start go along with the
    // file name.
    if (worksheet) {
        if (worksheet->empty())
            return Refuse("--worksheet needs the name of the PDF file to write", true);
        start.worksheet = worksheet;
        return start;
    }
    if (start.seed) {
        // Draws just the first problem of the seed, held to the kind if one was given. A kind
        // without a seed does not come this way: it goes on in start.kind, beside the example's
        // window and segment.
        const StepsProblem first = ProblemsOfSeed(*start.seed, 1, start.kind).front();
        start.window = first.window;
        start.segments = {first.segment};
        return start;
    }

    // A default StepsProblem supplies the example, and each half stands in separately: a window
    // given alone gets the example's segment, a segment alone its window.
    const StepsProblem example;
    start.window = example.window;
    if (windowText) {
        const WindowOrError window = ParseWindow(*windowText);
        if (const InputError *error = std::get_if<InputError>(&window))
            return Refuse("--window: " + InputErrorText(*error), false);
        start.window = std::get<GridWindow>(window);
        // Reading the text and fitting the field are separate checks, so four well-formed numbers
        // can still be refused here, with the allowed range in the message.
        if (!WindowOnField(start.window))
            return Refuse("--window: the window's corners must be nodes of the field: "
                              + RangeText(WindowCornerRange),
                          false);
    }
    for (std::size_t i = 0; i < segmentTexts.size(); ++i) {
        // Counted from 1, so a message about the second of several segments begins "--segment 2:
        // ".
        const std::string where = "--segment " + std::to_string(i + 1) + ": ";
        const SegmentOrError segment = ParseSegment(segmentTexts[i]);
        if (const InputError *error = std::get_if<InputError>(&segment))
            return Refuse(where + InputErrorText(*error), false);
        start.segments.push_back(std::get<GridSegment>(segment));
        if (!SegmentOnField(start.segments.back()))
            return Refuse(where + "the segment's ends must lie on the field: " + RangeText(SegmentEndRange),
                          false);
    }
    if (start.segments.empty())
        start.segments.push_back(example.segment);
    return start;
}

// Ranges, the worked example, the kinds and the worksheet limit come from the constants
// themselves, so the help follows when they change. The seed's limit and the default of 6 problems
// are written out as text and have to be kept in step by hand.
std::string StepsHelpText()
{
    const auto n = [](int value) { return std::to_string(value); };
    const auto sides = [&](const GridWindow &w) {
        return n(w.left) + "," + n(w.bottom) + "," + n(w.right) + "," + n(w.top);
    };
    const auto ends = [&](const GridSegment &s) {
        return n(s.p1.x) + "," + n(s.p1.y) + "," + n(s.p2.x) + "," + n(s.p2.y);
    };
    // The kinds' names, wrapped to the option column.
    std::string kinds, line;
    for (const ProblemKind kind : kProblemKinds) {
        // Index 8 has to be the last kind, the one without a comma after it; when kinds are added,
        // it must move along.
        const std::string name = std::string(ProblemKindName(kind)) + (kind == kProblemKinds[8] ? "" : ",");
        // Names wrap at 54 characters, which with the 25 spaces of indent makes lines of at most
        // 79. The 1 is for the space before the name: 40 + 1 + 13 = 54 still fits, one more starts
        // a new line.
        if (line.size() + 1 + name.size() > 54) {
            kinds += "                         " + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + name;
    }
    // The loop writes a line out only when the next name does not fit, so the last one is still
    // waiting here.
    kinds += "                         " + line + "\n";
    const GridRange &corner = WindowCornerRange, &end = SegmentEndRange;
    return "Usage: cyrusbeck-steps [--window=L,B,R,T] [--segment=x1,y1,x2,y2]...\n"
           "  or:  cyrusbeck-steps [--seed=N] [--kind=KIND] [--practice]\n"
           "  or:  cyrusbeck-steps --worksheet=FILE.pdf [--count=N] [--seed=N] [--kind=KIND]\n"
           "Shows the Cyrus-Beck clipping pass of a segment against a window step by step:\n"
           "the field with each edge's inner normal and the point where the segment's line\n"
           "meets it, the parameter line with t_enter and t_leave narrowing, and the table\n"
           "of W, D·N, W·N and t. In practice the student fills each row in, and every cell\n"
           "is checked, the usual mistakes named.\n"
           "\n"
           "Options:\n"
           "  --window=L,B,R,T       the window by its sides: left, bottom, right, top, with\n"
           "                         L <= R and B <= T; its corners must be nodes of the\n"
           "                         field: x from "
           + n(corner.left) + " to " + n(corner.right) + ", y from " + n(corner.bottom) + " to "
           + n(corner.top)
           + "\n"
             "  --segment=x1,y1,x2,y2  a segment by its ends, on the field: x from "
           + n(end.left) + " to " + n(end.right) + ",\n" + "                         y from " + n(end.bottom)
           + " to " + n(end.top)
           + "; may be repeated: the segments are\n"
             "                         stepped through in turn, then shown together\n"
             "  --practice             start in practice (with a window and segments, or a\n"
             "                         seed): the student fills each edge's row in and\n"
             "                         has it checked\n"
             "  --seed=N               draw the problem at random from the seed N, 0 to\n"
             "                         4294967295, instead of --window and --segment;\n"
             "                         Ctrl+N draws the next of the same seed\n"
             "  --kind=KIND            draw problems of one kind only:\n"
           + kinds
           + "  --worksheet=FILE.pdf   write a worksheet instead of opening the window: a page\n"
             "                         a problem drawn from the seed, with an empty table,\n"
             "                         then the answer key; needs no display\n"
             "  --count=N              the worksheet's problems, 1 to "
           + n(kMaxWorksheetProblems)
           + " (6 unless given)\n"
             "  -h, --help             print this help and exit\n"
             "  -v, --version          print the version and exit\n"
             "An option's value may also follow it as the next argument: --window "
           + sides(WorkedExampleWindow)
           + ".\n"
             "\n"
             "Without options it shows the worked example: window "
           + sides(WorkedExampleWindow) + " and segment\n" + ends(WorkedExampleSegment)
           + ". The window and the segment can also be placed on the field with the\n"
             "mouse (a drag, two clicks) or typed. Left, Right, Home, End, PageUp and PageDown\n"
             "move through the steps: Right after a segment's result goes on to the next\n"
             "segment, and End from a result to all segments together. Ctrl++ and Ctrl+-\n"
             "zoom the view by whole factors for a projector, Ctrl+0 sets it back; the zoom\n"
             "is kept for the next start. The same seed gives the same problems everywhere,\n"
             "in the window and on a worksheet.\n"
             "\n"
             "Exit status:\n"
             "  0  the window was closed, or the worksheet written\n"
             "  1  no display could be opened, or the output or the worksheet could not be\n"
             "     written\n"
             "  2  the command line was refused\n";
}
