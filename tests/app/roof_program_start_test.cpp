// The button 屋根: the project is saved, the roof program edits it, and its roof data come
// back. A stand-in roof program records how it was started and writes a roof data file.
#include "tests/app/main_window_fixture.h"

#include "platform/processes.h"
#include "platform/simulate.h"
#include "platform/timer.h"

#include <fstream>
#include <set>

namespace vk_test {
namespace {

using platform::PromptKind;

// The wording has to match the program's prompt to the letter, since the scripted answers name the
// prompt by this text; 0 answers No and 1 answers Yes.
constexpr const char* save_question = "データを上書き保存します。よろしいですか？";

// Works with two separate folders: the base fixture's project folder, reached by file(), and
// `programs`, which stands in for the folder the roof program is started from.
class RoofProgramStartTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::create_directory(programs.path() + "/work");
        // The program folder is a setting of the whole process, so the former value is kept here
        // and TearDown puts it back for the tests that follow.
        kept_program_folder = platform::program_folder();
        platform::set_program_folder(programs.path());
    }

    void TearDown() override {
        platform::set_program_folder(kept_program_folder);
        MainWindowTest::TearDown();
    }

    // The stand-in writes the roof data file `roof.yne` of its own folder for the project
    // it was given.
    void install_roof_program(const std::string& first_step = "") {
        const std::string script = programs.file("veda");
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete before it can be started. `first_step` runs ahead of the recording; `$1.yne` is
        // the project path given plus the extension, so P gets P.yne.
        std::ofstream(script) << "#!/bin/sh\n"
                              << first_step << "\n"
                              << "printf '%s\\n' \"$@\" > '" << programs.file("arguments") << "'\n"
                              << "pwd > '" << programs.file("directory") << "'\n"
                              << "cp '" << programs.file("roof.yne") << "' \"$1.yne\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // Two planes are the mark the roof data is recognised by later. The file is moved out of
        // the project folder so that it can come back there through the script's `cp`.
        write_roof("roof_source", 2);
        std::filesystem::rename(file("roof_source.yne"), programs.file("roof.yne"));
    }

    bool roof_program_ran() const { return std::filesystem::exists(programs.file("arguments")); }

    TempFolder programs;
    std::string kept_program_folder;
};

TEST_F(RoofProgramStartTest, NoLeavesEverythingAsItWas) {
    install_roof_program();
    start();
    script(PromptKind::yes_no, save_question, 0);
    platform::simulate_click(MainForm->Button45);
    EXPECT_FALSE(roof_program_ran());
    EXPECT_FALSE(exists("新規データ.VKP"));
}

TEST_F(RoofProgramStartTest, TheRoofProgramEditsTheSavedProject) {
    install_roof_program();
    write_project("P", "P");
    // Names the project by its path without the extension, and must be in place before start().
    write_file_bytes(file("VKFNAM.TXT"), file("P") + "\r\n");
    start();
    MainForm->show();
    // Removed so that finding P.VKP after the click proves that answering Yes saved the project.
    std::filesystem::remove(file("P.VKP"));
    // Neither the project folder nor the program folder, so the recorded directory shows which of
    // the three the roof program was started in.
    platform::set_current_directory(programs.path() + "/work");

    script(PromptKind::yes_no, save_question, 1);
    platform::simulate_click(MainForm->Button45);
    EXPECT_TRUE(exists("P.VKP"));
    // `printf` writes one line per argument, so this also rules out a second argument.
    EXPECT_EQ(read_file_bytes(programs.file("arguments")), file("P") + "\n");
    EXPECT_EQ(read_file_bytes(programs.file("directory")), programs.path() + "/work\n");
    EXPECT_EQ(platform::current_directory(), programs.path() + "/work");
    EXPECT_EQ(vkcom.roof_model[0].plane_count, 2);
    EXPECT_TRUE(MainForm->visible());
}

// While the roof program starts, a notice stands in for the hidden main window; it is gone
// when the roof program has ended.
TEST_F(RoofProgramStartTest, ANoticeShowsWhileTheRoofProgramStarts) {
    // The delay of 300 ms leaves room for about 15 ticks of the 20 ms timer below.
    install_roof_program("sleep 0.3");
    write_project("P", "P");
    write_file_bytes(file("VKFNAM.TXT"), file("P") + "\r\n");
    start();
    MainForm->show();
    platform::Timer look;
    look.set_interval(20);
    // Repeated sightings of one text collapse into one entry, so the comparison below fails both
    // when no notice was seen and when a second text appeared.
    std::set<std::string> notices;
    bool main_window_shown_beside = false;
    bool title_cut = false;
    look.on_timer = [&] {
        const std::string notice = platform::shown_start_notice();
        // The main window may rightly be visible before and after the notice, so ticks without a
        // notice are not judged.
        if (notice.empty()) return;
        notices.insert(notice);
        title_cut = title_cut || !platform::start_notice_title_whole();
        main_window_shown_beside = main_window_shown_beside || MainForm->visible();
    };
    look.set_enabled(true);
    script(PromptKind::yes_no, save_question, 1);
    platform::simulate_click(MainForm->Button45);
    // The callback holds references to locals that are destroyed before the timer, so it is
    // stopped here.
    look.set_enabled(false);
    EXPECT_TRUE(roof_program_ran());
    EXPECT_EQ(notices, std::set<std::string>{"屋根プログラムを起動しています…"});
    EXPECT_FALSE(title_cut) << "the notice's title bar shows its text whole";
    EXPECT_FALSE(main_window_shown_beside);
    EXPECT_EQ(platform::shown_start_notice(), "");
    EXPECT_TRUE(MainForm->visible());
}

TEST_F(RoofProgramStartTest, ACancelledFirstSaveStartsNothing) {
    install_roof_program();
    start();
    script(PromptKind::yes_no, save_question, 1);
    // A new project has no file yet, so Yes leads on to the file dialog; the 0 cancels it.
    script(PromptKind::save_file, dialog_filter, 0);
    platform::simulate_click(MainForm->Button45);
    EXPECT_FALSE(roof_program_ran());
}

TEST_F(RoofProgramStartTest, AMissingRoofProgramIsReportedBeforeAnything) {
    start();
    MainForm->show();
    // The save question is not scripted here, because the missing program is to be reported before
    // it is asked.
    script(PromptKind::confirm_box,
           "屋根プログラムの起動に失敗しました[" + programs.path() + "/veda]");
    platform::simulate_click(MainForm->Button45);
    EXPECT_TRUE(MainForm->visible());
}

}  // namespace
}  // namespace vk_test
