// The standard dialogs under the prompt script: each kind is answered as queued. Unscripted,
// the open dialog shows the file types as the program names them and lists files whatever
// the case of their names; the toolkit's own texts are Japanese.
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/folders.h"
#include "platform/print_dialogs.h"
#include "platform/printer.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/support/case_table.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <regex>
#include <vector>

namespace {

using platform::PromptKind;

TEST(Dialogs, MessageBoxesTakeTheirScriptedAnswers) {
    platform::script_prompt(PromptKind::warning_box, "物件データがありません\n/tmp/x.VKP");
    platform::script_prompt(PromptKind::information_box, "印刷終了");
    platform::script_prompt(PromptKind::fatal_box, "fread error", 1);
    platform::script_prompt(PromptKind::fatal_box, "fwrite error", 0);
    platform::script_prompt(PromptKind::yes_no_cancel, "Dizez への変更を保存しますか?", 2);
    platform::show_warning_box("物件データがありません\n/tmp/x.VKP", "!!!");
    platform::show_information_box("印刷終了", "dizez");
    EXPECT_EQ(platform::ask_fatal_error("fread error"), 1);
    EXPECT_EQ(platform::ask_fatal_error("fwrite error"), 0);
    EXPECT_EQ(platform::ask_yes_no_cancel("Dizez への変更を保存しますか?", "Tobrin概要"), 2);
}

TEST(Dialogs, AnUnscriptedQuestionGetsTheSafeAnswerAndFailsTheScript) {
    EXPECT_EQ(platform::ask_fatal_error("a_seg malloc error"), 0);
    EXPECT_EQ(ask_yes_no("データを上書き保存します。よろしいですか？"), 2);
    const std::vector<std::string> problems = platform::finish_prompt_script();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("a_seg malloc error"), std::string::npos);
}

TEST(Dialogs, FileDialogsAnswerWithTheScriptedFile) {
    const std::string filter = "ﾃﾞｰﾀﾌｧｲﾙ (*VKP)|*.VKP|全て(*.*)|*.*";
    platform::script_prompt(PromptKind::open_file, filter, 1, "/data/物件A.VKA");
    platform::script_prompt(PromptKind::save_file, filter, 1, "/data/report");
    platform::script_prompt(PromptKind::save_file, "DXF出力", 0);
    platform::OpenDialog open;
    open.filter = filter;
    open.default_extension = "VKP";
    ASSERT_TRUE(open.execute());
    EXPECT_EQ(open.file_name, "/data/物件A.VKA");
    platform::SaveDialog save;
    save.filter = filter;
    save.default_extension = "VKP";
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.file_name, "/data/report.VKP");
    platform::SaveDialog cancelled;
    cancelled.title = "DXF出力";
    cancelled.file_name = "keep";
    EXPECT_FALSE(cancelled.execute());
    EXPECT_EQ(cancelled.file_name, "keep");
}

TEST(Dialogs, DefaultExtensionGoesOnlyOntoANameWithout) {
    EXPECT_EQ(platform::with_default_extension("report", "ovz"), "report.ovz");
    EXPECT_EQ(platform::with_default_extension("report.txt", "ovz"), "report.txt");
    EXPECT_EQ(platform::with_default_extension("a.b/report", "ovz"), "a.b/report.ovz");
    EXPECT_EQ(platform::with_default_extension("report", ""), "report");
}

TEST(Dialogs, PrintDialogChoosesThePdfFileOrIsCancelled) {
    platform::script_prompt(PromptKind::print_dialog, "印刷", 1, "/tmp/結果.pdf");
    platform::script_prompt(PromptKind::print_dialog, "印刷", 0);
    platform::script_prompt(PromptKind::printer_setup, "プリンタの設定", 1);
    const std::string before = platform::printer().pdf_file();
    platform::PrintDialog dialog;
    EXPECT_TRUE(dialog.execute());
    EXPECT_EQ(platform::printer().pdf_file(), "/tmp/結果.pdf");
    EXPECT_FALSE(dialog.execute());
    EXPECT_TRUE(platform::PrinterSetupDialog().execute());
    EXPECT_EQ(platform::printer().pdf_file(), "/tmp/結果.pdf");
    platform::printer().set_pdf_file(before);
}

// The toolkit's print dialog proposes the PDF file in the working folder, where the program
// writes a file named without a folder, and asks before it writes over one that is there.
TEST(Dialogs, ThePrintDialogProposesTheWorkingFoldersPdfAndAsksBeforeWritingOverIt) {
    vk_test::TempFolder folder;
    const std::string started_in = platform::current_directory();
    ASSERT_TRUE(platform::set_current_directory(folder.path()));
    const std::string before = platform::printer().pdf_file();
    platform::printer().set_pdf_file("print.pdf");
    const std::string book = platform::current_directory() + "/print.pdf";

    const platform::PrintDialogRun first = platform::simulate_print_dialog_run();
    EXPECT_EQ(first.proposed_file, book);
    EXPECT_TRUE(first.questions.empty());
    EXPECT_TRUE(first.printed);

    vk_test::write_file_bytes(book, "%PDF the book");
    const platform::PrintDialogRun again = platform::simulate_print_dialog_run();
    EXPECT_EQ(again.proposed_file, book);
    EXPECT_EQ(again.questions, std::vector<std::string>{book + " は既に存在します。\n上書きしますか?"});
    EXPECT_FALSE(again.printed);
    EXPECT_EQ(vk_test::read_file_bytes(book), "%PDF the book");

    platform::printer().set_pdf_file(before);
    ASSERT_TRUE(platform::set_current_directory(started_in));
}

TEST(Dialogs, ToolkitTextsAreJapanese) { EXPECT_TRUE(platform::toolkit_texts_loaded()); }

// A text of letters without a double-byte character is English; "OK" is the button's
// Japanese caption as well.
TEST(Dialogs, ThePrintDialogSpeaksJapaneseThroughout) {
    const auto english = [](const std::string& text) {
        const bool double_byte = std::any_of(text.begin(), text.end(),
                                             [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        const bool letters = std::any_of(text.begin(), text.end(),
                                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        return letters && !double_byte && text != "OK";
    };
    const std::vector<std::string> texts = platform::simulate_print_dialog_texts();
    EXPECT_GT(texts.size(), 10u);
    for (const std::string& text : texts) EXPECT_FALSE(english(text)) << text;
}

using Names = std::vector<std::string>;

struct FileTypeCase {
    const char* name;
    int filter_index;
    const char* chosen_type;
    Names listed;
};

class FileTypes : public ::testing::TestWithParam<FileTypeCase> {};

CASE_TEST(FileTypes, ShowTheProgramsNamesAndMatchWhateverTheCase) {
    const FileTypeCase& c = GetParam();
    vk_test::TempFolder folder;
    for (const char* name : {"A.VKP", "b.vkp", "c.Vkp", "D.VKA", "NOEXT", "e.txt"})
        vk_test::write_file_bytes(folder.file(name), "x");
    platform::OpenDialog dialog;
    dialog.filter = "ﾃﾞｰﾀﾌｧｲﾙ (*VKP)|*.VKP|全て(*.*)|*|他データ１(*.VKA)|*.VKA";
    dialog.filter_index = c.filter_index;
    dialog.initial_folder = folder.path();
    const platform::FileDialogView view = platform::simulate_file_dialog_view(dialog);
    EXPECT_EQ(view.file_types, (Names{"ﾃﾞｰﾀﾌｧｲﾙ (*VKP)", "全て(*.*)", "他データ１(*.VKA)"}));
    EXPECT_EQ(view.chosen_type, c.chosen_type);
    EXPECT_EQ(view.chosen_index, c.filter_index);
    EXPECT_EQ(view.title, "ファイルを開く");
    EXPECT_EQ(view.files, c.listed);
}

// The file lists of the program's own dialogs and of the chooser behind the print dialog's
// "…", which the toolkit opens on its own: both speak the program's Japanese.
struct FileListCase {
    const char* name;
    std::function<platform::FileDialogView(const std::string& folder)> open;
};

class FileDialogList : public ::testing::TestWithParam<FileListCase> {};

platform::FileDialogView own_dialog_view(const std::string& folder) {
    platform::OpenDialog dialog;
    dialog.filter = "全て(*.*)|*";
    dialog.initial_folder = folder;
    return platform::simulate_file_dialog_view(dialog);
}

// The chooser opens in the folder of the PDF file the print dialog proposes.
platform::FileDialogView print_chooser_view(const std::string& folder) {
    const std::string before = platform::printer().pdf_file();
    platform::printer().set_pdf_file(folder + "/print.pdf");
    const platform::FileDialogView view = platform::simulate_print_file_chooser_view();
    platform::printer().set_pdf_file(before);
    return view;
}

// The list's type column names folders and files in Japanese.
CASE_TEST(FileDialogList, TypeColumnSpeaksJapanese) {
    vk_test::TempFolder folder;
    std::filesystem::create_directory(folder.file("data"));
    for (const char* name : {"A.VKP", "b.vkp", "NOEXT"}) vk_test::write_file_bytes(folder.file(name), "x");
    EXPECT_EQ(GetParam().open(folder.path()).type_column,
              (Names{"A.VKP: VKP ファイル", "NOEXT: ファイル", "b.vkp: VKP ファイル", "data: ファイル フォルダー"}));
}

// The list's dates read the Japanese way whatever the user's locale, and no column is too
// narrow for what it shows.
CASE_TEST(FileDialogList, DatesAreJapaneseAndNoColumnIsCut) {
    vk_test::TempFolder folder;
    std::filesystem::create_directory(folder.file("drawings"));
    vk_test::write_file_bytes(folder.file("SAMPLE2.DXF"), "x");
    // A long type, as the list names a file by its extension.
    vk_test::write_file_bytes(folder.file("SAMPLE2.RECOVERYCOPY"), "x");
    const platform::FileDialogView view = GetParam().open(folder.path());
    ASSERT_EQ(view.date_column.size(), 3u);
    const std::regex japanese_date("^.+: [0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}$");
    for (const std::string& entry : view.date_column) EXPECT_TRUE(std::regex_match(entry, japanese_date)) << entry;
    EXPECT_TRUE(view.cut_columns.empty()) << view.cut_columns.front();
}

CASE_TABLE(Dialogs, FileDialogList,
           vk_test::case_list(FileListCase{"own_dialog", own_dialog_view},
                              FileListCase{"print_file_chooser", print_chooser_view}),
           [](const ::testing::TestParamInfo<FileListCase>& info) { return info.param.name; });

CASE_TABLE(Dialogs, FileTypes,
           vk_test::case_list(
               FileTypeCase{"project_files", 1, "ﾃﾞｰﾀﾌｧｲﾙ (*VKP)", {"A.VKP", "b.vkp", "c.Vkp"}},
               FileTypeCase{"everything_also_without_a_dot",
                            2,
                            "全て(*.*)",
                            {"A.VKP", "D.VKA", "NOEXT", "b.vkp", "c.Vkp", "e.txt"}},
               FileTypeCase{"other_data", 3, "他データ１(*.VKA)", {"D.VKA"}}),
           [](const ::testing::TestParamInfo<FileTypeCase>& info) { return info.param.name; });

}  // namespace

// The end-of-work boxes show their caption and text whole: a box is never narrower than
// its caption needs in the title bar, however short its text.
struct MessageBoxCase {
    const char* name;
    const char* text;
    const char* caption;
};

class MessageBoxes : public ::testing::TestWithParam<MessageBoxCase> {};

CASE_TEST(MessageBoxes, ShowTheirCaptionAndTextWhole) {
    const MessageBoxCase& c = GetParam();
    const platform::MessageBoxView view = platform::simulate_message_box_view(c.text, c.caption);
    EXPECT_GE(view.width, view.caption_needs);
    EXPECT_TRUE(view.text_whole);
}

CASE_TABLE(Dialogs, MessageBoxes,
           vk_test::case_list(
               MessageBoxCase{"printed", "印刷終了", "確認"},
               MessageBoxCase{"drawings_written", "ＤＸＦ出力終了", "確認"},
               MessageBoxCase{"transferred", "転送終了", "！！！"},
               MessageBoxCase{"long_caption", "OK", "安全を確かめた旨の証明書の出力"},
               MessageBoxCase{"several_lines",
                              "物件データを読み込めません\n/home/user/物件/SAMPLE1.VKP", "Dizez"}),
           [](const ::testing::TestParamInfo<MessageBoxCase>& info) { return info.param.name; });
