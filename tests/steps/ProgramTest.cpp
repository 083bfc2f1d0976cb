// cyrusbeck-steps as a process: what it answers before it needs a display.
#include "reading/Version.h"
#include "support/Emulator.h"
#include "support/NoDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// The real program, started as a process with no display to show a window on: what it must say
// before it needs one. A cross-built suite leaves this to the native one (support/Emulator.h says
// why).
TEST(stepsProcess, AnswersTheCommandLineBeforeItNeedsADisplay)
{
    if (CYRUSBECK_STEPS_IN_EMULATOR)
        GTEST_SKIP() << kNoProcessInEmulator;
    struct Case
    {
        QStringList arguments;
        int status;
        QString out, err;
    };
    const QString tryHelp = QStringLiteral("Try 'cyrusbeck-steps --help'.\n");
    const Case cases[] = {
        {{"-window=1,1,2,2"},
         2,
         {},
         "cyrusbeck-steps: unknown option '-window=1,1,2,2': did you mean --window?\n" + tryHelp},
        {{"-x"}, 2, {}, "cyrusbeck-steps: unknown option '-x'\n" + tryHelp},
        {{"--window=1,1,99,2"},
         2,
         {},
         "cyrusbeck-steps: --window: the window's corners must be nodes of the field: x from -9 to 9 and y "
         "from "
         "-8 to 8\n"},
        // QApplication's own options are its to take.
        {{"-style", "Fusion", "-platform", "xcb", "--version"},
         0,
         QStringLiteral("cyrusbeck-steps %1\n").arg(QString::fromLatin1(ProgramVersion())),
         {}},
        {{"--window=1,1,2,2"},
         1,
         {},
         "cyrusbeck-steps: cannot open a display: could not connect to display\n"},
    };
    for (const Case &c : cases) {
        const ProcessRun run = RunWithNoDisplay(QStringLiteral(CYRUSBECK_STEPS_PATH), c.arguments);
        const std::string arguments = c.arguments.join(' ').toStdString();
        ASSERT_TRUE(run.finished) << arguments;
        EXPECT_FALSE(run.crashed) << arguments;
        EXPECT_EQ(run.status, c.status) << arguments;
        EXPECT_EQ(QString::fromUtf8(run.out), c.out) << arguments;
        EXPECT_EQ(QString::fromUtf8(run.err), c.err) << arguments;
    }
}

#ifdef _WIN32
// The console's way to the window program: cyrusbeck-steps.com passes the arguments (spaces and
// Cyrillic in a file name among them), the outputs and the status through unchanged, and the
// worksheet it asks for is written where the name says.
TEST(stepsConsole, TheFrontEndPassesTheArgumentsTheOutputsAndTheStatus)
{
    const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/листы XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString sheet = QDir::toNativeSeparators(dir.filePath(QStringLiteral("лист 1.pdf")));
    struct Case
    {
        QStringList arguments;
        int status;
        QString out, err;
    };
    const Case cases[] = {
        {{"--version"},
         0,
         QStringLiteral("cyrusbeck-steps %1\r\n").arg(QString::fromLatin1(ProgramVersion())),
         {}},
        {{"-x"}, 2, {}, "cyrusbeck-steps: unknown option '-x'\r\nTry 'cyrusbeck-steps --help'.\r\n"},
        {{"--worksheet=" + sheet, "--count=1", "--seed=3"}, 0, {}, {}},
    };
    for (const Case &c : cases) {
        QProcess p;
        p.start(QStringLiteral(CYRUSBECK_STEPS_CONSOLE_PATH), c.arguments);
        const std::string arguments = c.arguments.join(' ').toStdString();
        ASSERT_TRUE(p.waitForFinished(60000)) << arguments;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << arguments;
        EXPECT_EQ(p.exitCode(), c.status) << arguments;
        EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardOutput()), c.out) << arguments;
        EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()), c.err) << arguments;
    }
    QFile written(sheet);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the worksheet is under the name given";
    EXPECT_TRUE(written.read(5) == "%PDF-");
}
#endif

} // namespace
