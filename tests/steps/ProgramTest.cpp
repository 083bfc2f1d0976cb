// cyrusbeck-steps as a process: what it answers before it needs a display.
#include "reading/Version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The real program, started as a process with no display to show a window on: what it must say
// before it needs one. Under qemu-user no process can be started, so a cross-built suite leaves this
// to the native one.
TEST(stepsProcess, AnswersTheCommandLineBeforeItNeedsADisplay)
{
    if (CYRUSBECK_STEPS_IN_EMULATOR)
        GTEST_SKIP() << "no process can be started in the emulator";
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
        QProcess p;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p.setProcessEnvironment(environment);
        p.start(QStringLiteral(CYRUSBECK_STEPS_PATH), c.arguments);
        ASSERT_TRUE(p.waitForFinished(30000)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(p.exitCode(), c.status) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), c.out);
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), c.err);
    }
}

} // namespace
