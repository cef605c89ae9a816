// The overview program's frame: its caption, menu, toolbar and keys, the file commands
// around the overview document, the recent files and the start from the command line.
#include "tests/overview/overview_frame_fixture.h"

#include "platform/application.h"
#include "platform/simulate.h"
#include "platform/static_controls.h"

#include <set>

#include <algorithm>

namespace vk_test {
namespace {

using platform::PromptKind;

// Drives the overview program's main window from the outside: the tests start it, press keys,
// choose menu items and click buttons, then look at the window, the shared document and the files
// on disk. A dialog is answered by a script entry queued before the command that opens it, giving
// its kind, its title or message, the answer and, where one is picked, the file. The global
// MainFrame stays null when a start fails, so the tests assert the start before they use the
// window.
class MainFrameTest : public OverviewFrameTest {};

TEST_F(MainFrameTest, StartedWithoutADocumentShowsANewOne) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(MainFrame->visible());
    EXPECT_EQ(MainFrame->caption(), "Dizez - Tobrin概要");
    EXPECT_EQ(MainFrame->document_title(), "Dizez");
    // 17 is 2005 in the Heisei count (2005 - 1988), so the new document has to be dated in that
    // year.
    EXPECT_EQ(document.record().integer(doc_field::document_era_year), 17);
    const platform::ScreenSize screen = platform::screen_size();
    // The frame asks for 800 x 700 in the middle of the screen; a screen too small for that
    // (the tests' own is 800 x 600) gets it fitted whole onto the screen.
    const platform::ScreenArea area = platform::screen_work_area();
    const platform::ScreenArea frame = platform::window_frame(*MainFrame);
    const int border_width = frame.width - MainFrame->width();
    const int border_height = frame.height - MainFrame->height();
    // width() leaves out the window's border, so the border is taken off the work area before the
    // comparison. With a border of 8 on an area 800 wide the expected width is min(800, 792) =
    // 792, and the whole frame then fills the area.
    EXPECT_EQ(MainFrame->width(), std::min(800, area.width - border_width));
    EXPECT_EQ(MainFrame->height(), std::min(700, area.height - border_height));
    // The window system may shift a shown window by its frame's border.
    EXPECT_NEAR(MainFrame->left(), std::clamp(screen.width / 2 - 375, area.left, area.left + area.width - frame.width), 4);
    EXPECT_NEAR(MainFrame->top(), std::clamp(screen.height / 2 - 325, area.top, area.top + area.height - frame.height),
                4);
}

TEST_F(MainFrameTest, StartedWithADocumentOpensItAndReadsItsProject) {
    write_project("P2.VKP", "鈴木邸");
    write_document("start.ovz", "鈴木邸", file("P2.VKP"));
    ASSERT_TRUE(start({file("start.ovz")}));
    EXPECT_EQ(document.path(), file("start.ovz"));
    EXPECT_EQ(document.record().text(doc_field::building_name), "鈴木邸");
    EXPECT_STREQ(vkcom.general_items.project_name, "鈴木邸");
    EXPECT_EQ(MainFrame->caption(), "start.ovz - Tobrin概要");
}

TEST_F(MainFrameTest, AStartWhoseDocumentCannotBeOpenedEndsTheProgram) {
    write_file_bytes(file("short.ovz"), "short");
    // The warning comes up during start(), so its answer has to be queued first.
    script(PromptKind::warning_box, "Tobrin概要ファイルではありません\n" + file("short.ovz"));
    EXPECT_FALSE(start({file("short.ovz")}));
    EXPECT_EQ(MainFrame, nullptr);
}

TEST_F(MainFrameTest, MenuShowsTheProgramsCommands) {
    ASSERT_TRUE(start());
    const std::vector<std::string> file_menu = {"開く(&O)...", "上書き保存(&S)", "名前を付けて保存(&A)...", "-",
                                                "ﾌﾟﾘﾝﾀの設定(&R)...", "-", "最近使ったﾌｧｲﾙ", "-", "終了(&X)"};
    EXPECT_EQ(platform::simulate_submenu_entries(MainFrame->File1), file_menu);
    // With no recent files the entry 最近使ったﾌｧｲﾙ is a disabled placeholder; once there are some, the
    // numbered files stand in its place.
    EXPECT_FALSE(MainFrame->RecentFilesItem.enabled());
    EXPECT_EQ(platform::simulate_submenu_entries(MainFrame->View1), std::vector<std::string>{"ﾂｰﾙ ﾊﾞｰ(&T)"});
    EXPECT_EQ(platform::simulate_submenu_entries(MainFrame->Help1), std::vector<std::string>{"ﾊﾞｰｼﾞｮﾝ情報(&A)..."});
    std::vector<std::string> top;
    for (int i = 0; i < MainFrame->MainMenu1.count(); ++i) top.push_back(MainFrame->MainMenu1.item(i)->caption());
    EXPECT_EQ(top, (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "表示(&V)", "物件選択(&B)", "印刷ﾌﾟﾚﾋﾞｭｰ(&R)", "印刷(&P)",
                                             "ﾍﾙﾌﾟ(&H)"}));
    // Alt with a letter reaches one menu only.
    std::set<char> letters;
    for (const std::string& caption : top) {
        // The character after & is the Alt letter. Without the assertion below, a caption lacking
        // & would give npos, npos + 1 wraps to 0, and the caption's first byte would pass for a
        // letter.
        const size_t amp = caption.find('&');
        ASSERT_NE(amp, std::string::npos) << caption;
        // insert() returns false in second when the letter is already in the set, so the later of
        // two menus sharing a letter fails and is named.
        EXPECT_TRUE(letters.insert(caption[amp + 1]).second) << caption;
    }
}

// Saving a document that has no file yet proposes the name of its project, or 無題.
TEST_F(MainFrameTest, TheSaveDialogProposesTheProjectsName) {
    ASSERT_TRUE(start());
    EXPECT_EQ(MainFrame->proposed_file_name(), "無題");
    document.record().set_text(doc_field::source_project_path, "/home/設計/samples/SAMPLE2.VKP");
    // The project's path loses its directories and its extension.
    EXPECT_EQ(MainFrame->proposed_file_name(), "SAMPLE2");
    write_project("P3.VKP", "田中邸");
    write_document("named.ovz", "田中邸", file("P3.VKP"));
    script(PromptKind::open_file, filter, 1, file("named.ovz"));
    platform::simulate_menu_choice(MainFrame->FileOpenItem);
    // A document with a file of its own proposes that file's name, extension included, in
    // preference to its project's P3.
    EXPECT_EQ(MainFrame->proposed_file_name(), "named.ovz");
}

TEST_F(MainFrameTest, KeysReachTheirCommands) {
    write_project("K.VKP", "Ｋ棟");
    write_document("k.ovz", "Ｋ棟", file("K.VKP"));
    ASSERT_TRUE(start({file("k.ovz")}));
    // Ctrl+N makes a new document although no menu item offers it.
    EXPECT_TRUE(platform::simulate_shortcut(*MainFrame, "Ctrl+N"));
    // The empty path matters further down: it is what makes Ctrl+S ask for a name instead of
    // writing to k.ovz.
    EXPECT_TRUE(document.path().empty());
    EXPECT_EQ(document.record().text(doc_field::building_name), "");
    // Answer 0 dismisses a dialog with nothing chosen, so the document stays as Ctrl+N left it for
    // the next key.
    script(PromptKind::open_file, filter, 0);
    EXPECT_TRUE(platform::simulate_shortcut(*MainFrame, "Ctrl+O"));
    script(PromptKind::save_file, "名前を付けて保存", 0);
    EXPECT_TRUE(platform::simulate_shortcut(*MainFrame, "Ctrl+S"));
    // 印刷 by its key, its toolbar button and its menu item: the print dialog each time.
    for (int i = 0; i < 3; ++i) script(PromptKind::print_dialog, "印刷", 0);
    EXPECT_TRUE(platform::simulate_shortcut(*MainFrame, "Ctrl+P"));
    platform::simulate_click(MainFrame->PrintButton);
    platform::simulate_menu_choice(MainFrame->PrintItem);
}

TEST_F(MainFrameTest, CaptionNamesTheOpenDocument) {
    write_project("C.VKP", "Ｃ棟");
    write_document("c.ovz", "Ｃ棟", file("C.VKP"));
    ASSERT_TRUE(start());
    script(PromptKind::open_file, filter, 1, file("c.ovz"));
    platform::simulate_menu_choice(MainFrame->FileOpenItem);
    EXPECT_EQ(document.path(), file("c.ovz"));
    EXPECT_EQ(MainFrame->caption(), "c.ovz - Tobrin概要");
    // Save As of a name without extension writes the overview document's extension.
    script(PromptKind::save_file, "名前を付けて保存", 1, file("report"));
    platform::simulate_menu_choice(MainFrame->FileSaveAsItem);
    EXPECT_EQ(document.path(), file("report.ovz"));
    // The file holds the record and nothing more, so its length is the record's size.
    EXPECT_EQ(read_file_bytes(file("report.ovz")).size(), overview_document::size);
    EXPECT_EQ(MainFrame->caption(), "report.ovz - Tobrin概要");
}

TEST_F(MainFrameTest, RecentFilesAreListedNewestFirstAndComeBackAtTheNextStart) {
    write_project("R.VKP", "Ｒ棟");
    ASSERT_TRUE(start());
    // Five files are opened although four are kept, so 1.ovz has to drop off the end of the list.
    for (const char* name : {"1.ovz", "2.ovz", "3.ovz", "4.ovz", "5.ovz"}) {
        write_document(name, name, file("R.VKP"));
        script(PromptKind::open_file, filter, 1, file(name));
        platform::simulate_click(MainFrame->OpenButton);
        // With the modified mark off, the next pass can open its file without a question about
        // saving, for which no answer is scripted.
        document.set_modified(false);
    }
    const std::vector<std::string> listed = {file("5.ovz"), file("4.ovz"), file("3.ovz"), file("2.ovz")};
    EXPECT_EQ(MainFrame->recent_files(), listed);
    const std::vector<std::string> entries = platform::simulate_submenu_entries(MainFrame->File1);
    const std::vector<std::string> expected_entries = {
        "開く(&O)...", "上書き保存(&S)", "名前を付けて保存(&A)...", "-", "ﾌﾟﾘﾝﾀの設定(&R)...", "-",
        "&1 " + listed[0], "&2 " + listed[1], "&3 " + listed[2], "&4 " + listed[3], "-", "終了(&X)"};
    EXPECT_EQ(entries, expected_entries);
    // Looked at while the frame is still open, so the settings have to reach the disk before the
    // frame is freed.
    EXPECT_FALSE(read_file_bytes(file("dizez.ini")).empty());

    // Freeing the frame discards the list it held, and the new frame has to come up with the same
    // files in the same order.
    platform::free_form(MainFrame);
    ASSERT_TRUE(start());
    EXPECT_EQ(MainFrame->recent_files(), listed);
}

TEST_F(MainFrameTest, ToolBarIsShownAndHiddenFromTheViewMenu) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(MainFrame->ToolBar.visible());
    EXPECT_TRUE(MainFrame->ToolBarItem.checked());
    EXPECT_EQ(MainFrame->OpenButton.hint(), "開く");
    EXPECT_EQ(MainFrame->SaveButton.hint(), "上書き保存");
    // One command works both ways: the first choice hides the bar and clears the tick, the second
    // brings both back.
    platform::simulate_menu_choice(MainFrame->ToolBarItem);
    EXPECT_FALSE(MainFrame->ToolBar.visible());
    EXPECT_FALSE(MainFrame->ToolBarItem.checked());
    platform::simulate_menu_choice(MainFrame->ToolBarItem);
    EXPECT_TRUE(MainFrame->ToolBar.visible());
    EXPECT_TRUE(MainFrame->ToolBarItem.checked());
}

TEST_F(MainFrameTest, VersionBoxAndPrinterSetUpShowFromTheMenu) {
    ASSERT_TRUE(start());
    std::string program;
    std::string version;
    // The callback runs while the modal box is up and copies the captions into the locals above,
    // so they can be compared after the menu command has returned.
    platform::script_modal_form("ﾊﾞｰｼﾞｮﾝ情報", platform::modal_ok, [&](platform::Form& box) {
        program = static_cast<platform::Label*>(box.find_component("ProgramLabel"))->caption();
        version = static_cast<platform::Label*>(box.find_component("VersionLabel"))->caption();
    });
    platform::simulate_menu_choice(MainFrame->AboutItem);
    EXPECT_EQ(program, "Tobrin概要 (dizez)");
    EXPECT_EQ(version, "ﾊﾞｰｼﾞｮﾝ 4.22");
    script(PromptKind::printer_setup, "プリンタの設定", 0);
    platform::simulate_menu_choice(MainFrame->PrintSetupItem);
}

TEST_F(MainFrameTest, ClosingAModifiedDocumentAsksFirst) {
    ASSERT_TRUE(start());
    document.mark_modified();
    // Answer 2 is the Cancel of the question and calls the exit off. The message uses the title
    // Dizez because the document has no file.
    script(PromptKind::yes_no_cancel, "Dizez への変更を保存しますか?", 2);
    platform::simulate_menu_choice(MainFrame->ExitItem);
    // Asserted, since a frame that had closed would make the next line read through a null
    // pointer.
    ASSERT_NE(MainFrame, nullptr);
    EXPECT_TRUE(MainFrame->visible());
}

}  // namespace
}  // namespace vk_test
