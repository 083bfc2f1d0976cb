// A run of cyrusbeck-trace: each segment answered in turn, a bad one refused in one line without
// stopping the others; and the real program on the command line.
#include "trace/TraceRun.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

int CountLines(const std::string &s, const std::string &start)
{
    int n = 0;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);)
        n += line.rfind(start, 0) == 0;
    return n;
}

TEST(traceRun, BadLinesAreRefusedAndTheOthersStillAnswered)
{
    std::ostringstream out, err;
    TraceRun run(TraceWindow{-2, -2, 4, 3}, false, out, err);
    run.Answer("-5,-4,7,5", "line 1");
    EXPECT_EQ(run.Status(), 0);
    run.Answer("1,2,3", "line 2");
    run.Answer("-6 5 -3 6", "line 3");
    run.Answer("1,2,3,4.0", "line 4");
    EXPECT_EQ(run.Status(), 2);

    EXPECT_EQ(err.str(), "cyrusbeck-trace: line 2: segment: expected 4 numbers (x1, y1, x2, y2), found 3\n"
                         "cyrusbeck-trace: line 4: segment y2 is not a whole number: '4.0'\n");
    EXPECT_EQ(CountLines(out.str(), "Segment "), 2);
    EXPECT_NE(out.str().find("Segment (-5, -4) -> (7, 5)"), std::string::npos);
    EXPECT_NE(out.str().find("Segment (-6, 5) -> (-3, 6)"), std::string::npos);
    EXPECT_EQ(out.str().find("(1, 2)"), std::string::npos) << "nothing of a refused segment is printed";
}

TEST(traceRun, JsonIsOneObjectPerLine)
{
    std::ostringstream out, err;
    TraceRun run(TraceWindow{-2, -2, 4, 3}, true, out, err);
    run.Answer("-5,-4,7,5", "line 1");
    run.Answer("x", "line 2");
    run.Answer("-6,5,-3,6", "line 3");
    EXPECT_EQ(CountLines(out.str(), "{\"window\":"), 2);
    EXPECT_EQ(CountLines(out.str(), ""), 2);
    EXPECT_EQ(CountLines(err.str(), "cyrusbeck-trace: line 2: "), 1);
}

struct Result
{
    int status;
    QString out, err;
};

Result RunTrace(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral(CYRUSBECK_TRACE_PATH), arguments);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return Result{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                  QString::fromUtf8(p.readAllStandardError())};
}

// The real program, started as a process. Under qemu-user no process can be started (it refuses the
// clone flags QProcess forks with), so a cross-built suite leaves these to the native one.
class traceCommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (CYRUSBECK_TRACE_IN_EMULATOR)
            GTEST_SKIP() << "no process can be started in the emulator";
    }
};

TEST_F(traceCommandLine, AnswersOptionsAndStandardInput)
{
    const Result options = RunTrace({"--window=-2,-2,4,3", "--segment=-5,-4,7,5", "--segment", "-6,5,-3,6"});
    EXPECT_EQ(options.status, 0) << options.err.toStdString();
    EXPECT_EQ(options.out.count(QStringLiteral("Segment (")), 2);
    EXPECT_TRUE(options.out.contains(QStringLiteral("pixels:  (240, 322) -> (420, 188)")));

    const Result input = RunTrace({"--window", "-2 -2 4 3", "--json"}, "-5,-4,7,5\n\n1,2,3\n-6 5 -3 6\n");
    EXPECT_EQ(input.status, 2);
    EXPECT_EQ(input.out.count(QStringLiteral("{\"window\":")), 2);
    EXPECT_EQ(
        input.err,
        QStringLiteral("cyrusbeck-trace: line 3: segment: expected 4 numbers (x1, y1, x2, y2), found 3\n"));
}

struct Refusal
{
    QStringList arguments;
    const char *err;
};

TEST_F(traceCommandLine, RefusesABadCommandLineWithOneLineAndNothingElse)
{
    const Refusal refusals[] = {
        {{"--segment=1,2,3,4"}, "cyrusbeck-trace: the window is missing: --window=left,bottom,right,top\n"},
        {{"--window=4,-2,-2,3", "--segment=1,2,3,4"},
         "cyrusbeck-trace: --window: window: left 4 is right of right -2\n"},
        {{"--window=-2,-2,4,99999999999", "--segment=1,2,3,4"},
         "cyrusbeck-trace: --window: window top is outside -1000000..1000000: '99999999999'\n"},
        {{"--window=-2,-2,4,3", "--segment=1,2,3,4", "--segment=1,2"},
         "cyrusbeck-trace: --segment 2: segment: expected 4 numbers (x1, y1, x2, y2), found 2\n"},
        {{"--window=-2,-2,4,3", "--frobnicate"}, "cyrusbeck-trace: Unknown option 'frobnicate'.\n"},
    };
    for (const Refusal &r : refusals) {
        const Result result = RunTrace(r.arguments);
        EXPECT_EQ(result.status, 2) << r.err;
        EXPECT_EQ(result.err, QString::fromUtf8(r.err));
        if (std::string(r.err).find("--segment 2") != std::string::npos)
            EXPECT_EQ(result.out.count(QStringLiteral("Segment (")), 1)
                << "the good segment is still answered";
        else
            EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    }
}

TEST_F(traceCommandLine, HelpAndVersion)
{
    const Result help = RunTrace({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--window <L,B,R,T>")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--json")));
    const Result version = RunTrace({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("cyrusbeck-trace %1\n").arg(QStringLiteral(CYRUSBECK_VERSION)));
}

} // namespace
