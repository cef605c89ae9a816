// The page "荷重": the loads grid stored into the dead-load lines and shown back from the
// evaluation, the live-load choices and outdoor switches, and the buttons of the
// dead-load master list Kjsel.txt.
#include "input/loads_page.h"
#include "model/text_numbers.h"
#include "platform/files.h"
#include "platform/prompt_script.h"
#include "platform/sjis_text.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/temp_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// The names in a folder, without "." and "..".
std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(platform::native_path(folder).c_str());
    // A folder that cannot be opened gives the same empty list as an empty one, so a caller that
    // cares has to check first that it exists.
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        // Copied into a string at once, because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(listing);
    return names;
}

using platform::PromptKind;

constexpr int roof_row = 1;
constexpr int second_floor_row = 5;
// Rows and load kinds are numbered differently: the second floor is row 5 of the grid but index 1
// of dead_load_finishes and kkjv.
constexpr int second_floor_kind = 1;

// The text input made in a start folder of its own that holds the master list fixture
// (three lines: CR LF, LF only, and a last line without a line end).
class LoadsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The master list has to be in place before the form is made, because the form reads it
        // into ListBox1 on creation.
        write_file_bytes(master_path(), read_file_bytes(fixture_path("input/Kjsel.txt")));
        // The model is global and outlives a test, so it is reset and given the defaults before
        // the form shows it.
        reset_model(false);
        set_new_project_defaults();
        recount_spnmax();
        create_text_input();
    }

    // Frees whichever form Tinp points to at the end, also one that a test made anew.
    void TearDown() override { platform::free_form(Tinp); }

    loads_page& loads() { return *Tinp->loads; }
    platform::StringGrid& grid() { return loads().StringGrid3; }
    std::string master_path() const { return folder_.file("Kjsel.txt"); }

    // The second-floor row as the user types it.
    void type_second_floor() {
        // The null at index 0 makes the index equal to the grid column. Column 1 is the name,
        // column 2 the total, and from column 3 on item names and loads alternate: 150 + 100 =
        // 250.
        const char* cells[] = {nullptr, "２階床", "250", "フローリング", "150", "合板", "100"};
        for (int column = 1; column <= 6; ++column)
            grid().set_cell(column, second_floor_row, cells[column]);
        // The four unused item pairs are emptied, so that nothing from the project defaults gets
        // into the composed line.
        for (int column = 7; column <= 14; ++column) grid().set_cell(column, second_floor_row, "");
        grid().set_cell(15, second_floor_row, "200");
        grid().set_cell(16, second_floor_row, "");
        grid().set_cell(17, second_floor_row, "");
        // The list buttons work on the current row, so it is set here along with the cells.
        grid().set_current(1, second_floor_row);
    }

    TempFolder folder_;
    StartFolderScope start_folder_{folder_.path()};
};

TEST_F(LoadsPageTest, MasterListReadsEveryKindOfLineEnd) {
    ASSERT_EQ(loads().ListBox1.item_count(), 3);
    EXPECT_EQ(loads().ListBox1.item(0), "屋根: 瓦 900 + 野地板 100 = 1000");
    // This line ends in LF alone and the next has no line end; neither may leave a stray character
    // or be lost.
    EXPECT_EQ(loads().ListBox1.item(1), "天井: 石膏ボード 200 = 200");
    EXPECT_EQ(loads().ListBox1.item(2), "バルコニー: 600(_SY300)");
    // The first line is chosen from the start, which the tests that add a row without choosing a
    // line rely on.
    EXPECT_EQ(loads().ListBox1.item_index(), 0);
}

TEST_F(LoadsPageTest, StoreComposesTheRowAndShowsItReadBack) {
    type_second_floor();
    grid().set_cell(9, second_floor_row, "");
    Tinp->Label82Click();
    // The stored line has six item places. The two filled ones give 150 + 100 = 250, the four
    // empty ones are written as a 0 without a name, and column 15 becomes the code _SY200.
    EXPECT_STREQ(vkcom.dead_load_finishes[second_floor_kind],
                 "２階床: フローリング 150 + 合板 100 +  0 +  0 +  0 +  0 = 250(_SY200)");
    EXPECT_FLOAT_EQ(vkcom.kkjv[second_floor_kind].extra_live_loads[0], 200.0f);
    // The zeros of the empty places come back as blank cells, not as "0".
    for (int column = 7; column <= 14; ++column)
        EXPECT_EQ(grid().cell(column, second_floor_row), "") << column;
    EXPECT_EQ(grid().cell(3, second_floor_row), "フローリング");
    EXPECT_EQ(grid().cell(15, second_floor_row), "200");
}

TEST_F(LoadsPageTest, BlankExtraLiveLoadLeavesABareCode) {
    type_second_floor();
    grid().set_cell(15, second_floor_row, "  ");
    Tinp->Label82Click();
    const std::string line = vkcom.dead_load_finishes[second_floor_kind];
    // The code stays in the line without a number, and the evaluation then takes the extra live
    // load as 0.
    EXPECT_EQ(line.substr(line.size() - 5), "(_SY)");
    EXPECT_FLOAT_EQ(vkcom.kkjv[second_floor_kind].extra_live_loads[0], 0.0f);
}

// A row whose line its 127 bytes cannot hold would lose its total: the kind keeps its line,
// which the row shows again, and the user is told.
TEST_F(LoadsPageTest, LongRowIsNotStored) {
    std::string name;
    // 40 double-byte characters are 80 bytes. Used as row name and item name they make 160, more
    // than the 127 a line can hold.
    for (int k = 0; k < 40; ++k) name += "材";
    type_second_floor();
    // A good row is stored first, so there is a known line for the kind to keep.
    Tinp->Label82Click();
    const std::string held = vkcom.dead_load_finishes[second_floor_kind];
    grid().set_cell(1, second_floor_row, name);
    grid().set_cell(3, second_floor_row, name);
    // The message names the row by the name the model holds, not by the long one just typed.
    platform::script_prompt(PromptKind::confirm_box,
                            "[２階床]の行が長すぎます。127バイトまでで入力してください");
    Tinp->Label82Click();
    EXPECT_EQ(vkcom.dead_load_finishes[second_floor_kind], held);
    EXPECT_EQ(grid().cell(1, second_floor_row), vkcom.kkjv[second_floor_kind].load_name);
    EXPECT_NE(grid().cell(1, second_floor_row), name);
}

TEST_F(LoadsPageTest, RowGoesIntoTheListBeforeTheChosenLine) {
    const std::string before = read_file_bytes(master_path());
    type_second_floor();
    loads().ListBox1.set_item_index(1);
    platform::script_prompt(PromptKind::yes_no, "現在入力中のデータをリストに追加しますか？", 1);
    loads().Button6.click();
    ASSERT_EQ(loads().ListBox1.item_count(), 4);
    // Unlike the line stored in the model, a list line leaves out the empty item places.
    EXPECT_EQ(loads().ListBox1.item(1), "２階床: フローリング 150 + 合板 100 = 250(_SY200)");
    EXPECT_EQ(loads().ListBox1.item(2), "天井: 石膏ボード 200 = 200");
    // Adding changes the list on the page only; the file waits for Button7.
    EXPECT_EQ(read_file_bytes(master_path()), before);
}

TEST_F(LoadsPageTest, RowWithoutItemsGoesIntoTheListAsNameAndTotal) {
    for (int column = 1; column < 18; ++column) grid().set_cell(column, roof_row, "");
    grid().set_cell(1, roof_row, "屋根");
    grid().set_cell(2, roof_row, "1000");
    grid().set_current(1, roof_row);
    platform::script_prompt(PromptKind::yes_no, "現在入力中のデータをリストに追加しますか？", 1);
    loads().Button6.click();
    EXPECT_EQ(loads().ListBox1.item(0), "屋根: 1000");
}

TEST_F(LoadsPageTest, AnswerNoLeavesTheList) {
    type_second_floor();
    platform::script_prompt(PromptKind::yes_no, "現在入力中のデータをリストに追加しますか？", 0);
    loads().Button6.click();
    platform::script_prompt(PromptKind::yes_no, "選択中のリストを削除しますか？", 0);
    loads().Button8.click();
    EXPECT_EQ(loads().ListBox1.item_count(), 3);
}

TEST_F(LoadsPageTest, ButtonsRefuseWithoutAChosenLineOrRow) {
    loads().ListBox1.set_item_index(-1);
    // A valid row is current, so the refusal can come only from the list having no chosen line.
    grid().set_current(1, second_floor_row);
    for (platform::Button* button : {&loads().Button5, &loads().Button6, &loads().Button8}) {
        platform::script_prompt(PromptKind::confirm_box, "リストが選択されていません");
        button->click();
    }
    loads().ListBox1.set_item_index(0);
    // Now the reverse: a line is chosen but the current row is the heading row 0. Button8 is left
    // out of this loop because it needs no row.
    grid().set_current(1, 0);
    for (platform::Button* button : {&loads().Button5, &loads().Button6}) {
        platform::script_prompt(PromptKind::confirm_box, "入力中の行が不正です");
        button->click();
    }
    EXPECT_EQ(loads().ListBox1.item_count(), 3);
}

TEST_F(LoadsPageTest, ChosenLineGoesIntoTheRowsLoadKind) {
    loads().ListBox1.set_item_index(2);
    type_second_floor();
    // An edit not yet stored; the line from the list has to win over it.
    grid().set_cell(4, second_floor_row, "170");
    platform::script_prompt(PromptKind::yes_no, "選択中のリストから[２階床]へデータ入力しますか？",
                            1);
    loads().Button5.click();
    // The list line is taken over as it stands. Its evaluation gives the total 600 for tval, and
    // the code _SY300 fills column 15.
    EXPECT_STREQ(vkcom.dead_load_finishes[second_floor_kind], "バルコニー: 600(_SY300)");
    EXPECT_FLOAT_EQ(vkcom.kkjv[second_floor_kind].tval, 600.0f);
    EXPECT_EQ(grid().cell(1, second_floor_row), "バルコニー");
    EXPECT_EQ(grid().cell(15, second_floor_row), "300");
}

TEST_F(LoadsPageTest, ListFromRunsTheStoreEvenWhenAnsweredNo) {
    type_second_floor();
    platform::script_prompt(PromptKind::yes_no, "選択中のリストから[２階床]へデータ入力しますか？",
                            0);
    loads().Button5.click();
    // The typed row has reached the model although the list line was declined, so the store does
    // not depend on the answer.
    EXPECT_STREQ(vkcom.dead_load_finishes[second_floor_kind],
                 "２階床: フローリング 150 + 合板 100 +  0 +  0 +  0 +  0 = 250(_SY200)");
}

TEST_F(LoadsPageTest, DeletedLineStaysInTheFileUntilSaved) {
    const std::string before = read_file_bytes(master_path());
    loads().ListBox1.set_item_index(1);
    platform::script_prompt(PromptKind::yes_no, "選択中のリストを削除しますか？", 1);
    loads().Button8.click();
    ASSERT_EQ(loads().ListBox1.item_count(), 2);
    EXPECT_EQ(loads().ListBox1.item(1), "バルコニー: 600(_SY300)");
    // The file still holds the deleted line until Button7 writes the list out.
    EXPECT_EQ(read_file_bytes(master_path()), before);
    platform::script_prompt(PromptKind::yes_no, "ＨＤの荷重マスタを書き換えますか？", 1);
    loads().Button7.click();
    // The whole file is written anew, with CR LF after each line including the last, whatever line
    // ends it had before.
    EXPECT_EQ(read_file_bytes(master_path()),
              "屋根: 瓦 900 + 野地板 100 = 1000\r\nバルコニー: 600(_SY300)\r\n");
}

TEST_F(LoadsPageTest, SavedListReadsBackAlike) {
    platform::script_prompt(PromptKind::yes_no, "ＨＤの荷重マスタを書き換えますか？", 1);
    loads().Button7.click();
    EXPECT_EQ(read_file_bytes(master_path()),
              "屋根: 瓦 900 + 野地板 100 = 1000\r\n天井: 石膏ボード 200 = 200\r\n"
              "バルコニー: 600(_SY300)\r\n");
    // Making the form again forces the list to be read from the saved file instead of kept in
    // memory.
    platform::free_form(Tinp);
    create_text_input();
    ASSERT_EQ(loads().ListBox1.item_count(), 3);
    EXPECT_EQ(loads().ListBox1.item(2), "バルコニー: 600(_SY300)");
}

TEST_F(LoadsPageTest, ListThatCannotBeWrittenIsReported) {
    platform::remove_file(master_path());
    // A folder takes the place of the file, so the write must fail, while the list read at the
    // start is still on the page.
    ASSERT_EQ(mkdir(platform::native_path(master_path()).c_str(), 0755), 0);
    platform::script_prompt(PromptKind::yes_no, "ＨＤの荷重マスタを書き換えますか？", 1);
    platform::script_prompt(PromptKind::confirm_box, "データの書き込みに失敗しました[Kjsel.txt]");
    loads().Button7.click();
    EXPECT_TRUE(platform::folder_exists(master_path()));
    // The folder is the sole entry, so the failed save left no helper file beside it.
    EXPECT_EQ(folder_entries(folder_.path()), std::vector<std::string>{"Kjsel.txt"});
    EXPECT_TRUE(folder_entries(master_path()).empty());
}

TEST_F(LoadsPageTest, LiveLoadChoicesAndOutdoorFlags) {
    // The stored value is not the item index: items 0, 1 and 2 are stored as 3, 4 and 0.
    const int roof_rows[] = {3, 4, 0};
    for (int item = 0; item < 3; ++item) {
        loads().RadioGroup3.set_item_index(item);
        Tinp->Label82Click();
        EXPECT_EQ(vkcom.building_shape.live_load_kinds[3], roof_rows[item]) << item;
    }
    // The value 2 has no item in this group; here the page falls back to item 0.
    vkcom.building_shape.live_load_kinds[3] = 2;
    Tinp->Label81Click();
    EXPECT_EQ(loads().RadioGroup3.item_index(), 0);  // "積載なし"
    loads().CheckBox42.set_checked(true);
    loads().ComboBox38.set_item_index(4);
    loads().RadioGroup6.set_item_index(2);
    Tinp->Label82Click();
    // A ticked box is stored as -1, not 1. The two choices below are stored as their plain item
    // index.
    EXPECT_EQ(vkcom.building_shape.outdoor_load_flags[2], -1);
    EXPECT_EQ(vkcom.building_shape.live_load_kinds[6], 4);
    EXPECT_EQ(vkcom.building_shape.live_load_kinds[1], 2);
}

TEST_F(LoadsPageTest, ChoiceWithoutAnItemKeepsTheModelValue) {
    vkcom.building_shape.live_load_kinds[1] = 4;   // 居室の1/2 on a floor
    vkcom.building_shape.live_load_kinds[13] = 9;  // from a file only
    Tinp->Label81Click();
    // Unlike RadioGroup3, these controls show nothing chosen for a value they have no item for.
    // The store must then leave the field alone, or merely opening and storing a project would
    // lose its value.
    EXPECT_EQ(loads().RadioGroup6.item_index(), -1);
    EXPECT_EQ(loads().ComboBox45.item_index(), -1);
    Tinp->Label82Click();
    EXPECT_EQ(vkcom.building_shape.live_load_kinds[1], 4);
    EXPECT_EQ(vkcom.building_shape.live_load_kinds[13], 9);
}

}  // namespace
}  // namespace vk_test
