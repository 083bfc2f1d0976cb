/*
 * Turns the program's arguments into either a StepsStart to run from or a StepsExit that holds a
 * status and the text to print; it writes nothing itself. ReadGiven sorts the options into raw
 * texts, ReadProblemSource reads those for random problems and worksheets, and ReadProblem reads a
 * typed window and segments. The last two fill the same StepsStart in that order, and the first
 * refusal ends the reading and is passed up unchanged. ReadProblem runs only where neither a
 * worksheet nor a seed is given, and by then ReadProblemSource has refused a typed window or
 * segment beside any option that draws at random.
 */
#include "StepsCommandLine.h"

#include "Problem.h"
#include "reading/CommandLine.h"
#include "reading/Digits.h"
#include "reading/Version.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// Used for the error prefix, the hint and the version line. StepsHelpText spells the same name out
// in its text, so a rename has to be made there as well.
constexpr const char *kName = "cyrusbeck-steps";

std::string RangeText(const GridRange &r)
{
    return "x from " + std::to_string(r.left) + " to " + std::to_string(r.right) + " and y from "
           + std::to_string(r.bottom) + " to " + std::to_string(r.top);
}

// Builds the exit for a refused command line: status 2, nothing for the output, the message for
// the error stream. With usage set, a line pointing to the help follows, as for options that
// clash; without it the message stands alone, as for an unknown kind, where the message already
// lists the kinds.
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
    // hi must not be negative, since it is passed on as an unsigned limit.
    const Digits digits = ReadDigits(text, std::uint64_t(hi));
    // Digits have to fill the whole text: for "12a" the run is 2 long and the text 3, so it is
    // refused. An empty text has no digits and is refused too, and digits that yield no value
    // count as out of range. Only lo is left to compare, as a signed number.
    if (digits.length == 0 || digits.length != text.size() || !digits.value
        || std::int64_t(*digits.value) < lo)
        return std::nullopt;
    return std::int64_t(*digits.value);
}

std::string KindList()
{
    std::string list;
    // Takes the kinds from kProblemKinds in its order, so a kind added there appears in this
    // message without a change here.
    for (const ProblemKind kind : kProblemKinds)
        list += (list.empty() ? "" : ", ") + std::string(ProblemKindName(kind));
    return list;
}

// --kind's value: one kind ("crossing", its count 0), or kinds by count ("crossing:3,inside:2")
// that make a sheet of at most kMaxWorksheetProblems.
std::variant<std::vector<KindCount>, StepsExit> ReadKinds(const std::string &text)
{
    // Shared by both forms of the value, the single name and the list, so that a misspelt kind
    // gets the same answer in either.
    const auto unknown = [](const std::string &name) {
        return Refuse("--kind: no kind '" + name + "'; the kinds are " + KindList(), false);
    };
    // A colon or a comma anywhere makes the value a list; without either, the whole text is one
    // name.
    if (text.find_first_of(":,") == std::string::npos) {
        const std::optional<ProblemKind> kind = ProblemKindNamed(text);
        if (!kind)
            return unknown(text);
        // Count 0 marks a kind given without a count. It cannot be confused with a typed count,
        // because the list below accepts none under 1; ReadProblemSource tells the two forms apart
        // by it.
        return std::vector<KindCount>{{kind, 0}};
    }
    std::vector<KindCount> mix;
    int total = 0;
    // The bound includes text.size() so that an empty item after a trailing comma is still read,
    // and refused for want of a count. "crossing:3,inside:2" is 19 characters long: the first item
    // ends at 10 and from becomes 11, the second ends at 19 and from becomes 20, which ends the
    // loop.
    for (std::size_t from = 0; from <= text.size();) {
        // With no comma left, find gives npos, and min turns that into the end of the text, so the
        // last item needs no case of its own.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string item = text.substr(from, comma - from);
        from = comma + 1;
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos)
            return Refuse("--kind: '" + item + "' needs its count, as in crossing:3", false);
        // The item is split at its first colon. In "crossing:3:4" the count's text is therefore
        // "3:4", which is refused as not a whole number.
        const std::optional<ProblemKind> kind = ProblemKindNamed(item.substr(0, colon));
        if (!kind)
            return unknown(item.substr(0, colon));
        const std::string countText = item.substr(colon + 1);
        const std::optional<std::int64_t> count = WholeNumber(countText, 1, kMaxWorksheetProblems);
        if (!count)
            return Refuse("--kind: " + item.substr(0, colon) + ": '" + countText
                              + "' is not a whole number from 1 to " + std::to_string(kMaxWorksheetProblems),
                          false);
        total += int(*count);
        // A kind may come more than once: each item stays an entry of its own, in the order typed,
        // because the problems are drawn in the mix's order.
        mix.push_back({kind, int(*count)});
    }
    // Each count alone may reach the limit, so the sum needs its own check: 60 and 50 both pass
    // above, but make 110 and are refused.
    if (total > kMaxWorksheetProblems)
        return Refuse("--kind: the counts make " + std::to_string(total) + " problems; a sheet has at most "
                          + std::to_string(kMaxWorksheetProblems),
                      false);
    return mix;
}

// The command line as given: each option's text, not yet read.
struct Given
{
    // An empty optional means that the option was not given, which differs from one given with an
    // empty text: --worksheet= and --key= are refused later for lacking a file name.
    std::optional<std::string> window, polygon, seed, kind, level, shape, worksheet, count, variants, key;
    std::vector<std::string> segments;
    bool help = false, version = false, practice = false, noKey = false;
};

// Matches options to their slots by name and reads none of the values, so the rules on how often
// an option may come are all kept here, and those on what a value may be are left to the later
// functions.
std::variant<Given, StepsExit> ReadGiven(const std::vector<std::string> &arguments)
{
    // The flag says whether an option takes a value; the code below dereferences the value of
    // --segment on the strength of it. A new option needs an entry here and also one in once or
    // flags, or it would be accepted and have no effect.
    static const std::vector<OptionSpec> table{
        {"window", true},   {"polygon", true}, {"segment", true}, {"practice", false}, {"seed", true},
        {"kind", true},     {"level", true},   {"shape", true},   {"worksheet", true}, {"count", true},
        {"variants", true}, {"key", true},     {"no-key", false}, {"help", false},     {"version", false},
    };
    // An error found at this stage comes before everything else, --help included, since nothing
    // has been sorted yet.
    const auto options = ReadOptions(arguments, table);
    if (const UsageError *error = std::get_if<UsageError>(&options))
        return Refuse(error->message, true);
    Given given;
    const std::pair<const char *, std::optional<std::string> *> once[] = {
        {"window", &given.window},       {"polygon", &given.polygon},
        {"seed", &given.seed},           {"kind", &given.kind},
        {"level", &given.level},         {"shape", &given.shape},
        {"worksheet", &given.worksheet}, {"count", &given.count},
        {"variants", &given.variants},   {"key", &given.key},
    };
    const std::pair<const char *, bool *> flags[] = {{"practice", &given.practice},
                                                     {"help", &given.help},
                                                     {"version", &given.version},
                                                     {"no-key", &given.noKey}};
    for (const GivenOption &option : std::get<std::vector<GivenOption>>(options)) {
        // The one option with a value that may be repeated; the order typed is the order the
        // segments are walked in.
        if (option.name == "segment")
            given.segments.push_back(*option.value);
        // Or-ing keeps a flag set by an earlier option while later ones pass through the loop.
        // Repeating a flag is therefore harmless and not refused.
        for (const auto &[name, flag] : flags)
            *flag = *flag || option.name == name;
        for (const auto &[name, slot] : once) {
            if (option.name != name)
                continue;
            const bool window = option.name == "window" || option.name == "polygon";
            // --window and --polygon fill different slots but name the same thing, so either one
            // after the other counts as a second window. The check has to come before the slot is
            // filled, or the first use would refuse itself.
            if (*slot || (window && (given.window || given.polygon)))
                return Refuse(window ? "the window is given twice" : "--" + option.name + " is given twice",
                              true);
            *slot = option.value;
        }
    }
    return given;
}

// A worksheet's variants and its key: a refusal, or nothing.
std::optional<StepsExit> ReadClassSet(const Given &given, StepsStart &start)
{
    // These three mean something only for a worksheet. They are checked before any value is read,
    // so --variants=abc without --worksheet is told about the missing worksheet and not about the
    // number.
    for (const auto &[name, given_] :
         {std::pair{"--variants", bool(given.variants)}, std::pair{"--key", bool(given.key)},
          std::pair{"--no-key", given.noKey}})
        if (given_ && !given.worksheet)
            return Refuse(std::string(name) + " goes with --worksheet", true);
    if (given.variants) {
        const std::optional<std::int64_t> variants = WholeNumber(*given.variants, 1, kMaxVariants);
        if (!variants)
            return Refuse("--variants: '" + *given.variants + "' is not a whole number from 1 to "
                              + std::to_string(kMaxVariants),
                          false);
        start.variants = int(*variants);
    }
    if (given.key && given.noKey)
        return Refuse("--key and --no-key do not go together", true);
    // An empty name is caught before the comparison with the worksheet's name, so the message
    // speaks of the missing name.
    if (given.key && given.key->empty())
        return Refuse("--key needs the name of the PDF file to write", true);
    if (given.key && given.worksheet && *given.key == *given.worksheet)
        return Refuse("--key: the key needs a file of its own, not the worksheet's", false);
    start.key = given.key;
    start.noKey = given.noKey;
    return std::nullopt;
}

// The problems drawn at random: the seed, the kind and the worksheet's count; a refusal, or nothing.
std::optional<StepsExit> ReadProblemSource(const Given &given, StepsStart &start)
{
    if (given.seed) {
        // The upper bound is the largest 32-bit unsigned number, so the cast below keeps the value
        // exactly.
        const std::optional<std::int64_t> seed = WholeNumber(*given.seed, 0, 4294967295LL);
        if (!seed)
            return Refuse("--seed: '" + *given.seed + "' is not a whole number from 0 to 4294967295", false);
        start.seed = std::uint32_t(*seed);
    }
    std::vector<KindCount> mix;
    if (given.kind) {
        const auto kinds = ReadKinds(*given.kind);
        if (const StepsExit *refused = std::get_if<StepsExit>(&kinds))
            return *refused;
        mix = std::get<std::vector<KindCount>>(kinds);
        // One entry with count 0 is the plain form, "crossing", which also works without a
        // worksheet. "crossing:3" is a single entry too, but its count makes it a mix, and it goes
        // to the branches below.
        if (mix.size() == 1 && mix[0].count == 0)
            start.kind = mix[0].kind;
        else if (!given.worksheet)
            return Refuse("--kind: a mix of kinds by count goes with --worksheet", true);
        else if (given.count)
            return Refuse("--count does not go with a mix of kinds by count: their counts make the sheet's",
                          true);
    }
    if (given.level) {
        const std::optional<ProblemLevel> level = ProblemLevelNamed(*given.level);
        if (!level)
            return Refuse("--level: no level '" + *given.level + "'; the levels are plain and tricky", false);
        start.level = *level;
    }
    if (given.shape) {
        const std::optional<WindowShape> shape = WindowShapeNamed(*given.shape);
        if (!shape)
            return Refuse("--shape: no shape '" + *given.shape
                              + "'; the shapes are rectangle, triangle and polygon",
                          false);
        start.shape = *shape;
    }
    // Refused before its value is read, and before the sheet is filled, so below this point a
    // count implies a worksheet.
    if (given.count && !given.worksheet)
        return Refuse("--count goes with --worksheet", true);
    // The kind has to be read by now, because start.kind goes into the sheet. --count=10 with
    // --kind=crossing makes one entry of 10 crossings; without --kind the entry has no kind, which
    // means each kind in turn.
    if (given.count) {
        const std::optional<std::int64_t> count = WholeNumber(*given.count, 1, kMaxWorksheetProblems);
        if (!count)
            return Refuse("--count: '" + *given.count + "' is not a whole number from 1 to "
                              + std::to_string(kMaxWorksheetProblems),
                          false);
        start.sheet = {{start.kind, int(*count)}};
    } else if (!mix.empty() && mix[0].count > 0) {
        start.sheet = mix;
    } else {
        // Sets only the kind and keeps the count that the entry already has, which relies on
        // StepsStart beginning with a sheet of at least one entry.
        start.sheet[0].kind = start.kind;
    }
    // Picks one option to name in the refusal, the first of this order that was given: with --seed
    // and --kind beside --window, the message names --seed. Null means that nothing asks for a
    // random problem, and only then may a window or segment be typed.
    const char *atRandom = given.worksheet ? "--worksheet"
                           : given.seed    ? "--seed"
                           : given.kind    ? "--kind"
                           : given.level   ? "--level"
                           : given.shape   ? "--shape"
                                           : nullptr;
    if (atRandom && (given.window || given.polygon || !given.segments.empty()))
        return Refuse(
            std::string(atRandom)
                + " draws its problems at random: --window, --polygon and --segment do not go with it",
            true);
    if (given.worksheet && given.worksheet->empty())
        return Refuse("--worksheet needs the name of the PDF file to write", true);
    // Comes last, so a fault in the seed, kind, level, shape or count is reported ahead of one in
    // the variants or the key.
    return ReadClassSet(given, start);
}

// The window and the segments typed on the command line, or the worked example's; a refusal, or
// nothing.
std::optional<StepsExit> ReadProblem(const Given &given, StepsStart &start)
{
    // A default Problem serves as the worked example. Its window is set first and replaced if one
    // is typed; its segment is added at the end only if none is. The two are independent: --window
    // alone keeps the example's segment, and --segment alone keeps its window.
    const Problem example;
    start.window = example.window;
    // A window read either way (a WindowOrError or a PolygonOrError), then on the field.
    const auto take = [&start](const std::string &option, const auto &read,
                               const std::string &points) -> std::optional<StepsExit> {
        if (const InputError *error = std::get_if<InputError>(&read))
            return Refuse(option + ": " + InputErrorText(*error), false);
        // Takes the window by position, so that the same code serves both result types; each must
        // hold its window as the first alternative. start is written before the field check, which
        // does no harm, as a refusal discards it.
        start.window = std::get<0>(read);
        if (!WindowOnField(start.window))
            return Refuse(option + ": the window's " + points
                              + " must be nodes of the field: " + RangeText(WindowCornerRange),
                          false);
        return std::nullopt;
    };
    if (given.window) {
        // At most one of this block and the next runs, because ReadGiven refuses --window and
        // --polygon together.
        if (std::optional<StepsExit> refused = take("--window", ParseWindow(*given.window), "corners"))
            return refused;
    }
    if (given.polygon) {
        if (std::optional<StepsExit> refused = take("--polygon", ParsePolygon(*given.polygon), "vertices"))
            return refused;
    }
    for (std::size_t i = 0; i < given.segments.size(); ++i) {
        // Numbered from 1 in the order typed, so that a refusal tells which of several segments is
        // meant.
        const std::string where = "--segment " + std::to_string(i + 1) + ": ";
        const SegmentOrError segment = ParseSegment(given.segments[i]);
        if (const InputError *error = std::get_if<InputError>(&segment))
            return Refuse(where + InputErrorText(*error), false);
        start.segments.push_back(std::get<GridSegment>(segment));
        if (!SegmentOnField(start.segments.back()))
            return Refuse(where + "the segment's ends must lie on the field: " + RangeText(SegmentEndRange),
                          false);
    }
    // Leaves at least one segment in start.segments, which StepWalk requires of the segments it
    // walks over.
    if (start.segments.empty())
        start.segments.push_back(example.segment);
    return std::nullopt;
}

} // namespace

std::variant<StepsStart, StepsExit> ParseStepsCommandLine(const std::vector<std::string> &arguments)
{
    const auto read = ReadGiven(arguments);
    if (const StepsExit *exit = std::get_if<StepsExit>(&read))
        return *exit;
    const Given &given = std::get<Given>(read);
    // Answered before any value is read, so --help beside a bad --kind still prints the help. With
    // both --help and --version, the help wins.
    if (given.help)
        return StepsExit{0, StepsHelpText(), {}};
    if (given.version)
        return StepsExit{0, VersionLine(kName) + "\n", {}};

    StepsStart start;
    start.practice = given.practice;
    // Runs for every command line, even without random options, because this is where typed
    // geometry beside such options is refused.
    if (const std::optional<StepsExit> refused = ReadProblemSource(given, start))
        return *refused;
    if (given.worksheet) {
        // Returns without drawing anything: the seed may still be unset here, and start.window and
        // start.segments keep the values that StepsStart begins with.
        start.worksheet = given.worksheet;
        return start;
    }
    if (start.seed) {
        // Asks for one problem, so front() has an element to return. The same kind, level and
        // shape are passed on as were read, and for a single kind this is also the first problem
        // of any longer run from the same seed.
        const Problem first = ProblemsOfSeed(*start.seed, 1, start.kind, start.level, start.shape).front();
        start.window = first.window;
        start.segments = {first.segment};
        return start;
    }
    // Also reached with --kind, --level or --shape but no seed. Nothing was typed in that case, so
    // start holds the worked example along with the options read.
    if (const std::optional<StepsExit> refused = ReadProblem(given, start))
        return *refused;
    return start;
}

std::string StepsHelpText()
{
    // The limits and the worked example are put in from the constants that the checks use, so the
    // help cannot drift from what is accepted.
    const auto n = [](int value) { return std::to_string(value); };
    const auto sides = [&](const GridWindow &w) {
        return n(w.left) + "," + n(w.bottom) + "," + n(w.right) + "," + n(w.top);
    };
    // The same form as --segment takes, so the ends shown can be typed back as they stand.
    const auto ends = [&](const GridSegment &s) {
        return n(s.p1.x) + "," + n(s.p1.y) + "," + n(s.p2.x) + "," + n(s.p2.y);
    };
    // The kinds by name, each with its meaning.
    std::string kinds;
    for (const ProblemKind kind : kProblemKinds) {
        const std::string name = ProblemKindName(kind);
        // Pads the name to 19 characters so that the meanings line up: "crossing" has 8 and gets
        // 11 spaces, "half-pixel" has 10 and gets 9. A kind's name must not be longer than 19,
        // since the subtraction is unsigned and would wrap round to a huge number of spaces.
        kinds += "  " + name + std::string(19 - name.size(), ' ') + ProblemKindMeaning(kind) + "\n";
    }
    const GridRange &corner = WindowCornerRange, &end = SegmentEndRange;
    return "Usage: cyrusbeck-steps [--window=L,B,R,T] [--segment=x1,y1,x2,y2]...\n"
           "  or:  cyrusbeck-steps --polygon=x1,y1,x2,y2,x3,y3,... [--segment=...]...\n"
           "  or:  cyrusbeck-steps [--seed=N] [--kind=KIND] [--level=LEVEL] [--shape=SHAPE]\n"
           "                       [--practice]\n"
           "  or:  cyrusbeck-steps --worksheet=FILE.pdf [--count=N] [--seed=N] [--kind=KIND]\n"
           "                       [--level=LEVEL] [--shape=SHAPE] [--variants=N]\n"
           "                       [--key=FILE.pdf|--no-key]\n"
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
             "  --polygon=x1,y1,...    a convex window by its 3 to 8 vertices, in either\n"
             "                         order, each a node of the field as a corner is; V1\n"
             "                         is the first, and the others follow it clockwise\n"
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
             "  --kind=KIND            draw problems of one kind only (the kinds are below);\n"
             "                         on a worksheet also kinds by count, in that order,\n"
             "                         which make its count: --kind=crossing:3,inside:2\n"
             "  --level=LEVEL          plain (unless given): no end on an edge's line, no\n"
             "                         corner crossed and no segment on an edge's line,\n"
             "                         unless the kind is about one; tricky: a problem of\n"
             "                         the kind that has one of those on purpose\n"
             "  --shape=SHAPE          the window the problems are drawn on: rectangle (unless\n"
             "                         given), triangle, or polygon, a convex one of 4 to 8\n"
             "                         vertices; every kind below is drawn on every shape\n"
             "  --worksheet=FILE.pdf   write a worksheet instead of opening the window: a page\n"
             "                         a problem drawn from the seed, no two the same, with\n"
             "                         an empty table, then the answer key; needs no display\n"
             "  --count=N              the worksheet's problems, 1 to "
           + n(kMaxWorksheetProblems)
           + " (6 unless given)\n"
             "  --variants=N           a class set: N sheets, 1 to "
           + n(kMaxVariants)
           + ", one a student, each of\n"
             "                         its own problems, numbered from 1 and the same for\n"
             "                         the same seed\n"
             "  --key=FILE.pdf         write the answer key to a file of its own; both files\n"
             "                         are written whole or neither is\n"
             "  --no-key               leave the answer key out\n"
             "  -h, --help             print this help and exit\n"
             "  -v, --version          print the version and exit\n"
             "An option's value may also follow it as the next argument: --window "
           + sides(WorkedExampleWindow)
           + ".\n"
             "\n"
             "Without options it shows the worked example: window "
           + sides(WorkedExampleWindow) + " and segment\n" + ends(WorkedExampleSegment)
           + ". The window and the segment can also be placed on the field with the\n"
             "mouse (a drag, two clicks; Ctrl+G places a polygon a vertex a click) or typed\n"
             "(four numbers a rectangle's sides, more a polygon's vertices). Left, Right,\n"
             "Home, End, PageUp and PageDown move through the steps: Right after a segment's\n"
             "result goes on to the next segment, and End from a result to all segments\n"
             "together. Ctrl++ and Ctrl+- zoom the view by whole factors for a projector,\n"
             "Ctrl+0 sets it back; the zoom is kept for the next start. The same seed gives\n"
             "the same problems everywhere, in the window and on a worksheet.\n"
             "\n"
             "Kinds:\n"
           + kinds
           + "\n"
             "Exit status:\n"
             "  0  the window was closed, or the worksheet written\n"
             "  1  no display could be opened, or the output or the worksheet could not be\n"
             "     written\n"
             "  2  the command line was refused\n";
}
