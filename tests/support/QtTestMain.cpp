// Test entry for tests that need a QApplication: runs headless unless a platform is chosen.
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    toolkit::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
