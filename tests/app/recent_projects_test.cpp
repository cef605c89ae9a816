// The recent-project list VKFNAM.TXT, the File menu's recent items and the caption.
#include "tests/app/main_window_fixture.h"

#include "app/recent_projects.h"
#include "platform/simulate.h"
#include "tests/support/case_table.h"

#include <filesystem>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

class RecentProjectsTest : public MainWindowTest {
protected:
    // Writes projects A-E (or the given ones) and lists them, newest first.
    void list_projects(const std::vector<std::string>& names) {
        std::string list;
        // The first name becomes the top line, which is the newest entry. Entries carry no .VKP
        // extension and each ends in CR LF.
        for (const std::string& name : names) {
            write_project(name, name.c_str());
            list += file(name) + "\r\n";
        }
        write_file_bytes(file("VKFNAM.TXT"), list);
    }
};

// Two starts are needed: the first saves under a new name and checks the file, the second checks
// what is read back from it. The file may hold six lines, F A B C D E, but only the first five are
// taken up.
TEST_F(RecentProjectsTest, SaveAsPutsTheProjectFirstAndTheNextStartReadsFive) {
    list_projects({"A", "B", "C", "D", "E"});
    start();  // opens A, which stays first
    // The dialog's answer is queued before the call that raises the dialog. It names F.VKP, while
    // the list stores the path without the extension.
    script(PromptKind::save_file, dialog_filter, 1, file("F.VKP"));
    MainForm->FileSaveAsItemClick();
    EXPECT_EQ(bytes_of("VKFNAM.TXT"), file("F") + "\r\n" + file("A") + "\r\n" + file("B")
                                          + "\r\n" + file("C") + "\r\n" + file("D") + "\r\n"
                                          + file("E") + "\r\n");

    // The first window is freed so that the second start() builds a new one from the list just
    // written.
    platform::free_form(MainForm);
    main_flags[1] = 1;
    start();
    EXPECT_EQ(project_path, file("F"));
    EXPECT_TRUE(MainForm->N15.visible());
    // Item numbers begin at the second entry, as the first is the open project: from F A B C D, A
    // is &1 and D is &4.
    EXPECT_EQ(MainForm->N15.caption(), "&4:" + file("D"));
}

// The start reopens the project opened last: ﾌｧｲﾙ -> 開く opens in its folder, not in the
// start folder.
TEST_F(RecentProjectsTest, TheOpenDialogOpensInTheFolderOfTheReopenedProject) {
    // The folder must exist before a project can be written into it.
    std::filesystem::create_directory(file("samples"));
    write_project("samples/A", "A");
    write_file_bytes(file("VKFNAM.TXT"), file("samples/A") + "\r\n");
    start();
    ASSERT_EQ(project_path, file("samples/A"));
    EXPECT_EQ(MainForm->OpenDialog.initial_folder, file("samples"));
}

TEST_F(RecentProjectsTest, SavingAListedProjectMovesItToTheTop) {
    list_projects({"A", "B", "C"});
    start();
    std::string path = file("C.VKP");
    open_project(path);
    // start() opened A, so the order was A, B, C; opening C lifts it to the top and removes its
    // old place, leaving three entries rather than four.
    EXPECT_EQ(read_recent_projects(),
              (std::vector<std::string>{file("C"), file("A"), file("B")}));
}

TEST_F(RecentProjectsTest, APathWithoutFolderPresetsTheDataFolder) {
    start();
    project_path = "SAMPLE";
    // A path without a folder part falls back to the data folder. The second call, with a full
    // path, shows that this preset is replaced by the project's own folder while the file name
    // stays SAMPLE.
    update_recent_projects(1);
    EXPECT_EQ(MainForm->SaveDialog1.initial_folder, "../TOBRIN4DATA");
    EXPECT_EQ(MainForm->SaveDialog1.file_name, "SAMPLE");
    project_path = file("SAMPLE");
    update_recent_projects(1);
    EXPECT_EQ(MainForm->SaveDialog1.initial_folder, folder.path());
    EXPECT_EQ(MainForm->SaveDialog1.file_name, "SAMPLE");
}

TEST_F(RecentProjectsTest, ARecentItemOpensItsEntry) {
    list_projects({"A", "B", "C"});
    start();
    // With A open, B is item 1 and C is item 2, so this menu choice must open the third line of
    // the list.
    EXPECT_EQ(MainForm->N13.caption(), "&2:" + file("C"));
    platform::simulate_menu_choice(MainForm->N13);
    EXPECT_EQ(project_path, file("C"));
    EXPECT_STREQ(vkcom.general_items.project_name, "C");
}

// One raw content of the list file and the entries expected from it. The name becomes part of the
// test name, so it must be unique and hold only letters, digits and underscores.
struct ListFileCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> entries;
};

class RecentListFileTest : public MainWindowTest,
                           public ::testing::WithParamInterface<ListFileCase> {};

CASE_TEST(RecentListFileTest, LinesAreReadWhole) {
    write_file_bytes(file("VKFNAM.TXT"), GetParam().bytes);
    EXPECT_EQ(read_recent_projects(), GetParam().entries);
}

// The path is 300 characters long, 6 for the folder and 294 for the name, to show that a long line
// is neither cut nor split into two entries. It stands before the table because the table's
// initialisers use it.
const std::string long_path = "/data/" + std::string(294, 'p');

CASE_TABLE(
    Lines, RecentListFileTest,
    vk_test::case_list(ListFileCase{"lf_only", "/a\n/b\n", {"/a", "/b"}},
                       ListFileCase{"no_last_line_end", "/a\r\n/b", {"/a", "/b"}},
                       ListFileCase{"long_path", long_path + "\r\n/b\r\n", {long_path, "/b"}},
                       ListFileCase{"six_lines", "1\n2\n3\n4\n5\n6\n", {"1", "2", "3", "4", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecentProjectsTest, FileNewKeepsTheRecentItems) {
    list_projects({"A", "B"});
    start();  // A is open and unchanged: nothing is asked
    platform::simulate_menu_choice(MainForm->FileNewItem);
    EXPECT_EQ(MainForm->caption(), caption_of("新規データ"));
    // The new project has no path in the list, yet the items keep their numbering: B stays item 1,
    // as it was while A was open.
    EXPECT_EQ(MainForm->N12.caption(), "&1:" + file("B"));
    EXPECT_TRUE(MainForm->N12.visible());
}

}  // namespace
}  // namespace vk_test
