// Test entry for tests that need a QApplication: runs headless unless a platform is chosen.
#include "toolkit/Application.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings a test keeps (cyrusbeck-steps' zoom) go to a folder of this process's own: never the
    // user's, and never another test's running beside it.
    const QTemporaryDir settings;
    if (settings.isValid())
        setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    testing::InitGoogleTest(&argc, argv);
    toolkit::Application app(argc, argv);
    // The tests read numbers as the C locale writes them, whatever the machine's language; a test of
    // another language sets its own.
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
