// The main window's start and project commands: new, open, save, save as, close, the
// change check and the recovery and backup copies.
#include "tests/app/main_window_fixture.h"

#include "app/haichi_form.h"
#include "app/keisan_form.h"
#include "app/monitor_form.h"
#include "app/recent_projects.h"
#include "app/work_windows.h"
#include "input/calculators/calculator_frame.h"
#include "input/calculators/secondary_member_page.h"
#include "input/calculators/sill_page.h"
#include "input/general_items_page.h"
#include "input/text_input_form.h"
#include "model/no_number_lines.h"
#include "model/project_file.h"
#include "platform/application.h"
#include "platform/pages.h"
#include "platform/simulate.h"
#include "platform/timer.h"
#include "tests/support/case_table.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <unistd.h>

namespace vk_test {
namespace {

using platform::PromptKind;

TEST_F(MainWindowTest, StartWithoutListShowsANewProjectAndKeepsTheRecoveryCopy) {
    write_file_bytes(file("DRAVEL.CRN"), "recovery of the last session");
    start();
    EXPECT_EQ(MainForm->caption(), caption_of("新規データ"));
    for (platform::MenuItem* item :
         {&MainForm->N11, &MainForm->N12, &MainForm->N13, &MainForm->N14, &MainForm->N15})
        EXPECT_FALSE(item->visible()) << item->name();
    EXPECT_EQ(bytes_of("(BACK_UP).VKP"), "recovery of the last session");
    EXPECT_EQ(main_flags[0], 1);
    // The window shows once, when the start has built it and given it its caption.
    EXPECT_FALSE(MainForm->visible());
}

TEST_F(MainWindowTest, FileMenuOrder) {
    start();
    std::vector<std::string> names;
    for (int i = 0; i < MainForm->File1.count(); ++i)
        names.push_back(MainForm->File1.item(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"FileNewItem", "FileOpenItem", "FileSaveItem",
                                               "FileSaveAsItem", "K4", "N1", "KE1", "N2",
                                               "FileExitItem", "N3", "N11", "N12", "N13", "N14",
                                               "N15"}));
    // The last separator, with the hidden recent items after it, shows as none.
    EXPECT_EQ(platform::simulate_submenu_entries(MainForm->File1),
              (std::vector<std::string>{"新規作成(&N)", "開く(&O)", "上書き保存(&S)",
                                        "名前を付けて保存(&A)...", "保存せずに終了(&E)", "-",
                                        "DXFからの取込み(&D)", "-", "終了(&X)"}));
}

TEST_F(MainWindowTest, OpenDialogListsTheDataFilesWhateverTheCaseOfTheirNames) {
    for (const char* name : {"A.VKP", "b.vkp", "C.VKA", "d.vkb"}) write_file_bytes(file(name), "x");
    start();
    const platform::FileDialogView view = platform::simulate_file_dialog_view(MainForm->OpenDialog);
    EXPECT_EQ(view.title, "ファイルを開く");
    EXPECT_EQ(view.file_types, (std::vector<std::string>{"ﾃﾞｰﾀﾌｧｲﾙ (*VKP)", "全て(*.*)",
                                                         "他データ１(*.VKA)", "他データ２(*.VKB)"}));
    EXPECT_EQ(view.files, (std::vector<std::string>{"A.VKP", "b.vkp"}));
    EXPECT_EQ(platform::simulate_file_dialog_view(MainForm->SaveDialog1).title, "名前を付けて保存");
}

TEST_F(MainWindowTest, StartOpensTheNewestRecentProject) {
    write_project("P", "試験物件");
    write_roof("P", 1);
    const std::string list = file("P") + "\r\n" + file("Q") + "\r\n";
    write_file_bytes(file("VKFNAM.TXT"), list);

    start();
    EXPECT_EQ(project_path, file("P"));
    EXPECT_STREQ(vkcom.general_items.project_name, "試験物件");
    EXPECT_EQ(MainForm->caption(), caption_of(file("P")));
    EXPECT_EQ(vkcom.roof_model[0].plane_count, 1);
    EXPECT_EQ(bytes_of("VKFNAM.TXT"), list);
    EXPECT_EQ(main_flags[0], 0);
}

// The newest entry names a file that is gone, or a folder: the start says so once, leaves an
// unnamed project and drops the entry, so the next start opens nothing and asks nothing.
struct UnopenableNewestCase {
    const char* name;
    bool folder;
};

class UnopenableNewestTest : public MainWindowTest,
                             public ::testing::WithParamInterface<UnopenableNewestCase> {};

CASE_TEST(UnopenableNewestTest, IsDroppedFromTheListAtStart) {
    write_project("B", "B");
    if (GetParam().folder) std::filesystem::create_directory(file("gone.VKP"));
    write_file_bytes(file("VKFNAM.TXT"), file("gone") + "\r\n" + file("B") + "\r\n");
    script(PromptKind::confirm_box, "データの読み込みに失敗しました[" + file("gone") + ".VKP]");
    start();
    EXPECT_EQ(project_path, "新規データ");
    EXPECT_EQ(main_flags[0], 1);
    EXPECT_EQ(MainForm->caption(), caption_of("新規データ"));
    EXPECT_EQ(bytes_of("VKFNAM.TXT"), file("B") + "\r\n");
    EXPECT_EQ(MainForm->N11.caption(), "&0:" + file("B"));
    EXPECT_FALSE(MainForm->N12.visible());
}

CASE_TABLE(Entries, UnopenableNewestTest,
           vk_test::case_list(UnopenableNewestCase{"file_gone", false},
                              UnopenableNewestCase{"folder", true}),
           [](const auto& info) { return std::string(info.param.name); });

// A folder named like a project, chosen in the open dialog, is a file that cannot be read.
// The project open before is unchanged, so the open asks nothing about it.
TEST_F(MainWindowTest, OpeningAFolderNamedLikeAProjectFailsReadably) {
    start();
    write_project("P", "P");
    std::string path = file("P.VKP");
    open_project(path);
    MainForm->show();
    std::filesystem::create_directory(file("folder.VKP"));
    script(PromptKind::open_file, dialog_filter, 1, file("folder.VKP"));
    script(PromptKind::confirm_box, "データの読み込みに失敗しました[" + file("folder.VKP") + "]");
    platform::simulate_menu_choice(MainForm->FileOpenItem);
    EXPECT_EQ(project_path, "新規データ");
    EXPECT_TRUE(MainForm->visible());
}

// A value that does not scan as its kind is refused at opening, named by its section and
// line: the building is never read on without it, nor saved over the file.
TEST_F(MainWindowTest, OpeningAProjectWithAValueOfTheWrongKindNamesItsSectionAndLine) {
    start();
    std::string sample = read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP");
    const std::size_t tate = sample.find("*_TATE_");
    const std::size_t first_line = sample.find('\n', tate) + 1;
    sample.replace(first_line, 1, "nan");
    write_file_bytes(file("nan.VKP"), sample);
    MainForm->show();
    script(PromptKind::open_file, dialog_filter, 1, file("nan.VKP"));
    script(PromptKind::confirm_box, "データの読み込みに失敗しました[" + file("nan.VKP") +
                                        "]\n建物形状とスパン 1行目の値が不正です");
    platform::simulate_menu_choice(MainForm->FileOpenItem);
    EXPECT_EQ(project_path, "新規データ");
    EXPECT_EQ(bytes_of("nan.VKP"), sample);
}

// A project file cut short names the section it ends in, and leaves an unnamed new
// project, so that no save can make the part that was read the project.
TEST_F(MainWindowTest, OpeningAProjectCutShortNamesTheSectionItEndsIn) {
    start();
    const std::string sample = read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE1.VKP");
    write_file_bytes(file("cut.VKP"), sample.substr(0, 3000));
    MainForm->show();
    script(PromptKind::open_file, dialog_filter, 1, file("cut.VKP"));
    script(PromptKind::confirm_box, "データの読み込みに失敗しました[" + file("cut.VKP") +
                                        "]\nファイルが「*_KOTEI_固定荷重_*」の途中で終わっています");
    platform::simulate_menu_choice(MainForm->FileOpenItem);
    EXPECT_EQ(project_path, "新規データ");
    // Nothing of the part that was read stays: the sample's name came first.
    EXPECT_STRNE(vkcom.general_items.project_name, "SAMPLE1");
    EXPECT_EQ(bytes_of("cut.VKP"), sample.substr(0, 3000));
}

// A damaged SAMPLE2 is refused at opening: a first line that is no header, a file that ends
// after a whole section but before the last one its version holds, a line short of a value
// or with one too many. The message names the section and line where a section holds the
// fault; the project is an unnamed new one and the file keeps its bytes.
struct DamagedProjectCase {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    const char* names;  // what the message says after its first line, if anything
};

class DamagedProjectTest : public MainWindowTest,
                           public ::testing::WithParamInterface<DamagedProjectCase> {};

// The file with line `line` after the marker that starts `marker` changed by `change`.
std::string with_section_line(const std::string& bytes, const std::string& marker, int line,
                              const std::function<void(std::string&)>& change) {
    std::size_t start = bytes.find("\n" + marker) + 1;
    for (int at = 0; at < line; ++at) start = bytes.find('\n', start) + 1;
    const std::size_t end = bytes.find("\r\n", start);
    std::string text = bytes.substr(start, end - start);
    change(text);
    return bytes.substr(0, start) + text + bytes.substr(end);
}

// Where the section whose marker line starts `marker` starts in the file, and where the next
// one starts.
std::pair<std::size_t, std::size_t> section_span(const std::string& bytes,
                                                 const std::string& marker) {
    const std::size_t start = bytes.find("\n" + marker) + 1;
    return {start, bytes.find("\n*_", start) + 1};
}

// The file with the section whose marker line starts `marker` written twice, or left out.
std::string with_section_doubled(const std::string& bytes, const std::string& marker) {
    const auto [start, end] = section_span(bytes, marker);
    return std::string(bytes).insert(end, bytes.substr(start, end - start));
}
std::string without_section(const std::string& bytes, const std::string& marker) {
    const auto [start, end] = section_span(bytes, marker);
    return std::string(bytes).erase(start, end - start);
}

CASE_TEST(DamagedProjectTest, IsRefusedNamingWhereAndLeavesAnUnnamedProject) {
    start();
    const std::string sample = read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP");
    const std::string damaged = GetParam().damage(sample);
    ASSERT_NE(damaged, sample);
    write_file_bytes(file("damaged.VKP"), damaged);
    MainForm->show();
    script(PromptKind::open_file, dialog_filter, 1, file("damaged.VKP"));
    script(PromptKind::confirm_box,
           "データの読み込みに失敗しました[" + file("damaged.VKP") + "]" + GetParam().names);
    platform::simulate_menu_choice(MainForm->FileOpenItem);
    EXPECT_EQ(project_path, "新規データ");
    EXPECT_STRNE(vkcom.general_items.project_name, "SAMPLE2");
    EXPECT_EQ(bytes_of("damaged.VKP"), damaged);
}

CASE_TABLE(
    Cases, DamagedProjectTest,
    vk_test::case_list(
        DamagedProjectCase{"header_is_a_word",
                           [](const std::string& bytes) { return "garbage" + bytes.substr(8); },
                           "\n1行目がこのファイルの版のヘッダではありません"},
        DamagedProjectCase{"byte_order_mark_first",
                           [](const std::string& bytes) { return "\xEF\xBB\xBF" + bytes; },
                           "\n1行目がこのファイルの版のヘッダではありません"},
        // The grid lines of this version under an older version's header.
        DamagedProjectCase{"header_of_an_older_version",
                           [](const std::string& bytes) { return "***100**" + bytes.substr(8); },
                           "\n1行目がこのファイルの版のヘッダではありません"},
        // Sections doubled, left out, swapped or with a damaged marker: the file leaves what
        // the writer writes after the last line of 耐力壁(1階) (a count and 20 walls).
        DamagedProjectCase{
            "a_section_doubled",
            [](const std::string& bytes) { return with_section_doubled(bytes, "*_TW1_"); },
            "\n耐力壁(1階) 22行目の値が不正です"},
        DamagedProjectCase{
            "a_section_left_out",
            [](const std::string& bytes) { return without_section(bytes, "*_TW2_"); },
            "\n耐力壁(1階) 22行目の値が不正です"},
        DamagedProjectCase{"sections_swapped",
                           [](const std::string& bytes) {
                               const auto [start, end] = section_span(bytes, "*_TW2_");
                               const std::string tw2 = bytes.substr(start, end - start);
                               std::string swapped = without_section(bytes, "*_TW2_");
                               return swapped.insert(section_span(swapped, "*_TW3_").second, tw2);
                           },
                           "\n耐力壁(1階) 22行目の値が不正です"},
        DamagedProjectCase{"a_marker_damaged",
                           [](const std::string& bytes) {
                               std::string damaged = bytes;
                               return damaged.replace(damaged.find("*_TW2_"), 6, "*_TWZ_");
                           },
                           "\n耐力壁(1階) 22行目の値が不正です"},
        // A floor grid holds 102 rows: one written twice leaves a line after them.
        DamagedProjectCase{"a_floor_grid_row_doubled",
                           [](const std::string& bytes) {
                               const std::size_t row = section_span(bytes, "*_SS1_").first;
                               const std::size_t first = bytes.find('\n', row) + 1;
                               const std::size_t second = bytes.find('\n', first) + 1;
                               return std::string(bytes).insert(
                                   first, bytes.substr(first, second - first));
                           },
                           "\n床配置(1階) 103行目の値が不正です"},
        // Cut where a record ends: the file ends inside the section.
        DamagedProjectCase{"cut_at_the_end_of_a_record",
                           [](const std::string& bytes) {
                               std::size_t end = section_span(bytes, "*_CC1_").first;
                               for (int line = 0; line < 12; ++line)
                                   end = bytes.find('\n', end) + 1;
                               return bytes.substr(0, end);
                           },
                           "\nファイルが「*_CC1_柱(1階)_*」の途中で終わっています"},
        DamagedProjectCase{"joistless_result_count_negative",
                           [](const std::string& bytes) {
                               return with_section_line(bytes, "*_NLSD1_", 1,
                                                        [](std::string& line) { line = "-7"; });
                           },
                           "\nネタレス結果(1階) 1行目の値が不正です"},
        DamagedProjectCase{"beam_joint_groups_beyond_the_table",
                           [](const std::string& bytes) {
                               return with_section_line(bytes, "*_GJOIN_", 2,
                                                        [](std::string& line) { line = "99"; });
                           },
                           "\n梁接合部 2行目の値が不正です"},
        DamagedProjectCase{"ends_before_a_section",
                           [](const std::string& bytes) {
                               return bytes.substr(0, bytes.find("*_TW1_耐力壁(1階)_*"));
                           },
                           "\nファイルが「*_KO2TEI_固定荷重2_*」の途中で終わっています"},
        DamagedProjectCase{"a_value_too_many",
                           [](const std::string& bytes) {
                               return with_section_line(bytes, "*_IP_", 6,
                                                        [](std::string& line) { line += " 7"; });
                           },
                           "\n一般事項 6行目の値が不正です"},
        DamagedProjectCase{"a_value_missing",
                           [](const std::string& bytes) {
                               return with_section_line(bytes, "*_TAKA_", 2, [](std::string& line) {
                                   line.erase(line.rfind(' '));
                               });
                           },
                           "\n高さ 2行目の値が不正です"}),
    [](const auto& info) { return std::string(info.param.name); });

// A master table of the start folder that is a folder counts as missing: File New makes the
// same new project as without the table.
TEST_F(MainWindowTest, FileNewWithAFolderInPlaceOfAMasterTable) {
    start();
    write_project("P", "P");
    // File New from a project just opened, as File Open leaves it: nothing is asked about it.
    auto file_new = [this] {
        std::string path = file("P.VKP");
        open_project(path);
        MainForm->Label1Click();
        platform::simulate_menu_choice(MainForm->FileNewItem);
    };
    // The column-end joint master ships in the start folder: first without it, then a folder
    // in its place, which a new project must take as the same missing table.
    std::filesystem::remove(file("CJOIN.TXT"));
    file_new();
    ASSERT_EQ(write_project_file(file("missing.VKP").c_str()), 0);
    std::filesystem::create_directory(file("CJOIN.TXT"));
    file_new();
    EXPECT_EQ(project_path, "新規データ");
    ASSERT_EQ(write_project_file(file("folder.VKP").c_str()), 0);
    EXPECT_EQ(bytes_of("folder.VKP"), bytes_of("missing.VKP"));
}

// The project name typed on the page 一般事項, as the user changes a project.
void type_project_name(const std::string& name) {
    open_text_input_page("TabSheet3");
    Tinp->general_items->Edit8.set_text(name);
}

struct CloseCase {
    const char* name;
    bool changed;         // the user typed a project name
    int answer;           // to the unsaved-changes question, when it comes
    bool dialog_shown;    // Yes leads to the save dialog, which is cancelled
    bool closes;
};

class CloseNewProjectTest : public MainWindowTest,
                            public ::testing::WithParamInterface<CloseCase> {};

CASE_TEST(CloseNewProjectTest, AsksForAnUnnamedProjectOnlyWhenChanged) {
    const CloseCase& c = GetParam();
    start();
    MainForm->show();
    if (c.changed) {
        type_project_name("新築");
        script(PromptKind::yes_no, unsaved_question, c.answer);
    }
    if (c.dialog_shown) script(PromptKind::save_file, dialog_filter, 0);
    MainForm->close();
    EXPECT_EQ(MainForm->visible(), !c.closes);
    EXPECT_EQ(vkcom.closing_flag, c.closes ? 1 : 0);
    EXPECT_EQ(main_flags[2], 0);
}

CASE_TABLE(Answers, CloseNewProjectTest,
           vk_test::case_list(CloseCase{"untouched_closes", false, 0, false, true},
                              CloseCase{"no_closes", true, 0, false, true},
                              CloseCase{"esc_stays", true, 2, false, false},
                              CloseCase{"yes_then_cancel_stays", true, 1, true, false}),
           [](const auto& info) { return std::string(info.param.name); });

// はい saves a project that has a file to that file: no dialog, and the window closes.
TEST_F(MainWindowTest, YesSavesANamedProjectToItsFile) {
    start();
    write_project("P", "旧名");
    std::string path = file("P.VKP");
    open_project(path);
    MainForm->show();
    type_project_name("新名");
    script(PromptKind::yes_no, unsaved_question, 1);
    MainForm->close();
    EXPECT_FALSE(MainForm->visible());
    reset_model(false);
    ASSERT_EQ(read_project_file(file("P.VKP").c_str()), 0);
    EXPECT_STREQ(vkcom.general_items.project_name, "新名");
}

// A save settles the project: the next open asks nothing.
TEST_F(MainWindowTest, NothingIsAskedAfterASave) {
    start();
    write_project("P", "P");
    type_project_name("保存済み");
    script(PromptKind::save_file, dialog_filter, 1, file("Y"));
    MainForm->FileSaveAsItemClick();
    script(PromptKind::open_file, dialog_filter, 1, file("P.VKP"));
    platform::simulate_menu_choice(MainForm->FileOpenItem);
    EXPECT_EQ(project_path, file("P"));
}

// Going through the pages of the text input, the calculators' entries included (whose
// species of an entry never filled reads 0), changes nothing to save.
TEST_F(MainWindowTest, LookingThroughTheTextInputChangesNothing) {
    provide_sample();
    start();
    MainForm->show();
    for (const char* page : {"TabSheet3", "TabSheet9", "TabSheet11", "TabSheet12", "TabSheet10", "TabSheet21"})
        open_text_input_page(page);
    for (platform::TabControl* entries : {&Tinp->secondary_member_calculator->frame.tabs,
                                          &Tinp->sill_calculator->frame.tabs})
        for (int entry : {3, 1, 0}) platform::simulate_tab_choice(*entries, entry);
    MainForm->close();
    EXPECT_FALSE(MainForm->visible());
}

// A heavy-snow project on soft ground with snow considered, its flags on as 1 (as files of
// other writers hold them; the text input's own value for on is -1): opened and saved
// unchanged, it is written back byte for byte.
TEST_F(MainWindowTest, AProjectWithItsFlagsOnAsOneIsSavedAsItWasRead) {
    std::string project = read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP");
    const std::string flags_off = "\r\n0 0 0 0\r\n70 35 100 1\r\n";
    const std::size_t at = project.find(flags_off);
    ASSERT_NE(at, std::string::npos);
    project.replace(at, flags_off.size(), "\r\n1 1 1 150\r\n70 35 100 1\r\n");
    write_file_bytes(file("H.VKP"), project);
    start();
    script(PromptKind::open_file, dialog_filter, 1, file("H.VKP"));
    platform::simulate_menu_choice(MainForm->FileOpenItem);
    EXPECT_EQ(vkcom.general_items.heavy_snow_flag, 1);
    MainForm->FileSaveItemClick();
    EXPECT_TRUE(bytes_of("H.VKP") == project);
}

TEST_F(MainWindowTest, ClosingAnUnchangedProjectAsksNothingAndTouchesNothingBesideIt) {
    start();
    write_project("SAMPLE1", "");
    write_file_bytes(file("SAMPLE1.CHK"), "the user's own file");
    std::string path = file("SAMPLE1.VKP");
    open_project(path);
    MainForm->show();
    MainForm->close();
    EXPECT_FALSE(MainForm->visible());
    EXPECT_TRUE(bytes_of("DRAVEL.CRN") == bytes_of("SAMPLE1.VKP"));
    EXPECT_EQ(bytes_of("SAMPLE1.CHK"), "the user's own file");
}

TEST_F(MainWindowTest, AnOtherDataFileIsSavedAsTheProjectFile) {
    start();
    write_project("X", "別データ");
    std::filesystem::rename(file("X.VKP"), file("X.VKA"));
    std::string path = file("X.VKA");
    open_project(path);
    EXPECT_EQ(project_path, file("X"));
    MainForm->FileSaveItemClick();
    EXPECT_TRUE(exists("X.VKP"));
}

struct BackupCase {
    const char* name;
    const char* recovery;  // DRAVEL.CRN before the open; null for none, "" for the project
    const char* backup_after;
};

class OpenBackupTest : public MainWindowTest,
                       public ::testing::WithParamInterface<BackupCase> {};

CASE_TEST(OpenBackupTest, TheRecoveryCopyIsKeptWhenItDiffers) {
    const BackupCase& c = GetParam();
    start();
    write_project("P", "P");
    write_file_bytes(file("(BACK_UP).VKP"), "earlier backup");
    if (c.recovery)
        write_file_bytes(file("DRAVEL.CRN"), *c.recovery ? c.recovery : bytes_of("P.VKP"));
    else
        std::filesystem::remove(file("DRAVEL.CRN"));
    std::string path = file("P.VKP");
    open_project(path);
    EXPECT_EQ(bytes_of("(BACK_UP).VKP"), c.backup_after);
}

CASE_TABLE(Recovery, OpenBackupTest,
           vk_test::case_list(BackupCase{"differs", "other state", "other state"},
                              BackupCase{"equal", "", "earlier backup"},
                              BackupCase{"missing", nullptr, "earlier backup"}),
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, FirstSaveIntoAMissingFolderKeepsTheProjectUnnamed) {
    start();
    const std::string target = file("missing/A.VKP");
    script(PromptKind::save_file, dialog_filter, 1, target);
    script(PromptKind::confirm_box, "データの書き込みに失敗しました(1)[" + target + "]");
    main_flags[2] = 0;
    EXPECT_EQ(MainForm->save_project(), 2);
    EXPECT_EQ(project_path, "新規データ");
    EXPECT_EQ(main_flags[0], 1);
    EXPECT_EQ(main_flags[2], 1);
}

TEST_F(MainWindowTest, SaveOverAReadOnlyFileLeavesIt) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write every file";
    start();
    write_project("R", "R");
    std::string path = file("R.VKP");
    open_project(path);
    write_file_bytes(file("R.VKP"), "kept");
    std::filesystem::permissions(file("R.VKP"), std::filesystem::perms::owner_read);
    script(PromptKind::confirm_box, "データの書き込みに失敗しました(2)[" + file("R.VKP") + "]");
    EXPECT_EQ(MainForm->save_project(), 2);
    EXPECT_EQ(bytes_of("R.VKP"), "kept");
}

// A master value outside its field's set is taken as the field's default, and the user is
// told which master and line: the new project saves and opens again.
TEST_F(MainWindowTest, AMasterValueOutsideItsSetIsTakenAsTheDefaultAndNamed) {
    std::string master = bytes_of("CJOIN.TXT");
    const std::string first_use_line = "\r\n1 1 0 0 0 0 0 0 0 0\r\n";
    const std::size_t at = master.find(first_use_line);
    ASSERT_NE(at, std::string::npos);
    master.replace(at, first_use_line.size(), "\r\n1 -5 0 0 0 0 0 0 0 0\r\n");
    write_file_bytes(file("CJOIN.TXT"), master);
    const std::string named = "マスタ[CJOIN.TXT] 8行目の値が範囲外のため、初期値としました";
    // The start begins a new project as 新規作成 does.
    script(PromptKind::confirm_box, named);
    start();
    script(PromptKind::confirm_box, named);
    MainForm->FileNewItemClick();
    EXPECT_EQ(vkcom.spec_tables.column_joint_specs[0].use_flag, 0);
    script(PromptKind::save_file, dialog_filter, 1, file("N.VKP"));
    ASSERT_EQ(MainForm->save_project(), 0);
    EXPECT_EQ(read_project_file(file("N.VKP").c_str()), 0);
}

// A model the reader would refuse, planted as no window makes it: the save writes nothing,
// the file keeps its bytes, and the user is told the place the reader names for that model.
struct planted_fault {
    const char* name;
    std::function<void()> plant;
};

struct refused_save_case {
    planted_fault fault;
    bool save_as;  // 名前を付けて保存 over the file instead of 上書き保存
};

class RefusedSaveTest : public MainWindowTest,
                        public ::testing::WithParamInterface<refused_save_case> {};

CASE_TEST(RefusedSaveTest, AModelTheReaderRefusesIsNotWritten) {
    const refused_save_case& c = GetParam();
    provide_sample("SAMPLE1");
    start();
    const std::string path = file("SAMPLE1.VKP");
    ASSERT_EQ(get_project_path() + ".VKP", path);
    // The place the reader names when it opens the planted model.
    c.fault.plant();
    ASSERT_EQ(write_project_file(file("planted.VKP").c_str()), 0);
    ASSERT_EQ(read_project_file(file("planted.VKP").c_str()), bad_project_file);
    const std::optional<refused_project_value> refused = project_file_value_refused();
    ASSERT_TRUE(refused);
    const std::string place = "\n" + section_title(refused->entry) + " " +
                              std::to_string(refused->line) + "行目の値が不正です";
    std::string reopened = path;
    open_project(reopened);
    c.fault.plant();
    // As a window that changes the model tells the text input standing open beside it.
    text_input_model_changed_elsewhere();
    const std::string before = bytes_of("SAMPLE1.VKP");

    if (c.save_as) {
        script(PromptKind::save_file, dialog_filter, 1, path);
        script(PromptKind::confirm_box, "データの書き込みに失敗しました(3)[" + path + "]" + place);
        MainForm->FileSaveAsItemClick();
    } else {
        script(PromptKind::confirm_box, "データの書き込みに失敗しました(2)[" + path + "]" + place);
        EXPECT_EQ(MainForm->save_project(), 2);
    }
    EXPECT_TRUE(bytes_of("SAMPLE1.VKP") == before);
    EXPECT_EQ(get_project_path() + ".VKP", path);
    // The check took nothing from the model: written again, it is the planted one.
    ASSERT_EQ(write_project_file(file("after.VKP").c_str()), 0);
    EXPECT_TRUE(bytes_of("after.VKP") == bytes_of("planted.VKP"));
}

std::vector<refused_save_case> refused_save_cases() {
    const planted_fault faults[] = {
        {"span_longer_than_any_building", [] { vkcom.building_shape.span_lengths_x[1] = 200.0; }},
        {"bearing_wall_beyond_the_grid", [] { vkcom.w_h[0][0].end_x = 90; }},
        {"zone_boundary_beyond_the_grid", [] { vkcom.zone_info.zone_boundary_line = 90; }},
        {"negative_beam_bending_safety", [] { vkcom.beam_bending_safety = -1; }},
    };
    std::vector<refused_save_case> cases;
    for (const planted_fault& fault : faults)
        for (bool save_as : {false, true}) cases.push_back({fault, save_as});
    return cases;
}

CASE_TABLE(Planted, RefusedSaveTest, refused_save_cases(), [](const auto& info) {
    return std::string(info.param.fault.name) + (info.param.save_as ? "_save_as" : "_save");
});

TEST_F(MainWindowTest, SaveAsIntoAMissingFolderSaysSo) {
    start();
    const std::string target = file("missing/B.VKP");
    script(PromptKind::save_file, dialog_filter, 1, target);
    script(PromptKind::confirm_box, "データの書き込みに失敗しました(3)[" + target + "]");
    MainForm->FileSaveAsItemClick();
    EXPECT_EQ(main_flags[2], 1);
    EXPECT_EQ(project_path, "新規データ");
}

TEST_F(MainWindowTest, SaveAsNamesTheProjectAndWritesItsRoofFile) {
    start();
    script(PromptKind::save_file, dialog_filter, 1, file("Y"));
    MainForm->FileSaveAsItemClick();
    EXPECT_EQ(project_path, file("Y"));
    EXPECT_TRUE(exists("Y.VKP"));
    EXPECT_EQ(bytes_of("Y.yne").size(), 4236u);
    EXPECT_EQ(MainForm->caption(), caption_of(file("Y")));
    EXPECT_EQ(read_recent_projects().front(), file("Y"));
    EXPECT_EQ(main_flags[0], 0);
}

TEST_F(MainWindowTest, SaveCommandsNeedAnOpenWorkingWindow) {
    start();
    platform::free_form(Keisan);
    platform::free_form(Haiti);
    platform::free_form(Moni);
    platform::free_form(Tinp);
    MainForm->UpdateMenuItems();
    EXPECT_FALSE(MainForm->FileSaveItem.enabled());
    EXPECT_FALSE(MainForm->FileSaveAsItem.enabled());
    EXPECT_FALSE(MainForm->SaveBtn.enabled());
    platform::Form* child = nullptr;
    platform::create_form(child, "WorkingWindow", platform::FormKind::mdi_child);
    platform::process_messages();
    EXPECT_TRUE(MainForm->FileSaveItem.enabled());
    EXPECT_TRUE(MainForm->FileSaveAsItem.enabled());
    EXPECT_TRUE(MainForm->SaveBtn.enabled());
    platform::free_form(child);
}

TEST_F(MainWindowTest, QuitWithoutSavingSkipsTheChangeCheck) {
    start();
    MainForm->show();
    write_file_bytes(file("DRAVEL.CRN"), "recovery");
    script(PromptKind::yes_no, "保存せずに終了してよろしいですか", 1);
    platform::simulate_menu_choice(MainForm->K4);
    EXPECT_FALSE(MainForm->visible());
    EXPECT_EQ(bytes_of("DRAVEL.CRN"), "recovery");
}

TEST_F(MainWindowTest, OpenGoesBackToTheWholeBuilding) {
    write_project("P", "P");
    start();
    current_zone = 2;
    script(PromptKind::open_file, dialog_filter, 1, file("P.VKP"));
    platform::simulate_menu_choice(MainForm->FileOpenItem);
    EXPECT_EQ(project_path, file("P"));
    EXPECT_EQ(current_zone, 0);
}

TEST_F(MainWindowTest, CommandsAndCloseRequestsWaitForTheRunningCommand) {
    start();
    MainForm->show();
    // While the read-failure box of an open is answered, the user chooses File New and
    // closes the window; both come through the message pump that runs after the box.
    platform::Timer intruder;
    intruder.set_enabled(false);
    intruder.set_interval(1);
    int attempts = 0;
    intruder.on_timer = [&] {
        intruder.set_enabled(false);
        ++attempts;
        platform::simulate_menu_choice(MainForm->FileNewItem);
        platform::simulate_close_box(*MainForm);
    };
    write_file_bytes(file("bad.VKP"), "");
    script(PromptKind::open_file, dialog_filter, 1, file("bad.VKP"));
    script(PromptKind::confirm_box, "データの読み込みに失敗しました[" + file("bad.VKP") + "]");
    intruder.set_enabled(true);
    platform::simulate_menu_choice(MainForm->FileOpenItem);
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(MainForm->visible());
}

}  // namespace
}  // namespace vk_test
