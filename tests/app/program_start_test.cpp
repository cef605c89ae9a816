// The main program as a user starts it: the sample project reopened from the recent list,
// the window drawn offscreen, and the built program running on its own.
#include "tests/app/main_window_fixture.h"

#include "app/haichi_form.h"
#include "app/monitor_form.h"
#include "diagnosis/skeleton_curve_form.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vk_test {
namespace {

using ProgramStartTest = MainWindowTest;

TEST_F(ProgramStartTest, TheSampleComesBackAtStart) {
    // The sample has to be in place before start(), because the start itself reopens it; every
    // value checked below comes from that reopened project, not from data set by the test.
    provide_sample();
    start();
    MainForm->show();
    EXPECT_EQ(MainForm->caption(), caption_of(file("SAMPLE1")));
    EXPECT_EQ(MainForm->window_state(), platform::WindowState::maximized);
    EXPECT_STREQ(vkcom.general_items.project_name, "SAMPLE1");
    EXPECT_EQ(vkcom.spnmax[0], 3);
    EXPECT_EQ(vkcom.spnmax[1], 4);
    EXPECT_EQ(vkcom.roof_model[1].plane_count, 1);
    EXPECT_EQ(plane_vertex(vkcom.roof_model[1].planes[0], 2).x, 7280.0);
    // ASSERT ends the test here on a null form, since the next line dereferences it.
    ASSERT_NE(Kokyo1, nullptr);
    EXPECT_FALSE(Kokyo1->visible());
    // A picture of the window to look at: menu and panels in Japanese.
    EXPECT_TRUE(MainForm->grab_to_png(earlier_directory + "/main_window.png"));
}

TEST_F(ProgramStartTest, WorkingWindowsOpenMaximisedAfterTheProjectCameBack) {
    provide_sample();
    start();
    MainForm->show();
    Moni->Timer1Timer();  // the first tick only redraws the monitor
    // The null test comes first, so a window that a click failed to create shows up as a failed
    // expectation instead of a crash.
    const auto maximised = [](platform::Form* form) {
        return form && form->window_state() == platform::WindowState::maximized;
    };
    // These functions read the global form pointers when called, after the click. Storing the
    // pointers in the table would fix their values before any click and miss a form that is built
    // by its own step.
    platform::Form* (*const editor)() = [] { return static_cast<platform::Form*>(Haiti); };
    platform::Form* (*const monitor)() = [] { return static_cast<platform::Form*>(Moni); };
    platform::Form* (*const text_input)() = [] { return static_cast<platform::Form*>(Tinp); };
    const struct {
        const char* step;
        platform::Button& button;
        platform::Form* (*opened)();
    } steps[] = {
        {"editor built at start", MainForm->Button11, editor},
        {"monitor", MainForm->Button19, monitor},
        {"editor again", MainForm->Button12, editor},
        {"text input built anew", MainForm->Button2, text_input},
        {"monitor again", MainForm->Button19, monitor},
        {"text input again", MainForm->Button4, text_input},
    };
    // The order of the steps matters: later ones return to windows that earlier ones opened, so
    // they cover switching back as well as first opening. Being maximised does not prove that a
    // window came to the front, hence the second check on the active child.
    for (const auto& step : steps) {
        step.button.click();
        EXPECT_TRUE(maximised(step.opened())) << step.step;
        EXPECT_EQ(MainForm->active_mdi_child(), step.opened()) << step.step;
    }
}

TEST_F(ProgramStartTest, TheBuiltProgramKeepsRunning) {
    const std::string program = platform::program_folder() + "/../vaskor";
    if (!platform::is_executable_file(program)) GTEST_SKIP() << "vaskor is not built";
    provide_sample();
    const pid_t child = fork();
    // A failed fork gives -1, and kill(-1, ...) further down would signal every process the user
    // may signal, so the test must stop here.
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child only, this leaves the test's own environment alone and lets Qt run
        // without a display.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), "vaskor", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and stdio buffers copied from
        // the test process, and the child's early end then fails the check in the parent.
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its process id once it has
    // ended.
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "vaskor ended early";
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
}

}  // namespace
}  // namespace vk_test
