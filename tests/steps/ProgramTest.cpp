// cyrusbeck-steps as a process: what it answers before it needs a display.
#include "reading/Version.h"
#include "support/Emulator.h"
#include "support/NoDisplay.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

// The real program, started as a process with no display to show a window on: what it must say
// before it needs one. Under qemu-user no process can be started, so a cross-built suite leaves this
// to the native one.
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

} // namespace
