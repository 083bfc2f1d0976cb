// Test entry for tests that need a QApplication: runs headless unless a platform is chosen.
#include "toolkit/Application.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings a test keeps (cyrusbeck-steps' zoom) go to an INI file in a folder of this process's
    // own: never the user's, and never another test's running beside it (on Windows the registry
    // would be one for all of them).
    const QTemporaryDir settings;
    if (settings.isValid()) {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    }
    testing::InitGoogleTest(&argc, argv);
    toolkit::Application app(argc, argv);
    // The tests read numbers as the C locale writes them, whatever the machine's language; a test of
    // another language sets its own.
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
