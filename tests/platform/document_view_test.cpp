// The document/view shell: new, open, save and save-as around the document's own steps,
// the question about unsaved changes, and the recent files kept in the settings.
#include "platform/document_view.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/prompt_script.h"
#include "platform/settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using platform::PromptKind;

// A document that is one line of text in its file.
class NoteDocument : public platform::Document {
public:
    // The whole content of the document. The tests read it to tell which step ran: "new" comes
    // from on_new_document, anything else from a file or from the test.
    std::string text;
    bool on_new_document() override {
        text = "new";
        return true;
    }
    // This step never reports failure, so the false that open_document gives for a missing file
    // comes from the shell itself.
    bool on_open_document(const std::string& path) override {
        text = vk_test::read_file_bytes(path);
        return true;
    }
    // The writer's result goes straight back to the shell, which keeps the modified mark when it
    // is false.
    bool on_save_document(const std::string& path) override {
        return platform::write_file_atomically(path, text);
    }
};

// The tests lean on these values: the first text ends the captions, "Dizez" titles a document
// without a file, the filter identifies the save prompts, "ovz" completes a name without an
// extension, and 4 bounds the recent files.
const platform::DocumentTemplate note_template{"Tobrin概要", "Dizez", "Tobrin概要ファイル(*.ovz)|*.ovz",
                                               "ovz", "dizez_test", 4};

// Members are built in the order they are declared, so each menu item finds the parent it is given
// already built.
class NoteFrame : public platform::DocumentFrame {
public:
    explicit NoteFrame(NoteDocument& document) : DocumentFrame("MainFrame", document, note_template) {}
    platform::MainMenu MainMenu1{this};
    platform::MenuItem File1{&MainMenu1, "File1", "ﾌｧｲﾙ(&F)"};
    platform::MenuItem Recent{&File1, "Recent", "最近使ったﾌｧｲﾙ"};
};

NoteFrame* Frame = nullptr;

class DocumentView : public ::testing::Test {
protected:
    // The settings folder is set before the frame exists, so the recent files are kept in this
    // test's own folder.
    void SetUp() override {
        platform::set_settings_folder(folder.path());
        platform::create_form(Frame, document);
    }
    // The frame goes first: it refers to the document, a member of the fixture that is destroyed
    // after TearDown has run.
    void TearDown() override {
        platform::free_form(Frame);
        platform::set_settings_folder("");
    }
    vk_test::TempFolder folder;
    NoteDocument document;
};

TEST_F(DocumentView, StartOpensTheNamedDocumentOrMakesANewOne) {
    vk_test::write_file_bytes(folder.file("a.ovz"), "saved text");
    ASSERT_TRUE(Frame->start({folder.file("a.ovz")}));
    EXPECT_EQ(document.text, "saved text");
    EXPECT_EQ(Frame->document_title(), "a.ovz");
    EXPECT_EQ(Frame->caption(), "a.ovz - Tobrin概要");
    // The document opened above is unmodified, so starting again replaces it without a question.
    ASSERT_TRUE(Frame->start({}));
    EXPECT_EQ(document.text, "new");
    EXPECT_EQ(Frame->document_title(), "Dizez");
    EXPECT_EQ(Frame->caption(), "Dizez - Tobrin概要");
}

// A save that reached the file leaves nothing to ask about; one that failed keeps the mark.
TEST_F(DocumentView, ASuccessfulSaveClearsTheModifiedMark) {
    Frame->start({});
    document.text = "first";
    document.set_modified(true);
    // A new document has no file yet, so the first save asks for one; the scripted 1 accepts
    // d.ovz.
    platform::script_prompt(PromptKind::save_file, "Tobrin概要ファイル(*.ovz)|*.ovz", 1, folder.file("d.ovz"));
    ASSERT_TRUE(Frame->save_document());
    EXPECT_FALSE(document.modified());
    EXPECT_EQ(Frame->caption(), "d.ovz - Tobrin概要");
    document.set_modified(true);
    // The path is known by now and no prompt is queued, so this save must write without asking.
    ASSERT_TRUE(Frame->save_document());
    EXPECT_FALSE(document.modified());
    EXPECT_TRUE(Frame->new_document());
    document.set_modified(true);
    // The folder "missing" is never made, so the write fails. The chosen name must not stick: the
    // caption still says Dizez afterwards.
    platform::script_prompt(PromptKind::save_file, "Tobrin概要ファイル(*.ovz)|*.ovz", 1,
                            folder.file("missing/e.ovz"));
    EXPECT_FALSE(Frame->save_document());
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(Frame->caption(), "Dizez - Tobrin概要");
}

TEST_F(DocumentView, SaveAsOfANameWithoutExtensionWritesTheDefaultExtension) {
    Frame->start({});
    document.text = "概要";
    platform::script_prompt(PromptKind::save_file, "Tobrin概要ファイル(*.ovz)|*.ovz", 1,
                            folder.file("report"));
    ASSERT_TRUE(Frame->save_document());
    EXPECT_EQ(vk_test::read_file_bytes(folder.file("report.ovz")), "概要");
    // The path is kept with the added extension, so the next save goes to report.ovz as well,
    // without a prompt.
    EXPECT_EQ(document.path(), folder.file("report.ovz"));
    document.text = "second";
    ASSERT_TRUE(Frame->save_document());
    EXPECT_EQ(vk_test::read_file_bytes(folder.file("report.ovz")), "second");
}

TEST_F(DocumentView, UnsavedChangesAreAskedAboutBeforeTheDocumentIsReplaced) {
    vk_test::write_file_bytes(folder.file("b.ovz"), "b");
    Frame->start({folder.file("b.ovz")});
    document.set_modified(true);
    // The answer 2 cancels, so the old text stays. The answer 0 below lets the replacement go
    // ahead.
    platform::script_prompt(PromptKind::yes_no_cancel, "b.ovz への変更を保存しますか?", 2);
    EXPECT_FALSE(Frame->new_document());
    EXPECT_EQ(document.text, "b");
    platform::script_prompt(PromptKind::yes_no_cancel, "b.ovz への変更を保存しますか?", 0);
    EXPECT_TRUE(Frame->new_document());
    EXPECT_EQ(document.text, "new");
    EXPECT_FALSE(document.modified());
    // The fresh document is unmodified and no answer is left in the script, so no question may
    // come up here.
    EXPECT_TRUE(Frame->new_document());
}

TEST_F(DocumentView, OpeningAMissingFileWarnsAndKeepsTheDocument) {
    Frame->start({});
    const std::string missing = folder.file("gone.ovz");
    platform::script_prompt(PromptKind::warning_box, missing + "\nファイルを開けません。");
    EXPECT_FALSE(Frame->open_document(missing));
    EXPECT_EQ(document.text, "new");
    // A path that could not be opened must not enter the list.
    EXPECT_TRUE(Frame->recent_files().empty());
}

TEST_F(DocumentView, TheFrameTellsWhenANewOrOpenedDocumentBecameItsDocument) {
    std::vector<std::string> loaded;
    // The title is read while the event runs, so the recorded names also show that the frame had
    // its new title by then.
    Frame->on_document_loaded = [&loaded] { loaded.push_back(Frame->document_title()); };
    vk_test::write_file_bytes(folder.file("c.ovz"), "c");
    ASSERT_TRUE(Frame->start({}));
    ASSERT_TRUE(Frame->open_document(folder.file("c.ovz")));
    platform::script_prompt(PromptKind::warning_box, folder.file("none.ovz") + "\nファイルを開けません。");
    EXPECT_FALSE(Frame->open_document(folder.file("none.ovz")));
    document.set_modified(true);
    platform::script_prompt(PromptKind::yes_no_cancel, "c.ovz への変更を保存しますか?", 2);
    EXPECT_FALSE(Frame->new_document());
    // Four calls give two entries: the missing file and the cancelled replacement raise no event.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Dizez", "c.ovz"}));
}

TEST_F(DocumentView, RecentFilesAreNewestFirstAtMostFourAndKeptForTheNextRun) {
    Frame->set_recent_files_menu(Frame->Recent);
    // After 5.ovz the list is 5, 4, 3, 2, as the fifth file pushes out 1.ovz. Opening 3.ovz again
    // moves it to the front instead of adding it twice: 3, 5, 4, 2.
    for (const char* name : {"1.ovz", "2.ovz", "3.ovz", "4.ovz", "5.ovz", "3.ovz"}) {
        vk_test::write_file_bytes(folder.file(name), name);
        ASSERT_TRUE(Frame->open_document(folder.file(name)));
    }
    const std::vector<std::string> expected = {folder.file("3.ovz"), folder.file("5.ovz"),
                                               folder.file("4.ovz"), folder.file("2.ovz")};
    EXPECT_EQ(Frame->recent_files(), expected);
    // A second frame stands in for the next run: it has nothing but the settings to take the list
    // from.
    platform::free_form(Frame);
    platform::create_form(Frame, document);
    EXPECT_EQ(Frame->recent_files(), expected);
    // The index counts from 0, so 3 is the last of the four, 2.ovz, whose content is its own name.
    ASSERT_TRUE(Frame->open_recent_file(3));
    EXPECT_EQ(document.text, "2.ovz");
}

}  // namespace
