// cyrusbeck-trace as a whole: command lines and inputs with the status, standard error and standard
// output each must give, run in process; then the real program as a process, for what only a
// process shows (a full disk, a closed output, a reader that goes away).
#include "trace/TraceRun.h"
#include "reading/Version.h"
#include "support/Emulator.h"
#include "trace/TraceOptions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace {

// Standard output kept in a string; it can be told to fail from a given write on, as a full disk
// does.
class StringOutput final : public TraceOutput
{
public:
    explicit StringOutput(int failFromWrite = -1)
        : failFrom_(failFromWrite)
    {}
    bool Write(std::string_view text) override
    {
        // The count moves only when a failing point was given, since the test of failFrom_ comes
        // first and cuts the rest off. With failFrom_ 1 the first call compares 0 with 1 and is
        // kept, and the second compares 1 with 1 and fails, leaving writes_ at 2. A refused write
        // is therefore counted, but its text is not kept.
        if (failFrom_ >= 0 && writes_++ >= failFrom_)
            return false;
        text_ += text;
        return true;
    }
    // Succeeds as long as the next write would. With failFrom_ 1 a flush fails once one write has
    // been made, even though that write was kept; with failFrom_ 0 it fails from the start.
    bool Flush() override { return failFrom_ < 0 || writes_ < failFrom_; }
    // A fixed text, which the failing-write tests expect at the end of the program's own message.
    std::string Failure() const override { return "No space left on device"; }
    const std::string &text() const { return text_; }
    int writes() const { return writes_; }

private:
    int failFrom_;
    int writes_ = 0;
    std::string text_;
};

struct Ran
{
    int status;
    std::string out, err;
};

// Runs the whole command line against strings. The default input is a standard input that ends at
// once, and the output here has no failing point, so writes and flushes succeed.
Ran RunInProcess(const std::vector<std::string> &arguments, const std::string &input = {})
{
    std::istringstream in(input);
    StringOutput out;
    std::ostringstream err;
    const int status = RunTrace(arguments, in, out, err);
    return Ran{status, out.text(), err.str()};
}

// Must stay above kCases. Both are built at start-up, in the order they stand in this file, and
// the table joins this string into many of its expected errors.
const std::string kTry = "Try 'cyrusbeck-trace --help'.\n";

// One command line with what it must give. The status and standard error are compared whole, so
// one message too many fails the case; standard output is only searched for parts.
struct Case
{
    const char *name;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string err;
    std::vector<std::string> outHas; // each must stand in standard output; none means it is empty
};

// The worked example: the segment (-5, -4) -> (7, 5) enters the window at x = -2, a quarter of the
// way along, where y = -1.75, and leaves at x = 4, three quarters along, where y = 2.75. A grid
// step is 30 pixels and the origin lies at pixel (300, 270), with y growing downwards, so the ends
// fall at y 322.5 and 187.5. They are expected as 322 and 188: both halves go to the even
// neighbour.
const Case kCases[] = {
    {"OptionsAndTheirValues",
     {"--window=-2,-2,4,3", "--segment=-5,-4,7,5", "--segment", "-6,5,-3,6"},
     "",
     0,
     "",
     {"Segment (-5, -4) -> (7, 5)", "pixels:  (240, 322) -> (420, 188)", "\n\nSegment (-6, 5) -> (-3, 6)"}},
    {"StandardInputWithBlankLines",
     {"--window", "-2 -2 4 3"},
     "-5,-4,7,5\n\n  \n-6 5 -3 6\n",
     0,
     "",
     {"Segment (-5, -4)", "Segment (-6, 5)"}},
    {"WindowsLineEnds", {"--window=-2,-2,4,3"}, "-5,-4,7,5\r\n-6,5,-3,6\r\n", 0, "", {"Segment (-6, 5)"}},
    {"ByteOrderMarkAtTheStart",
     {"--window=-2,-2,4,3"},
     "\xEF\xBB\xBF-5,-4,7,5\n",
     0,
     "",
     {"Segment (-5, -4)"}},
    {"ByteOrderMarkLaterIsRefused",
     {"--window=-2,-2,4,3"},
     "-5,-4,7,5\n\xEF\xBB\xBF-6,5,-3,6\n",
     2,
     "cyrusbeck-trace: line 2: x1 is not written as a whole number in digits: '\\xef\\xbb\\xbf-6'\n",
     {"Segment (-5, -4)"}},
    {"SegmentsReplaceStandardInput",
     {"--window=-2,-2,4,3", "--segment=-5,-4,7,5"},
     "-6,5,-3,6\n",
     0,
     "",
     {"Segment (-5, -4)"}},
    {"ABadLineGetsOneLineAndTheOthersAreStillAnswered",
     {"--window=-2,-2,4,3"},
     "1,2,3\n-6,5,-3,6\n",
     2,
     "cyrusbeck-trace: line 1: expected 4 numbers (x1, y1, x2, y2), found 3\n",
     {"Segment (-6, 5)"}},
    {"ABadSegmentOption",
     {"--window=-2,-2,4,3", "--segment=1,2,3,4", "--segment=1,2"},
     "",
     2,
     "cyrusbeck-trace: --segment 2: expected 4 numbers (x1, y1, x2, y2), found 2\n",
     {"Segment (1, 2)"}},
    {"WindowMissing",
     {"--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: the window is missing: --window=L,B,R,T or --polygon=x1,y1,x2,y2,x3,y3,...\n" + kTry,
     {}},
    {"WindowOutOfOrder",
     {"--window=4,-2,-2,3", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: --window: left 4 is right of right -2\n",
     {}},
    {"WindowOutOfRange",
     {"--window=-2,-2,4,99999999999", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: --window: top is outside -1000000..1000000: '99999999999'\n",
     {}},
    {"WindowTwice",
     {"--window=-2,-2,4,3", "--window=0,0,1,1", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: the window is given twice\n" + kTry,
     {}},
    {"ARectangleAndAPolygonAreTwoWindows",
     {"--window=-2,-2,4,3", "--polygon=0,0,1,1,2,0", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: the window is given twice\n" + kTry,
     {}},
    {"APolygonGivenClockwise",
     {"--polygon=-3,-2,-4,2,0,4,4,2,3,-2", "--segment=-5,-1,5,3"},
     "",
     0,
     "",
     {"window: polygon of 5 vertices, clockwise as given\n", "V5 = (3, -2)   N5 = (-4, 1)\n",
      "  4     (-9, -3)  -36  30   0.8333333333333334 (5/6)    leaving: t_leave := t\n",
      "pixels:  (198, 281) -> (400, 200)"}},
    {"APolygonGivenTheOtherWayIsTurnedFromItsFirstVertex",
     {"--polygon=-3,-2,3,-2,4,2,0,4,-4,2", "--segment=-5,-1,5,3"},
     "",
     0,
     "",
     {"given counter-clockwise, taken clockwise from the first\n", "V1 = (-3, -2)  N1 = (0, 6)\n",
      "V2 = (-4, 2)   N2 = (4, 1)\n", "pixels:  (198, 281) -> (400, 200)"}},
    {"APolygonOnALine",
     {"--polygon=-2,0,1,0,4,0", "--segment=-5,0,7,0", "--segment=0,-1,0,1"},
     "",
     0,
     "",
     {"polygon of 3 vertices on one line, as given\n", "The window has no area: its vertices lie on one line",
      "pixels:  (150, 270) -> (510, 270)", "not visible"}},
    {"APolygonThatIsNotConvex",
     {"--polygon=0,0,4,0,4,4,2,1,0,4", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: --polygon: the polygon is not convex: its outline turns the other way at vertex 4 "
     "(2, 1)\n",
     {}},
    {"APolygonThatTurnsBack",
     {"--polygon=0,0,4,0,2,0,2,3", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: --polygon: the polygon's outline turns back along itself at vertex 2 (4, 0)\n",
     {}},
    {"AStarCrossesItself",
     {"--polygon=0,0,5,2,1,4,4,-1,2,5", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: --polygon: the polygon's outline crosses itself\n",
     {}},
    {"APolygonOfTooManyVertices",
     {"--polygon=0,0,0,1,1,2,2,3,3,3,4,2,4,1,3,0,2,-1", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: --polygon: expected 3 to 8 vertices, two numbers (x, y) each, found 18\n",
     {}},
    {"APolygonVertexOutOfRange",
     {"--polygon=0,0,0,1,1,2000000", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: --polygon: y3 is outside -1000000..1000000: '2000000'\n",
     {}},
    {"UnknownOption",
     {"--window=-2,-2,4,3", "--frobnicate=3"},
     "",
     2,
     "cyrusbeck-trace: unknown option '--frobnicate'\n" + kTry,
     {}},
    {"LongOptionWithOneDash",
     {"-window=-2,-2,4,3"},
     "",
     2,
     "cyrusbeck-trace: unknown option '-window=-2,-2,4,3': did you mean --window?\n" + kTry,
     {}},
    {"UnknownShortOption", {"-x"}, "", 2, "cyrusbeck-trace: unknown option '-x'\n" + kTry, {}},
    {"HelpAllIsNotOffered",
     {"--help-all"},
     "",
     2,
     "cyrusbeck-trace: unknown option '--help-all'\n" + kTry,
     {}},
    {"UnexpectedArgument",
     {"--window=-2,-2,4,3", "1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: unexpected argument '1,2,3,4'\n" + kTry,
     {}},
    {"ValueMissing", {"--window"}, "", 2, "cyrusbeck-trace: option --window needs a value\n" + kTry, {}},
    {"AnOptionIsNoValue",
     {"--window", "--segment=1,2,3,4"},
     "",
     2,
     "cyrusbeck-trace: option --window needs a value\n" + kTry,
     {}},
    {"TheEndOfOptionsIsNoValue",
     {"--window=-2,-2,4,3", "--segment", "--"},
     "",
     2,
     "cyrusbeck-trace: option --segment needs a value\n" + kTry,
     {}},
    {"ANegativeNumberIsAValue",
     {"--window", "-2,-2,4,3", "--segment", "-5,-4,7,5"},
     "",
     0,
     "",
     {"Segment (-5, -4)"}},
    {"TheOptionsEndAtTwoDashes",
     {"--window=-2,-2,4,3", "--segment=-5,-4,7,5", "--"},
     "",
     0,
     "",
     {"Segment (-5, -4)"}},
    {"NothingIsTakenAfterTheOptionsEnd",
     {"--window=-2,-2,4,3", "--", "--segment=-5,-4,7,5"},
     "",
     2,
     "cyrusbeck-trace: unexpected argument '--segment=-5,-4,7,5'\n" + kTry,
     {}},
    {"ValueWhereNoneIsTaken",
     {"--window=-2,-2,4,3", "--json=yes"},
     "",
     2,
     "cyrusbeck-trace: option --json takes no value\n" + kTry,
     {}},
    {"Help",
     {"--help"},
     "",
     0,
     "",
     {"Usage: cyrusbeck-trace --window=L,B,R,T", "from -1000000 to 1000000",
      "may be repeated, and then\n                         standard input is not read",
      "Exit status:\n  0  every segment was answered\n  1  the input could not be read or the output could "
      "not "
      "be written\n  2  "}},
    {"HelpWinsOverAMissingWindow", {"-h"}, "", 0, "", {"Usage: "}},
    {"HelpSaysTheRulesAndGivesAnExample",
     {"--help"},
     "",
     0,
     "",
     {"with L <= R and B <= T", "next argument: --window -2,-2,4,3", "blank lines are skipped",
      "its \"input\"\n                         is the segment's --segment or line of standard input",
      "Examples:\n  cyrusbeck-trace --window=-2,-2,4,3 --segment=-5,-4,7,5\n"}},
    {"Version", {"--version"}, "", 0, "", {std::string("cyrusbeck-trace ") + ProgramVersion() + "\n"}},
    {"WindowWithNoArea",
     {"--window=3,-2,3,5", "--segment=3,-10,3,20"},
     "",
     0,
     "",
     {"The window has no area: edges 1 and 3", "pixels:  (390, 570) -> (390, -330)"}},
};

TEST(traceRun, CommandLinesAndInputs)
{
    for (const Case &c : kCases) {
        // Names the case in a failure's message, since all of them share the same few checks.
        SCOPED_TRACE(c.name);
        const Ran ran = RunInProcess(c.arguments, c.input);
        EXPECT_EQ(ran.status, c.status);
        EXPECT_EQ(ran.err, c.err);
        // An empty list is a check of its own: the command line must be refused before anything
        // reaches standard output. Without this branch the loop below would pass such a case
        // whatever was printed.
        if (c.outHas.empty()) {
            EXPECT_EQ(ran.out, "");
        }
        for (const std::string &part : c.outHas)
            EXPECT_NE(ran.out.find(part), std::string::npos) << part << "\nin:\n" << ran.out;
    }
    // The table only looks for pieces of the help; this holds the printed text to the whole of it,
    // with nothing before or after.
    EXPECT_EQ(RunInProcess({"--help"}).out, TraceHelpText());
    EXPECT_EQ(TraceHelpText().find("help-all"), std::string::npos);
    // A terminal of 80 columns shows every line of the help whole (counted in characters, not bytes).
    std::istringstream help(TraceHelpText());
    // getline drops the line end, so the 80 counts only what is shown. Decoding to QString first
    // makes a letter of several UTF-8 bytes count once.
    for (std::string line; std::getline(help, line);)
        EXPECT_LE(QString::fromStdString(line).size(), 80) << line;
}

// A stream whose reading fails, as reading a directory or a closed descriptor does.
class FailingInput final : public std::streambuf
{
public:
    explicit FailingInput(std::string before)
        : before_(std::move(before))
    {
        // The readable area is before_'s own storage, so the string must be in place first and
        // must not change while the stream is in use. Reading runs through these characters and
        // then asks underflow() for more.
        setg(before_.data(), before_.data(), before_.data() + before_.size());
    }

protected:
    // Called once the given text is used up. The istream catches the exception and sets its bad
    // bit; returning end-of-file instead would look like an input that simply ended.
    int_type underflow() override
    {
        // The reason for the failure travels in errno, where a real failed read leaves it. EIO is
        // what becomes "Input/output error" in the expected message.
        errno = EIO;
        throw std::ios_base::failure("read error");
    }

private:
    std::string before_;
};

// A failed read is reported as a failed write is: after the answers so far, one line and status 1,
// whatever was refused before it.
TEST(traceRun, AFailedReadIsReported)
{
    for (bool json : {false, true}) {
        // Both lines are complete, so the first is answered and the second refused before the
        // third read fails.
        FailingInput failing("-5,-4,7,5\n1,2\n");
        std::istream in(&failing);
        StringOutput out;
        std::ostringstream err;
        std::vector<std::string> arguments{"--window=-2,-2,4,3"};
        if (json)
            arguments.push_back("--json");
        // The refused line alone would give status 2; the failed read outranks it.
        EXPECT_EQ(RunTrace(arguments, in, out, err), 1);
        EXPECT_NE(out.text().find(json ? "{\"input\":1," : "Segment (-5, -4)"), std::string::npos)
            << out.text();
        // The whole of standard error in order: the refusal comes first, the read error last, and
        // nothing follows it.
        EXPECT_EQ(err.str(), "cyrusbeck-trace: line 2: expected 4 numbers (x1, y1, x2, y2), found 2\n"
                             "cyrusbeck-trace: cannot read the input: Input/output error\n");
    }
}

// With --json, output line k answers input k, a refused one with its error in its place.
TEST(traceRun, JsonLinesAnswerTheirInputs)
{
    const Ran ran = RunInProcess({"--window=-2,-2,4,3", "--json"}, "-5,-4,7,5\n\n1,2,3\n-6 5 -3 6\n");
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, "cyrusbeck-trace: line 3: expected 4 numbers (x1, y1, x2, y2), found 3\n");
    std::istringstream lines(ran.out);
    std::vector<QJsonObject> objects;
    for (std::string line; std::getline(lines, line);) {
        QJsonParseError error{};
        // Text that does not parse gives an empty object here, and the check on the next line then
        // stops the test and shows the line.
        objects.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line), &error).object());
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
    }
    // Fatal on purpose: the checks below index three objects, and with fewer they would read past
    // the end.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["input"].toInt(), 1);
    EXPECT_EQ(objects[0]["segment"].toObject()["x1"].toInt(), -5);
    EXPECT_EQ(objects[1]["input"].toInt(), 3);
    EXPECT_EQ(objects[1]["error"].toString(), "expected 4 numbers (x1, y1, x2, y2), found 3");
    EXPECT_EQ(objects[2]["input"].toInt(), 4);
    EXPECT_EQ(objects[2]["segment"].toObject()["x1"].toInt(), -6);

    // With --segment the input number counts the options from 1. The value "x" is refused for its
    // count, one field where four are needed, before anyone asks whether it is a number.
    const Ran options = RunInProcess({"--window=-2,-2,4,3", "--json", "--segment=x", "--segment=-5,-4,7,5"});
    EXPECT_NE(options.out.find(
                  "{\"input\":1,\"error\":\"expected 4 numbers (x1, y1, x2, y2), found 1\"}\n{\"input\":2,"),
              std::string::npos)
        << options.out;
}

// A write that fails stops the run at once with one line and status 1, whatever else was refused.
TEST(traceRun, AFailedWriteStopsTheRun)
{
    for (bool json : {false, true}) {
        std::istringstream in("-5,-4,7,5\n1,2\n-6,5,-3,6\n-5,-4,7,5\n");
        StringOutput out(1);
        std::ostringstream err;
        std::vector<std::string> arguments{"--window=-2,-2,4,3"};
        if (json)
            arguments.push_back("--json");
        EXPECT_EQ(RunTrace(arguments, in, out, err), 1);
        EXPECT_EQ(out.writes(), 2) << "no write after the failed one";
        const std::string refusal = "cyrusbeck-trace: line 2: expected 4 numbers (x1, y1, x2, y2), found 2\n";
        EXPECT_EQ(err.str(), refusal + "cyrusbeck-trace: cannot write the output: No space left on device\n");
    }
    for (const char *argument : {"--help", "--version"}) {
        std::istringstream in;
        // Not even the first write is kept: help and version must report a failed output as the
        // answers do, instead of ending with status 0.
        StringOutput out(0);
        std::ostringstream err;
        EXPECT_EQ(RunTrace({argument}, in, out, err), 1) << argument;
        EXPECT_EQ(err.str(), "cyrusbeck-trace: cannot write the output: No space left on device\n");
    }
}

// ---------------------------------------------------------------------------------------------
// The real program, started as a process through bash. A cross-built suite leaves these to the
// native one (support/Emulator.h says why).

struct Result
{
    // The exit code of bash, which passes on that of the command it ran last or the number given
    // to exit.
    int status;
    QString out, err;
};

// Runs a bash command line with the program's path as $0.
Result Shell(const QString &command)
{
    QProcess p;
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"), command, QStringLiteral(CYRUSBECK_TRACE_PATH)});
    // EXPECT, not ASSERT: a fatal check returns without a value, which does not compile in a
    // function that returns a Result.
    EXPECT_TRUE(p.waitForStarted());
    // Gives the command an empty standard input. Without it a program that reads its input to the
    // end would wait until the time runs out.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000)) << command.toStdString();
    // This is about bash itself. A program that dies of a signal inside a pipeline still leaves
    // bash to exit normally, with the death turned into a number.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return Result{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                  QString::fromUtf8(p.readAllStandardError())};
}

class traceProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test's body from running at all. The macro stands in an
        // ordinary condition, so the build must define it with a value, zero included.
        if (CYRUSBECK_TRACE_IN_EMULATOR)
            GTEST_SKIP() << kNoProcessInEmulator;
    }
};

TEST_F(traceProcess, AFullDiskOrAClosedOutputIsReported)
{
    // The raw string keeps the quotes around $0, so a program path with spaces in it stays one
    // word for bash.
    const char *example = R"("$0" --window=-2,-2,4,3 --segment=-5,-4,7,5)";
    struct Failure
    {
        QString command;
        QString err;
    };
    const QString full =
        QStringLiteral("cyrusbeck-trace: cannot write the output: No space left on device\n");
    // Linux's /dev/full opens normally and refuses each write for lack of space, while >&- starts
    // the program with no standard output at all, hence the other reason in the last row. Output
    // this short can wait in a buffer until it is flushed, so an error may show only at the very
    // end of the run.
    const Failure failures[] = {
        {QString(example) + " >/dev/full", full},
        {QString(example) + " --json >/dev/full", full},
        {R"("$0" --help >/dev/full)", full},
        {R"("$0" --version >/dev/full)", full},
        {QString(example) + " >&-", "cyrusbeck-trace: cannot write the output: Bad file descriptor\n"},
    };
    for (const Failure &f : failures) {
        const Result r = Shell(f.command);
        EXPECT_EQ(r.status, 1) << f.command.toStdString();
        EXPECT_EQ(r.err, f.err) << f.command.toStdString();
    }
}

// A reader that stops early: with SIGPIPE at its default the program ends quietly, as shell tools
// do; with SIGPIPE ignored by whoever started it, the broken pipe is a write error like any other.
// Either way it stops, although its input never ends.
TEST_F(traceProcess, AReaderThatGoesAwayStopsTheProgram)
{
    // The program is second in the pipeline, so its status is PIPESTATUS[1], and it must be saved
    // first because the next command overwrites the array. Its standard error waits in a file
    // named by the shell's process id, then is passed on and removed. An ignored signal stays
    // ignored in started programs, so env sets SIGPIPE explicitly: to its default for yes, so that
    // it ends too, and to %1 for the program. The -- keeps yes from taking -5 for an option.
    const QString pipeline = QStringLiteral(
        R"(env --default-signal=PIPE yes -- -5,-4,7,5 | env %1=PIPE "$0" --window=-2,-2,4,3 2>/tmp/trace-err-$$ | head -n 1; )"
        R"(status=${PIPESTATUS[1]}; cat /tmp/trace-err-$$ >&2; rm -f /tmp/trace-err-$$; exit $status)");

    const Result quiet = Shell(pipeline.arg(QStringLiteral("--default-signal")));
    // Bash reports a death by signal n as 128 + n, here 141.
    EXPECT_EQ(quiet.status, 128 + 13) << "ended by SIGPIPE";
    EXPECT_EQ(quiet.err, QString());
    // Only the one line that head took. The pixels follow from 30 to a grid step: x is 300 - 5 *
    // 30 = 150 and y is 270 + 4 * 30 = 390 for the first end.
    EXPECT_EQ(quiet.out, QStringLiteral("Segment (-5, -4) -> (7, 5), in pixels (150, 390) -> (510, 120)\n"));

    const Result ignored = Shell(pipeline.arg(QStringLiteral("--ignore-signal")));
    // With the signal ignored the write itself returns an error, so the program lives to report it
    // and choose its own status.
    EXPECT_EQ(ignored.status, 1);
    EXPECT_EQ(ignored.err, QStringLiteral("cyrusbeck-trace: cannot write the output: Broken pipe\n"));
}

TEST_F(traceProcess, AFailedReadIsReported)
{
    struct Failure
    {
        const char *command;
        QString err;
    };
    // Opening / for reading succeeds and only the read fails; <&- leaves no descriptor to read
    // from. Both must be told from an empty input, which is no error.
    const Failure failures[] = {
        {R"("$0" --window=-2,-2,4,3 </)",
         QStringLiteral("cyrusbeck-trace: cannot read the input: Is a directory\n")},
        {R"("$0" --window=-2,-2,4,3 <&-)",
         QStringLiteral("cyrusbeck-trace: cannot read the input: Bad file descriptor\n")},
    };
    for (const Failure &f : failures) {
        const Result r = Shell(QString::fromUtf8(f.command));
        EXPECT_EQ(r.status, 1) << f.command;
        EXPECT_EQ(r.err, f.err) << f.command;
    }
}

TEST_F(traceProcess, AnswersAsInProcess)
{
    // printf, not C++, turns the escapes into bytes, since the raw string hands them over as
    // written. The input has a byte order mark, one CR LF line and one LF line. A pipeline's
    // status is that of its last command, so the 2 below is the program's.
    const Result r = Shell(R"(printf '\xef\xbb\xbf-5,-4,7,5\r\n1,2\n' | "$0" --window=-2,-2,4,3 --json)");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("{\"input\":1,")));
    EXPECT_TRUE(r.out.endsWith(
        QStringLiteral("{\"input\":2,\"error\":\"expected 4 numbers (x1, y1, x2, y2), found 2\"}\n")));
    EXPECT_EQ(r.err,
              QStringLiteral("cyrusbeck-trace: line 2: expected 4 numbers (x1, y1, x2, y2), found 2\n"));
}

} // namespace

namespace {

// A text's lines, whichever way each ends.
QList<QByteArray> Lines(const QByteArray &text)
{
    // A text that ends in a line end gives an empty last element, so comparing two lists also
    // compares whether the last line was ended.
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        // Takes off one CR at most: a line ended by CR CR LF keeps one and would not match.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// The program started directly, with no shell between (a Windows build under Wine too): given input
// lines ended either way, it answers in the system's own line ends (C's text streams: CR LF on
// Windows), with the lines of the run in process.
TEST(traceProgram, AnswersInTheSystemsLineEndsWithTheLinesOfTheRunInProcess)
{
#ifdef _WIN32
    const qsizetype crs = 1; // a CR before every LF
#else
    // Only builds for other systems than Windows are skipped under an emulator; a Windows build
    // runs this test, as it needs no bash.
    if (CYRUSBECK_TRACE_IN_EMULATOR)
        GTEST_SKIP() << kNoProcessInEmulator;
    const qsizetype crs = 0;
#endif
    const std::string window = "--window=-2,-2,4,3";
    // Mixes both line ends, and the last line is too short, so that both output streams have
    // something to compare.
    const QByteArray input = "-5,-4,7,5\r\n0,-3,7,9\n1,2\n";
    QProcess p;
    p.start(QStringLiteral(CYRUSBECK_TRACE_PATH), {QString::fromStdString(window)});
    ASSERT_TRUE(p.waitForStarted());
    p.write(input);
    // Comes after the write: what is already queued is still delivered, and then the program sees
    // the end of its input.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    const QByteArray out = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();

    // The same input in process, where the strings receive plain LF with no translation by a text
    // stream.
    const Ran inProcess = RunInProcess({window}, input.toStdString());
    EXPECT_EQ(p.exitCode(), inProcess.status);
    // Makes sure there is a real answer to look at; with no output the count of CRs below would
    // agree as 0 with 0.
    ASSERT_GT(out.count('\n'), 10);
    EXPECT_EQ(out.count('\r'), crs * out.count('\n')) << "every line ends as the system's do";
    EXPECT_EQ(err.count('\r'), crs * err.count('\n'));
    EXPECT_EQ(Lines(out), Lines(QByteArray::fromStdString(inProcess.out)));
    EXPECT_EQ(Lines(err), Lines(QByteArray::fromStdString(inProcess.err)));
    // Guards the two checks of standard error above in the same way, as two empty texts would pass
    // them.
    EXPECT_FALSE(err.isEmpty()) << "the short line is refused";
}

} // namespace
