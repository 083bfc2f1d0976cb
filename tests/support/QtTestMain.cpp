// Test entry for tests that need a QApplication: runs headless unless a platform is chosen.
#include "toolkit/Application.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    toolkit::Application app(argc, argv);
    // The tests read numbers as the C locale writes them, whatever the machine's language; a test of
    // another language sets its own.
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
