// Shared main of the test executables.
//
// Prompts are scripted in every test: a message box or dialog that a test did not queue,
// or a queued answer no prompt took, fails the test. Executables whose tests open windows
// or draw start the application offscreen first, so no display is needed; a folder that
// describes a screen of its own (a laptop's) shows its windows on that screen.
#include "app/program_start.h"
#include "platform/prompt_script.h"
#include "results/result_forms_start.h"
#include "tests/support/case_table.h"
#include "tests/support/shared_work_shards.h"

#include <gtest/gtest.h>

#include <cstdio>

#ifdef VK_TEST_STARTS_APPLICATION
#include "platform/application.h"
#include <cstdlib>
#endif

namespace {

// Checks the prompt script after each test and marks the run failed on a problem.
class PromptScriptCheck : public ::testing::EmptyTestEventListener {
public:
    bool failed = false;

private:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        for (const std::string& problem : platform::finish_prompt_script()) {
            std::fprintf(stderr, "%s.%s: %s\n", test.test_suite_name(), test.name(),
                         problem.c_str());
            failed = true;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    vk_test::register_case_tables();
    ::testing::InitGoogleTest(&argc, argv);
    vk_test::choose_the_shards_tests();
    // The lower floors reach the folders above through the hooks the program registers.
    register_main_program_hooks();
    register_result_forms();
    platform::enable_prompt_script();
    auto* check = new PromptScriptCheck;
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
#ifdef VK_TEST_STARTS_APPLICATION
#ifdef VK_TEST_SCREEN
    // The screen of the executable's own description in place of the toolkit's small one.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VK_TEST_SCREEN, 1);
#else
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    // VK_TEST_QPA_PLATFORM=xcb runs the checks on a real display instead, under the window
    // manager that runs there (a 1366x768 Xvfb with a window manager for the laptop checks).
    if (const char* display_platform = std::getenv("VK_TEST_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", display_platform, 1);
    if (!platform::start_application(argc, argv)) return 1;
#endif
    int result = RUN_ALL_TESTS();
#ifdef VK_TEST_STARTS_APPLICATION
    platform::finish_application();
#endif
    return (result != 0 || check->failed) ? 1 : 0;
}
