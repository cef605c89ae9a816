// Shared main of the test executables. Executables whose tests open windows or draw start
// the application offscreen first, so no display is needed.
#include <gtest/gtest.h>

#ifdef VK_TEST_STARTS_APPLICATION
#include "platform/application.h"
#include <cstdlib>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef VK_TEST_STARTS_APPLICATION
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!platform::start_application(argc, argv)) return 1;
#endif
    int result = RUN_ALL_TESTS();
#ifdef VK_TEST_STARTS_APPLICATION
    platform::finish_application();
#endif
    return result;
}
