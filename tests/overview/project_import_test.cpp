// 物件選択: choosing a project file and transferring it into the document on screen.
#include "tests/overview/transfer_project_fixture.h"

#include "platform/simulate.h"
#include "tests/support/case_table.h"

#include <filesystem>

namespace vk_test {
namespace {

using F = doc_field;
using platform::PromptKind;

constexpr const char* project_filter = "Tobrinデータファイル(*.VKP)|*.VKP;*.vkp";

// SetUp opens a document whose record already names a source project, OLD.VKP. A test then
// prepares the file to choose, queues the dialog answers, runs the command, and compares page
// items, record and model with what they held before.
class ProjectImportTest : public TransferProjectTest {
protected:
    // OLD.VKP is written first because the document stores its path. If start() fails, the fatal
    // assertion keeps the test body from running without a document.
    void SetUp() override {
        TransferProjectTest::SetUp();
        write_project("OLD.VKP", "鈴木邸");
        write_document("old.ovz", "鈴木邸", file("OLD.VKP"));
        ASSERT_TRUE(start({file("old.ovz")}));
    }

    CBuildingPage& building() const { return MainFrame->View.BuildingPage; }

    // Writes the two-storey house as HOUSE.VKP; the model is a new project again.
    void write_house() {
        reset_model(false);
        set_new_project_defaults();
        build_two_storey_house();
        write_project("HOUSE.VKP", "高橋邸");
    }

    // 物件選択 from the menu, choosing `path`; the command answers with the box `box`
    // showing `text`.
    void import(const std::string& path, PromptKind box, const std::string& text) {
        // Both answers are queued before the command, which goes through its dialogs before it
        // returns. The 1 accepts the file dialog with `path`; the cancelling test passes 0 and no
        // path.
        script(PromptKind::open_file, project_filter, 1, path);
        script(box, text);
        platform::simulate_menu_choice(MainFrame->ImportItem);
    }

    void import(const std::string& path) { import(path, PromptKind::information_box, "転送終了"); }

    // The document as the command's page store leaves it.
    std::vector<unsigned char> stored_image() {
        // Page texts reach the record through store_pages(), so an image read without it could
        // differ from the one after the command for that reason alone.
        document.store_pages();
        return document.record().image();
    }
};

TEST_F(ProjectImportTest, TransfersTheProjectAndRefillsThePages) {
    write_house();
    // Both values are typed into the page, not the record. The name comes from the project and
    // must give way to 高橋邸, while the postal code must pass from item 1025 into the record and
    // survive the refill.
    building().set_item_text(CBuildingPage::building_name_edit, "仮の名称");
    building().set_item_text(1025, "100-0001");
    document.set_modified(false);
    import(file("HOUSE.VKP"));
    EXPECT_EQ(building().item_text(CBuildingPage::building_name_edit), "高橋邸");
    EXPECT_EQ(building().item_text(1025), "100-0001");
    EXPECT_EQ(building().item_text(1045), "2");
    EXPECT_EQ(document.record().text(F::postal_code), "100-0001");
    EXPECT_EQ(document.record().text(F::source_project_path), file("HOUSE.VKP"));
    EXPECT_EQ(document.record().integer(F::storey_count), 2);
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(vkcom.kai, 2);
}

TEST_F(ProjectImportTest, ToolbarButtonImportsToo) {
    write_house();
    script(PromptKind::open_file, project_filter, 1, file("HOUSE.VKP"));
    script(PromptKind::information_box, "転送終了");
    platform::simulate_click(MainFrame->ImportButton);
    EXPECT_EQ(document.record().text(F::building_name), "高橋邸");
}

TEST_F(ProjectImportTest, CancellingTheDialogChangesNothing) {
    document.set_modified(false);
    const std::vector<unsigned char> before = document.record().image();
    script(PromptKind::open_file, project_filter, 0);
    platform::simulate_menu_choice(MainFrame->ImportItem);
    EXPECT_EQ(document.record().image(), before);
    EXPECT_FALSE(document.modified());
}

struct UnreadableCase {
    const char* name;
    const char* bytes;
};

class UnreadableProjectCases : public ProjectImportTest, public ::testing::WithParamInterface<UnreadableCase> {};

CASE_TEST(UnreadableProjectCases, IsWarnedAndTheDocumentKeepsItsProject) {
    write_file_bytes(file("BAD.VKP"), GetParam().bytes);
    // The model is reset so that 鈴木邸, expected in vkcom afterwards, is not simply left over from
    // SetUp.
    reset_model(false);
    const std::vector<unsigned char> before = stored_image();
    import(file("BAD.VKP"), PromptKind::warning_box, "物件データを読み込めません\n" + file("BAD.VKP"));
    EXPECT_EQ(document.record().image(), before);
    EXPECT_STREQ(vkcom.general_items.project_name, "鈴木邸");
    EXPECT_EQ(building().item_text(CBuildingPage::building_name_edit), "鈴木邸");
}

const UnreadableCase unreadable_cases[] = {{"EmptyFile", ""}, {"OneLineOnly", "version only\n"}};

CASE_TABLE(Project, UnreadableProjectCases, unreadable_cases, case_name());

TEST_F(ProjectImportTest, APathTooLongForTheDocumentIsRefused) {
    write_house();
    const std::string folder_part = file("");
    // Pads the name to exactly 130 characters: a folder part of 50 gets 76 letters, and 50 + 76 +
    // 4 for the extension is 130. The folder part may take at most 126, or the unsigned count
    // wraps.
    const std::string path = folder_part + std::string(130 - folder_part.size() - 4, 'p') + ".VKP";
    ASSERT_EQ(path.size(), 130u);
    // A readable project is copied there, so only the length of the path can cause the refusal.
    std::filesystem::copy_file(file("HOUSE.VKP"), path);
    document.set_modified(false);
    const std::vector<unsigned char> before = document.record().image();
    import(path, PromptKind::warning_box, "ファイル名が長すぎます\n" + path);
    EXPECT_EQ(document.record().image(), before);
    EXPECT_FALSE(document.modified());
}

TEST_F(ProjectImportTest, TheSampleProjectFillsTheBuildingPage) {
    std::filesystem::copy_file(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE1.VKP", file("SAMPLE1.VKP"));
    import(file("SAMPLE1.VKP"));
    EXPECT_EQ(building().item_text(CBuildingPage::building_name_edit), "SAMPLE1");
    EXPECT_EQ(building().item_text(1045), "1");
    EXPECT_EQ(building().item_text(1035), "木造 ");
    EXPECT_EQ(document.record().text(F::concrete_stress_kind, 0), "Fc=18");
    EXPECT_EQ(document.record().text(F::concrete_stress_kind, 1), "Fc=21");
    platform::ListBox& concrete = MainFrame->View.AllowableStress1Page.list_box(CAllowableStress1Page::concrete_list);
    platform::ListBox& rebar = MainFrame->View.AllowableStress1Page.list_box(CAllowableStress1Page::rebar_list);
    const auto lines = [](const platform::ListBox& box) {
        std::vector<std::string> shown;
        for (int i = 0; i < box.item_count(); ++i) shown.push_back(box.item(i));
        return shown;
    };
    const std::vector<std::string> concrete_lines = lines(concrete);
    const std::vector<std::string> rebar_lines = lines(rebar);
    ASSERT_EQ(concrete_lines.size(), 2u);
    ASSERT_EQ(rebar_lines.size(), 2u);
    // Thirteen characters cover the first column: five of name, seven of padding and the bar.
    EXPECT_EQ(concrete_lines[0].substr(0, 13), "Fc=18       |");
    EXPECT_EQ(concrete_lines[1].substr(0, 13), "Fc=21       |");
    EXPECT_EQ(rebar_lines[0].substr(0, 13), "SD295       |");
    EXPECT_EQ(rebar_lines[1].substr(0, 13), "SD235       |");

    // The second half is a round trip through a saved document. The lists are emptied before it is
    // reopened, so equal lines must come from the file; the earlier lines were copied as strings
    // and outlive the clearing.
    ASSERT_TRUE(document.on_save_document(file("SAMPLE1.ovz")));
    document.set_modified(false);
    concrete.clear_items();
    rebar.clear_items();
    script(PromptKind::open_file, filter, 1, file("SAMPLE1.ovz"));
    platform::simulate_click(MainFrame->OpenButton);
    EXPECT_EQ(lines(concrete), concrete_lines);
    EXPECT_EQ(lines(rebar), rebar_lines);
}

}  // namespace
}  // namespace vk_test
