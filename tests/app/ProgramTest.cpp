// cyrusbeck as a process, where no display can be opened.
#include "support/Emulator.h"
#include "support/NoDisplay.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Without a display the program can show nothing: it says why in one line on the error stream and
// ends with status 1, not with Qt's several lines and an abort. A cross-built suite leaves this to
// the native one (support/Emulator.h says why).
TEST(mainProcess, SaysInOneLineThatItCannotOpenADisplay)
{
    if (CYRUSBECK_IN_EMULATOR)
        GTEST_SKIP() << kNoProcessInEmulator;
    const ProcessRun run = RunWithNoDisplay(QStringLiteral(CYRUSBECK_PATH), {});
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.toStdString(), "");
    EXPECT_EQ(run.err.toStdString(), "cyrusbeck: cannot open a display: could not connect to display\n");
}

} // namespace
